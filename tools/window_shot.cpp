// Renders the main window offscreen to a PNG, optionally with a program
// loaded, to compare how the window looks before and after a change.
// Usage: QT_QPA_PLATFORM=offscreen tuvik_window_shot OUT.png [PROGRAM.tvk] [OPTION...]
// Options: "running" puts the controls in their state during a run; "ran"
// runs the program fast first (it must end by itself); "full" shows the
// large picture; "zoom=N" zooms the window to N percent; "value=CODE" shows
// the value dialog for a new action of that command and takes it instead;
// "paused N P" shows a run waiting before action P of strip N, "failed N P"
// a run that ended with an error of that action; "edited" adds two actions
// and undoes one, so that both Undo and Redo are enabled; "variables" runs
// the program fast to its end and takes the Variables window instead;
// "box=TEXT" (after "failed N P") takes the error box that reports TEXT;
// "drag N P T X" takes the window halfway through a drag of action P of
// strip N to x = X (100% pixels) of strip T, or to the trash for T = 0;
// "desktop" takes the whole screen with the window and the extra windows
// open on it where they stand (with "variables": that window open after
// the run).
// "language=CODE" shows the window in that language (de, fr, es).
//        tuvik_window_shot OUT.png --guide [CODE [SEARCH]] takes the guide
// window at a command's entry, with a search text; --info the info box.
// For a high-density picture, give the offscreen screen a device-pixel
// ratio of 2: QT_QPA_PLATFORM=offscreen:configfile=SCREEN.json, where the
// file holds {"screens": [{"name": "s", "x": 0, "y": 0, "width": 2000,
// "height": 1400, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]}.
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>

#include "base/run_state.h"
#include "base/translation.h"
#include "model/command_table.h"
#include "ui/dialogs/guide_window.h"
#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/value_dialog.h"
#include "ui/dialogs/variables_window.h"
#include "ui/window/main_window.h"
#include "ui/window/window_host.h"
#include "ui/window/zoom.h"

namespace {

// The screen with every visible window on it, as the desktop shows them.
QImage desktopShot(const QWidget& main) {
  const QRect screen = main.screen()->geometry();
  QImage shot(screen.size(), QImage::Format_RGB32);
  shot.fill(QColor(60, 90, 120));
  QPainter painter(&shot);
  // The main window first: the others stand over it.
  QWidgetList windows{const_cast<QWidget*>(&main)};
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &main && w->isVisible()) windows << w;
  for (QWidget* w : windows) painter.drawPixmap(w->geometry().topLeft() - screen.topLeft(), w->grab());
  return shot;
}

// Presses on action p of strip n of `form` and moves to `to` (100% pixels)
// of `target`, without letting go.
void dragHalfway(QWidget& form, int n, int p, QWidget* target, QPoint to) {
  auto* strip = form.findChild<QWidget*>(QStringLiteral("ProcImg%1").arg(n));
  if (strip == nullptr || target == nullptr) return;
  const double zoom = tuvik::ui::zoomOf(&form);
  const QPointF from(zoom * (24 * (p - 1) + 12), zoom * 12);
  const auto send = [strip](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, strip->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(strip, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  const QPointF end = strip->mapFromGlobal(target->mapToGlobal(QPointF(to) * zoom));
  for (int step = 1; step <= 4; ++step)
    send(QEvent::MouseMove, from + (end - from) * step / 4, Qt::NoButton, Qt::LeftButton);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: tuvik_window_shot OUT.png [PROGRAM.tvk] [OPTION...]\n");
    return 2;
  }
  // Loading a program enters its folder; the picture goes where it was asked.
  const QString out = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  tuvik::ui::WindowHost host;
  if (argc > 2 && QByteArray(argv[2]) == "--info") {
    tuvik::ui::InfoDialog info;
    info.show();
    QApplication::processEvents();
    return info.grab().save(out) ? 0 : 1;
  }
  if (argc > 2 && QByteArray(argv[2]) == "--guide") {
    tuvik::ui::GuideWindow guide;
    if (argc > 3) guide.showCommand(QByteArray(argv[3]).toInt());
    if (argc > 4) guide.setSearchText(QString::fromLocal8Bit(argv[4]));
    guide.show();
    QApplication::processEvents();
    return guide.grab().save(out) ? 0 : 1;
  }
  QStringList arguments{"tuvik"};
  QStringList options;
  for (int i = 2; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (i == 2 && arg.endsWith(".tvk", Qt::CaseInsensitive)) {
      arguments << arg;
    } else if (arg.startsWith("language=")) {
      // Before the window is made, as a start in that language would be.
      if (!tuvik::useLanguage(arg.mid(9).toStdString())) return 2;
    } else {
      options << arg;
    }
  }
  tuvik::ui::MainWindow form(arguments);
  host.setMainWindow(&form);
  tuvik::ui::ValueDialog valueForm(&form);
  form.setDialogs(nullptr, &valueForm, nullptr);
  int valueCode = 0;
  bool variables = false;
  bool desktop = false;
  QList<int> drag;
  QString boxText;
  form.show();
  for (int i = 0; i < options.size(); ++i) {
    const QString& option = options[i];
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
    } else if ((option == "paused" || option == "failed") && i + 2 < options.size()) {
      const int n = options.value(i + 1).toInt();
      const int p = options.value(i + 2).toInt();
      i += 2;
      if (n < 1 || n > 6 || p < 1) return 2;
      host.runStarted();
      tuvik::runState().paused = option == "paused";
      host.actionReached(n, p);
      if (option == "failed") {
        host.runEnded();
        form.pointAtRunError();
      }
    } else if (option == "edited") {
      tuvik::Action action;
      action.code = 201;
      form.insertActionAt(1, 0, action);
      form.insertActionAt(1, 0, action);
      form.onUndoClicked();
    } else if (option.startsWith("box=")) {
      boxText = option.mid(4);
    } else if (option == "variables") {
      variables = true;
    } else if (option == "desktop") {
      desktop = true;
    } else if (option == "drag" && i + 4 < options.size()) {
      for (int k = 1; k <= 4; ++k) drag << options.value(i + k).toInt();
      i += 4;
    } else {
      std::fprintf(stderr, "unknown option %s\n", qPrintable(option));
      return 2;
    }
  }
  if (variables) {
    form.onVariablesClicked();
    form.findChild<QToolButton*>("FastBtn")->click();
    QApplication::processEvents();
    if (desktop) return desktopShot(form).save(out) ? 0 : 1;
    return form.variablesWindow()->grab().save(out) ? 0 : 1;
  }
  QApplication::processEvents();
  if (drag.size() == 4) {
    const QString target =
        drag[2] == 0 ? QStringLiteral("TrashBtn") : QStringLiteral("ProcImg%1").arg(drag[2]);
    dragHalfway(form, drag[0], drag[1], form.findChild<QWidget*>(target),
                drag[2] == 0 ? QPoint(28, 100) : QPoint(drag[3], 13));
    QApplication::processEvents();
  }
  if (desktop) return desktopShot(form).save(out) ? 0 : 1;
  if (!boxText.isEmpty()) {
    bool saved = false;
    QTimer::singleShot(200, [&] {
      if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        saved = box->grab().save(out);
        box->reject();
      }
    });
    host.showError(boxText.toStdString());
    return saved ? 0 : 1;
  }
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
