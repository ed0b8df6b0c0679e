// Renders the main window offscreen to a PNG, optionally with a program
// loaded, to compare how the window looks before and after a change.
// Usage: QT_QPA_PLATFORM=offscreen tuvik_window_shot OUT.png [PROGRAM.tvk [running|variables]]
// With "running" the controls are in their state during a run; with
// "variables" the program runs fast to its end and the picture is of the
// Variables window then.
#include <QApplication>
#include <QPixmap>
#include <QToolButton>
#include <cstdio>

#include "ui/main_window.h"
#include "ui/variables_window.h"
#include "ui/window_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: tuvik_window_shot OUT.png [PROGRAM.tvk]\n");
    return 2;
  }
  tuvik::ui::WindowHost host;
  QStringList arguments{"tuvik"};
  if (argc > 2) arguments << QString::fromLocal8Bit(argv[2]);
  tuvik::ui::MainWindow form(arguments);
  host.setMainForm(&form);
  form.show();
  if (argc > 3 && QByteArray(argv[3]) == "running") form.runStarted();
  if (argc > 3 && QByteArray(argv[3]) == "variables") {
    form.onVariablesClicked();
    form.findChild<QToolButton*>("FastBtn")->click();
    QApplication::processEvents();
    return form.variablesWindow()->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
  }
  QApplication::processEvents();
  return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
