// Renders the main window offscreen to a PNG, optionally with a program
// loaded, to compare how the window looks before and after a change.
// Usage: QT_QPA_PLATFORM=offscreen tuvik_window_shot OUT.png [PROGRAM.tvk [running|edited|variables]]
//        QT_QPA_PLATFORM=offscreen tuvik_window_shot OUT.png PROGRAM.tvk paused|failed N P
// With "running" the controls are in their state during a run; with
// "paused" a run waits before action P of strip N, with "failed" a run has
// ended with an error of that action; with "edited" two actions were added
// and one of them undone, so that both Undo and Redo are enabled.
// For a high-density picture, give the offscreen screen a device-pixel
// ratio of 2: QT_QPA_PLATFORM=offscreen:configfile=SCREEN.json, where the
// file holds {"screens": [{"name": "s", "x": 0, "y": 0, "width": 2000,
// "height": 1400, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]}.
// With "variables" the program runs fast to its end and the picture is of
// the Variables window then.
// Usage: tuvik_window_shot OUT.png --guide [CODE [SEARCH]] renders the guide
// window instead, at a command's entry, with a search text; --info the info box.
#include <QApplication>
#include <QPixmap>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>

#include "base/run_state.h"
#include "ui/guide_window.h"
#include "ui/info_dialog.h"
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
  const QByteArray state = argc > 3 ? QByteArray(argv[3]) : QByteArray();
  if (state == "running") form.runStarted();
  if ((state == "paused" || state == "failed") && argc > 5) {
    const int n = std::atoi(argv[4]);
    const int p = std::atoi(argv[5]);
    if (n < 1 || n > 6 || p < 1) return 2;
    host.runStarted();
    tuvik::runState().paused = state == "paused";
    host.actionReached(n, p);
    if (state == "failed") {
      host.runEnded();
      form.pointAtRunError();
    }
  }
  if (state == "edited") {
    tuvik::Action action;
    action.code = 201;
    form.insertActionAt(1, 0, action);
    form.insertActionAt(1, 0, action);
    form.onUndoClicked();
  }
  if (state == "variables") {
    form.onVariablesClicked();
    form.findChild<QToolButton*>("FastBtn")->click();
    QApplication::processEvents();
    return form.variablesWindow()->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
  }
  QApplication::processEvents();
  return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
