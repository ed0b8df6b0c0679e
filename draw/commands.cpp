// One drawing action of a running program, framed by the same start and
// end steps for every code.

#include "model/commands.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <string>

#include "base/host.h"
#include "base/run_state.h"
#include "draw/canvas.h"
#include "draw/picture.h"
#include "draw/picture_file.h"
#include "env/environments.h"
#include "model/program.h"
#include "vars/expression.h"
#include "vars/integer_text.h"
#include "vars/random.h"
#include "vars/variables.h"

namespace tuvik {

namespace {

// Carries out one drawing action on the current canvas. ExecuteDrawingCommand takes the cursor
// off, loads the shared turtle from the program's variables, sets pen and brush from it, and lets
// RunCommand branch on the action's code. RunCommand changes the turtle, draws at its place, or
// does both. Afterwards the turtle goes back to the variables, and the cursor and screen are
// brought up to date. Turtle values are narrowed to Real6 each time they are stored, so rounding
// builds up step by step.
inline Real6 R(Extended v) { return Real6::From(v); }

constexpr Extended kSqrt2 = 1.41421356237309504880168872420969808L;

// Takes a point as steps forward and left of the turtle and gives its pixel, so the result depends
// on the turtle's state at the moment of the call.
QPoint P(Real6 forward, Real6 left) {
  return QPoint(TurtlePixelX(forward, left), TurtlePixelY(forward, left));
}
QPoint P(Extended forward, Extended left) { return P(R(forward), R(left)); }
QPoint P00() { return P(Real6(), Real6()); }

// The picture reaches the screen unless the program froze it.
void ShowPicture() {
  if (!ScreenFrozen()) host().UpdateScreen();
}

// Angle 0 points along growing x: size 40 at scale 1 adds 40 to x and leaves y alone. A direction
// of -1 goes backwards without turning.
void Step(TurtleState& t, Extended direction) {
  const Extended length = t.size * static_cast<Extended>(Scale());
  t.x = R(t.x + direction * (length * CosOf(t.angle)));
  t.y = R(t.y + direction * (length * SinOf(t.angle)));
}

// Corners are forward and left offsets from the turtle. The array has room for four, so a caller
// must not pass more.
void Figure(Canvas& c, std::initializer_list<std::pair<Extended, Extended>> corners) {
  QPoint points[4];
  size_t n = 0;
  for (const auto& [f, l] : corners) points[n++] = P(f, l);
  c.Polygon(std::span<const QPoint>(points, n));
}

// The x value is drawn before y; swapping them would send the same random sequence to different
// places. The halves are whole numbers, so a width of 401 subtracts 200.
void RandomPlace(TurtleState& t, const Canvas& c) {
  const int w = c.width(), h = c.height();
  t.x = R(appRandom().Next(w) - (w / 2));
  t.y = R(appRandom().Next(h) - (h / 2));
}

void DrawText(const Kids_Action& action, TurtleState& t, Canvas& c) {
  c.SetFontName("Times New Roman");
  // Size 1 gives 24 points, size 0.5 gives 12, and a canvas wider than 500 doubles that. The
  // 64-bit type leaves room for the doubling before the clamp.
  int64_t points = action.absolute == 1 ? 24 : RoundHalfEven(t.size * 24.0L);
  if (c.width() > 500) points *= 2;
  c.SetFontSize(static_cast<int>(std::clamp<int64_t>(points, INT32_MIN, INT32_MAX)));
  c.SetFontColor(t.color);
  c.SetBrushStyle(BrushStyle::Clear);
  DrawCenteredText(RoundHalfEven(OriginX() + t.x), RoundHalfEven(OriginY() + t.y), action.value1,
                   action.code == cmd::RotatedText ? t.angle : Real6());
}

// Centres the picture on the turtle. A file that cannot be found only shows a message, and the
// action ends normally.
void LoadImage(const Kids_Action& action, const TurtleState& t, Canvas& c) {
  const std::string& name = action.value1;
  if (!PictureFileExists(name)) {
    host().ShowMessage("Cannot find image file: " + name);
    return;
  }
  const PictureFile picture = PictureFile::Load(name);
  const Extended w = picture.width(), h = picture.height();
  Extended f = action.absolute == 1 ? 1.0L : static_cast<Extended>(t.size);
  if (c.width() > 500) f = f * 2;
  const Extended cx = OriginX() + t.x, cy = OriginY() + t.y;
  // A factor within one percent of 1 draws at the picture's own size. On a wide canvas a turtle
  // size of 0.5 doubles to 1 and also lands here.
  if (f >= 0.99L && f <= 1.01L) {
    c.Draw(RoundHalfEven(cx - w * 0.5L), RoundHalfEven(cy - h * 0.5L), picture);
    return;
  }
  // Each edge is rounded by itself and the size follows from the edges: centre 100, width 50 and
  // factor 2 give 50 and 150, so 100 wide.
  const int32_t left = RoundHalfEven(cx - (f * w) * 0.5L);
  const int32_t top = RoundHalfEven(cy - (f * h) * 0.5L);
  const int32_t right = RoundHalfEven(cx + (f * w) * 0.5L);
  const int32_t bottom = RoundHalfEven(cy + (f * h) * 0.5L);
  // Subtracting in 64 bits keeps far-apart edges from overflowing. A negative factor swaps the
  // edges and gives negative sizes, which pass this test; only zero or too large sizes are
  // dropped.
  const int64_t width = int64_t{right} - left, height = int64_t{bottom} - top;
  if (width == 0 || height == 0 || std::llabs(width) > INT32_MAX || std::llabs(height) > INT32_MAX) return;
  c.StretchDraw(QRect(left, top, static_cast<int>(width), static_cast<int>(height)), picture);
}

// Pen and brush were already set from the turtle, so a new color or line width shows from the next
// action on. Codes without a case do nothing.
void RunCommand(const Kids_Action& action, TurtleState& t, Canvas& c) {
  const bool absolute = action.absolute == 1;
  const Extended scale = Scale();
  switch (action.code) {
    case cmd::Red:
      t.color = kColorRed;
      break;
    case cmd::Blue:
      t.color = kColorBlue;
      break;
    case cmd::Green:
      t.color = kColorGreen;
      break;
    case cmd::Yellow:
      t.color = kColorYellow;
      break;
    case cmd::White:
      t.color = kColorWhite;
      break;
    case cmd::Black:
      t.color = kColorBlack;
      break;
    case cmd::MuchLarger:
      t.size = R(t.size * 2.0L);
      break;
    case cmd::MuchSmaller:
      t.size = R(t.size * 0.5L);
      break;
    // Two of these steps make one MuchLarger, apart from rounding.
    case cmd::Larger:
      t.size = R(t.size * kSqrt2);
      break;
    case cmd::Smaller:
      t.size = R(t.size / kSqrt2);
      break;
    case cmd::LittleLarger:
      t.size = R(t.size * 1.05L);
      break;
    // The factor is 1 / 1.05, so it undoes one LittleLarger, apart from rounding.
    case cmd::LittleSmaller:
      t.size = R(t.size * 0.952380952380952381L);
      break;
    case cmd::ThinLines:
      t.linewidth = 1;
      break;
    case cmd::NormalLines:
      t.linewidth = 3;
      break;
    case cmd::ThickLines:
      t.linewidth = 7;
      break;
    case cmd::Move:
      Step(t, 1);
      break;
    case cmd::MoveBack:
      Step(t, -1);
      break;
    case cmd::DrawLine:
    case cmd::DrawLineBack: {
      // The start pixel must be read before Step moves the turtle, or the line would have no
      // length.
      const QPoint from = P00();
      c.MoveTo(from.x(), from.y());
      Step(t, action.code == cmd::DrawLine ? 1 : -1);
      const QPoint to = P00();
      c.LineTo(to.x(), to.y());
      break;
    }
    case cmd::MoveToCenter:
      t.x = R(0);
      t.y = R(0);
      break;
    // Turning left subtracts because y grows downwards on the picture. The angle is not brought
    // back into one turn here.
    case cmd::RotateLeft90:
      t.angle = R(t.angle - kPi / 2);
      break;
    case cmd::RotateLeft45:
      t.angle = R(t.angle - kPi / 4);
      break;
    case cmd::RotateLeft6:
      t.angle = R(t.angle - kPi / 30);
      break;
    case cmd::RotateRight90:
      t.angle = R(t.angle + kPi / 2);
      break;
    case cmd::RotateRight45:
      t.angle = R(t.angle + kPi / 4);
      break;
    case cmd::RotateRight6:
      t.angle = R(t.angle + kPi / 30);
      break;
    case cmd::DrawSquare:
    case cmd::DrawFlatTriangle:
    case cmd::DrawTriangle:
    case cmd::DrawRectangle:
    case cmd::DrawFlatRectangle: {
      // The edge is black while the brush keeps the turtle's color. With a line width of zero or
      // less the pen style is none, so no edge appears.
      c.SetPenColor(0);
      const Extended s = t.size;
      switch (action.code) {
        case cmd::DrawSquare:
          Figure(c, {{s / 2, s / 2}, {-s / 2, s / 2}, {-s / 2, -s / 2}, {s / 2, -s / 2}});
          break;
        case cmd::DrawFlatTriangle:
          Figure(c, {{s / 2, -s / 4}, {0, s / 4}, {-s / 2, -s / 4}});
          break;
        // For size 40 the corners are (0, 20), (-17.32, -10) and (17.32, -10), all 20 from the
        // turtle, which makes the sides equal.
        case cmd::DrawTriangle:
          Figure(c, {{0, s / 2},
                     {(s * -0.866L) * 0.5L, (s * -0.5L) * 0.5L},
                     {(s * 0.866L) * 0.5L, (s * -0.5L) * 0.5L}});
          break;
        case cmd::DrawRectangle:
          Figure(c, {{s / 2, s / 4}, {-s / 2, s / 4}, {-s / 2, -s / 4}, {s / 2, -s / 4}});
          break;
        case cmd::DrawFlatRectangle:
          Figure(c, {{s / 2, s / 8}, {-s / 2, s / 8}, {-s / 2, -s / 8}, {s / 2, -s / 8}});
          break;
      }
      break;
    }
    case cmd::DrawCircle: {
      c.SetPenColor(0);
      // The box is worked out directly in pixels, not through P, so the scale is multiplied in
      // here. Size 40 at scale 2 gives a radius of 40.
      const Extended r = (t.size * scale) * 0.5L;
      const Extended cx = t.x + static_cast<Extended>(OriginX());
      const Extended cy = t.y + static_cast<Extended>(OriginY());
      c.Ellipse(RoundHalfEven(cx - r), RoundHalfEven(cy - r), RoundHalfEven(r + cx), RoundHalfEven(r + cy));
      break;
    }
    case cmd::RandomMove:
      RandomPlace(t, c);
      break;
    case cmd::RandomLine: {
      const QPoint from = P00();
      c.MoveTo(from.x(), from.y());
      RandomPlace(t, c);
      const QPoint to = P00();
      c.LineTo(to.x(), to.y());
      break;
    }
    case cmd::FillArea: {
      const QPoint at = P00();
      c.FloodFill(at.x(), at.y(), c.Pixel(at.x(), at.y()));
      break;
    }
    case cmd::ClearImage:
      // Only the brush turns white; the turtle keeps its color, and the next action sets the brush
      // from it again.
      c.SetBrushColor(0xFFFFFF);
      c.FillAll();
      break;
    case cmd::MoveToMouse:
      t.x = R(MouseX());
      t.y = R(MouseY());
      break;
    case cmd::LineToMouse: {
      const QPoint from = P00();
      c.MoveTo(from.x(), from.y());
      t.x = R(MouseX());
      t.y = R(MouseY());
      const QPoint to = P00();
      c.LineTo(to.x(), to.y());
      break;
    }
    case cmd::SaveEnvironment:
      // A failed save stops the run by clearing the flag; no error is thrown here.
      if (!SaveEnvironment(action.value1)) runState().running = false;
      break;
    case cmd::RestoreEnvironment:
      RestoreEnvironment(action.value1);
      break;
    case cmd::ChangeColor:
      // The text is read as an integer, not evaluated as an expression like the other changes.
      t.color = ParseIntegerText(action.value1);
      break;
    case cmd::ChangeLineWidth:
      t.linewidth = RoundHalfEven(EvaluateExpression(action.value1));
      break;
    // The value is a percentage: 50 sets the size to 0.5 when absolute, and otherwise turns a size
    // of 3 into 1.5.
    case cmd::ChangeSize:
      if (absolute)
        t.size = R(EvaluateExpression(action.value1) * 0.01L);
      else
        t.size = R((t.size * EvaluateExpression(action.value1)) * 0.01L);
      break;
    // The value is in degrees and positive turns left: an absolute 90 stores minus a quarter turn,
    // and a relative 90 matches RotateLeft90.
    case cmd::ChangeAngle:
      if (absolute)
        t.angle = R(-(EvaluateExpression(action.value1) * kTwoPi) * (1.0L / 360));
      else
        t.angle = R(t.angle - (EvaluateExpression(action.value1) * kTwoPi) * (1.0L / 360));
      break;
    case cmd::MoveToPlace:
    case cmd::LineToPlace: {
      QPoint from;
      if (action.code == cmd::LineToPlace) {
        from = P00();
        c.MoveTo(from.x(), from.y());
      }
      if (absolute) {
        t.x = R(scale * EvaluateExpression(action.value1));
        // The sign is flipped so that a positive second value lies above the centre.
        t.y = R(-scale * EvaluateExpression(action.value2));
      } else {
        // Each value is evaluated once for x and once more for y.
        const Extended step = t.size * scale;
        Extended along = EvaluateExpression(action.value1);
        Extended across = EvaluateExpression(action.value2);
        // At angle 0 with size and scale 1, values 30 and 10 add 30 to x and take 10 from y:
        // forward, then left.
        t.x = R((SinOf(t.angle) * (step * across)) + (t.x + CosOf(t.angle) * (step * along)));
        along = EvaluateExpression(action.value1);
        across = EvaluateExpression(action.value2);
        t.y = R((t.y + SinOf(t.angle) * (step * along)) - CosOf(t.angle) * (step * across));
      }
      if (action.code == cmd::LineToPlace) {
        const QPoint to = P00();
        c.LineTo(to.x(), to.y());
      }
      break;
    }
    case cmd::LoadImage:
      LoadImage(action, t, c);
      break;
    case cmd::SaveImage:
      SaveImageFile(c.image(), action.value1);
      break;
    case cmd::Text:
    case cmd::RotatedText:
      DrawText(action, t, c);
      break;
    default:
      break;
  }
}

}  // namespace

// Measures with the font already set on the canvas, so callers choose it first. The text's corner
// is placed so that its middle falls on x, y: 100 by 20 text starts at x - 50, y - 10 unrotated,
// and at x + 10, y - 50 after a quarter turn.
void DrawCenteredText(int32_t x, int32_t y, std::string_view text, Real6 textAngle) {
  Canvas& c = CurrentCanvas();
  const Extended w = c.TextWidth(text), h = c.TextHeight(text);
  const Extended sine = SinOf(textAngle), cosine = CosOf(textAngle);
  const int32_t left = RoundHalfEven((x - (w * cosine) * 0.5L) + (h * sine) * 0.5L);
  const int32_t top = RoundHalfEven((y - (h * cosine) * 0.5L) - (w * sine) * 0.5L);
  // Converts radians to tenths of a degree with the sign reversed, so a right turn of pi / 2
  // becomes -900.
  const int32_t escapement = RoundHalfEven((textAngle * -1800.0L) * (1.0L / kPi));
  c.TextOut(left, top, text, escapement);
}

void ExecuteDrawingCommand(const Kids_Action& original) {
  // Nothing a drawing command does can change the action it runs (the
  // engine's program table is its own), so it reads the original in place.
  const Kids_Action& action = original;
  Canvas& c = CurrentCanvas();
  const bool cursor = CursorVisible();
  // The cursor must be off before anything is drawn or read, or its pixels would mix with the
  // picture and the color read below.
  if (cursor) DrawTurtleCursor();
  try {
    ShowPicture();
    // Picks up values the program has assigned to the turtle's variables since the last action;
    // pen and brush below depend on them.
    VariablesToTurtle();
    TurtleState& t = turtle();
    c.SetBrushStyle(BrushStyle::Solid);
    c.SetPenColor(t.color);
    c.SetPenStyle(PenStyle::Solid);
    if (t.linewidth <= 0)
      c.SetPenStyle(PenStyle::None);
    else
      c.SetPenWidth(t.linewidth);
    c.SetBrushColor(t.color);

    RunCommand(action, t, c);

    TurtleToVariables();
    // Reads the pixel at the turtle's new place, after the drawing and before the cursor returns.
    SetVariable(builtin::ccolor, R(c.Pixel(TurtlePixelX(Real6(), Real6()), TurtlePixelY(Real6(), Real6()))));
  } catch (...) {
    // The run ends with this error; the cursor goes back so that it stays
    // on the picture exactly while it is switched on.
    if (cursor && CursorVisible()) {
      // An error from redrawing is swallowed here so that the first one is the error passed on.
      try {
        DrawTurtleCursor();
      } catch (...) {
      }
    }
    throw;
  }
  // Asks again instead of using the saved flag, so the cursor follows its state after the action.
  if (CursorVisible()) DrawTurtleCursor();
  ShowPicture();
}

}  // namespace tuvik
