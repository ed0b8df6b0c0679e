#pragma once
// Where a top-level window of fixed size sits on its screen.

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

}  // namespace tuvik::ui
