/*
 * Runs drawing commands, singly or in short sequences, then checks the turtle's variables, its
 * pixel and the picture. The commands change one shared state, so their order matters: each starts
 * from the place, heading, size and colours the last one left. Var reads the turtle's values,
 * PixelAt, CountOf and BoundsOf read the painted picture, and host records message boxes and
 * screen updates. On the small picture, 385 by 245 pixels, the turtle starts at pixel (192,122),
 * heading right, and one unit at size 100 is 32 pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/run_state.h"
#include "draw_fixture.h"
#include "vars/random.h"

namespace tuvik::testing {
namespace {

// ---------------------------------------------------------------- turtle state

struct StateCase {
  const char* title;
  std::vector<Kids_Action> actions;
  // x and y count units from the centre with y upwards; angle is in degrees and grows with left
  // turns; at size 100 a move goes one unit.
  Extended x, y, angle, size;
  // Red is the low byte, so 255 is the red a turtle starts with. The starting linewidth is 1,
  // while NormalLines sets 3.
  int32_t color, linewidth;
  // On the small picture px = 192 + 32 * x and py = 122 - 32 * y, so the place (-2,2) is pixel
  // (128,58).
  int px, py;  // the turtle's pixel afterwards
};

class StateCases : public DrawTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateCases, MoveTurnAndResizeTheTurtle) {
  const StateCase& k = GetParam();
  for (const Kids_Action& a : k.actions) ExecuteDrawingCommand(a);
  EXPECT_NEAR(static_cast<double>(Var("x")), static_cast<double>(k.x), 1e-9);
  EXPECT_NEAR(static_cast<double>(Var("y")), static_cast<double>(k.y), 1e-9);
  EXPECT_NEAR(static_cast<double>(Var("angle")), static_cast<double>(k.angle), 1e-9);
  EXPECT_NEAR(static_cast<double>(Var("size")), static_cast<double>(k.size), 1e-9);
  EXPECT_EQ(Var("color"), k.color);
  EXPECT_EQ(Var("linewidth"), k.linewidth);
  EXPECT_EQ(TurtlePixelX(Real6(), Real6()), k.px);
  EXPECT_EQ(TurtlePixelY(Real6(), Real6()), k.py);
  EXPECT_TRUE(host.boxes.empty());
}

// Size steps multiply: MuchLarger doubles, Larger and Smaller use the square root of 2, and the
// little steps 1.05, so two up and one down give 105. A relative ChangeSize is a percentage (50%
// of 200 is 100), an absolute one the size itself. For a relative place the first value goes along
// the heading and the second to its left, both scaled by size / 100: with heading 90 and size 200,
// (1,1) goes 2 up and 2 left, to (-2,2). Restoring a name that was not saved takes the turtle
// home.
INSTANTIATE_TEST_SUITE_P(
    Table, StateCases,
    ::testing::Values(
        StateCase{"Move", {Action(cmd::Move)}, 1, 0, 0, 100, 255, 1, 224, 122},
        StateCase{"MoveBack", {Action(cmd::MoveBack)}, -1, 0, 0, 100, 255, 1, 160, 122},
        StateCase{"LeftThenMoveGoesUp",
                  {Action(cmd::RotateLeft90), Action(cmd::Move)},
                  0,
                  1,
                  90,
                  100,
                  255,
                  1,
                  192,
                  90},
        StateCase{"RightThenMoveGoesDown",
                  {Action(cmd::RotateRight90), Action(cmd::Move)},
                  0,
                  -1,
                  -90,
                  100,
                  255,
                  1,
                  192,
                  154},
        StateCase{"Turns",
                  {Action(cmd::RotateLeft45), Action(cmd::RotateLeft6), Action(cmd::RotateRight6),
                   Action(cmd::RotateRight45), Action(cmd::RotateLeft6)},
                  0,
                  0,
                  6,
                  100,
                  255,
                  1,
                  192,
                  122},
        StateCase{"MuchLargerTwice",
                  {Action(cmd::MuchLarger), Action(cmd::MuchLarger), Action(cmd::Move)},
                  4,
                  0,
                  0,
                  400,
                  255,
                  1,
                  320,
                  122},
        StateCase{"MuchSmaller", {Action(cmd::MuchSmaller)}, 0, 0, 0, 50, 255, 1, 192, 122},
        StateCase{"LargerSmaller",
                  {Action(cmd::Larger), Action(cmd::Larger), Action(cmd::Smaller)},
                  0,
                  0,
                  0,
                  141.42135623731L,
                  255,
                  1,
                  192,
                  122},
        StateCase{"LittleLargerSmaller",
                  {Action(cmd::LittleLarger), Action(cmd::LittleLarger), Action(cmd::LittleSmaller)},
                  0,
                  0,
                  0,
                  105,
                  255,
                  1,
                  192,
                  122},
        StateCase{"ChangeSizeRelative",
                  {Action(cmd::MuchLarger), Action(cmd::ChangeSize, "50")},
                  0,
                  0,
                  0,
                  100,
                  255,
                  1,
                  192,
                  122},
        StateCase{"ChangeSizeAbsolute",
                  {Action(cmd::MuchLarger), Action(cmd::ChangeSize, "50", "", 1)},
                  0,
                  0,
                  0,
                  50,
                  255,
                  1,
                  192,
                  122},
        StateCase{"ChangeAngleRelativeIsLeftTurn",
                  {Action(cmd::ChangeAngle, "90"), Action(cmd::Move)},
                  0,
                  1,
                  90,
                  100,
                  255,
                  1,
                  192,
                  90},
        StateCase{"ChangeAngleAbsoluteDown",
                  {Action(cmd::RotateLeft90), Action(cmd::ChangeAngle, "-90", "", 1), Action(cmd::Move)},
                  0,
                  -1,
                  -90,
                  100,
                  255,
                  1,
                  192,
                  154},
        StateCase{"PlaceAbsolute", {Action(cmd::MoveToPlace, "1", "1", 1)}, 1, 1, 0, 100, 255, 1, 224, 90},
        StateCase{"PlaceRelativeAlong", {Action(cmd::MoveToPlace, "1", "0")}, 1, 0, 0, 100, 255, 1, 224, 122},
        StateCase{"PlaceRelativeLeft", {Action(cmd::MoveToPlace, "0", "1")}, 0, 1, 0, 100, 255, 1, 192, 90},
        StateCase{"PlaceRelativeTurnedAndLarger",
                  {Action(cmd::RotateLeft90), Action(cmd::MuchLarger), Action(cmd::MoveToPlace, "1", "1")},
                  -2,
                  2,
                  90,
                  200,
                  255,
                  1,
                  128,
                  58},
        StateCase{"MoveToCenterKeepsHeading",
                  {Action(cmd::RotateLeft90), Action(cmd::Move), Action(cmd::MoveToCenter)},
                  0,
                  0,
                  90,
                  100,
                  255,
                  1,
                  192,
                  122},
        StateCase{"Colours", {Action(cmd::Blue), Action(cmd::Yellow)}, 0, 0, 0, 100, 0x00FFFF, 1, 192, 122},
        StateCase{"LineWidthsByIcon",
                  {Action(cmd::ThickLines), Action(cmd::NormalLines)},
                  0,
                  0,
                  0,
                  100,
                  255,
                  3,
                  192,
                  122},
        StateCase{"LineWidthHalfDown", {Action(cmd::ChangeLineWidth, "2.5")}, 0, 0, 0, 100, 255, 2, 192, 122},
        StateCase{"LineWidthHalfUp", {Action(cmd::ChangeLineWidth, "3.5")}, 0, 0, 0, 100, 255, 4, 192, 122},
        StateCase{
            "ChangeColorHex", {Action(cmd::ChangeColor, "  $FF00")}, 0, 0, 0, 100, 0x00FF00, 1, 192, 122},
        StateCase{"SaveRestore",
                  {Action(cmd::Move), Action(cmd::SaveEnvironment, "a"), Action(cmd::RotateLeft90),
                   Action(cmd::Move), Action(cmd::RestoreEnvironment, "a")},
                  1,
                  0,
                  0,
                  100,
                  255,
                  1,
                  224,
                  122},
        StateCase{"RestoreUnknownGoesHome",
                  {Action(cmd::Move), Action(cmd::Black), Action(cmd::RestoreEnvironment, "default")},
                  0,
                  0,
                  0,
                  100,
                  0,
                  1,
                  192,
                  122}),
    [](const ::testing::TestParamInfo<StateCase>& row) { return std::string(row.param.title); });

// Every stored field is rounded to the six-byte real while the arithmetic
// between stores runs at extended precision; the expected values come from
// a separate model of that arithmetic and must match to the last bit.
struct ExactCase {
  const char* title;
  std::vector<Kids_Action> actions;
  double x, y, angle, size;  // each a six-byte real, so a double holds it exactly
};

class ExactCases : public DrawTest, public ::testing::WithParamInterface<ExactCase> {};

TEST_P(ExactCases, RoundWhereStoredOnly) {
  const ExactCase& k = GetParam();
  for (const Kids_Action& a : k.actions) ExecuteDrawingCommand(a);
  EXPECT_EQ(Var("x"), static_cast<Extended>(k.x));
  EXPECT_EQ(Var("y"), static_cast<Extended>(k.y));
  EXPECT_EQ(Var("angle"), static_cast<Extended>(k.angle));
  EXPECT_EQ(Var("size"), static_cast<Extended>(k.size));
}

// A relative place (a,b) at heading t and scale s = size / 100 adds s * (a cos t - b sin t) to x
// and s * (a sin t + b cos t) to y. In DiagonalPlaceThenRelativeSize t is -45 and s the square
// root of 2, so x = -2.1 + 0.45 = -1.65 and y = 2.1 + 0.45 = 2.55; the size then becomes 97.3% of
// 141.42, about 137.6. The hexadecimal literals keep the rounding: LittleSizeStepsThenLine ends
// just below 110.25.
INSTANTIATE_TEST_SUITE_P(
    Table, ExactCases,
    ::testing::Values(ExactCase{"SixDegreeTurnsThenMove",
                                {Action(cmd::RotateLeft6), Action(cmd::RotateLeft6), Action(cmd::RotateLeft6),
                                 Action(cmd::Move)},
                                0x1.e6f0e13446p-1,
                                0x1.3c6ef373p-2,
                                18,
                                100},
                      ExactCase{
                          "LittleSizeStepsThenLine",
                          {Action(cmd::LittleLarger), Action(cmd::LittleLarger), Action(cmd::LittleLarger),
                           Action(cmd::LittleSmaller), Action(cmd::DrawLine)},
                          0x1.1a3d70a3d6p+0,
                          0,
                          0,
                          0x1.b8fffffffep+6},
                      ExactCase{"RelativePlaceAfterTurn",
                                {Action(cmd::RotateLeft6), Action(cmd::MoveToPlace, "1.3", "0.7")},
                                0x1.383ed1a0a0p+0,
                                0x1.aa02c34b48p-1,
                                6,
                                100},
                      ExactCase{"AngleFromDecimalThenBack",
                                {Action(cmd::ChangeAngle, "123.456"), Action(cmd::MoveBack)},
                                0x1.1a43870d3ep-1,
                                -0x1.ab2a9b25a4p-1,
                                0x1.edd2f1aap+6,
                                100},
                      ExactCase{"DiagonalPlaceThenRelativeSize",
                                {Action(cmd::RotateRight45), Action(cmd::Larger),
                                 Action(cmd::MoveToPlace, "-2.1", "0.45"), Action(cmd::ChangeSize, "97.3")},
                                -0x1.a666666666p+0,
                                0x1.4666666666p+1,
                                -45,
                                0x1.1334b9bea0p+7}),
    [](const ::testing::TestParamInfo<ExactCase>& row) { return std::string(row.param.title); });

// ---------------------------------------------------------------- figures

struct FigureCase {
  PictureId picture;
  int32_t code;
  QRect bounds;  // of everything drawn
};

class FigureCases : public DrawTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(FigureCases, CoverTheirBoxWithRedInsideAndBlackOutline) {
  FreshPicture(GetParam().picture);
  Exec(GetParam().code);
  const QRect drawn = BoundsOf(0).united(BoundsOf(255));
  EXPECT_EQ(drawn, GetParam().bounds);
  const Canvas& c = CurrentCanvas();
  // The three counts add up to the whole picture only if no other colour occurs, so blended edge
  // pixels would fail here.
  EXPECT_EQ(CountOf(0) + CountOf(255) + CountOf(0xFFFFFF), c.width() * c.height());
  EXPECT_EQ(PixelAt(c.width() / 2, c.height() / 2 + 2), 255);
  // ccolor is the colour under the turtle, which still stands at the centre after drawing a
  // figure.
  EXPECT_EQ(Var("ccolor"), PixelAt(c.width() / 2, c.height() / 2));
}

// At size 100 a square reaches 16 pixels to each side of (192,122): columns 176 to 208 and rows
// 106 to 138, both ends painted, so 33 each way. The circle ends at 207 and 137, because an
// ellipse leaves out the right and bottom edges of its box. DrawTriangle has its corners 16 pixels
// from the centre: 16 * cos 30 degrees = 13.86 gives columns 178 to 206, and the base lies 8 rows
// below the centre. The large picture doubles the distances, around (384,244).
INSTANTIATE_TEST_SUITE_P(
    Table, FigureCases,
    ::testing::Values(
        FigureCase{PictureId::Small, cmd::DrawSquare, QRect(QPoint(176, 106), QPoint(208, 138))},
        FigureCase{PictureId::Small, cmd::DrawCircle, QRect(QPoint(176, 106), QPoint(207, 137))},
        FigureCase{PictureId::Small, cmd::DrawFlatTriangle, QRect(QPoint(176, 114), QPoint(208, 130))},
        FigureCase{PictureId::Small, cmd::DrawTriangle, QRect(QPoint(178, 106), QPoint(206, 130))},
        FigureCase{PictureId::Small, cmd::DrawRectangle, QRect(QPoint(176, 114), QPoint(208, 130))},
        FigureCase{PictureId::Small, cmd::DrawFlatRectangle, QRect(QPoint(176, 118), QPoint(208, 126))},
        FigureCase{PictureId::Large, cmd::DrawSquare, QRect(QPoint(352, 212), QPoint(416, 276))},
        FigureCase{PictureId::Large, cmd::DrawCircle, QRect(QPoint(352, 212), QPoint(415, 275))},
        FigureCase{PictureId::Large, cmd::DrawFlatRectangle, QRect(QPoint(352, 236), QPoint(416, 252))}));

TEST_F(DrawTest, SquareHasBlackCornersAndRedInside) {
  Exec(cmd::DrawSquare);
  const struct {
    int x, y;
    int32_t color;
  } pixels[] = {{208, 106, 0},        {176, 106, 0},        {176, 138, 0},        {208, 138, 0},
                {192, 106, 0},        {177, 107, 255},      {207, 137, 255},      {192, 122, 255},
                {209, 122, 0xFFFFFF}, {175, 122, 0xFFFFFF}, {192, 105, 0xFFFFFF}, {192, 139, 0xFFFFFF}};
  for (const auto& p : pixels) EXPECT_EQ(PixelAt(p.x, p.y), p.color) << p.x << "," << p.y;
  EXPECT_EQ(Var("x"), 0);
  EXPECT_EQ(Var("ccolor"), 255);
}

TEST_F(DrawTest, CircleTouchesEveryEdgeOfItsBox) {
  Exec(cmd::DrawCircle);
  for (const QPoint p : {QPoint(192, 106), QPoint(176, 122), QPoint(207, 122), QPoint(192, 137)})
    EXPECT_EQ(PixelAt(p.x(), p.y()), 0) << p.x() << "," << p.y();
  // The first two points are corners of the box, outside the curve; the last two lie just past its
  // top and right edges.
  for (const QPoint p : {QPoint(176, 106), QPoint(207, 137), QPoint(192, 105), QPoint(208, 122)})
    EXPECT_EQ(PixelAt(p.x(), p.y()), 0xFFFFFF) << p.x() << "," << p.y();
}

// ---------------------------------------------------------------- lines

struct WidthCase {
  const char* value;
  int thickness;  // red pixels across the line
};

class LineWidthCases : public DrawTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(LineWidthCases, DrawLinesOfTheRoundedWidth) {
  Exec(cmd::ChangeLineWidth, GetParam().value);
  Exec(cmd::DrawLine);
  EXPECT_EQ(Var("x"), 1);  // the turtle moves even when nothing is drawn
  int thickness = 0;
  // Column 208 is halfway between the ends at 192 and 224, clear of the round ends of wide pens.
  for (int y = 100; y < 145; ++y) thickness += PixelAt(208, y) == 255;
  EXPECT_EQ(thickness, GetParam().thickness);
  EXPECT_EQ(PixelAt(224, 122), GetParam().thickness > 1 ? 255 : 0xFFFFFF);  // a thin line leaves out its end
}

// Halves round to the even number, so 2.5 becomes 2 and 3.5 becomes 4. With zero and negative
// widths no line is drawn.
INSTANTIATE_TEST_SUITE_P(Table, LineWidthCases,
                         ::testing::Values(WidthCase{"1", 1}, WidthCase{"2.5", 2}, WidthCase{"3.5", 4},
                                           WidthCase{"7", 7}, WidthCase{"0", 0}, WidthCase{"-3", 0}));

TEST_F(DrawTest, ZeroWidthFiguresAreFilledWithoutOutline) {
  Exec(cmd::ChangeLineWidth, "0");
  Exec(cmd::DrawSquare);
  EXPECT_EQ(CountOf(0), 0);
  // Without an outline the fill stops short of the right and bottom edges: 32 by 32 pixels instead
  // of the 33 by 33 of an outlined square.
  EXPECT_EQ(BoundsOf(255), QRect(QPoint(176, 106), QPoint(207, 137)));
}

TEST_F(DrawTest, LinesToMouseRandomAndPlaceDrawFromOldToNewPlace) {
  const struct {
    Kids_Action action;
    QPoint end;
  } cases[] = {{Action(cmd::LineToPlace, "2", "0", 1), {256, 122}},
               {Action(cmd::LineToMouse), {192, 90}},
               {Action(cmd::DrawLineBack), {160, 90}}};
  // The three commands form one path: (192,122) to (256,122), then to the mouse at (192,90), then
  // one unit back to (160,90), as the heading is still 0. The mouse position has to be set before
  // LineToMouse runs.
  SetMousePosition(192, 90);
  QPoint start(192, 122);
  for (const auto& k : cases) {
    ExecuteDrawingCommand(k.action);
    // A thin line paints its start and leaves out its end, so this pixel shows that the current
    // command drew, not the one before it.
    EXPECT_EQ(PixelAt(start.x(), start.y()), 255) << k.action.code;
    EXPECT_EQ(TurtlePixelX(Real6(), Real6()), k.end.x());
    EXPECT_EQ(TurtlePixelY(Real6(), Real6()), k.end.y());
    const QPoint mid = (start + k.end) / 2;
    EXPECT_EQ(PixelAt(mid.x(), mid.y()), 255) << k.action.code;
    start = k.end;
  }
}

TEST_F(DrawTest, RandomPlacesStayOnThePicture) {
  for (const PictureId id : {PictureId::Small, PictureId::Large}) {
    FreshPicture(id);
    const int w = CurrentCanvas().width(), h = CurrentCanvas().height();
    // Reaching both edges in 3000 tries is likely but not certain, so the seed is fixed to make
    // the outcome repeatable. Another seed, or another number of draws per command, can make the
    // edge checks below fail.
    appRandom().Seed(12345);
    int minX = w, maxX = -1, minY = h, maxY = -1;
    for (int i = 0; i < 3000; ++i) {
      Exec(i % 2 ? cmd::RandomMove : cmd::RandomLine);
      const int px = TurtlePixelX(Real6(), Real6()), py = TurtlePixelY(Real6(), Real6());
      minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py),
      maxY = std::max(maxY, py);
      ASSERT_NE(Var("ccolor"), -1);
    }
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, w - 1);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(maxY, h - 1);
  }
}

// ---------------------------------------------------------------- fill, clear

TEST_F(DrawTest, FillTheAreaFillsTheConnectedArea) {
  Exec(cmd::DrawSquare);
  Exec(cmd::Blue);
  Exec(cmd::FillArea);  // inside the square: red becomes blue
  EXPECT_EQ(PixelAt(192, 122), 0xFF0000);
  EXPECT_EQ(PixelAt(177, 137), 0xFF0000);
  EXPECT_EQ(PixelAt(176, 106), 0);
  EXPECT_EQ(CountOf(255), 0);
  EXPECT_EQ(Var("ccolor"), 0xFF0000);
  const QImage before = CurrentCanvas().image().copy();
  Exec(cmd::FillArea);  // the same colour again: nothing changes
  EXPECT_EQ(CurrentCanvas().image(), before);
  // The place (-5,3) is pixel (32,26), outside the square. The black outline keeps the green from
  // reaching the blue inside.
  Exec(cmd::MoveToPlace, "-5", "3", 1);
  Exec(cmd::Green);
  Exec(cmd::FillArea);  // outside: everything white turns green, the square stays
  EXPECT_EQ(CountOf(0xFFFFFF), 0);
  // The outline takes one pixel on each side of the 33 by 33 square, which leaves 31 by 31.
  EXPECT_EQ(CountOf(0xFF0000), 31 * 31);
  EXPECT_EQ(Var("ccolor"), 0x00FF00);
}

TEST_F(DrawTest, ClearImageKeepsTheTurtle) {
  Exec(cmd::DrawSquare);
  Exec(cmd::Move);
  Exec(cmd::SaveEnvironment, "here");
  SetVar("frozen", 3);
  Exec(cmd::ClearImage);
  EXPECT_EQ(EnvironmentCount(), 1);
  EXPECT_EQ(CountOf(0xFFFFFF), 385 * 245);
  EXPECT_EQ(Var("x"), 1);
  EXPECT_EQ(Var("frozen"), 3);
  EXPECT_EQ(Var("ccolor"), 0xFFFFFF);
}

TEST_F(DrawTest, UnknownCodesOnlyRefreshColourUnderTurtle) {
  Exec(cmd::DrawSquare);
  const QImage before = CurrentCanvas().image().copy();
  for (int32_t code : {105, 114, 115, 0, 9999}) {
    // ccolor gets a wrong value first, so that reading 255 afterwards proves the command looked at
    // the pixel again.
    SetVar("ccolor", 7);
    Exec(code);
    EXPECT_EQ(Var("ccolor"), 255) << code;
    EXPECT_EQ(CurrentCanvas().image(), before);
    EXPECT_EQ(Var("x"), 0);
  }
  // 100 units are 3200 pixels, far to the right of the picture, where there is no colour to read.
  Exec(cmd::MoveToPlace, "100", "0", 1);
  EXPECT_EQ(Var("ccolor"), -1);
}

TEST_F(DrawTest, FrozenKeepsThePictureOffTheScreen) {
  // Values above 0 freeze, without being rounded first, so 0.5 counts as frozen and -1 does not.
  // An unfrozen DrawLine updates the screen twice.
  const struct {
    Extended frozen;
    int updates;
  } cases[] = {{0, 2}, {-1, 2}, {0.5, 0}, {1, 0}};
  for (const auto& k : cases) {
    SetVar("frozen", k.frozen);
    host.screenUpdates = 0;
    Exec(cmd::DrawLine);
    EXPECT_EQ(host.screenUpdates, k.updates) << static_cast<double>(k.frozen);
  }
}

// ---------------------------------------------------------------- values

struct ColorTextCase {
  const char* text;
  int64_t value;  // -1 - 2^32 when the text is refused
};
// Lies below the int32_t range, so it cannot clash with a colour that a case accepts, such as -1.
constexpr int64_t kRefused = -1 - (int64_t{1} << 32);

class ColorTextCases : public DrawTest, public ::testing::WithParamInterface<ColorTextCase> {};

TEST_P(ColorTextCases, ReadWholeNumbersOnly) {
  const ColorTextCase& k = GetParam();
  if (k.value == kRefused) {
    try {
      Exec(cmd::ChangeColor, k.text);
      FAIL() << "accepted " << k.text;
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(k.text) + "' is not a valid integer value");
    }
    EXPECT_EQ(Var("color"), 255);
  } else {
    Exec(cmd::ChangeColor, k.text);
    EXPECT_EQ(Var("color"), k.value);
  }
}

// Leading blanks, a sign before decimal digits and $ for hexadecimal are accepted; a leading tab,
// trailing blanks, a minus before $ and other characters after the digits are refused. The result
// must fit int32_t: 2147483647 is the largest, and $80000000 is refused instead of wrapping to a
// negative number.
INSTANTIATE_TEST_SUITE_P(Table, ColorTextCases,
                         ::testing::Values(ColorTextCase{"65280", 65280}, ColorTextCase{"  +12", 12},
                                           ColorTextCase{"-1", -1}, ColorTextCase{"$ff", 255},
                                           ColorTextCase{" $7FFFFFFF", 2147483647},
                                           ColorTextCase{"-2147483648", INT32_MIN}, ColorTextCase{"0", 0},
                                           ColorTextCase{"", kRefused}, ColorTextCase{"   ", kRefused},
                                           ColorTextCase{"12 ", kRefused}, ColorTextCase{"1e3", kRefused},
                                           ColorTextCase{"2147483648", kRefused},
                                           ColorTextCase{"$80000000", kRefused}, ColorTextCase{"$", kRefused},
                                           ColorTextCase{"-", kRefused}, ColorTextCase{"-$5", kRefused},
                                           ColorTextCase{"red", kRefused}, ColorTextCase{"1.0", kRefused},
                                           ColorTextCase{"\t5", kRefused}));

// The texts are broken expressions, so each evaluation opens a message box that quotes its text,
// and the list of boxes records how often and in which order the values were evaluated. A relative
// place works out x and y separately and needs both values for each, which gives four boxes; an
// absolute one needs each value once.
TEST_F(DrawTest, RelativePlaceEvaluatesEachValueTwiceInOrder) {
  const struct {
    int32_t code, absolute;
    std::vector<const char*> order;
  } cases[] = {{cmd::MoveToPlace, 0, {"1+(", "2+(", "1+(", "2+("}},
               {cmd::LineToPlace, 0, {"1+(", "2+(", "1+(", "2+("}},
               {cmd::MoveToPlace, 1, {"1+(", "2+("}}};
  for (const auto& k : cases) {
    host.Clear();
    Exec(k.code, "1+(", "2+(", k.absolute);
    ASSERT_EQ(host.boxes.size(), k.order.size());
    for (size_t i = 0; i < k.order.size(); ++i)
      EXPECT_NE(host.boxes[i].text.find(std::string("\"") + k.order[i] + "\""), std::string::npos)
          << host.boxes[i].text;
  }
}

TEST_F(DrawTest, RelativePlaceDrawsANewRandomNumberForXAndForY) {
  // Heading 45 degrees: x and y both depend on both values.
  Exec(cmd::RotateLeft45);
  FixRandomSeed(99);
  // The second value is 0, so x is the first evaluation times cos 45 and y the second times sin
  // 45, both the square root of 0.5. If the axes shared one evaluation, x and y would be equal.
  Exec(cmd::MoveToPlace, "random*1000", "0");
  const Extended x = Var("x"), y = Var("y");
  // Fixing the same seed again replays the numbers, so first and second are the draws that the
  // command made for x and y.
  FixRandomSeed(99);
  const int first = appRandom().Next(1000), second = appRandom().Next(1000);
  // Released before the ASSERT, which returns from the test on failure and would leave the seed
  // fixed.
  UnfixRandomSeed();
  ASSERT_NE(first, second);
  EXPECT_NEAR(static_cast<double>(x), first * std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(static_cast<double>(y), second * std::sqrt(0.5), 1e-6);
}

// The table holds 100 different names. One more is refused with a message and ends the run, while
// a name already in the table, such as 42, can be saved again even when it is full.
TEST_F(DrawTest, FullEnvironmentTableEndsTheRun) {
  runState().running = true;
  for (int i = 0; i < 100; ++i) Exec(cmd::SaveEnvironment, std::to_string(i));
  EXPECT_TRUE(runState().running);
  EXPECT_TRUE(host.boxes.empty());
  Exec(cmd::SaveEnvironment, "one too many");
  EXPECT_FALSE(runState().running);
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"Error: Too many different saved environments."});
  runState().running = true;
  Exec(cmd::SaveEnvironment, "42");
  EXPECT_TRUE(runState().running);
  runState().running = false;
}

// The cursor is painted into the picture itself. A command that throws must leave it as it was,
// and hiding it afterwards must still bring back the pixels beneath, here 385 * 245 white ones.
TEST_F(DrawTest, ErrorsLeaveTheCursorOnThePicture) {
  SetCursorVisible(true);
  const QImage withCursor = CurrentCanvas().image().copy();
  EXPECT_THROW(Exec(cmd::ChangeColor, "x"), RunError);
  EXPECT_EQ(CurrentCanvas().image(), withCursor);
  SetCursorVisible(false);
  EXPECT_EQ(CountOf(0xFFFFFF), 385 * 245);
}

}  // namespace
}  // namespace tuvik::testing
