// One drawing action of a running program, framed by the same start and
// end steps for every code.

#include "draw/drawing_actions.h"

#include <sys/stat.h>

#include <QPoint>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "base/host.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "base/sealed_run.h"
#include "draw/canvas.h"
#include "draw/cursor.h"
#include "draw/gui_parts.h"
#include "draw/picture.h"
#include "draw/turtle.h"
#include "draw/turtle_variables.h"
#include "env/environments.h"
#include "model/command_table.h"
#include "model/program.h"
#include "vars/expression.h"
#include "vars/integer_text.h"
#include "vars/random.h"
#include "vars/variables.h"

namespace tuvik {

namespace {

inline Real6 toReal6(Extended v) { return Real6::from(v); }

constexpr Extended kSqrt2 = 1.41421356237309504880168872420969808L;

QPoint turtlePoint(Real6 forward, Real6 left) {
  return QPoint(turtlePixelX(forward, left), turtlePixelY(forward, left));
}
QPoint turtlePoint(Extended forward, Extended left) { return turtlePoint(toReal6(forward), toReal6(left)); }
QPoint turtleOrigin() { return QPoint(turtleOwnPixelX(), turtleOwnPixelY()); }

// The picture reaches the screen unless the program froze it.
void showPicture() {
  if (!screenFrozen()) host().updateScreen();
}

void step(TurtleState& t, Extended direction) {
  const Extended length = t.size * static_cast<Extended>(currentScale());
  t.x = toReal6(t.x + direction * (length * cosOf(t.angle)));
  t.y = toReal6(t.y + direction * (length * sinOf(t.angle)));
}

void figure(Canvas& c, std::initializer_list<std::pair<Extended, Extended>> corners) {
  QPoint points[4];
  size_t n = 0;
  for (const auto& [f, l] : corners) points[n++] = turtlePoint(f, l);
  c.polygon(std::span<const QPoint>(points, n));
}

void randomPlace(TurtleState& t, const Canvas& c) {
  const int w = c.width(), h = c.height();
  const int halfWidth = w / 2, halfHeight = h / 2;  // whole pixels, rounded down
  t.x = toReal6(appRandom().next(w) - halfWidth);
  t.y = toReal6(appRandom().next(h) - halfHeight);
}

void drawText(const Action& action, TurtleState& t, Canvas& c) {
  c.setFontName("Times New Roman");
  int64_t points = action.absolute == 1 ? 24 : roundHalfEven(t.size * 24.0L);
  if (c.width() > 500) points *= 2;
  c.setFontSize(static_cast<int>(std::clamp<int64_t>(points, INT32_MIN, INT32_MAX)));
  c.setFontColor(t.color);
  c.setBrushStyle(BrushStyle::Clear);
  drawCenteredText(roundHalfEven(originX() + t.x), roundHalfEven(originY() + t.y), action.value1,
                   action.code == cmd::RotatedText ? t.angle : Real6());
}

// Whether `name` is a regular file that exists, after following links: a
// link to a pipe or to /dev/zero is no picture file.
bool pictureFileExists(const std::string& name) {
  struct stat st {};
  return !name.empty() && ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void loadImage(const Action& action, const TurtleState& t, Canvas& c) {
  const std::string& name = action.value1;
  if (!mayReadFile(name) || !pictureFileExists(name)) {
    host().showMessage(fillMessage(kImageMissing, {name}));
    return;
  }
  const std::shared_ptr<const PictureFile> file = guiParts().loadPicture(name);
  const PictureFile& picture = *file;
  const QSize size = guiParts().pictureSize(picture);
  const Extended w = size.width(), h = size.height();
  Extended f = action.absolute == 1 ? 1.0L : static_cast<Extended>(t.size);
  if (c.width() > 500) f = f * 2;
  const Extended cx = originX() + t.x, cy = originY() + t.y;
  if (f >= 0.99L && f <= 1.01L) {
    c.draw(roundHalfEven(cx - w * 0.5L), roundHalfEven(cy - h * 0.5L), picture);
    return;
  }
  const int32_t left = roundHalfEven(cx - (f * w) * 0.5L);
  const int32_t top = roundHalfEven(cy - (f * h) * 0.5L);
  const int32_t right = roundHalfEven(cx + (f * w) * 0.5L);
  const int32_t bottom = roundHalfEven(cy + (f * h) * 0.5L);
  const int64_t width = int64_t{right} - left, height = int64_t{bottom} - top;
  if (width == 0 || height == 0 || std::llabs(width) > INT32_MAX || std::llabs(height) > INT32_MAX) return;
  c.stretchDraw(QRect(left, top, static_cast<int>(width), static_cast<int>(height)), picture);
}

// Red .. Black.
void takePaletteColor(TurtleState& t, int32_t code) { t.color = findCommand(code)->color; }

// Much Larger .. Little Smaller.
void resize(TurtleState& t, int32_t code) {
  switch (code) {
    case cmd::MuchLarger:
      t.size = toReal6(t.size * 2.0L);
      return;
    case cmd::MuchSmaller:
      t.size = toReal6(t.size * 0.5L);
      return;
    case cmd::Larger:
      t.size = toReal6(t.size * kSqrt2);
      return;
    case cmd::Smaller:
      t.size = toReal6(t.size / kSqrt2);
      return;
    case cmd::LittleLarger:
      t.size = toReal6(t.size * 1.05L);
      return;
    default:  // Little Smaller
      t.size = toReal6(t.size * 0.952380952380952381L);
      return;
  }
}

// Thin, Normal and Thick Lines.
void setLineWidth(TurtleState& t, int32_t code) {
  t.linewidth = code == cmd::ThinLines ? 1 : code == cmd::NormalLines ? 3 : 7;
}

// A move that draws: the line runs from the turtle's place before `move` to
// its place after it.
template <typename Move>
void drawAlong(Canvas& c, Move move) {
  const QPoint from = turtleOrigin();
  c.moveTo(from.x(), from.y());
  move();
  const QPoint to = turtleOrigin();
  c.lineTo(to.x(), to.y());
}

// Move, Draw Line, Move Back, Draw Line Back and Move to Center.
void stepOrCenter(TurtleState& t, Canvas& c, int32_t code) {
  switch (code) {
    case cmd::Move:
      step(t, 1);
      return;
    case cmd::MoveBack:
      step(t, -1);
      return;
    case cmd::DrawLine:
      drawAlong(c, [&] { step(t, 1); });
      return;
    case cmd::DrawLineBack:
      drawAlong(c, [&] { step(t, -1); });
      return;
    default:  // Move to Center
      t.x = toReal6(0);
      t.y = toReal6(0);
      return;
  }
}

// Rotate Left and Right by 90, 45 and 6 degrees.
void rotate(TurtleState& t, int32_t code) {
  switch (code) {
    case cmd::RotateLeft90:
      t.angle = toReal6(t.angle - kPi / 2);
      return;
    case cmd::RotateLeft45:
      t.angle = toReal6(t.angle - kPi / 4);
      return;
    case cmd::RotateLeft6:
      t.angle = toReal6(t.angle - kPi / 30);
      return;
    case cmd::RotateRight90:
      t.angle = toReal6(t.angle + kPi / 2);
      return;
    case cmd::RotateRight45:
      t.angle = toReal6(t.angle + kPi / 4);
      return;
    default:  // Rotate Right 6
      t.angle = toReal6(t.angle + kPi / 30);
      return;
  }
}

// The filled figures, with a black edge, around the turtle.
void drawFigure(const TurtleState& t, Canvas& c, int32_t code) {
  c.setPenColor(0);
  const Extended s = t.size;
  switch (code) {
    case cmd::DrawSquare:
      figure(c, {{s / 2, s / 2}, {-s / 2, s / 2}, {-s / 2, -s / 2}, {s / 2, -s / 2}});
      return;
    case cmd::DrawFlatTriangle:
      figure(c, {{s / 2, -s / 4}, {0, s / 4}, {-s / 2, -s / 4}});
      return;
    case cmd::DrawTriangle:
      figure(c, {{0, s / 2},
                 {(s * -0.866L) * 0.5L, (s * -0.5L) * 0.5L},
                 {(s * 0.866L) * 0.5L, (s * -0.5L) * 0.5L}});
      return;
    case cmd::DrawRectangle:
      figure(c, {{s / 2, s / 4}, {-s / 2, s / 4}, {-s / 2, -s / 4}, {s / 2, -s / 4}});
      return;
    case cmd::DrawFlatRectangle:
      figure(c, {{s / 2, s / 8}, {-s / 2, s / 8}, {-s / 2, -s / 8}, {s / 2, -s / 8}});
      return;
    default: {  // Draw Circle
      const Extended r = (t.size * currentScale()) * 0.5L;
      const Extended cx = t.x + static_cast<Extended>(originX());
      const Extended cy = t.y + static_cast<Extended>(originY());
      c.ellipse(roundHalfEven(cx - r), roundHalfEven(cy - r), roundHalfEven(r + cx), roundHalfEven(r + cy));
      return;
    }
  }
}

// Move to Mouse and Line to Mouse.
void toMouse(TurtleState& t, Canvas& c, bool draws) {
  const auto move = [&] {
    t.x = toReal6(mouseX());
    t.y = toReal6(mouseY());
  };
  if (draws)
    drawAlong(c, move);
  else
    move();
}

// Move to a Place and Line to a Place: forward and to the left by the two
// values, or to them as a place on the picture when absolute.
void toPlace(const Action& action, TurtleState& t) {
  const Extended scale = currentScale();
  if (action.absolute == 1) {
    t.x = toReal6(scale * evaluateExpression(action.value1));
    t.y = toReal6(-scale * evaluateExpression(action.value2));
    return;
  }
  // Each value is evaluated once for x and once more for y.
  const Extended step = t.size * scale;
  Extended along = evaluateExpression(action.value1);
  Extended across = evaluateExpression(action.value2);
  t.x = toReal6((sinOf(t.angle) * (step * across)) + (t.x + cosOf(t.angle) * (step * along)));
  along = evaluateExpression(action.value1);
  across = evaluateExpression(action.value2);
  t.y = toReal6((t.y + sinOf(t.angle) * (step * along)) - cosOf(t.angle) * (step * across));
}

// Change Color, Change Line Width, Change Size and Change Angle: the turtle
// takes its value.
void changeByValue(const Action& action, TurtleState& t) {
  const bool absolute = action.absolute == 1;
  switch (action.code) {
    case cmd::ChangeColor:
      t.color = parseIntegerText(action.value1);
      return;
    case cmd::ChangeLineWidth:
      t.linewidth = roundHalfEven(evaluateExpression(action.value1));
      return;
    case cmd::ChangeSize:
      if (absolute)
        t.size = toReal6(evaluateExpression(action.value1) * 0.01L);
      else
        t.size = toReal6((t.size * evaluateExpression(action.value1)) * 0.01L);
      return;
    default:  // Change Angle
      if (absolute)
        t.angle = toReal6(-(evaluateExpression(action.value1) * kTwoPi) * (1.0L / 360));
      else
        t.angle = toReal6(t.angle - (evaluateExpression(action.value1) * kTwoPi) * (1.0L / 360));
      return;
  }
}

// One drawing action, by families of codes. Codes of other kinds (the
// engine runs them) and numbers that are no command do nothing here.
void runCommand(const Action& action, TurtleState& t, Canvas& c) {
  switch (action.code) {
    case cmd::Red:
    case cmd::Blue:
    case cmd::Green:
    case cmd::Yellow:
    case cmd::White:
    case cmd::Black:
      return takePaletteColor(t, action.code);
    case cmd::MuchLarger:
    case cmd::MuchSmaller:
    case cmd::Larger:
    case cmd::Smaller:
    case cmd::LittleLarger:
    case cmd::LittleSmaller:
      return resize(t, action.code);
    case cmd::ThinLines:
    case cmd::NormalLines:
    case cmd::ThickLines:
      return setLineWidth(t, action.code);
    case cmd::Move:
    case cmd::DrawLine:
    case cmd::MoveBack:
    case cmd::DrawLineBack:
    case cmd::MoveToCenter:
      return stepOrCenter(t, c, action.code);
    case cmd::RotateLeft90:
    case cmd::RotateLeft45:
    case cmd::RotateLeft6:
    case cmd::RotateRight90:
    case cmd::RotateRight45:
    case cmd::RotateRight6:
      return rotate(t, action.code);
    case cmd::DrawSquare:
    case cmd::DrawCircle:
    case cmd::DrawFlatTriangle:
    case cmd::DrawTriangle:
    case cmd::DrawRectangle:
    case cmd::DrawFlatRectangle:
      return drawFigure(t, c, action.code);
    case cmd::RandomMove:
      return randomPlace(t, c);
    case cmd::RandomLine:
      return drawAlong(c, [&] { randomPlace(t, c); });
    case cmd::FillArea: {
      const QPoint at = turtleOrigin();
      return c.floodFill(at.x(), at.y(), c.pixel(at.x(), at.y()));
    }
    case cmd::ClearImage:
      c.setBrushColor(0xFFFFFF);
      return c.fillAll();
    case cmd::MoveToMouse:
    case cmd::LineToMouse:
      return toMouse(t, c, action.code == cmd::LineToMouse);
    case cmd::SaveEnvironment:
      if (!saveEnvironment(action.value1, t)) runState().running = false;
      return;
    case cmd::RestoreEnvironment:
      return restoreEnvironment(action.value1, t);
    case cmd::ChangeColor:
    case cmd::ChangeLineWidth:
    case cmd::ChangeSize:
    case cmd::ChangeAngle:
      return changeByValue(action, t);
    case cmd::MoveToPlace:
      return toPlace(action, t);
    case cmd::LineToPlace:
      return drawAlong(c, [&] { toPlace(action, t); });
    case cmd::LoadImage:
      return loadImage(action, t, c);
    case cmd::SaveImage:
      if (!seal().savesPictures) return;
      return guiParts().saveImageFile(c.bitmap(), action.value1);
    case cmd::Text:
    case cmd::RotatedText:
      return drawText(action, t, c);
    default:
      return;
  }
}

}  // namespace

void drawCenteredText(int32_t x, int32_t y, std::string_view text, Real6 textAngle) {
  Canvas& c = currentCanvas();
  const Extended w = c.textWidth(text), h = c.textHeight(text);
  const Extended sine = sinOf(textAngle), cosine = cosOf(textAngle);
  const int32_t left = roundHalfEven((x - (w * cosine) * 0.5L) + (h * sine) * 0.5L);
  const int32_t top = roundHalfEven((y - (h * cosine) * 0.5L) - (w * sine) * 0.5L);
  const int32_t escapement = roundHalfEven((textAngle * -1800.0L) * (1.0L / kPi));
  c.textOut(left, top, text, escapement);
}

void executeDrawingCommand(const Action& original) {
  // Nothing a drawing command does can change the action it runs (the
  // engine's program table is its own), so it reads the original in place.
  const Action& action = original;
  const bool cursor = cursorVisible();
  if (cursor) takeOffTurtleCursor();
  Canvas& c = currentCanvas();
  try {
    showPicture();
    variablesToTurtle();
    TurtleState& t = turtle();
    c.setBrushStyle(BrushStyle::Solid);
    c.setPenColor(t.color);
    c.setPenStyle(PenStyle::Solid);
    if (t.linewidth <= 0)
      c.setPenStyle(PenStyle::None);
    else
      c.setPenWidth(t.linewidth);
    c.setBrushColor(t.color);

    runCommand(action, t, c);

    turtleToVariables();
    // A whole number of 32 bits is a six-byte value as it is.
    setVariableExactly(builtin::kCcolor, c.pixel(turtleOwnPixelX(), turtleOwnPixelY()));
  } catch (...) {
    // The run ends with this error; the cursor goes back so that it stays
    // on the picture exactly while it is switched on.
    if (cursor && cursorVisible()) {
      try {
        drawTurtleCursor();
      } catch (...) {
      }
    }
    throw;
  }
  if (cursorVisible()) putBackTurtleCursor();
  showPicture();
}

}  // namespace tuvik
