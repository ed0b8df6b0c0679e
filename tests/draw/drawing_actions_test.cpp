/*
 * Runs drawing commands through the real executor and checks what they leave behind: the turtle's
 * variables, the pixels on the canvas and the messages or screen updates that the host recorded. A
 * test takes the world that DrawTest resets for it, so turtle, picture and environments start
 * fresh, but commands inside one test share that state and depend on their order. The tables feed
 * parameterised tests, first for turtle state with a tolerance and then bit for bit, later for
 * figures, line widths and colour texts. Expected pixels follow from one scale: on the small
 * picture the turtle starts at pixel (192, 122), one unit is 32 pixels, and y grows upwards while
 * pixel rows grow downwards.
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
  // Becomes part of the test's name through the generator at the end of the table, so it must be
  // unique there and made of letters and digits.
  const char* title;
  // Run in order on one turtle, so a later action works with the heading and size left by the
  // earlier ones.
  std::vector<Action> actions;
  // Positions count units, not steps: a step is size / 100 units long, so one Move at size 400
  // ends at x = 4. The angle is in degrees, with left turns positive, and is not brought back into
  // 0 to 360 (a right turn from 0 gives -90).
  Extended x, y, angle, size;
  // Colours hold red in the lowest byte: 255 is red, 0x00FFFF yellow and 0xFF0000 blue.
  int32_t color, linewidth;
  // On the small picture px = 192 + 32 * x and py = 122 - 32 * y, so the place (-2, 2) is pixel
  // (128, 58).
  int px, py;  // the turtle's pixel afterwards
};

// The two bases give a row both the reset world of DrawTest and its parameter, so no row sees what
// another one drew or saved.
class StateCases : public DrawTest, public ::testing::WithParamInterface<StateCase> {};

// The tolerance of 1e-9 absorbs the rounding of stored values and of the table's decimals, such as
// 141.42135623731 for 100 times the root of two. Colour and line width are whole numbers and are
// compared exactly.
TEST_P(StateCases, MoveTurnAndResizeTheTurtle) {
  const StateCase& k = GetParam();
  for (const Action& a : k.actions) executeDrawingCommand(a);
  EXPECT_NEAR(static_cast<double>(var("x")), static_cast<double>(k.x), 1e-9);
  EXPECT_NEAR(static_cast<double>(var("y")), static_cast<double>(k.y), 1e-9);
  EXPECT_NEAR(static_cast<double>(var("angle")), static_cast<double>(k.angle), 1e-9);
  EXPECT_NEAR(static_cast<double>(var("size")), static_cast<double>(k.size), 1e-9);
  EXPECT_EQ(var("color"), k.color);
  EXPECT_EQ(var("linewidth"), k.linewidth);
  // Zero offsets ask for the turtle's own pixel. This checks the loaded turtle as well as the
  // variables, which could differ if a command updated one and not the other.
  EXPECT_EQ(turtlePixelX(Real6(), Real6()), k.px);
  EXPECT_EQ(turtlePixelY(Real6(), Real6()), k.py);
  // A value that cannot be evaluated shows a message box, so an empty list proves that the texts
  // in the table were really read.
  EXPECT_TRUE(host_.boxes.empty());
}

// The least obvious rows: PlaceRelativeTurnedAndLarger heads up at size 200, so one step ahead is
// (0, 2) and one to the left (-2, 0), together (-2, 2). ChangeSize without the absolute flag is a
// percentage, 200 * 50% = 100, and with it the size itself. Line widths round a half to the even
// neighbour, 2.5 to 2 but 3.5 to 4. Restoring an unknown name sends the turtle home, while the
// colour follows the last command, black.
INSTANTIATE_TEST_SUITE_P(
    Table, StateCases,
    ::testing::Values(
        StateCase{.title = "Move",
                  .actions = {makeAction(cmd::Move)},
                  .x = 1,
                  .y = 0,
                  .angle = 0,
                  .size = 100,
                  .color = 255,
                  .linewidth = 1,
                  .px = 224,
                  .py = 122},
        StateCase{.title = "MoveBack",
                  .actions = {makeAction(cmd::MoveBack)},
                  .x = -1,
                  .y = 0,
                  .angle = 0,
                  .size = 100,
                  .color = 255,
                  .linewidth = 1,
                  .px = 160,
                  .py = 122},
        StateCase{.title = "LeftThenMoveGoesUp",
                  .actions = {makeAction(cmd::RotateLeft90), makeAction(cmd::Move)},
                  .x = 0,
                  .y = 1,
                  .angle = 90,
                  .size = 100,
                  .color = 255,
                  .linewidth = 1,
                  .px = 192,
                  .py = 90},
        StateCase{.title = "RightThenMoveGoesDown",
                  .actions = {makeAction(cmd::RotateRight90), makeAction(cmd::Move)},
                  .x = 0,
                  .y = -1,
                  .angle = -90,
                  .size = 100,
                  .color = 255,
                  .linewidth = 1,
                  .px = 192,
                  .py = 154},
        StateCase{.title = "Turns",
                  .actions = {makeAction(cmd::RotateLeft45), makeAction(cmd::RotateLeft6),
                              makeAction(cmd::RotateRight6), makeAction(cmd::RotateRight45),
                              makeAction(cmd::RotateLeft6)},
                  .x = 0,
                  .y = 0,
                  .angle = 6,
                  .size = 100,
                  .color = 255,
                  .linewidth = 1,
                  .px = 192,
                  .py = 122},
        StateCase{
            .title = "MuchLargerTwice",
            .actions = {makeAction(cmd::MuchLarger), makeAction(cmd::MuchLarger), makeAction(cmd::Move)},
            .x = 4,
            .y = 0,
            .angle = 0,
            .size = 400,
            .color = 255,
            .linewidth = 1,
            .px = 320,
            .py = 122},
        StateCase{.title = "MuchSmaller",
                  .actions = {makeAction(cmd::MuchSmaller)},
                  .x = 0,
                  .y = 0,
                  .angle = 0,
                  .size = 50,
                  .color = 255,
                  .linewidth = 1,
                  .px = 192,
                  .py = 122},
        StateCase{.title = "LargerSmaller",
                  .actions = {makeAction(cmd::Larger), makeAction(cmd::Larger), makeAction(cmd::Smaller)},
                  .x = 0,
                  .y = 0,
                  .angle = 0,
                  .size = 141.42135623731L,
                  .color = 255,
                  .linewidth = 1,
                  .px = 192,
                  .py = 122},
        StateCase{.title = "LittleLargerSmaller",
                  .actions = {makeAction(cmd::LittleLarger), makeAction(cmd::LittleLarger),
                              makeAction(cmd::LittleSmaller)},
                  .x = 0,
                  .y = 0,
                  .angle = 0,
                  .size = 105,
                  .color = 255,
                  .linewidth = 1,
                  .px = 192,
                  .py = 122},
        StateCase{.title = "ChangeSizeRelative",
                  .actions = {makeAction(cmd::MuchLarger), makeAction(cmd::ChangeSize, "50")},
                  .x = 0,
                  .y = 0,
                  .angle = 0,
                  .size = 100,
                  .color = 255,
                  .linewidth = 1,
                  .px = 192,
                  .py = 122},
        StateCase{.title = "ChangeSizeAbsolute",
                  .actions = {makeAction(cmd::MuchLarger), makeAction(cmd::ChangeSize, "50", "", 1)},
                  .x = 0,
                  .y = 0,
                  .angle = 0,
                  .size = 50,
                  .color = 255,
                  .linewidth = 1,
                  .px = 192,
                  .py = 122},
        StateCase{.title = "ChangeAngleRelativeIsLeftTurn",
                  .actions = {makeAction(cmd::ChangeAngle, "90"), makeAction(cmd::Move)},
                  .x = 0,
                  .y = 1,
                  .angle = 90,
                  .size = 100,
                  .color = 255,
                  .linewidth = 1,
                  .px = 192,
                  .py = 90},
        StateCase{.title = "ChangeAngleAbsoluteDown",
                  .actions = {makeAction(cmd::RotateLeft90), makeAction(cmd::ChangeAngle, "-90", "", 1),
                              makeAction(cmd::Move)},
                  .x = 0,
                  .y = -1,
                  .angle = -90,
                  .size = 100,
                  .color = 255,
                  .linewidth = 1,
                  .px = 192,
                  .py = 154},
        StateCase{.title = "PlaceAbsolute",
                  .actions = {makeAction(cmd::MoveToPlace, "1", "1", 1)},
                  .x = 1,
                  .y = 1,
                  .angle = 0,
                  .size = 100,
                  .color = 255,
                  .linewidth = 1,
                  .px = 224,
                  .py = 90},
        StateCase{.title = "PlaceRelativeAlong",
                  .actions = {makeAction(cmd::MoveToPlace, "1", "0")},
                  .x = 1,
                  .y = 0,
                  .angle = 0,
                  .size = 100,
                  .color = 255,
                  .linewidth = 1,
                  .px = 224,
                  .py = 122},
        StateCase{.title = "PlaceRelativeLeft",
                  .actions = {makeAction(cmd::MoveToPlace, "0", "1")},
                  .x = 0,
                  .y = 1,
                  .angle = 0,
                  .size = 100,
                  .color = 255,
                  .linewidth = 1,
                  .px = 192,
                  .py = 90},
        StateCase{.title = "PlaceRelativeTurnedAndLarger",
                  .actions = {makeAction(cmd::RotateLeft90), makeAction(cmd::MuchLarger),
                              makeAction(cmd::MoveToPlace, "1", "1")},
                  .x = -2,
                  .y = 2,
                  .angle = 90,
                  .size = 200,
                  .color = 255,
                  .linewidth = 1,
                  .px = 128,
                  .py = 58},
        StateCase{
            .title = "MoveToCenterKeepsHeading",
            .actions = {makeAction(cmd::RotateLeft90), makeAction(cmd::Move), makeAction(cmd::MoveToCenter)},
            .x = 0,
            .y = 0,
            .angle = 90,
            .size = 100,
            .color = 255,
            .linewidth = 1,
            .px = 192,
            .py = 122},
        StateCase{.title = "Colours",
                  .actions = {makeAction(cmd::Blue), makeAction(cmd::Yellow)},
                  .x = 0,
                  .y = 0,
                  .angle = 0,
                  .size = 100,
                  .color = 0x00FFFF,
                  .linewidth = 1,
                  .px = 192,
                  .py = 122},
        StateCase{.title = "LineWidthsByIcon",
                  .actions = {makeAction(cmd::ThickLines), makeAction(cmd::NormalLines)},
                  .x = 0,
                  .y = 0,
                  .angle = 0,
                  .size = 100,
                  .color = 255,
                  .linewidth = 3,
                  .px = 192,
                  .py = 122},
        StateCase{.title = "LineWidthHalfDown",
                  .actions = {makeAction(cmd::ChangeLineWidth, "2.5")},
                  .x = 0,
                  .y = 0,
                  .angle = 0,
                  .size = 100,
                  .color = 255,
                  .linewidth = 2,
                  .px = 192,
                  .py = 122},
        StateCase{.title = "LineWidthHalfUp",
                  .actions = {makeAction(cmd::ChangeLineWidth, "3.5")},
                  .x = 0,
                  .y = 0,
                  .angle = 0,
                  .size = 100,
                  .color = 255,
                  .linewidth = 4,
                  .px = 192,
                  .py = 122},
        StateCase{.title = "ChangeColorHex",
                  .actions = {makeAction(cmd::ChangeColor, " $FF00")},
                  .x = 0,
                  .y = 0,
                  .angle = 0,
                  .size = 100,
                  .color = 0x00FF00,
                  .linewidth = 1,
                  .px = 192,
                  .py = 122},
        StateCase{.title = "SaveRestore",
                  .actions = {makeAction(cmd::Move), makeAction(cmd::SaveEnvironment, "a"),
                              makeAction(cmd::RotateLeft90), makeAction(cmd::Move),
                              makeAction(cmd::RestoreEnvironment, "a")},
                  .x = 1,
                  .y = 0,
                  .angle = 0,
                  .size = 100,
                  .color = 255,
                  .linewidth = 1,
                  .px = 224,
                  .py = 122},
        StateCase{.title = "RestoreUnknownGoesHome",
                  .actions = {makeAction(cmd::Move), makeAction(cmd::Black),
                              makeAction(cmd::RestoreEnvironment, "default")},
                  .x = 0,
                  .y = 0,
                  .angle = 0,
                  .size = 100,
                  .color = 0,
                  .linewidth = 1,
                  .px = 192,
                  .py = 122}),
    [](const ::testing::TestParamInfo<StateCase>& row) { return std::string(row.param.title); });

// Every stored field is rounded to the six-byte real while the arithmetic
// between stores runs at extended precision; the expected values come from
// a separate model of that arithmetic and must match to the last bit.
struct ExactCase {
  // The rows below are filled by position, so the order of these fields must stay as it is.
  const char* title;
  std::vector<Action> actions;
  double x, y, angle, size;  // each a six-byte real, so a double holds it exactly
};

// Kept apart from StateCases because these rows allow no tolerance.
class ExactCases : public DrawTest, public ::testing::WithParamInterface<ExactCase> {};

// Widening a double to Extended is exact, so the comparison fails on a single wrong bit: a store
// that skips its rounding shows up, and so does an intermediate result rounded too early.
TEST_P(ExactCases, RoundWhereStoredOnly) {
  const ExactCase& k = GetParam();
  for (const Action& a : k.actions) executeDrawingCommand(a);
  EXPECT_EQ(var("x"), static_cast<Extended>(k.x));
  EXPECT_EQ(var("y"), static_cast<Extended>(k.y));
  EXPECT_EQ(var("angle"), static_cast<Extended>(k.angle));
  EXPECT_EQ(var("size"), static_cast<Extended>(k.size));
}

// Hexadecimal floats spell out the stored bits. In LittleSizeStepsThenLine plain arithmetic gives
// 100 * 1.05 * 1.05 = 110.25, which is 0x1.b9p+6; the expected size lies 2^-33 below it because of
// the rounding at the stores in between. In DiagonalPlaceThenRelativeSize a step at -45 degrees
// and size 141.42 is (1, -1) ahead and (1, 1) to the left, so -2.1 and 0.45 lead to (-1.65, 2.55).
INSTANTIATE_TEST_SUITE_P(
    Table, ExactCases,
    ::testing::Values(
        ExactCase{"SixDegreeTurnsThenMove",
                  {makeAction(cmd::RotateLeft6), makeAction(cmd::RotateLeft6), makeAction(cmd::RotateLeft6),
                   makeAction(cmd::Move)},
                  0x1.e6f0e13446p-1,
                  0x1.3c6ef373p-2,
                  18,
                  100},
        ExactCase{"LittleSizeStepsThenLine",
                  {makeAction(cmd::LittleLarger), makeAction(cmd::LittleLarger),
                   makeAction(cmd::LittleLarger), makeAction(cmd::LittleSmaller), makeAction(cmd::DrawLine)},
                  0x1.1a3d70a3d6p+0,
                  0,
                  0,
                  0x1.b8fffffffep+6},
        ExactCase{"RelativePlaceAfterTurn",
                  {makeAction(cmd::RotateLeft6), makeAction(cmd::MoveToPlace, "1.3", "0.7")},
                  0x1.383ed1a0a0p+0,
                  0x1.aa02c34b48p-1,
                  6,
                  100},
        ExactCase{"AngleFromDecimalThenBack",
                  {makeAction(cmd::ChangeAngle, "123.456"), makeAction(cmd::MoveBack)},
                  0x1.1a43870d3ep-1,
                  -0x1.ab2a9b25a4p-1,
                  0x1.edd2f1aap+6,
                  100},
        ExactCase{"DiagonalPlaceThenRelativeSize",
                  {makeAction(cmd::RotateRight45), makeAction(cmd::Larger),
                   makeAction(cmd::MoveToPlace, "-2.1", "0.45"), makeAction(cmd::ChangeSize, "97.3")},
                  -0x1.a666666666p+0,
                  0x1.4666666666p+1,
                  -45,
                  0x1.1334b9bea0p+7}),
    [](const ::testing::TestParamInfo<ExactCase>& row) { return std::string(row.param.title); });

// ---------------------------------------------------------------- figures

struct FigureCase {
  // Chosen per row because the same figure covers twice the distance on the large picture.
  PictureId picture;
  int32_t code;
  // Built from two corner points that both belong to the box: 176 to 208 is 33 pixels wide.
  QRect bounds;  // of everything drawn
};

class FigureCases : public DrawTest, public ::testing::WithParamInterface<FigureCase> {};

// Works with the three colours expected on the canvas: black outline, red inside and white ground.
// The box is the union of the black and red bounds, so it catches a figure that is shifted, too
// large or cut off.
TEST_P(FigureCases, CoverTheirBoxWithRedInsideAndBlackOutline) {
  freshPicture(GetParam().picture);
  exec(GetParam().code);
  const QRect drawn = boundsOf(0).united(boundsOf(255));
  EXPECT_EQ(drawn, GetParam().bounds);
  const Canvas& c = currentCanvas();
  // The three counts must add up to the whole picture, so a blended edge pixel of some other
  // colour fails here even inside the right box.
  EXPECT_EQ(countOf(0) + countOf(255) + countOf(0xFFFFFF), c.width() * c.height());
  // Two rows below the centre still lies inside the flattest figure, which on the small picture
  // spans rows 118 to 126.
  EXPECT_EQ(pixelAt(c.width() / 2, c.height() / 2 + 2), 255);
  // A drawing command refreshes ccolor after it has drawn, so the variable must match the pixel
  // now under the turtle, which has not moved.
  EXPECT_EQ(var("ccolor"), pixelAt(c.width() / 2, c.height() / 2));
}

// At size 100 a figure reaches 16 pixels from the centre, 192 - 16 = 176 to 192 + 16 = 208; the
// large picture doubles that to 32. The circle ends one pixel earlier, at 207, since an ellipse
// stays inside the right and bottom edge of its rectangle. DrawTriangle has its corners on a
// circle of radius 16: the tip at row 122 - 16 = 106, the base at 122 + 8 = 130, and half a base
// of 13.86, rounded to 14, giving columns 178 to 206.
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
  exec(cmd::DrawSquare);
  // Four corners and the middle of the top edge are black. The points one pixel diagonally inside
  // two corners are red, which holds the outline to one pixel, and the last four points lie just
  // outside the four sides.
  const struct {
    int x, y;
    int32_t color;
  } pixels[] = {{208, 106, 0},        {176, 106, 0},        {176, 138, 0},        {208, 138, 0},
                {192, 106, 0},        {177, 107, 255},      {207, 137, 255},      {192, 122, 255},
                {209, 122, 0xFFFFFF}, {175, 122, 0xFFFFFF}, {192, 105, 0xFFFFFF}, {192, 139, 0xFFFFFF}};
  for (const auto& p : pixels) EXPECT_EQ(pixelAt(p.x, p.y), p.color) << p.x << "," << p.y;
  // A figure is drawn around the turtle and leaves it where it was, unlike a line.
  EXPECT_EQ(var("x"), 0);
  EXPECT_EQ(var("ccolor"), 255);
}

TEST_F(DrawTest, CircleTouchesEveryEdgeOfItsBox) {
  exec(cmd::DrawCircle);
  // The middles of the four sides of the box 176 to 207 by 106 to 137.
  for (const QPoint p : {QPoint(192, 106), QPoint(176, 122), QPoint(207, 122), QPoint(192, 137)})
    EXPECT_EQ(pixelAt(p.x(), p.y()), 0) << p.x() << "," << p.y();
  // Two corners of the box, which a circle must leave white, and two points one pixel beyond its
  // top and right side.
  for (const QPoint p : {QPoint(176, 106), QPoint(207, 137), QPoint(192, 105), QPoint(208, 122)})
    EXPECT_EQ(pixelAt(p.x(), p.y()), 0xFFFFFF) << p.x() << "," << p.y();
}

// ---------------------------------------------------------------- lines

struct WidthCase {
  // Kept as text because the command evaluates it; the rounding to whole pixels happens after
  // that.
  const char* value;
  int thickness;  // red pixels across the line
};

class LineWidthCases : public DrawTest, public ::testing::WithParamInterface<WidthCase> {};

// Counts the red pixels in one column across a horizontal line, so the thickness is measured on
// the picture and not taken from the linewidth variable.
TEST_P(LineWidthCases, DrawLinesOfTheRoundedWidth) {
  exec(cmd::ChangeLineWidth, GetParam().value);
  exec(cmd::DrawLine);
  EXPECT_EQ(var("x"), 1);  // the turtle moves even when nothing is drawn
  int thickness = 0;
  // Column 208 is halfway along the line from 192 to 224, clear of both ends. Rows 100 to 144
  // reach 22 pixels to either side of row 122, well beyond the widest line of 7.
  for (int y = 100; y < 145; ++y) thickness += pixelAt(208, y) == 255;
  EXPECT_EQ(thickness, GetParam().thickness);
  EXPECT_EQ(pixelAt(224, 122), GetParam().thickness > 1 ? 255 : 0xFFFFFF);  // a thin line leaves out its end
}

// Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. Zero and negative widths draw no line at
// all.
INSTANTIATE_TEST_SUITE_P(Table, LineWidthCases,
                         ::testing::Values(WidthCase{"1", 1}, WidthCase{"2.5", 2}, WidthCase{"3.5", 4},
                                           WidthCase{"7", 7}, WidthCase{"0", 0}, WidthCase{"-3", 0}));

// With no pen the fill ends at 207 and 137, one pixel short of the outlined square's 208 and 138,
// because a filled rectangle leaves out its right and bottom edge.
TEST_F(DrawTest, ZeroWidthFiguresAreFilledWithoutOutline) {
  exec(cmd::ChangeLineWidth, "0");
  exec(cmd::DrawSquare);
  EXPECT_EQ(countOf(0), 0);
  EXPECT_EQ(boundsOf(255), QRect(QPoint(176, 106), QPoint(207, 137)));
}

TEST_F(DrawTest, LinesToMouseRandomAndPlaceDrawFromOldToNewPlace) {
  // The order matters: a line starts where the one before it ended. The last row goes one step
  // back from (192, 90) to (160, 90), which also shows that the line to the mouse left the heading
  // at 0.
  const struct {
    Action action;
    QPoint end;
  } cases[] = {{makeAction(cmd::LineToPlace, "2", "0", 1), {256, 122}},
               {makeAction(cmd::LineToMouse), {192, 90}},
               {makeAction(cmd::DrawLineBack), {160, 90}}};
  // Given in pixels of the picture, and set before the loop because LineToMouse reads it when it
  // runs.
  setMousePosition(192, 90);
  QPoint start(192, 122);
  for (const auto& k : cases) {
    executeDrawingCommand(k.action);
    // The start is tested and not the end, since a line one pixel wide leaves out its last pixel.
    EXPECT_EQ(pixelAt(start.x(), start.y()), 255) << k.action.code;
    EXPECT_EQ(turtlePixelX(Real6(), Real6()), k.end.x());
    EXPECT_EQ(turtlePixelY(Real6(), Real6()), k.end.y());
    // The coordinates add up to even numbers in these rows, so the midpoint falls exactly on a
    // pixel of the line; for the slanting one it is ((256 + 192) / 2, (122 + 90) / 2) = (224,
    // 106).
    const QPoint mid = (start + k.end) / 2;
    EXPECT_EQ(pixelAt(mid.x(), mid.y()), 255) << k.action.code;
    start = k.end;
  }
}

// Checks both sides of the range: no place may fall off the picture, and the outermost rows and
// columns must still be reached, so a range one too short fails as well.
TEST_F(DrawTest, RandomPlacesStayOnThePicture) {
  for (const PictureId id : {PictureId::Small, PictureId::Large}) {
    freshPicture(id);
    const int w = currentCanvas().width(), h = currentCanvas().height();
    // A fixed seed makes the places repeatable. Whether the edges are reached depends on this
    // sequence, so a change in how many numbers a place draws can call for more rounds or another
    // seed.
    appRandom().seed(12345);
    // Starts the minima above and the maxima below the valid pixels, so the first place replaces
    // all four.
    int minX = w, maxX = -1, minY = h, maxY = -1;
    for (int i = 0; i < 3000; ++i) {
      exec(i % 2 ? cmd::RandomMove : cmd::RandomLine);
      const int px = turtlePixelX(Real6(), Real6()), py = turtlePixelY(Real6(), Real6());
      minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py),
      maxY = std::max(maxY, py);
      // ccolor is -1 when the turtle stands outside the picture. ASSERT stops at the first such
      // place instead of reporting thousands.
      ASSERT_NE(var("ccolor"), -1);
    }
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, w - 1);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(maxY, h - 1);
  }
}

// ---------------------------------------------------------------- fill, clear

TEST_F(DrawTest, FillTheAreaFillsTheConnectedArea) {
  // The black outline bounds the first fill, and the red inside it is the area to be replaced.
  exec(cmd::DrawSquare);
  exec(cmd::Blue);
  exec(cmd::FillArea);  // inside the square: red becomes blue
  EXPECT_EQ(pixelAt(192, 122), 0xFF0000);
  // The inner corner at the bottom left: the fill must reach the last pixel beside the outline.
  EXPECT_EQ(pixelAt(177, 137), 0xFF0000);
  EXPECT_EQ(pixelAt(176, 106), 0);
  EXPECT_EQ(countOf(255), 0);
  EXPECT_EQ(var("ccolor"), 0xFF0000);
  // imageOf looks at the canvas's own pixels, so without a deep copy the comparison below would
  // hold whatever the second fill did.
  const QImage before = imageOf(currentCanvas().bitmap()).copy();
  exec(cmd::FillArea);  // the same colour again: nothing changes
  EXPECT_EQ(imageOf(currentCanvas().bitmap()), before);
  // Absolute (-5, 3) is pixel (192 - 160, 122 - 96) = (32, 26), on the white ground outside the
  // square.
  exec(cmd::MoveToPlace, "-5", "3", 1);
  exec(cmd::Green);
  exec(cmd::FillArea);  // outside: everything white turns green, the square stays
  EXPECT_EQ(countOf(0xFFFFFF), 0);
  // The inside spans columns 177 to 207 and rows 107 to 137, 31 each way; the blue there is
  // untouched because the outline separates the two areas.
  EXPECT_EQ(countOf(0xFF0000), 31 * 31);
  EXPECT_EQ(var("ccolor"), 0x00FF00);
}

// Gives the turtle, a saved environment and the frozen variable values that differ from a fresh
// start, so a clear that resets too much is noticed.
TEST_F(DrawTest, ClearImageKeepsTheTurtle) {
  exec(cmd::DrawSquare);
  exec(cmd::Move);
  exec(cmd::SaveEnvironment, "here");
  setVar("frozen", 3);
  exec(cmd::ClearImage);
  EXPECT_EQ(environmentCount(), 1);
  // The small picture is 385 by 245 pixels, so this count leaves no room for a remnant of the
  // square.
  EXPECT_EQ(countOf(0xFFFFFF), 385 * 245);
  EXPECT_EQ(var("x"), 1);
  EXPECT_EQ(var("frozen"), 3);
  EXPECT_EQ(var("ccolor"), 0xFFFFFF);
}

TEST_F(DrawTest, UnknownCodesOnlyRefreshColorUnderTurtle) {
  exec(cmd::DrawSquare);
  const QImage before = imageOf(currentCanvas().bitmap()).copy();
  for (int32_t code : {105, 114, 115, 0, 9999}) {
    // A marker that is no colour on the picture; finding 255 afterwards proves that the unknown
    // code really read the pixel again.
    setVar("ccolor", 7);
    exec(code);
    EXPECT_EQ(var("ccolor"), 255) << code;
    EXPECT_EQ(imageOf(currentCanvas().bitmap()), before);
    EXPECT_EQ(var("x"), 0);
  }
  // 100 units are 3200 pixels, far beyond the right edge, and a turtle off the picture has the
  // colour -1.
  exec(cmd::MoveToPlace, "100", "0", 1);
  EXPECT_EQ(var("ccolor"), -1);
}

// Values above zero freeze the screen, even a fraction such as 0.5, while zero and negative ones
// do not.
TEST_F(DrawTest, FrozenKeepsThePictureOffTheScreen) {
  const struct {
    Extended frozen;
    int updates;
  } cases[] = {{0, 2}, {-1, 2}, {0.5, 0}, {1, 0}};
  for (const auto& k : cases) {
    setVar("frozen", k.frozen);
    // The counter adds up over commands, so it is cleared for the one command that is measured.
    host_.screenUpdates = 0;
    exec(cmd::DrawLine);
    EXPECT_EQ(host_.screenUpdates, k.updates) << static_cast<double>(k.frozen);
  }
}

// ---------------------------------------------------------------- values

struct ColorTextCase {
  const char* text;
  // Wider than the 32-bit colour to leave room for a marker that no accepted text can produce.
  int64_t value;  // -1 - 2^32 when the text is refused
};
// This is -4294967297, below the smallest 32-bit integer. A plain -1 would not do, because the
// text "-1" is itself an accepted colour.
constexpr int64_t kRefused = -1 - (int64_t{1} << 32);

class ColorTextCases : public DrawTest, public ::testing::WithParamInterface<ColorTextCase> {};

TEST_P(ColorTextCases, ReadWholeNumbersOnly) {
  const ColorTextCase& k = GetParam();
  if (k.value == kRefused) {
    // Catches the error by hand because its message is compared too. FAIL returns from the test,
    // so a text wrongly accepted is reported once and the check of the colour after it is skipped.
    try {
      exec(cmd::ChangeColor, k.text);
      FAIL() << "accepted " << k.text;
    } catch (const RunError& e) {
      // The message quotes the text as it was given, with its blanks or tab, so trimming it before
      // reporting would fail here.
      EXPECT_EQ(std::string(e.what()), "'" + std::string(k.text) + "' is not a valid integer value");
    }
    // The text is read before the variable is stored, so a refused one leaves the red of the
    // start.
    EXPECT_EQ(var("color"), 255);
  } else {
    exec(cmd::ChangeColor, k.text);
    EXPECT_EQ(var("color"), k.value);
  }
}

// Leading spaces are allowed, but not a tab or trailing spaces. A sign may precede decimal digits
// but not the $ of a hexadecimal number. Both forms stop at 2147483647: $7FFFFFFF is read, while
// $80000000 is refused and not wrapped to a negative number. Empty text and a lone sign or $ are
// refused as well.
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

// The unfinished expressions fail whenever they are evaluated and show a box quoting the text, so
// the recorded boxes reveal how often and in which order the values were read. A relative place
// reads both values once for x and again for y; an absolute one reads each once.
TEST_F(DrawTest, RelativePlaceEvaluatesEachValueTwiceInOrder) {
  const struct {
    int32_t code, absolute;
    std::vector<const char*> order;
  } cases[] = {{cmd::MoveToPlace, 0, {"1+(", "2+(", "1+(", "2+("}},
               {cmd::LineToPlace, 0, {"1+(", "2+(", "1+(", "2+("}},
               {cmd::MoveToPlace, 1, {"1+(", "2+("}}};
  for (const auto& k : cases) {
    host_.clear();
    exec(k.code, "1+(", "2+(", k.absolute);
    // Must stop the test on a mismatch, as the loop below indexes the boxes by the expected count.
    ASSERT_EQ(host_.boxes.size(), k.order.size());
    for (size_t i = 0; i < k.order.size(); ++i)
      EXPECT_NE(host_.boxes[i].text.find(std::string("\"") + k.order[i] + "\""), std::string::npos)
          << host_.boxes[i].text;
  }
}

TEST_F(DrawTest, RelativePlaceDrawsANewRandomNumberForXAndForY) {
  // Heading 45 degrees: x and y both depend on both values.
  exec(cmd::RotateLeft45);
  // Seeded before the command so that the same numbers can be drawn again below. The second value
  // is 0, so x and y each come from one draw of the first.
  fixRandomSeed(99);
  exec(cmd::MoveToPlace, "random*1000", "0");
  const Extended x = var("x"), y = var("y");
  fixRandomSeed(99);
  // Separate declarators are evaluated from left to right, so first is the number used for x and
  // second the one for y.
  const int first = appRandom().next(1000), second = appRandom().next(1000);
  // Released before the assertion below, which may leave the test early and would otherwise keep
  // the seed fixed.
  unfixRandomSeed();
  // Equal numbers would make a single shared draw look the same as two.
  ASSERT_NE(first, second);
  // At size 100 a step is one unit, so 45 degrees scales the drawn number by the root of one half.
  // The tolerance is wider than elsewhere because values run into the hundreds, where the stored
  // real is coarser.
  EXPECT_NEAR(static_cast<double>(x), first * std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(static_cast<double>(y), second * std::sqrt(0.5), 1e-6);
}

TEST_F(DrawTest, FullEnvironmentTableEndsTheRun) {
  // No program runs here, so the flag is set by hand; otherwise the stop below could not be seen.
  runState().running = true;
  // The names "0" to "99" fill the table to its limit of 100 without an error.
  for (int i = 0; i < 100; ++i) exec(cmd::SaveEnvironment, std::to_string(i));
  EXPECT_TRUE(runState().running);
  EXPECT_TRUE(host_.boxes.empty());
  exec(cmd::SaveEnvironment, "one too many");
  EXPECT_FALSE(runState().running);
  EXPECT_EQ(host_.texts(), std::vector<std::string>{"Error: Too many different saved environments."});
  // The failed save cleared the flag. Saving under "42", a name already in the full table, reuses
  // its entry and must not end the run again.
  runState().running = true;
  exec(cmd::SaveEnvironment, "42");
  EXPECT_TRUE(runState().running);
  runState().running = false;
}

// The cursor inverts pixels, so drawing it once too often or too seldom leaves its figure behind.
// A command that throws halfway must therefore still put the cursor back.
TEST_F(DrawTest, ErrorsLeaveTheCursorOnThePicture) {
  setCursorVisible(true);
  // A deep copy, since the canvas goes on changing beneath the view.
  const QImage withCursor = imageOf(currentCanvas().bitmap()).copy();
  EXPECT_THROW(exec(cmd::ChangeColor, "x"), RunError);
  EXPECT_EQ(imageOf(currentCanvas().bitmap()), withCursor);
  setCursorVisible(false);
  // Hiding the cursor inverts the figure once more. A fully white picture shows that the visible
  // flag and the pixels still agree after the error.
  EXPECT_EQ(countOf(0xFFFFFF), 385 * 245);
}

}  // namespace
}  // namespace tuvik::testing
