// The turtle's cursor on the picture: where its figure lies, that drawing
// it twice gives the picture back, and the colour under the turtle read
// without it.

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "draw_fixture.h"

namespace tuvik::testing {
namespace {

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

TEST_F(DrawTest, ColorUnderTurtleIsReadWithoutTheCursor) {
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
