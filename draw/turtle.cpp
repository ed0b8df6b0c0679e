// The turtle, the two pictures, the mapping from turtle coordinates to
// pixels, the inverting cursor and the clearing of the picture.

#include "draw/turtle.h"

#include <QPoint>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "draw/canvas.h"
#include "draw/picture.h"
#include "env/environments.h"
#include "vars/variables.h"

namespace tuvik {

namespace turtle_detail {
constinit TurtleState theTurtle;
}

namespace {

struct Pictures {
  Bitmap small{385, 245};
  Bitmap large{769, 489};
  Canvas smallCanvas{small};
  Canvas largeCanvas{large};
  PictureId current = PictureId::Small;
  Real6 scale, originX, originY;
  int32_t mouseX = 0, mouseY = 0;
  bool cursorVisible = false;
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

// Every command asks for the sine and cosine of the same heading several
// times, and a program often turns back and forth between a few headings:
// the pairs of recent angles are kept, found by the angle's bits.
struct TrigCache {
  struct Entry {
    uint64_t significand = 0;
    uint16_t signAndExponent = 0;  // with the significand: the angle's bits (0 to start)
    Extended sine = 0, cosine = 1;
  };
  static constexpr size_t kEntries = 64;
  Entry entries[kEntries];
  Entry* last = &entries[0];
  Extended sine = 0, cosine = 1;

