// The two pictures: as the window first finds them (each such case must
// run in a process of its own, as ctest runs them: the first way in is the
// one under test), what clearing one starts again, and the mouse over them.

#include "draw/picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <iterator>

#include "draw/canvas.h"
#include "draw/gui/gui_drawing.h"
#include "draw_fixture.h"
#include "interp/world.h"

namespace tuvik::testing {
namespace {

struct FirstLook {
  const char* name;
  QImage (*look)();
};

class PictureFirstLook : public ::testing::TestWithParam<FirstLook> {};

// The start-up clears only the small picture; the large one must still be
// white, not whatever its memory held, whichever way it is first reached.
TEST_P(PictureFirstLook, TheLargePictureIsWhiteBeforeItWasEverCleared) {
  resetWorld();
  const QImage& image = GetParam().look();
  ASSERT_EQ(image.size(), QSize(769, 489));
  int notWhite = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) notWhite += line[x] != 0xFFFFFFFFu;
  }
  EXPECT_EQ(notWhite, 0);
  EXPECT_EQ(image.dotsPerMeterX(), 3780);
  EXPECT_EQ(image.dotsPerMeterY(), 3780);
}

const FirstLook kFirstLooks[] = {
    {"Image", []() -> QImage { return pictureImage(PictureId::Large); }},
    {"Canvas", []() -> QImage { return imageOf(pictureCanvas(PictureId::Large).bitmap()); }},
    {"Selected",
     []() -> QImage {
       selectPicture(PictureId::Large);
       return imageOf(currentCanvas().bitmap());
     }},
};

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFirstLook, ::testing::ValuesIn(kFirstLooks),
                         [](const auto& row) { return std::string(row.param.name); });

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

}  // namespace
}  // namespace tuvik::testing
