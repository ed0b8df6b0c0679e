#pragma once
// Shared between the icon files; not for the rest of the window.

#include <QColor>
#include <QPainter>

namespace tuvik::ui {

// Paints the picture of a command into the 22 x 22 square at the painter's
// origin. Returns false (after painting the "?" picture) for a number that
// is no command.
bool paintCommand(QPainter& p, int code);

// The colour of procedure n (1..6).
QColor procedureColor(int n);

}  // namespace tuvik::ui
