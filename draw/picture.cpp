// The two pictures, which one is current, its geometry, the mouse over it,
// and the clearing that starts a picture again.

#include "draw/picture.h"

#include "draw/canvas.h"
#include "draw/cursor.h"
#include "draw/turtle.h"
#include "draw/turtle_variables.h"
#include "env/environments.h"
#include "vars/variables.h"

namespace tuvik {

namespace picture_detail {
constinit PictureGeometry geometry;
}

namespace {

struct Pictures {
  Bitmap small{385, 245};
  Bitmap large{769, 489};
  Canvas smallCanvas{small};
  Canvas largeCanvas{large};
  PictureId current = PictureId::Small;
  int32_t mouseX = 0, mouseY = 0;
  // Most runs never show the large picture: its memory is not touched (and
  // costs nothing) until someone first asks for it.
  bool largeWhite = false;

  Pictures() { small.fill(0xFFFFFFFFu); }
  void touch(PictureId id) {
    if (id == PictureId::Small || largeWhite) return;
    large.fill(0xFFFFFFFFu);
    largeWhite = true;
  }
  Canvas& canvas() { return current == PictureId::Small ? smallCanvas : largeCanvas; }
};

// Made on first use, not before main; every drawing step asks for it
// many times, so the check is kept out of line.
[[gnu::noinline]] Pictures& makePictures() {
  static Pictures p;
  return p;
}
Pictures* picturesMade = nullptr;
inline Pictures& pictures() {
  if (!picturesMade) picturesMade = &makePictures();
  return *picturesMade;
}

inline Real6 toReal6(Extended v) { return Real6::from(v); }

}  // namespace

// Whoever asks for a picture or its canvas sees it with the cursor on it.
Bitmap& pictureBitmap(PictureId id) {
  showHeldCursor();
  pictures().touch(id);
  return id == PictureId::Small ? pictures().small : pictures().large;
}
Canvas& pictureCanvas(PictureId id) {
  showHeldCursor();
  pictures().touch(id);
  return id == PictureId::Small ? pictures().smallCanvas : pictures().largeCanvas;
}
Canvas& currentCanvas() {
  showHeldCursor();
  return pictures().canvas();
}
Canvas& currentCanvasAsItIs() { return pictures().canvas(); }
PictureId currentPicture() { return pictures().current; }
void selectPicture(PictureId id) {
  showHeldCursor();
  pictures().touch(id);
  pictures().current = id;
}
int32_t mouseX() { return pictures().mouseX; }
int32_t mouseY() { return pictures().mouseY; }

void setMousePosition(int32_t pixelX, int32_t pixelY) {
  Pictures& p = pictures();
  const PictureGeometry& g = pictureGeometry();
  p.mouseX = roundHalfEven(pixelX - static_cast<Extended>(g.originX));
  p.mouseY = roundHalfEven(pixelY - static_cast<Extended>(g.originY));
  const Extended scale = g.scale;
  setVariable("xmouse", toReal6(divide(p.mouseX, scale)));
  setVariable("ymouse", toReal6(divide(-static_cast<Extended>(p.mouseY), scale)));
}

void clearPicture() {
  showHeldCursor();
  Pictures& p = pictures();
  Canvas& c = p.canvas();
  c.setBrushColor(0xFFFFFF);
  c.fillAll();
  // Saved places go with the picture, and the turtle starts again.
  resetEnvironments();
  turtle() = kStartTurtle;
  PictureGeometry& g = picture_detail::geometry;
  const int width = c.width(), height = c.height();
  g.scale = toReal6(width > 500 ? 64 : 32);
  // The origin is on a whole pixel: half the size, rounded down.
  const int originX = width / 2, originY = height / 2;
  g.originX = toReal6(originX);
  g.originY = toReal6(originY);
  turtleToVariables();
  setVariable("pwidth", toReal6(width / static_cast<Extended>(g.scale)));
  setVariable("pheight", toReal6(height / static_cast<Extended>(g.scale)));
  setVariable("xmouse", toReal6(0));
  setVariable("ymouse", toReal6(0));
  setVariable("large", toReal6(g.scale > 50 ? 1 : 0));
  if (cursorVisible()) drawTurtleCursor();
  setVariable("frozen", toReal6(0));
}

void resetSequence() {
  resetVariables();
  clearPicture();
}

}  // namespace tuvik
