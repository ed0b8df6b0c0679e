#pragma once
// Shared pieces of the window tests: the recording host, and a drag made of synthesized mouse events that
// travel the way the desktop delivers them (to the control pressed first).

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/host.h"
#include "support/recording_host.h"
#include "ui/icons.h"

namespace tuvik::uitest {

// The recording host of every test program, for the window tests too.
using TestHost = tuvik::testing::RecordingHost;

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
