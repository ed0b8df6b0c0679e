#pragma once
// The turtle, the two pictures and the cursor. The drawing module owns the
// pictures; the window only shows them.

#include <string_view>

#include "draw/turtle.h"
#include "vars/real6.h"

namespace tuvik {

struct Action;
class Bitmap;
class Canvas;

enum class PictureId { Small, Large };  // 385 x 245 and 769 x 489

// The bitmaps of the two pictures (32-bit RGB; the GUI parts show them as
// QImages: pictureImage in draw/gui/gui_drawing.h).
Bitmap& pictureBitmap(PictureId id);
PictureId currentPicture();
void selectPicture(PictureId id);
Real6 currentScale();
Real6 originX();
Real6 originY();
// The canvas of a picture; every drawing operation paints on the current one.
Canvas& pictureCanvas(PictureId id);
Canvas& currentCanvas();
// The last mouse position over the picture, pixels from the centre.
int32_t mouseX();
int32_t mouseY();

// Sine and cosine of a turtle angle; an angle of magnitude 2^63 or more
// gives 0 for both.
Extended sinOf(Extended angle);
Extended cosOf(Extended angle);
inline constexpr Extended kPi = 3.14159265358979323846264338327950288L;
inline constexpr Extended kTwoPi = 2 * kPi;

void variablesToTurtle();
void turtleToVariables();
int32_t turtlePixelX(Real6 forward, Real6 left);
int32_t turtlePixelY(Real6 forward, Real6 left);
// turtlePixelX/Y(0, 0): the pixel under the turtle.
int32_t turtleOwnPixelX();
int32_t turtleOwnPixelY();

void drawTurtleCursor();
// A drawing action takes the cursor off before it draws and puts it back
// after; between two actions the cursor may only be held (see turtle.cpp).
void takeOffTurtleCursor();
void putBackTurtleCursor();
// Draws a held cursor onto its picture. Every way to the pictures here does
// it first; a window must do it before it shows a picture it keeps a
// reference to.
void showHeldCursor();
// Tests compare runs with and without holding.
void setCursorHolding(bool allowed);
void clearPicture();
// The reset of every start (the program, New, loading into the editor, each
// run): the variables, then the picture, which puts back the saved
// environments and the turtle and stores the turtle into its variables.
void resetSequence();
bool cursorVisible();
void setCursorVisible(bool visible);
void setMousePosition(int32_t pixelX, int32_t pixelY);
int32_t colorUnderTurtle();

// Writes `text` with the current canvas font, brush and colour so that its
// box, turned by `textAngle` (radians, clockwise on the screen) about its
// top-left corner, is centred on pixel (x, y).
void drawCenteredText(int32_t x, int32_t y, std::string_view text, Real6 textAngle);

// One action of a running program (every code the engine does not handle
// itself). Errors that end a run are raised as RunError.
void executeDrawingCommand(const Action& action);

}  // namespace tuvik
