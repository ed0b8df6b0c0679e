#include <gtest/gtest.h>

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
  FreshPicture(k.picture);
  SetVar("x", 3);
  SetVar("frozen", 5);
  SetMousePosition(10, 10);
  Exec(cmd::White);  // white
  Exec(cmd::SaveEnvironment, "home");
  SetCursorVisible(true);
  ClearPicture();
  EXPECT_EQ(EnvironmentCount(), 0);  // saved places are forgotten with the picture
  const struct {
    const char* name;
    Extended value;
  } expected[] = {{"x", 0},           {"y", 0},         {"angle", 0},         {"size", 100},
                  {"color", 255},     {"linewidth", 1}, {"pwidth", k.pwidth}, {"pheight", k.pheight},
                  {"large", k.large}, {"frozen", 0},    {"xmouse", 0},        {"ymouse", 0}};
  for (const auto& e : expected) EXPECT_EQ(Var(e.name), e.value) << e.name;
  // The cursor's cross is centred on the middle pixel: its arms end 8 or
  // 16 pixels out on either side (the cross crosses itself in the middle).
  const int arm = k.picture == PictureId::Small ? 8 : 16;
  EXPECT_EQ(PixelAt(k.centerX + arm, k.centerY), 0);
  EXPECT_EQ(PixelAt(k.centerX - arm + 1, k.centerY), 0);
  EXPECT_EQ(PixelAt(k.centerX, k.centerY + arm - 1), 0);
  EXPECT_EQ(PixelAt(k.centerX, k.centerY - arm), 0);
  EXPECT_EQ(PixelAt(k.centerX + arm + 1, k.centerY), 0xFFFFFF);
  // The mouse position itself is kept for Move to Mouse.
  EXPECT_EQ(MouseX(), 10 - k.centerX);
  SetCursorVisible(false);
  EXPECT_EQ(CountOf(0xFFFFFF), CurrentCanvas().width() * CurrentCanvas().height());
}

INSTANTIATE_TEST_SUITE_P(Pictures, ClearPictureCases,
                         ::testing::Values(ClearCase{PictureId::Small, 12.03125L, 7.65625L, 0, 192, 122},
                                           ClearCase{PictureId::Large, 12.015625L, 7.640625L, 1, 384, 244}));

struct PixelCase {
  Extended angleDegrees, size, forward, left;
  int px, py;
};

class TurtlePixelCases : public DrawTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(TurtlePixelCases, MapTurtleCoordinates) {
  const PixelCase& k = GetParam();
  SetVar("angle", k.angleDegrees);
  SetVar("size", k.size);
  VariablesToTurtle();
  EXPECT_EQ(TurtlePixelX(Real6::From(k.forward), Real6::From(k.left)), k.px);
  EXPECT_EQ(TurtlePixelY(Real6::From(k.forward), Real6::From(k.left)), k.py);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TurtlePixelCases,
    ::testing::Values(PixelCase{0, 100, 0, 0, 192, 122}, PixelCase{90, 100, 1, 0, 192, 90},
                      PixelCase{0, 100, 1, 0, 224, 122}, PixelCase{0, 100, 0, 1, 192, 90},
                      PixelCase{180, 100, 1, 0, 160, 122}, PixelCase{-90, 100, 1, 0, 192, 154},
                      PixelCase{0, 100, 0.5, 0.5, 208, 106}, PixelCase{45, 100, 1, 0, 215, 99}));

TEST_F(DrawTest, CursorTipAtAngleNinetyIsStraightAbove) {
  SetVar("angle", 90);
  SetCursorVisible(true);
  EXPECT_EQ(PixelAt(192, 90), 0);
  EXPECT_EQ(PixelAt(192, 89), 0xFFFFFF);
  SetCursorVisible(false);
}

TEST_F(DrawTest, CursorTwiceRestoresPictureExactly) {
  for (const char* angle : {"0", "33", "90", "217.5"}) {
    Exec(cmd::Blue);
    Exec(cmd::DrawSquare);
    Exec(cmd::ChangeAngle, "17", "", 0);
    Exec(cmd::DrawLine);
    Exec(cmd::Green);
    Exec(cmd::DrawCircle);
    SetVar("angle", std::stold(angle));
    const QImage before = CurrentCanvas().image().copy();
    SetCursorVisible(true);
    EXPECT_NE(CurrentCanvas().image(), before) << angle;
    SetCursorVisible(false);
    EXPECT_EQ(CurrentCanvas().image(), before) << angle;
  }
}

