#pragma once
// Shared pieces of the window tests: the recording host, the main-window
// fixture, and a drag made of synthesized mouse events that travel the way the
// desktop delivers them (to the control pressed first).

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/host.h"
#include "base/run_state.h"
#include "interp/program_builder.h"
#include "model/program.h"
#include "support/recording_host.h"
#include "ui/editor/picture_box.h"
#include "ui/palette/icons.h"
#include "ui/window/main_window.h"
#include "ui/window/window_host.h"

namespace tuvik::uitest {

// Window tests never touch the user's settings: the window's QSettings
// read and write under the test folders instead.
inline const bool kSettingsInTestMode = [] {
  QStandardPaths::setTestModeEnabled(true);
  return true;
}();

// The recording host of every test program, for the window tests too.
using TestHost = tuvik::testing::RecordingHost;

// The codes of a procedure's actions, in order.
inline QList<int> codesOf(const tuvik::Procedure& proc) {
  QList<int> codes;
  for (int i = 1; i <= proc.actionCount; ++i) codes << proc.action(i).code;
  return codes;
}

// The fixture of the main-window tests: a recording host (in front of the
// window's own host where a test needs real boxes and screen flushes) and a
// main window made afresh for every test, with the controls tests reach for.
class WindowTest : public QObject {
 protected:
  std::unique_ptr<tuvik::ui::WindowHost> window_;
  std::unique_ptr<TestHost> host_;
  std::unique_ptr<tuvik::ui::MainWindow> form_;

  // The hosts and the window, not shown yet.
  void createWindow(bool withWindowHost = false) {
    if (withWindowHost) {
      window_ = std::make_unique<tuvik::ui::WindowHost>();
      host_ = std::make_unique<TestHost>(window_.get());
    } else {
      host_ = std::make_unique<TestHost>();
    }
    form_ = std::make_unique<tuvik::ui::MainWindow>(QStringList{"tuvik"});
    if (window_) window_->setMainWindow(form_.get());
  }
  // The window's own host alone: real message boxes, nothing recorded.
  void createWindowWithRealBoxes() {
    window_ = std::make_unique<tuvik::ui::WindowHost>();
    form_ = std::make_unique<tuvik::ui::MainWindow>(QStringList{"tuvik"});
    window_->setMainWindow(form_.get());
  }
  // False when the window never reached the screen.
  bool showWindow() {
    form_->show();
    return QTest::qWaitForWindowExposed(form_.get());
  }
  // The window first, then the hosts it talks to.
  void destroyWindow() {
    form_.reset();
    host_.reset();
    window_.reset();
  }

  QWidget* child(const QString& name) const {
    auto* w = form_->findChild<QWidget*>(name);
    if (w == nullptr) qWarning("no control %s", qPrintable(name));
    return w;
  }
  tuvik::ui::PictureBox* strip(int n) const {
    return form_->findChild<tuvik::ui::PictureBox*>(QString("ProcImg%1").arg(n));
  }
  // The palette icon of `code` on the page that is shown.
  tuvik::ui::PictureBox* paletteIcon(int code) const {
    for (auto* box : form_->findChildren<tuvik::ui::PictureBox*>())
      if (box->objectName().startsWith("task") && box->tag() == code && box->isVisible()) return box;
    return nullptr;
  }
  // Appends actions of `codes`, with their default values, to procedure `n`
  // and leaves the program unchanged.
  void fill(int n, const QList<int>& codes) {
    for (int code : codes)
      form_->insertActionAt(n, form_->program().procedure(n).actionCount, tuvik::testing::newAction(code));
    form_->setChanged(false);
  }

  // Calls `start`, which starts a run, and performs `ticks`, one per 30 ms
  // timer tick, from inside the run. A failed check stops the run. False
  // when a watchdog had to stop a run that did not end.
  bool runWithTicks(const std::function<void()>& start, const std::vector<std::function<void()>>& ticks) {
    // Both timers live on this frame, so nothing of them outlives the run.
    size_t index = 0;
    QTimer timer;
    timer.setInterval(30);
    QObject::connect(&timer, &QTimer::timeout, [this, &index, &ticks]() {
      if (index >= ticks.size()) return;
      ticks[index++]();
      if (QTest::currentTestFailed()) form_->onStopClicked();
    });
    bool watchdog = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [this, &watchdog]() {
      if (tuvik::runState().running) {
        watchdog = true;
        form_->onStopClicked();
      }
    });
    guard.start(20000);
    timer.start();
    start();
    timer.stop();
    return !watchdog && index == ticks.size();
  }
};

