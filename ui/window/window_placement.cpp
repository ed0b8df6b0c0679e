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

}  // namespace tuvik::ui
