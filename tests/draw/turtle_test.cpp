#include <gtest/gtest.h>

#include <iterator>

#include "draw_fixture.h"

namespace tuvik::testing {
namespace {

struct ClearCase {
  PictureId picture;
  Extended pwidth, pheight, large;
  int centerX, centerY;
};

class ClearPictureCases : public DrawTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearPictureCases, ResetsTurtleAndPictureVariables) {
  const ClearCase& k = GetParam();
  freshPicture(k.picture);
  setVar("x", 3);
  setVar("frozen", 5);
  setMousePosition(10, 10);
  exec(cmd::White);  // white
  exec(cmd::SaveEnvironment, "home");
  setCursorVisible(true);
  clearPicture();
  EXPECT_EQ(environmentCount(), 0);  // saved places are forgotten with the picture
  const struct {
    const char* name;
    Extended value;
  } expected[] = {{"x", 0},           {"y", 0},         {"angle", 0},         {"size", 100},
                  {"color", 255},     {"linewidth", 1}, {"pwidth", k.pwidth}, {"pheight", k.pheight},
                  {"large", k.large}, {"frozen", 0},    {"xmouse", 0},        {"ymouse", 0}};
  for (const auto& e : expected) EXPECT_EQ(var(e.name), e.value) << e.name;
  // The cursor's cross is centred on the middle pixel: its arms end 8 or
  // 16 pixels out on either side (the cross crosses itself in the middle).
  const int arm = k.picture == PictureId::Small ? 8 : 16;
  EXPECT_EQ(pixelAt(k.centerX + arm, k.centerY), 0);
  EXPECT_EQ(pixelAt(k.centerX - arm + 1, k.centerY), 0);
  EXPECT_EQ(pixelAt(k.centerX, k.centerY + arm - 1), 0);
  EXPECT_EQ(pixelAt(k.centerX, k.centerY - arm), 0);
  EXPECT_EQ(pixelAt(k.centerX + arm + 1, k.centerY), 0xFFFFFF);
  // The mouse position itself is kept for Move to Mouse.
  EXPECT_EQ(mouseX(), 10 - k.centerX);
  setCursorVisible(false);
  EXPECT_EQ(countOf(0xFFFFFF), currentCanvas().width() * currentCanvas().height());
}

INSTANTIATE_TEST_SUITE_P(Pictures, ClearPictureCases,
                         ::testing::Values(ClearCase{PictureId::Small, 12.03125L, 7.65625L, 0, 192, 122},
                                           ClearCase{PictureId::Large, 12.015625L, 7.640625L, 1, 384, 244}));

// Whatever a program left in the turtle and in its variables, a clear puts
// the start turtle in both, each variable as storing the turtle gives it.
TEST_F(DrawTest, ClearPictureStartsTheTurtleAndStoresItIntoItsVariables) {
  const char* const names[] = {"x", "y", "color", "linewidth", "angle", "size"};
  for (const char* name : names) setVar(name, -77);
  TurtleState& t = turtle();
  t = {Real6::from(5), Real6::from(-6), Real6::from(0.5L), Real6::from(3), 0xFF00, 4};
  clearPicture();
  const Extended expected[] = {0, 0, 255, 1, 0, 100};
  for (size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(var(names[i]), expected[i]) << names[i];
  EXPECT_EQ(t.x.value(), 0);
  EXPECT_EQ(t.y.value(), 0);
  EXPECT_EQ(t.angle.value(), 0);
  EXPECT_EQ(t.size.value(), 1);
  EXPECT_EQ(t.color, 255);
  EXPECT_EQ(t.linewidth, 1);
  EXPECT_TRUE(host_.boxes.empty());
}

struct PixelCase {
  Extended angleDegrees, size, forward, left;
  int px, py;
};

class TurtlePixelCases : public DrawTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(TurtlePixelCases, MapTurtleCoordinates) {
  const PixelCase& k = GetParam();
  setVar("angle", k.angleDegrees);
  setVar("size", k.size);
  variablesToTurtle();
  EXPECT_EQ(turtlePixelX(Real6::from(k.forward), Real6::from(k.left)), k.px);
  EXPECT_EQ(turtlePixelY(Real6::from(k.forward), Real6::from(k.left)), k.py);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TurtlePixelCases,
    ::testing::Values(PixelCase{0, 100, 0, 0, 192, 122}, PixelCase{90, 100, 1, 0, 192, 90},
                      PixelCase{0, 100, 1, 0, 224, 122}, PixelCase{0, 100, 0, 1, 192, 90},
                      PixelCase{180, 100, 1, 0, 160, 122}, PixelCase{-90, 100, 1, 0, 192, 154},
                      PixelCase{0, 100, 0.5, 0.5, 208, 106}, PixelCase{45, 100, 1, 0, 215, 99}));

TEST_F(DrawTest, CursorTipAtAngleNinetyIsStraightAbove) {
  setVar("angle", 90);
  setCursorVisible(true);
  EXPECT_EQ(pixelAt(192, 90), 0);
  EXPECT_EQ(pixelAt(192, 89), 0xFFFFFF);
  setCursorVisible(false);
}

TEST_F(DrawTest, CursorTwiceRestoresPictureExactly) {
  for (const char* angle : {"0", "33", "90", "217.5"}) {
    exec(cmd::Blue);
    exec(cmd::DrawSquare);
    exec(cmd::ChangeAngle, "17", "", 0);
    exec(cmd::DrawLine);
    exec(cmd::Green);
    exec(cmd::DrawCircle);
    setVar("angle", std::stold(angle));
    const QImage before = imageOf(currentCanvas().bitmap()).copy();
    setCursorVisible(true);
    EXPECT_NE(imageOf(currentCanvas().bitmap()), before) << angle;
    setCursorVisible(false);
    EXPECT_EQ(imageOf(currentCanvas().bitmap()), before) << angle;
  }
}

TEST_F(DrawTest, ZeroLineWidthHidesTheCursorUntilAPositiveWidth) {
  setCursorVisible(true);
  setVar("linewidth", 0);
  exec(cmd::Move);  // leaves the pen style "none" on the canvas
  QImage blank(imageOf(currentCanvas().bitmap()).size(), QImage::Format_RGB32);
  blank.fill(0xFFFFFFFFu);
  EXPECT_EQ(imageOf(currentCanvas().bitmap()), blank);
  setVar("linewidth", 1);
  exec(cmd::Move);
  EXPECT_NE(imageOf(currentCanvas().bitmap()), blank);
  setCursorVisible(false);
  EXPECT_EQ(imageOf(currentCanvas().bitmap()), blank);
}

TEST_F(DrawTest, ColorUnderTurtleIgnoresCursorAndHiddenMoves) {
  exec(cmd::DrawSquare);  // red square on the turtle
  setCursorVisible(true);
  EXPECT_EQ(colorUnderTurtle(), 255);
  setCursorVisible(false);
  setVar("x", 3);  // not loaded yet: the colour still comes from the old place
  EXPECT_EQ(colorUnderTurtle(), 255);
  exec(1000);  // an unknown code reloads the turtle
  EXPECT_EQ(colorUnderTurtle(), 0xFFFFFF);
  setVar("x", 100);
  exec(1000);
  EXPECT_EQ(colorUnderTurtle(), -1);
}

TEST_F(DrawTest, HugeAnglesHaveNoSineOrCosine) {
  const struct {
    Extended angle, sine, cosine;
  } cases[] = {{0x1p63L, 0, 0}, {-0x1p63L, 0, 0}, {0x1p70L, 0, 0}, {0, 0, 1}, {kPi / 2, 1, 0}};
  for (const auto& k : cases) {
    EXPECT_EQ(sinOf(k.angle), k.sine) << static_cast<double>(k.angle);
    EXPECT_NEAR(static_cast<double>(cosOf(k.angle)), static_cast<double>(k.cosine), 1e-18);
  }
}

TEST_F(DrawTest, MousePositionGoesToVariablesInPictureUnits) {
  const struct {
    int px, py;
    Extended xmouse, ymouse;
  } cases[] = {{192, 122, 0, 0}, {224, 90, 1, 1}, {0, 244, -6, -3.8125L}, {208, 138, 0.5, -0.5}};
  for (const auto& k : cases) {
    setMousePosition(k.px, k.py);
    EXPECT_EQ(var("xmouse"), k.xmouse);
    EXPECT_EQ(var("ymouse"), k.ymouse);
    exec(cmd::MoveToMouse);
    EXPECT_EQ(var("x"), k.xmouse);
    EXPECT_EQ(var("y"), k.ymouse);
  }
}

TEST_F(DrawTest, VariablesOutOfRangeRaise) {
  setVar("color", 3e9L);
  EXPECT_THROW(variablesToTurtle(), RunError);
  setVar("color", 255);
  setVar("size", 1e38L);
  variablesToTurtle();
  turtle().size = Real6::from(1e38L);
  EXPECT_THROW(
      {
        try {
          turtleToVariables();
        } catch (const RunError& e) {
          EXPECT_STREQ(e.what(), kFloatOverflow);
          throw;
        }
      },
      RunError);
}

}  // namespace
}  // namespace tuvik::testing

