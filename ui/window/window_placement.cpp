#include "ui/window/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tuvik::ui {

QSize frameExtra(const QWidget& window) { return window.frameGeometry().size() - window.geometry().size(); }

void keepOnScreen(QWidget& window) {
  const QScreen* shown = window.screen();
  if (shown == nullptr || !window.isVisible()) return;
  const QRect available = shown->availableGeometry();
  const QRect outer = window.frameGeometry();
  QPoint at = outer.topLeft();
  at.setX(std::max(available.left(), std::min(at.x(), available.right() + 1 - outer.width())));
  at.setY(std::max(available.top(), std::min(at.y(), available.bottom() + 1 - outer.height())));
  if (at != outer.topLeft()) window.move(at);
}

void centerOnScreen(QWidget& window) {
  if (const QScreen* shown = window.screen()) {
    const QRect outer(QPoint(0, 0), window.size() + frameExtra(window));
    window.move(shown->availableGeometry().center() - outer.center());
  }
}

QRect placeBeside(QRect main, QSize size, QRect available, QRect coverable) {
  constexpr int kGap = 8;
  const auto clampX = [&](int x) {
    return std::max(available.left(), std::min(x, available.right() + 1 - size.width()));
  };
  const auto clampY = [&](int y) {
    return std::max(available.top(), std::min(y, available.bottom() + 1 - size.height()));
  };
  const QRect sides[] = {
      {QPoint(main.right() + 1 + kGap, clampY(main.top())), size},
      {QPoint(main.left() - kGap - size.width(), clampY(main.top())), size},
      {QPoint(clampX(main.left()), main.bottom() + 1 + kGap), size},
      {QPoint(clampX(main.left()), main.top() - kGap - size.height()), size},
  };
  for (const QRect& side : sides)
    if (available.contains(side)) return side;
  const QSize shrunk = size.boundedTo(coverable.size());
  // As far right as the screen goes: past the main window's edge it hides
  // nothing of it.
  const int right = available.right() + 1;
  QRect over(QPoint(right - shrunk.width(), coverable.bottom() + 1 - shrunk.height()), shrunk);
  return over;
}

}  // namespace tuvik::ui
