// The turtle, the two pictures, the mapping from turtle coordinates to
// pixels, the inverting cursor and the clearing of the picture.

#include <cmath>

#include "draw/canvas.h"
#include "draw/picture.h"
#include "env/environments.h"
#include "vars/variables.h"

namespace tuvik {

namespace {

struct Pictures {
  QImage small{385, 245, QImage::Format_RGB32};
  QImage large{769, 489, QImage::Format_RGB32};
  Canvas smallCanvas{small};
  Canvas largeCanvas{large};
  PictureId current = PictureId::Small;
  Real6 scale, originX, originY;
  int32_t mouseX = 0, mouseY = 0;
  bool cursorVisible = false;

  Pictures() {
    small.fill(0xFFFFFFFFu);
    large.fill(0xFFFFFFFFu);
  }
  Canvas& canvas() { return current == PictureId::Small ? smallCanvas : largeCanvas; }
  QImage& image() { return current == PictureId::Small ? small : large; }
};

// Made on first use (the bitmaps need Qt); every drawing step asks for it
// many times, so the check is kept out of line.
[[gnu::noinline]] Pictures& MakePictures() {
  static Pictures p;
  return p;
}
Pictures* picturesMade = nullptr;
inline Pictures& pictures() {
  if (!picturesMade) picturesMade = &MakePictures();
  return *picturesMade;
}

// Every command asks for the sine and cosine of the same heading several
// times; the last pair is kept.
struct TrigCache {
  Extended angle = 0, sine = 0, cosine = 1;
  void Update(Extended a) {
    if (a == angle) return;
    angle = a;
    if (std::fabs(a) >= 9223372036854775808.0L) {  // 2^63: out of the unit's reach
      sine = cosine = 0;
    } else {
      // One argument reduction for both; the same values as sinl and cosl.
      sincosl(a, &sine, &cosine);
    }
  }
};

TrigCache trig;

inline Real6 R(Extended v) { return Real6::From(v); }

}  // namespace

Extended SinOf(Extended angle) {
  trig.Update(angle);
  return trig.sine;
}

Extended CosOf(Extended angle) {
  trig.Update(angle);
  return trig.cosine;
}

QImage& PictureImage(PictureId id) { return id == PictureId::Small ? pictures().small : pictures().large; }
Canvas& PictureCanvas(PictureId id) {
  return id == PictureId::Small ? pictures().smallCanvas : pictures().largeCanvas;
}
Canvas& CurrentCanvas() { return pictures().canvas(); }
PictureId CurrentPicture() { return pictures().current; }
void SelectPicture(PictureId id) { pictures().current = id; }
Real6 Scale() { return pictures().scale; }
Real6 OriginX() { return pictures().originX; }
Real6 OriginY() { return pictures().originY; }
int32_t MouseX() { return pictures().mouseX; }
int32_t MouseY() { return pictures().mouseY; }
bool CursorVisible() { return pictures().cursorVisible; }

namespace {

// The conversions between the variables and the turtle's fields run twice
// per action, while an action changes one or two fields at most. Each one
// keeps its last input (and scale) and result, and gives the result again
// for an equal input. Every result is rounded, which makes 0 and -0 give
// the same; an input that raised is not kept, so it raises again.
template <typename Out>
struct Memo {
  Extended in = 0, scale = 0;
  Out out{};
  bool valid = false;
  template <typename F>
  Out Get(Extended input, Extended currentScale, F compute) {
    if (valid && input == in && currentScale == scale) return out;
    const Out result = compute();
    in = input;
    scale = currentScale;
    out = result;
    valid = true;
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
TurtleMemos toTurtle;
VariableMemos toVariables;

}  // namespace

void VariablesToTurtle() {
  TurtleState& t = turtle();
  const Extended scale = pictures().scale;
  // Read and store one field at a time, so an error leaves the earlier
  // fields loaded.
  Extended v = GetVariable(builtin::x);
  t.x = toTurtle.x.Get(v, scale, [&] { return R(v * scale); });
  v = GetVariable(builtin::y);
  t.y = toTurtle.y.Get(v, scale, [&] { return R(v * -scale); });
  v = GetVariable(builtin::color);
  t.color = toTurtle.color.Get(v, 0, [&] { return RoundHalfEven(v); });
  v = GetVariable(builtin::linewidth);
  t.linewidth = toTurtle.linewidth.Get(v, 0, [&] { return RoundHalfEven(v); });
  v = GetVariable(builtin::angle);
  t.angle = toTurtle.angle.Get(v, 0, [&] { return R(-(v * kTwoPi) * (1.0L / 360)); });
  v = GetVariable(builtin::size);
  t.size = toTurtle.size.Get(v, 0, [&] { return R(v * 0.01L); });
}

void TurtleToVariables() {
  const TurtleState& t = turtle();
  const Extended scale = pictures().scale;
  auto perScale = [scale](Extended v) { return R(Divide(v, scale)); };
  SetVariable(builtin::x, toVariables.x.Get(t.x, scale, [&] { return perScale(t.x); }));
  SetVariable(builtin::y, toVariables.y.Get(t.y, scale, [&] { return perScale(-t.y); }));
  SetVariable(builtin::color, toVariables.color.Get(t.color, 0, [&] { return R(t.color); }));
  SetVariable(builtin::linewidth, toVariables.linewidth.Get(t.linewidth, 0, [&] { return R(t.linewidth); }));
  SetVariable(builtin::angle, toVariables.angle.Get(t.angle, 0, [&] { return R((t.angle * -360) * (1.0L / kTwoPi)); }));
  SetVariable(builtin::size, toVariables.size.Get(t.size, 0, [&] { return R(t.size * 100); }));
}

void VariablesToTurtleReference() {
  TurtleState& t = turtle();
  const Extended scale = pictures().scale;
  t.x = R(GetVariable("x") * scale);
  t.y = R(GetVariable("y") * -scale);
  t.color = RoundHalfEven(GetVariable("color"));
  t.linewidth = RoundHalfEven(GetVariable("linewidth"));
  t.angle = R(-(GetVariable("angle") * kTwoPi) * (1.0L / 360));
  t.size = R(GetVariable("size") * 0.01L);
}

void TurtleToVariablesReference() {
  const TurtleState& t = turtle();
  const Extended scale = pictures().scale;
  auto perScale = [scale](Extended v) { return R(Divide(v, scale)); };
  SetVariable("x", perScale(t.x));
  SetVariable("y", perScale(-t.y));
  SetVariable("color", R(t.color));
  SetVariable("linewidth", R(t.linewidth));
  SetVariable("angle", R((t.angle * -360) * (1.0L / kTwoPi)));
  SetVariable("size", R(t.size * 100));
}

int32_t TurtlePixelX(Real6 forward, Real6 left) {
  const Pictures& p = pictures();
  const TurtleState& t = turtle();
  const Extended scale = p.scale;
  trig.Update(t.angle);
  return RoundHalfEven(((p.originX + t.x) + (scale * forward) * trig.cosine) + (scale * left) * trig.sine);
}

int32_t TurtlePixelY(Real6 forward, Real6 left) {
  const Pictures& p = pictures();
  const TurtleState& t = turtle();
  const Extended scale = p.scale;
  trig.Update(t.angle);
  return RoundHalfEven(((p.originY + t.y) + (scale * forward) * trig.sine) - (scale * left) * trig.cosine);
}

void DrawTurtleCursor() {
  VariablesToTurtle();
  Canvas& c = CurrentCanvas();
  c.SetPenMode(PenMode::Invert);
  c.SetPenColor(0);
  c.SetPenWidth(1);
  const Extended s = turtle().size;
  auto moveTo = [&c](Extended f, Extended l) {
    const Real6 rf = R(f), rl = R(l);
    c.MoveTo(TurtlePixelX(rf, rl), TurtlePixelY(rf, rl));
  };
  auto lineTo = [&c](Extended f, Extended l) {
    const Real6 rf = R(f), rl = R(l);
    c.LineTo(TurtlePixelX(rf, rl), TurtlePixelY(rf, rl));
  };
  moveTo(s, 0);
  lineTo(-s / 2, s / 2);
  lineTo(-s / 2, -s / 2);
  lineTo(s, 0);
  moveTo(s / 4, 0);
  lineTo(-s / 4, 0);
  moveTo(0, s / 4);
  lineTo(0, -s / 4);
  c.SetPenMode(PenMode::Copy);
}

void ClearPicture() {
  Pictures& p = pictures();
  Canvas& c = p.canvas();
  c.SetBrushColor(0xFFFFFF);
  c.FillAll();
  ResetEnvironments();
  const int width = c.width(), height = c.height();
  p.scale = R(width > 500 ? 64 : 32);
  p.originX = R(width / 2);
  p.originY = R(height / 2);
  TurtleToVariables();
  SetVariable("pwidth", R(width / static_cast<Extended>(p.scale)));
  SetVariable("pheight", R(height / static_cast<Extended>(p.scale)));
  SetVariable("xmouse", R(0));
  SetVariable("ymouse", R(0));
  SetVariable("large", R(p.scale > 50 ? 1 : 0));
  if (p.cursorVisible) DrawTurtleCursor();
  SetVariable("frozen", R(0));
}

void ResetSequence() {
  ResetVariables();
  ResetEnvironments();
  ClearPicture();
}

void SetCursorVisible(bool visible) {
  pictures().cursorVisible = visible;
  DrawTurtleCursor();
}

void SetMousePosition(int32_t pixelX, int32_t pixelY) {
  Pictures& p = pictures();
  p.mouseX = RoundHalfEven(pixelX - static_cast<Extended>(p.originX));
  p.mouseY = RoundHalfEven(pixelY - static_cast<Extended>(p.originY));
  const Extended scale = p.scale;
  SetVariable("xmouse", R(Divide(p.mouseX, scale)));
  SetVariable("ymouse", R(Divide(-static_cast<Extended>(p.mouseY), scale)));
}

int32_t ColorUnderTurtle() {
  Pictures& p = pictures();
  if (p.cursorVisible) DrawTurtleCursor();
  const TurtleState& t = turtle();
  const int32_t color = p.canvas().Pixel(RoundHalfEven(p.originX + t.x), RoundHalfEven(p.originY + t.y));
  if (p.cursorVisible) DrawTurtleCursor();
  return color;
}

}  // namespace tuvik
