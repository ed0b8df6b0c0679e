// The turtle's pixels on the picture and the sine and cosine of its heading.

#include <gtest/gtest.h>

#include "draw_fixture.h"

namespace tuvik::testing {
namespace {

// Each row sets a heading and size through the variables, loads the turtle from them and checks
// where a forward/left offset lands; a separate test checks the sine and cosine directly.
struct PixelCase {
  Extended angleDegrees, size, forward, left;
  int px, py;
};

class TurtlePixelCases : public DrawTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(TurtlePixelCases, MapTurtleCoordinates) {
  const PixelCase& k = GetParam();
  setVar("angle", k.angleDegrees);
  setVar("size", k.size);
  // The pixel functions read the turtle, not the variables, so this load must follow both setVar
  // calls; it also turns degrees into negated radians.
  variablesToTurtle();
  EXPECT_EQ(turtlePixelX(Real6::from(k.forward), Real6::from(k.left)), k.px);
  EXPECT_EQ(turtlePixelY(Real6::from(k.forward), Real6::from(k.left)), k.py);
}

// Screen y grows downward, so heading 90 goes up: 122 - 32 = 90. At 45 degrees, 32 * 0.7071 =
// 22.63 gives 214.63 and 99.37, rounded to 215 and 99.
INSTANTIATE_TEST_SUITE_P(
    Table, TurtlePixelCases,
    ::testing::Values(PixelCase{0, 100, 0, 0, 192, 122}, PixelCase{90, 100, 1, 0, 192, 90},
                      PixelCase{0, 100, 1, 0, 224, 122}, PixelCase{0, 100, 0, 1, 192, 90},
                      PixelCase{180, 100, 1, 0, 160, 122}, PixelCase{-90, 100, 1, 0, 192, 154},
                      PixelCase{0, 100, 0.5, 0.5, 208, 106}, PixelCase{45, 100, 1, 0, 215, 99}));

TEST_F(DrawTest, HugeAnglesHaveNoSineOrCosine) {
  const struct {
    Extended angle, sine, cosine;
  } cases[] = {{0x1p63L, 0, 0}, {-0x1p63L, 0, 0}, {0x1p70L, 0, 0}, {0, 0, 1}, {kPi / 2, 1, 0}};
  for (const auto& k : cases) {
    EXPECT_EQ(sinOf(k.angle), k.sine) << static_cast<double>(k.angle);
    // kPi / 2 is rounded, so its cosine is tiny rather than exactly zero, hence the tolerance.
    EXPECT_NEAR(static_cast<double>(cosOf(k.angle)), static_cast<double>(k.cosine), 1e-18);
  }
}

}  // namespace
}  // namespace tuvik::testing
