#pragma once
// The two pictures: their bitmaps and canvases, which one is current, where
// the turtle's (0, 0) lies on it and how many pixels a step is, and the last
// mouse position over it. The drawing module owns the pictures; the window
// only shows them.

#include <cstdint>

#include "vars/real6.h"

namespace tuvik {

class Bitmap;
class Canvas;

enum class PictureId { Small, Large };  // 385 x 245 and 769 x 489

// The bitmaps of the two pictures (32-bit RGB; the GUI parts show them as
// QImages: pictureImage in draw/gui/gui_drawing.h).
Bitmap& pictureBitmap(PictureId id);
PictureId currentPicture();
void selectPicture(PictureId id);
// The canvas of a picture; every drawing operation paints on the current one.
Canvas& pictureCanvas(PictureId id);
Canvas& currentCanvas();
// The current canvas as it is, without drawing a held cursor on it first
// (see draw/cursor.h): for the cursor's own steps.
Canvas& currentCanvasAsItIs();

// Pixels per turtle step on the current picture, and the pixel of the
// turtle's (0, 0); clearPicture sets them. Every action reads them several
// times, so they are read inline.
struct PictureGeometry {
  Real6 scale, originX, originY;
};
namespace picture_detail {
extern PictureGeometry geometry;  // constant-initialised: no guard on each use
}
inline const PictureGeometry& pictureGeometry() { return picture_detail::geometry; }
inline Real6 currentScale() { return picture_detail::geometry.scale; }
inline Real6 originX() { return picture_detail::geometry.originX; }
inline Real6 originY() { return picture_detail::geometry.originY; }

// The last mouse position over the picture, pixels from the centre.
int32_t mouseX();
int32_t mouseY();
void setMousePosition(int32_t pixelX, int32_t pixelY);

// Clears the current picture to white and starts again on it: forgets the
// saved environments, puts the turtle at its start and stores it into its
// variables, sets the scale and origin and the picture's variables, zeroes
// xmouse and ymouse (the mouse position itself stays) and unfreezes the
// screen. A cursor that is on is drawn again.
void clearPicture();
// The reset of every start (the program, New, loading into the editor, each
// run): the variables, then the picture as clearPicture starts it.
void resetSequence();

}  // namespace tuvik
