// The turtle's cursor: drawn by inverting, so that drawing it again takes
// it off, and held between the actions of a fast run.

#include "draw/cursor.h"

#include <QPoint>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "base/run_error.h"
#include "draw/canvas.h"
#include "draw/picture.h"
#include "draw/turtle.h"
#include "draw/turtle_variables.h"

namespace tuvik {

namespace {

inline Real6 toReal6(Extended v) { return Real6::from(v); }

// Every drawing command takes the cursor off the picture and puts it back,
// and taking it off meets the corners the last drawing left: they are kept
// with the values they came from. Equal values (sign of zero included) give
// equal corners, so a kept corner is the one the computation would give.
struct CursorCorners {
  bool valid = false;
  TurtleOnPicture on;
  Extended size = 0;
  // (s, 0), (-s/2, s/2), (-s/2, -s/2), (s/4, 0), (-s/4, 0), (0, s/4), (0, -s/4)
  std::array<QPoint, 7> at{};

  static bool same(Extended a, Extended b) { return a == b && std::signbit(a) == std::signbit(b); }
  bool matches(const PictureGeometry& g, const TurtleState& t) const {
    return valid && same(on.originX, g.originX) && same(on.originY, g.originY) && same(on.scale, g.scale) &&
           same(on.x, t.x) && same(on.y, t.y) && same(on.angle, t.angle) && same(size, t.size);
  }
  void keep(const PictureGeometry& g, const TurtleState& t) {
    on.originX = g.originX;
    on.originY = g.originY;
    on.scale = g.scale;
    on.x = t.x;
    on.y = t.y;
    on.angle = t.angle;
    size = t.size;
    valid = true;
  }
};

CursorCorners cursorCorners;

using Corners = std::array<QPoint, 7>;

// Figure: triangle 0-1-2-0, then the cross 3-4 and 5-6.
template <typename Corner>
void cursorFigure(Canvas& c, Corner corner) {
  auto moveTo = [&](size_t i) {
    const QPoint at = corner(i);
    c.moveTo(at.x(), at.y());
  };
  auto lineTo = [&](size_t i) {
    const QPoint at = corner(i);
    c.lineTo(at.x(), at.y());
  };
  moveTo(0);
  lineTo(1);
  lineTo(2);
  lineTo(0);
  moveTo(3);
  lineTo(4);
  moveTo(5);
  lineTo(6);
}

// The pen as drawing the cursor leaves it, drawn or not.
void penAfterCursor(Canvas& c, QPoint lastCorner) {
  c.setPenColor(0);
  c.setPenWidth(1);
  c.moveTo(lastCorner.x(), lastCorner.y());
  c.setPenMode(PenMode::Copy);
}

// The cursor's corners in turtle steps: forward and to the left.
std::array<std::pair<Real6, Real6>, 7> cornerSteps(Extended s) {
  const std::array<std::pair<Extended, Extended>, 7> steps = {
      {{s, 0}, {-s / 2, s / 2}, {-s / 2, -s / 2}, {s / 4, 0}, {-s / 4, 0}, {0, s / 4}, {0, -s / 4}}};
  std::array<std::pair<Real6, Real6>, 7> out;
  for (size_t i = 0; i < steps.size(); ++i) out[i] = {toReal6(steps[i].first), toReal6(steps[i].second)};
  return out;
}

// turtlePixelX/Y for the turtle and picture a CursorCorners was kept for.
QPoint cursorPixel(const CursorCorners& w, Real6 forward, Real6 left) {
  return turtlePixelOn(w.on, forward, left);
}

// Every corner lies within scale * |size| * (|cos| + |sin|) of the turtle's
// pixel, less than twice scale * |size|: well inside, no whole-number
// rounding can go out of range, so none of them raises.
bool cornersCannotRaise(const PictureGeometry& g, const TurtleState& t) {
  const Extended reach = 2 * std::fabs(g.scale * t.size) + 2;
  return std::fabs(g.originX + t.x) + reach < 0x1p30L && std::fabs(g.originY + t.y) + reach < 0x1p30L;
}

// The cursor's corners for the turtle as it is, as drawing it would find
// them; false when one of them raises (drawing it then raises there too).
bool cursorCornersNow(Corners& out) {
  const PictureGeometry& g = pictureGeometry();
  const TurtleState& t = turtle();
  CursorCorners& kept = cursorCorners;
  if (kept.matches(g, t)) {
    out = kept.at;
    return true;
  }
  const auto steps = cornerSteps(t.size);
  try {
    for (size_t i = 0; i < out.size(); ++i) {
      const int32_t px = turtlePixelX(steps[i].first, steps[i].second);
      out[i] = QPoint(px, turtlePixelY(steps[i].first, steps[i].second));
    }
  } catch (const RunError&) {
    return false;
  }
  kept.at = out;
  kept.keep(g, t);
  return true;
}

// A fast run puts the cursor back after each drawing action and takes it
// off again before the next, mostly at the same corners: the two inverting
// figures would cancel out. So putting it back only holds it, and taking it
// off at the same corners, on the same canvas with the same pen style, just
// lets it go. Anything else (and anyone who asks for the picture) draws a
// held cursor first, which gives the picture every pixel it would have had.
// Its corners are worked out when it is drawn; they cannot raise (or are
// known already), and the turtle and picture they belong to are kept.
struct HeldCursor {
  bool held = false;
  Canvas* canvas = nullptr;
  PenStyle style = PenStyle::Solid;
  CursorCorners place;  // the turtle and picture; `at` valid when cornersKnown
  bool cornersKnown = false;
  QPoint lastCorner;
};
HeldCursor heldCursor;
bool holdingAllowed = true;
bool cursorShown = false;  // switched on: drawn, or held

}  // namespace

void showHeldCursor() {
  HeldCursor& h = heldCursor;
  if (!h.held) return;
  h.held = false;
  Canvas& c = *h.canvas;
  const int32_t color = c.penColor();
  const int width = c.penWidth();
  const PenStyle style = c.penStyle();
  const PenMode mode = c.penMode();
  const QPoint position = c.penPos();
  if (!h.cornersKnown) {
    const auto steps = cornerSteps(h.place.size);
    for (size_t i = 0; i < steps.size(); ++i)
      h.place.at[i] = cursorPixel(h.place, steps[i].first, steps[i].second);
  }
  c.setPenStyle(h.style);
  c.setPenMode(PenMode::Invert);
  c.setPenColor(0);
  c.setPenWidth(1);
  cursorFigure(c, [](size_t i) { return heldCursor.place.at[i]; });
  c.setPenColor(color);
  c.setPenWidth(width);
  c.setPenStyle(style);
  c.setPenMode(mode);
  c.moveTo(position.x(), position.y());
}

void setCursorHolding(bool allowed) {
  showHeldCursor();
  holdingAllowed = allowed;
}

void putBackTurtleCursor() {
  showHeldCursor();
  if (!holdingAllowed) {
    drawTurtleCursor();
    return;
  }
  variablesToTurtle();
  const PictureGeometry& g = pictureGeometry();
  const TurtleState& t = turtle();
  Canvas& c = currentCanvasAsItIs();
  // A pen style of none draws no cursor at all.
  if (c.penStyle() == PenStyle::None) {
    drawTurtleCursor();
    return;
  }
  HeldCursor h{true, &c, c.penStyle(), {}, false, {}};
  h.place.keep(g, t);
  if (cornersCannotRaise(g, t)) {
    const Extended size = t.size;  // the last corner, as cornerSteps has it
    h.lastCorner = cursorPixel(h.place, toReal6(0), toReal6(-size / 4));
  } else {
    // Where a corner may raise, the drawing draws up to it and raises.
    Corners at;
    if (!cursorCornersNow(at)) {
      drawTurtleCursor();
      return;
    }
    h.place.at = at;
    h.cornersKnown = true;
    h.lastCorner = at[6];
  }
  penAfterCursor(c, h.lastCorner);
  heldCursor = h;
}

void takeOffTurtleCursor() {
  HeldCursor& h = heldCursor;
  if (!h.held) {
    drawTurtleCursor();
    return;
  }
  try {
    variablesToTurtle();
  } catch (...) {
    showHeldCursor();
    throw;
  }
  // Equal turtles and pictures give equal corners (see CursorCorners).
  Canvas& c = currentCanvasAsItIs();
  if (&c == h.canvas && c.penStyle() == h.style && h.place.matches(pictureGeometry(), turtle())) {
    h.held = false;
    penAfterCursor(c, h.lastCorner);
    return;
  }
  showHeldCursor();
  drawTurtleCursor();
}

void drawTurtleCursor() {
  showHeldCursor();
  variablesToTurtle();
  Canvas& c = currentCanvas();
  c.setPenMode(PenMode::Invert);
  c.setPenColor(0);
  c.setPenWidth(1);
  const PictureGeometry& g = pictureGeometry();
  const TurtleState& t = turtle();
  CursorCorners& kept = cursorCorners;
  auto figure = [&c](auto corner) { cursorFigure(c, corner); };
  if (kept.matches(g, t)) {
    figure([](size_t i) { return cursorCorners.at[i]; });
  } else {
    // Each corner is computed where it is first drawn: a corner that raises
    // leaves the lines before it on the picture.
    kept.valid = false;
    const auto steps = cornerSteps(t.size);
    std::array<bool, 7> known{};
    figure([&](size_t i) {
      if (!known[i]) {
        const int32_t px = turtlePixelX(steps[i].first, steps[i].second);
        kept.at[i] = QPoint(px, turtlePixelY(steps[i].first, steps[i].second));
        known[i] = true;
      }
      return kept.at[i];
    });
    kept.keep(g, t);
  }
  c.setPenMode(PenMode::Copy);
}

bool cursorVisible() { return cursorShown; }

void setCursorVisible(bool visible) {
  showHeldCursor();
  cursorShown = visible;
  drawTurtleCursor();
}

int32_t colorUnderTurtle() {
  showHeldCursor();
  if (cursorShown) drawTurtleCursor();
  const PictureGeometry& g = pictureGeometry();
  const TurtleState& t = turtle();
  const int32_t color =
      currentCanvasAsItIs().pixel(roundHalfEven(g.originX + t.x), roundHalfEven(g.originY + t.y));
  if (cursorShown) drawTurtleCursor();
  return color;
}

}  // namespace tuvik
