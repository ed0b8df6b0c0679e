#pragma once
// Where a top-level window of fixed size sits on its screen.

#include <QRect>
#include <QSize>

class QWidget;

namespace tuvik::ui {

// What the frame adds around the window's inside.
QSize frameExtra(const QWidget& window);
// Moves a shown window back inside the available part of its screen.
void keepOnScreen(QWidget& window);
// Puts the window, frame included, in the middle of its screen's available
// part.
void centerOnScreen(QWidget& window);

// Where an extra window (the Variables window, the guide) of `size`, frame
// included, stands by the main window, whose frame is `main`, on the
// `available` part of the screen: right of it, else left, below or above,
// level with its top or left edge as far as the screen allows. When no side
// has room it covers the least of the controls a child works with: it
// shrinks to `coverable` (the picture) at most and sits on that part's lower
// edge, as far right as the screen allows, never over the bar or the strips.
QRect placeBeside(QRect main, QSize size, QRect available, QRect coverable);

}  // namespace tuvik::ui