  void update(Extended a) {
    uint64_t significand;
    uint16_t signAndExponent;
    std::memcpy(&significand, &a, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&a) + 8, sizeof signAndExponent);
    if (last->significand == significand && last->signAndExponent == signAndExponent) return;
    const uint64_t mixed =
        (significand ^ (uint64_t{signAndExponent} * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull;
    Entry& e = entries[mixed >> 58];
    last = &e;
    if (e.significand == significand && e.signAndExponent == signAndExponent) {
      sine = e.sine;
      cosine = e.cosine;
      return;
    }
    if (std::fabs(a) >= 9223372036854775808.0L) {  // 2^63: out of the unit's reach
      sine = cosine = 0;
    } else {
      // One argument reduction for both; the same values as sinl and cosl.
      sincosl(a, &sine, &cosine);
    }
    e = Entry{significand, signAndExponent, sine, cosine};
  }
};

TrigCache trig;

inline Real6 toReal6(Extended v) { return Real6::from(v); }

}  // namespace

Extended sinOf(Extended angle) {
  trig.update(angle);
  return trig.sine;
}

Extended cosOf(Extended angle) {
  trig.update(angle);
  return trig.cosine;
}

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
PictureId currentPicture() { return pictures().current; }
void selectPicture(PictureId id) {
  showHeldCursor();
  pictures().touch(id);
  pictures().current = id;
}
Real6 currentScale() { return pictures().scale; }
Real6 originX() { return pictures().originX; }
Real6 originY() { return pictures().originY; }
int32_t mouseX() { return pictures().mouseX; }
int32_t mouseY() { return pictures().mouseY; }
bool cursorVisible() { return pictures().cursorVisible; }

namespace {

// The conversions between the variables and the turtle's fields run twice
// per action, while an action changes one or two fields at most. Each one
// keeps its last input and result, and gives the result again for an equal
// input. Every result is rounded, which makes 0 and -0 give the same; an
// input that raised is not kept, so it raises again. All of them hold for
// one scale: a new scale forgets them.
constexpr Extended kNothingKept = __builtin_nanl("");  // equal to no input

template <typename Out>
struct Memo {
  Extended in = kNothingKept;
  Out out{};
  template <typename F>
  Out get(Extended input, F compute) {
    if (input == in) return out;
    const Out result = compute();
    in = input;
    out = result;
    return result;
  }
};

struct TurtleMemos {
  Memo<Real6> x, y, angle, size;
  Memo<int32_t> color, linewidth;
};
struct VariableMemos {
  Memo<Real6> x, y, color, linewidth, angle, size;
};
// The turtle as the next load from the variables gives it, worked out when
// the turtle was stored into them; good while the store has seen no other
// write to those variables (and no reset) and the scale is the same.
struct NextLoad {
  bool known = false;
  TurtleVariablesStamp stamp;  // of the variables as the store left them
  TurtleState turtle;
  // Per field: storing the loaded value gives back the variable it came from.
  bool settledX = false, settledY = false, settledAngle = false, settledSize = false;
};
struct Memos {
  Extended scale = kNothingKept;
  // Both pictures' scales are powers of two, at least 1. Then x and y pass
  // between the variables and the turtle by a multiplication that is exact,
  // and the result is a six-byte value again wherever it stays inside the
  // six-byte range: there is nothing to round. Outside those bounds (and
  // for any other scale) they go the general way.
  bool exactScale = false;
  Extended inverse = 0;         // 1 / scale
  Extended variablesBelow = 0;  // |variable| below this: variable * scale stays below 2^127
  Extended turtleFrom = 0;      // |field| from this on: field / scale stays at or above 2^-128
  TurtleMemos toTurtle;
  VariableMemos toVariables;
  NextLoad next;
  void keepFor(Extended currentScale) {
    if (currentScale == scale) return;
    *this = Memos{};
    scale = currentScale;
    int exponent = 0;
    exactScale = currentScale >= 1 && std::frexp(currentScale, &exponent) == 0.5L;
    if (exactScale) {
      inverse = 1 / currentScale;
      variablesBelow = 0x1p127L * inverse;
      turtleFrom = 0x1p-128L * currentScale;
    }
  }
  // variable * factor, for factor = +-scale with an exact scale.
  bool exactToTurtle(Extended variable) const { return exactScale && std::fabs(variable) < variablesBelow; }
  // field / scale, with an exact scale (zero included).
  bool exactToVariable(Extended field) const {
    return exactScale && (std::fabs(field) >= turtleFrom || field == 0);
  }
};
Memos memos;

}  // namespace

namespace {

// One field each: from its variable's value to the turtle's field. A zero
// variable gives +0, as the rounding would.
Real6 loadX(Extended v, Extended scale) {
  if (memos.exactToTurtle(v)) return Real6::fromExact(v != 0 ? v * scale : 0);
  return memos.toTurtle.x.get(v, [&] { return toReal6(v * scale); });
}
Real6 loadY(Extended v, Extended scale) {
  if (memos.exactToTurtle(v)) return Real6::fromExact(v != 0 ? v * -scale : 0);
  return memos.toTurtle.y.get(v, [&] { return toReal6(v * -scale); });
}
int32_t loadColor(Extended v) {
  return memos.toTurtle.color.get(v, [&] { return roundHalfEven(v); });
}
int32_t loadLinewidth(Extended v) {
  return memos.toTurtle.linewidth.get(v, [&] { return roundHalfEven(v); });
}
Real6 loadAngle(Extended v) {
  return memos.toTurtle.angle.get(v, [&] { return toReal6(-(v * kTwoPi) * (1.0L / 360)); });
}
Real6 loadSize(Extended v) {
  return memos.toTurtle.size.get(v, [&] { return toReal6(v * 0.01L); });
}

}  // namespace

void variablesToTurtle() {
  TurtleState& t = turtle();
  const Extended scale = pictures().scale;
  memos.keepFor(scale);
  // Nobody wrote the turtle's variables since the turtle was stored into
  // them: the load was already worked out then.
  const NextLoad& next = memos.next;
  if (next.known && next.stamp == turtleVariablesStamp()) {
    t = next.turtle;
    return;
  }
  // Read and store one field at a time, so an error leaves the earlier
  // fields loaded.
  t.x = loadX(getVariable(builtin::kX), scale);
  t.y = loadY(getVariable(builtin::kY), scale);
  t.color = loadColor(getVariable(builtin::kColor));
  t.linewidth = loadLinewidth(getVariable(builtin::kLinewidth));
  t.angle = loadAngle(getVariable(builtin::kAngle));
  t.size = loadSize(getVariable(builtin::kSize));
}

void turtleToVariables() {
  const TurtleState& t = turtle();
  const Extended scale = pictures().scale;
  memos.keepFor(scale);
  NextLoad& next = memos.next;
  TurtleState& n = next.turtle;
  // Nobody wrote the variables since the last store, which also worked out
  // the load that followed: a field the action left as loaded, whose store
  // gives back the variable it was loaded from ("settled"), is skipped.
  // Real6 holds no -0 and no NaN, so == compares the bits.
  const bool untouched = next.known && next.stamp == turtleVariablesStamp();
  next.known = false;
  // What the next load will give for each field is worked out right after
  // the field is stored (each conversion keeps to its own memos, so the
  // order among the fields does not matter). A load that would raise is
  // left to the load itself, which raises in its place.
  bool predicted = true;
  auto predict = [&predicted](auto work) {
    if (!predicted) return;
    try {
      work();
    } catch (const RunError&) {
      predicted = false;
    }
  };
  VariableMemos& m = memos.toVariables;
  auto perScale = [scale](Extended v) { return toReal6(divide(v, scale)); };
  // A zero field gives +0, as the rounding would; a field too small for the
  // exact form goes the general way. Exact both ways, x and y come back as
  // they are.
  const Extended inverse = memos.inverse;
  if (!(untouched && next.settledX && t.x == n.x)) {
    if (memos.exactToVariable(t.x)) {
      setVariableExactly(builtin::kX, t.x != 0 ? t.x * inverse : 0);
      n.x = t.x;
      next.settledX = true;
    } else {
      const Real6 x = m.x.get(t.x, [&] { return perScale(t.x); });
      setVariable(builtin::kX, x);
      predict([&] {
        n.x = loadX(x, scale);
        next.settledX = false;
      });
    }
  }
  if (!(untouched && next.settledY && t.y == n.y)) {
    if (memos.exactToVariable(t.y)) {
      setVariableExactly(builtin::kY, t.y != 0 ? -t.y * inverse : 0);
      n.y = t.y;
      next.settledY = true;
    } else {
      const Real6 y = m.y.get(t.y, [&] { return perScale(-t.y); });
      setVariable(builtin::kY, y);
      predict([&] {
        n.y = loadY(y, scale);
        next.settledY = false;
      });
    }
  }
  // Whole numbers come back as they are: always settled.
  if (!(untouched && t.color == n.color)) {
    setVariableExactly(builtin::kColor, t.color);
    n.color = t.color;
  }
  if (!(untouched && t.linewidth == n.linewidth)) {
    setVariableExactly(builtin::kLinewidth, t.linewidth);
    n.linewidth = t.linewidth;
  }
  auto storedAngle = [](Real6 a) {
    return memos.toVariables.angle.get(a, [&] { return toReal6((a * -360) * (1.0L / kTwoPi)); });
  };
  auto storedSize = [](Real6 s) { return memos.toVariables.size.get(s, [&] { return toReal6(s * 100); }); };
  if (!(untouched && next.settledAngle && t.angle == n.angle)) {
    const Real6 angle = storedAngle(t.angle);
    setVariable(builtin::kAngle, angle);
    predict([&] {
      n.angle = loadAngle(angle);
      next.settledAngle = storedAngle(n.angle) == angle;
    });
  }
  if (!(untouched && next.settledSize && t.size == n.size)) {
    const Real6 size = storedSize(t.size);
    setVariable(builtin::kSize, size);
    predict([&] {
      n.size = loadSize(size);
      next.settledSize = storedSize(n.size) == size;
    });
  }
  if (!predicted) return;
  next.known = true;
  next.stamp = turtleVariablesStamp();
}

// The turtle's own pixel, the point (0, 0): both products with the sine and
// cosine are zeros (the sine and cosine are finite), and adding a zero
// changes nothing that the rounding can see, so no sine or cosine is needed.
int32_t turtleOwnPixelX() {
  const Pictures& p = pictures();
  return roundHalfEven(p.originX + turtle().x);
}
int32_t turtleOwnPixelY() {
  const Pictures& p = pictures();
  return roundHalfEven(p.originY + turtle().y);
}

namespace {

// The pixel `forward` ahead of and `left` to the left of a turtle at (x, y)
// heading `angle`, on a picture with that origin and scale: one formula for
// the live turtle and for the one a held cursor was kept for.
int32_t pixelX(Extended originX, Extended x, Extended scale, Extended angle, Real6 forward, Real6 left) {
  if (forward == 0 && left == 0) return roundHalfEven(originX + x);
  trig.update(angle);
  return roundHalfEven(((originX + x) + (scale * forward) * trig.cosine) + (scale * left) * trig.sine);
}
int32_t pixelY(Extended originY, Extended y, Extended scale, Extended angle, Real6 forward, Real6 left) {
  if (forward == 0 && left == 0) return roundHalfEven(originY + y);
  trig.update(angle);
  return roundHalfEven(((originY + y) + (scale * forward) * trig.sine) - (scale * left) * trig.cosine);
}

}  // namespace

int32_t turtlePixelX(Real6 forward, Real6 left) {
  const Pictures& p = pictures();
  const TurtleState& t = turtle();
  return pixelX(p.originX, t.x, p.scale, t.angle, forward, left);
}

int32_t turtlePixelY(Real6 forward, Real6 left) {
  const Pictures& p = pictures();
  const TurtleState& t = turtle();
  return pixelY(p.originY, t.y, p.scale, t.angle, forward, left);
}

namespace {

// Every drawing command takes the cursor off the picture and puts it back,
// and taking it off meets the corners the last drawing left: they are kept
// with the values they came from. Equal values (sign of zero included) give
// equal corners, so a kept corner is the one the computation would give.
struct CursorCorners {
  bool valid = false;
  Extended originX = 0, originY = 0, scale = 0, x = 0, y = 0, angle = 0, size = 0;
  // (s, 0), (-s/2, s/2), (-s/2, -s/2), (s/4, 0), (-s/4, 0), (0, s/4), (0, -s/4)
  std::array<QPoint, 7> at{};