TEST_F(DrawTest, ZeroLineWidthHidesTheCursorUntilAPositiveWidth) {
  SetCursorVisible(true);
  SetVar("linewidth", 0);
  Exec(cmd::Move);  // leaves the pen style "none" on the canvas
  QImage blank(CurrentCanvas().image().size(), QImage::Format_RGB32);
  blank.fill(0xFFFFFFFFu);
  EXPECT_EQ(CurrentCanvas().image(), blank);
  SetVar("linewidth", 1);
  Exec(cmd::Move);
  EXPECT_NE(CurrentCanvas().image(), blank);
  SetCursorVisible(false);
  EXPECT_EQ(CurrentCanvas().image(), blank);
}

TEST_F(DrawTest, ColorUnderTurtleIgnoresCursorAndHiddenMoves) {
  Exec(cmd::DrawSquare);  // red square on the turtle
  SetCursorVisible(true);
  EXPECT_EQ(ColorUnderTurtle(), 255);
  SetCursorVisible(false);
  SetVar("x", 3);  // not loaded yet: the colour still comes from the old place
  EXPECT_EQ(ColorUnderTurtle(), 255);
  Exec(1000);  // an unknown code reloads the turtle
  EXPECT_EQ(ColorUnderTurtle(), 0xFFFFFF);
  SetVar("x", 100);
  Exec(1000);
  EXPECT_EQ(ColorUnderTurtle(), -1);
}

TEST_F(DrawTest, HugeAnglesHaveNoSineOrCosine) {
  const struct {
    Extended angle, sine, cosine;
  } cases[] = {{0x1p63L, 0, 0}, {-0x1p63L, 0, 0}, {0x1p70L, 0, 0}, {0, 0, 1}, {kPi / 2, 1, 0}};
  for (const auto& k : cases) {
    EXPECT_EQ(SinOf(k.angle), k.sine) << static_cast<double>(k.angle);
    EXPECT_NEAR(static_cast<double>(CosOf(k.angle)), static_cast<double>(k.cosine), 1e-18);
  }
}

TEST_F(DrawTest, MousePositionGoesToVariablesInPictureUnits) {
  const struct {
    int px, py;
    Extended xmouse, ymouse;
  } cases[] = {{192, 122, 0, 0}, {224, 90, 1, 1}, {0, 244, -6, -3.8125L}, {208, 138, 0.5, -0.5}};
  for (const auto& k : cases) {
    SetMousePosition(k.px, k.py);
    EXPECT_EQ(Var("xmouse"), k.xmouse);
    EXPECT_EQ(Var("ymouse"), k.ymouse);
    Exec(cmd::MoveToMouse);
    EXPECT_EQ(Var("x"), k.xmouse);
    EXPECT_EQ(Var("y"), k.ymouse);
  }
}

TEST_F(DrawTest, VariablesOutOfRangeRaise) {
  SetVar("color", 3e9L);
  EXPECT_THROW(VariablesToTurtle(), RunError);
  SetVar("color", 255);
  SetVar("size", 1e38L);
  VariablesToTurtle();
  turtle().size = Real6::From(1e38L);
  EXPECT_THROW(
      {
        try {
          TurtleToVariables();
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
  FreshPicture(k.picture);
  SetVar("size", k.size);
  SetCursorVisible(true);
  EXPECT_EQ(PixelAt(k.tip.x(), k.tip.y()), 0);
  EXPECT_EQ(PixelAt(k.tip.x() + 1, k.tip.y()), 0xFFFFFF);
  SetCursorVisible(false);
  EXPECT_EQ(CountOf(0), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CursorTipCases,
                         ::testing::Values(TipCase{PictureId::Small, 100, {224, 122}},
                                           TipCase{PictureId::Large, 100, {448, 244}},
                                           TipCase{PictureId::Small, 200, {256, 122}},
                                           TipCase{PictureId::Small, 50, {208, 122}}));

TEST_F(DrawTest, ColourUnderTurtleIsReadWithoutTheCursor) {
  // So small that the cursor's arrow closes on the turtle's own pixel.
  Exec(cmd::ChangeSize, "3", "", 1);
  SetCursorVisible(true);
  ASSERT_EQ(PixelAt(192, 122), 0);
  EXPECT_EQ(Var("ccolor"), 0xFFFFFF);
  EXPECT_EQ(ColorUnderTurtle(), 0xFFFFFF);
  Exec(1000);
  EXPECT_EQ(Var("ccolor"), 0xFFFFFF);
  EXPECT_EQ(PixelAt(192, 122), 0);
  SetCursorVisible(false);
  EXPECT_EQ(PixelAt(192, 122), 0xFFFFFF);
}

}  // namespace
}  // namespace tuvik::testing