// Presses on `from` at `fromPos`, moves in steps to `toPos` on `to` and
// releases there. Every event goes to `from`, as with a real mouse grab.
// With `afterQuickClick` the press is the second of a double click, which
// the desktop delivers as a double click event alone.
inline void drag(QWidget* from, QPoint fromPos, QWidget* to, QPoint toPos,
                 Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton,
                 bool afterQuickClick = false) {
  const QPoint end = from->mapFromGlobal(to->mapToGlobal(toPos));
  if (afterQuickClick) {
    QTest::mouseClick(from, button, modifiers, fromPos);
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
      const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
      QMouseEvent e(type, QPointF(at), from->mapToGlobal(QPointF(at)), changed, held, modifiers);
      QApplication::sendEvent(from, &e);
    };
    send(QEvent::MouseButtonDblClick, fromPos, button);
    for (int step = 1; step <= 4; ++step)
      send(QEvent::MouseMove, fromPos + (end - fromPos) * step / 4, button);
    send(QEvent::MouseButtonRelease, end, Qt::NoButton);
    return;
  }
  QTest::mousePress(from, button, modifiers, fromPos);
  for (int step = 1; step <= 4; ++step) QTest::mouseMove(from, fromPos + (end - fromPos) * step / 4);
  QTest::mouseRelease(from, button, modifiers, end);
}

// A drag held halfway: presses on `from` at `fromPos` and moves in steps to
// `toPos` on `to` with the button still down. Returns that point in
// `from`'s pixels, where later moves and the release go.
inline QPoint holdDrag(QWidget* from, QPoint fromPos, QWidget* to, QPoint toPos,
                       Qt::KeyboardModifiers modifiers = {}) {
  const QPoint end = from->mapFromGlobal(to->mapToGlobal(toPos));
  QTest::mousePress(from, Qt::LeftButton, modifiers, fromPos);
  for (int step = 1; step <= 4; ++step) QTest::mouseMove(from, fromPos + (end - fromPos) * step / 4);
  return end;
}
// Moves a held drag on to `toPos` on `to`; returns it in `from`'s pixels.
inline QPoint moveHeldDrag(QWidget* from, QWidget* to, QPoint toPos) {
  const QPoint at = from->mapFromGlobal(to->mapToGlobal(toPos));
  QTest::mouseMove(from, at);
  return at;
}

// True when cell `position` (1-based) of a strip picture shows the icon of
// `code`: its 22 x 22 square, at 2 + 24 * (position - 1), 2, equals the
// icon drawn over the strip's grey.
inline bool cellShows(const QImage& strip, int position, int code) {
  QImage expected(22, 22, QImage::Format_RGB32);
  expected.fill(QColor(128, 128, 128));
  {
    QPainter p(&expected);
    p.drawPixmap(-1, -1, tuvik::ui::commandIcon(code));
  }
  const QImage cell = strip.copy(2 + 24 * (position - 1), 2, 22, 22).convertToFormat(QImage::Format_RGB32);
  return cell == expected;
}

// Looks for the modal window every 10 ms, 200 times at most; each look
// schedules the next, so nothing keeps itself alive once done.
inline void pollForModal(std::function<void(QWidget*)> act, int tries) {
  QTimer::singleShot(tries == 0 ? 0 : 10, [act = std::move(act), tries]() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      act(modal);
    } else if (tries + 1 < 200) {
      pollForModal(act, tries + 1);
    }
  });
}

// Runs `act` on the next modal dialog once it is open (from inside its own
// event loop).
inline void onNextModal(std::function<void(QWidget*)> act) { pollForModal(std::move(act), 0); }

}  // namespace tuvik::uitest