  static bool same(Extended a, Extended b) { return a == b && std::signbit(a) == std::signbit(b); }
  bool matches(const Pictures& p, const TurtleState& t) const {
    return valid && same(originX, p.originX) && same(originY, p.originY) && same(scale, p.scale) &&
           same(x, t.x) && same(y, t.y) && same(angle, t.angle) && same(size, t.size);
  }
  void keep(const Pictures& p, const TurtleState& t) {
    originX = p.originX;
    originY = p.originY;
    scale = p.scale;
    x = t.x;
    y = t.y;
    angle = t.angle;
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
  const int32_t px = pixelX(w.originX, w.x, w.scale, w.angle, forward, left);
  return QPoint(px, pixelY(w.originY, w.y, w.scale, w.angle, forward, left));
}

// Every corner lies within scale * |size| * (|cos| + |sin|) of the turtle's
// pixel, less than twice scale * |size|: well inside, no whole-number
// rounding can go out of range, so none of them raises.
bool cornersCannotRaise(const Pictures& p, const TurtleState& t) {
  const Extended reach = 2 * std::fabs(p.scale * t.size) + 2;
  return std::fabs(p.originX + t.x) + reach < 0x1p30L && std::fabs(p.originY + t.y) + reach < 0x1p30L;
}

// The cursor's corners for the turtle as it is, as drawing it would find
// them; false when one of them raises (drawing it then raises there too).
bool cursorCornersNow(Corners& out) {
  const Pictures& p = pictures();
  const TurtleState& t = turtle();
  CursorCorners& kept = cursorCorners;
  if (kept.matches(p, t)) {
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
  kept.keep(p, t);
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
  const Pictures& p = pictures();
  const TurtleState& t = turtle();
  Canvas& c = pictures().canvas();
  // A pen style of none draws no cursor at all.
  if (c.penStyle() == PenStyle::None) {
    drawTurtleCursor();
    return;
  }
  HeldCursor h{true, &c, c.penStyle(), {}, false, {}};
  h.place.keep(p, t);
  if (cornersCannotRaise(p, t)) {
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
  Canvas& c = pictures().canvas();
  if (&c == h.canvas && c.penStyle() == h.style && h.place.matches(pictures(), turtle())) {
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
  const Pictures& p = pictures();
  const TurtleState& t = turtle();
  CursorCorners& kept = cursorCorners;
  auto figure = [&c](auto corner) { cursorFigure(c, corner); };
  if (kept.matches(p, t)) {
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
    kept.keep(p, t);
  }
  c.setPenMode(PenMode::Copy);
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
  const int width = c.width(), height = c.height();
  p.scale = toReal6(width > 500 ? 64 : 32);
  // The origin is on a whole pixel: half the size, rounded down.
  const int originX = width / 2, originY = height / 2;
  p.originX = toReal6(originX);
  p.originY = toReal6(originY);
  turtleToVariables();
  setVariable("pwidth", toReal6(width / static_cast<Extended>(p.scale)));
  setVariable("pheight", toReal6(height / static_cast<Extended>(p.scale)));
  setVariable("xmouse", toReal6(0));
  setVariable("ymouse", toReal6(0));
  setVariable("large", toReal6(p.scale > 50 ? 1 : 0));
  if (p.cursorVisible) drawTurtleCursor();
  setVariable("frozen", toReal6(0));
}

void resetSequence() {
  resetVariables();
  clearPicture();
}

void setCursorVisible(bool visible) {
  showHeldCursor();
  pictures().cursorVisible = visible;
  drawTurtleCursor();
}

void setMousePosition(int32_t pixelX, int32_t pixelY) {
  Pictures& p = pictures();
  p.mouseX = roundHalfEven(pixelX - static_cast<Extended>(p.originX));
  p.mouseY = roundHalfEven(pixelY - static_cast<Extended>(p.originY));
  const Extended scale = p.scale;
  setVariable("xmouse", toReal6(divide(p.mouseX, scale)));
  setVariable("ymouse", toReal6(divide(-static_cast<Extended>(p.mouseY), scale)));
}

int32_t colorUnderTurtle() {
  showHeldCursor();
  Pictures& p = pictures();
  if (p.cursorVisible) drawTurtleCursor();
  const TurtleState& t = turtle();
  const int32_t color = p.canvas().pixel(roundHalfEven(p.originX + t.x), roundHalfEven(p.originY + t.y));
  if (p.cursorVisible) drawTurtleCursor();
  return color;
}

}  // namespace tuvik