namespace tuvik::testing {
namespace {

struct TipCase {
  PictureId picture;
  Extended size;
  QPoint tip;  // the arrow's tip, one step ahead of the turtle
};

class CursorTipCases : public DrawTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(CursorTipCases, FollowSizeAndPicture) {
  const TipCase& k = GetParam();
  freshPicture(k.picture);
  setVar("size", k.size);
  setCursorVisible(true);
  EXPECT_EQ(pixelAt(k.tip.x(), k.tip.y()), 0);
  EXPECT_EQ(pixelAt(k.tip.x() + 1, k.tip.y()), 0xFFFFFF);
  setCursorVisible(false);
  EXPECT_EQ(countOf(0), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CursorTipCases,
                         ::testing::Values(TipCase{PictureId::Small, 100, {224, 122}},
                                           TipCase{PictureId::Large, 100, {448, 244}},
                                           TipCase{PictureId::Small, 200, {256, 122}},
                                           TipCase{PictureId::Small, 50, {208, 122}}));

TEST_F(DrawTest, ColourUnderTurtleIsReadWithoutTheCursor) {
  // So small that the cursor's arrow closes on the turtle's own pixel.
  exec(cmd::ChangeSize, "3", "", 1);
  setCursorVisible(true);
  ASSERT_EQ(pixelAt(192, 122), 0);
  EXPECT_EQ(var("ccolor"), 0xFFFFFF);
  EXPECT_EQ(colorUnderTurtle(), 0xFFFFFF);
  exec(1000);
  EXPECT_EQ(var("ccolor"), 0xFFFFFF);
  EXPECT_EQ(pixelAt(192, 122), 0);
  setCursorVisible(false);
  EXPECT_EQ(pixelAt(192, 122), 0xFFFFFF);
}

}  // namespace
}  // namespace tuvik::testing
