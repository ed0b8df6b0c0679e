// Renders the main window offscreen to a PNG, optionally with a program
// loaded, to compare how the window looks before and after a change.
// Usage: QT_QPA_PLATFORM=offscreen tuvik_window_shot OUT.png [PROGRAM.tvk [running]]
// With "running" the controls are in their state during a run.
// Usage: tuvik_window_shot OUT.png --guide [CODE [SEARCH]] renders the guide
// window instead, at a command's entry, with a search text; --info the info box.
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "ui/guide_window.h"
#include "ui/info_dialog.h"
#include "ui/main_window.h"
#include "ui/window_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: tuvik_window_shot OUT.png [PROGRAM.tvk]\n");
    return 2;
  }
  tuvik::ui::WindowHost host;
  if (argc > 2 && QByteArray(argv[2]) == "--info") {
    tuvik::ui::InfoDialog info;
    info.show();
    QApplication::processEvents();
    return info.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
  }
  if (argc > 2 && QByteArray(argv[2]) == "--guide") {
    tuvik::ui::GuideWindow guide;
    if (argc > 3) guide.showCommand(QByteArray(argv[3]).toInt());
    if (argc > 4) guide.setSearchText(QString::fromLocal8Bit(argv[4]));
    guide.show();
    QApplication::processEvents();
    return guide.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
  }
  QStringList arguments{"tuvik"};
  if (argc > 2) arguments << QString::fromLocal8Bit(argv[2]);
  tuvik::ui::MainWindow form(arguments);
  host.setMainForm(&form);
  form.show();
  if (argc > 3 && QByteArray(argv[3]) == "running") form.runStarted();
  QApplication::processEvents();
  return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
