#pragma once
// The turtle's cursor: a triangle with a cross, drawn by inverting the
// current picture while it is switched on.

#include <cstdint>

namespace tuvik {

bool cursorVisible();
// Switches the cursor on or off, drawing it or taking it off.
void setCursorVisible(bool visible);
// Inverts the cursor's figure for the turtle as its variables have it.
void drawTurtleCursor();
// A drawing action takes the cursor off before it draws and puts it back
// after; between two actions the cursor may only be held (see cursor.cpp).
void takeOffTurtleCursor();
void putBackTurtleCursor();
// Draws a held cursor onto its picture. Every way to the pictures does it
// first; a window must do it before it shows a picture it keeps a
// reference to.
void showHeldCursor();
// Tests compare runs with and without holding.
void setCursorHolding(bool allowed);
// The colour of the pixel under the turtle, the cursor not counted.
int32_t colorUnderTurtle();

}  // namespace tuvik
