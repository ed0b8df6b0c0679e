// Renders the main window offscreen to a PNG, optionally with a program
// loaded, to compare how the window looks before and after a change.
// Usage: QT_QPA_PLATFORM=offscreen tuvik_window_shot OUT.png [PROGRAM.tvk] [OPTION...]
// Options: "running" puts the controls in their state during a run; "ran"
// runs the program fast first (it must end by itself); "full" shows the
// large picture; "zoom=N" zooms the window to N percent; "value=CODE" shows
// the value dialog for a new action of that command and takes it instead.
#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "model/commands.h"
#include "ui/main_window.h"
#include "ui/value_dialog.h"
#include "ui/window_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: tuvik_window_shot OUT.png [PROGRAM.tvk] [running|ran|full|zoom=N]...\n");
    return 2;
  }
  // Loading a program enters its folder; the picture goes where it was asked.
  const QString out = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  tuvik::ui::WindowHost host;
  QStringList arguments{"tuvik"};
  QStringList options;
  for (int i = 2; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (i == 2 && arg.endsWith(".tvk", Qt::CaseInsensitive)) {
      arguments << arg;
    } else {
      options << arg;
    }
  }
  tuvik::ui::MainWindow form(arguments);
  host.setMainForm(&form);
  tuvik::ui::ValueDialog valueForm(&form);
  form.setForms(nullptr, &valueForm, nullptr);
  int valueCode = 0;
  form.show();
  for (const QString& option : options) {
    if (option == "full") {
      if (auto* screen = form.findChild<QToolButton*>("ScreenBtn")) screen->click();
    } else if (option == "ran") {
      form.onFastClicked();
    } else if (option.startsWith("zoom=")) {
      form.setZoom(option.mid(5).toInt());
    } else if (option.startsWith("value=")) {
      valueCode = option.mid(6).toInt();
    } else if (option == "running") {
      form.runStarted();
    } else {
      std::fprintf(stderr, "unknown option %s\n", qPrintable(option));
      return 2;
    }
  }
  QApplication::processEvents();
  if (valueCode != 0) {
    bool saved = false;
    QTimer::singleShot(200, [&] {
      saved = valueForm.grab().save(out);
      valueForm.reject();
    });
    tuvik::Action action;
    action.code = valueCode;
    tuvik::setDefaultValues(action);
    valueForm.editActionValues(action);
    return saved ? 0 : 1;
  }
  return form.grab().save(out) ? 0 : 1;
}
