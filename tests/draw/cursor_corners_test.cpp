// The inverting cursor drawn again and again as a run draws it (off and on
// around every command), against the same figure computed afresh corner by
// corner: random turtles that often repeat or change one field, both signs
// of zero, turtles so far away that a corner raises, and switches between
// the two pictures with the same turtle.

#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <string>

#include "draw_fixture.h"
#include "support/iterations.h"

namespace tuvik::testing {
namespace {

using testing_support::iterationsFor;

// The cursor drawn on `c` with every corner computed where it is drawn.
void drawCursorAfresh(Canvas& c) {
  variablesToTurtle();
  c.setPenMode(PenMode::Invert);
  c.setPenColor(0);
  c.setPenWidth(1);
  const Extended s = turtle().size;
  auto moveTo = [&c](Extended f, Extended l) {
    const Real6 rf = Real6::from(f), rl = Real6::from(l);
    const int32_t x = turtlePixelX(rf, rl);
    c.moveTo(x, turtlePixelY(rf, rl));
  };
  auto lineTo = [&c](Extended f, Extended l) {
    const Real6 rf = Real6::from(f), rl = Real6::from(l);
    const int32_t x = turtlePixelX(rf, rl);
    c.lineTo(x, turtlePixelY(rf, rl));
  };
  moveTo(s, 0);
  lineTo(-s / 2, s / 2);
  lineTo(-s / 2, -s / 2);
  lineTo(s, 0);
  moveTo(s / 4, 0);
  lineTo(-s / 4, 0);
  moveTo(0, s / 4);
  lineTo(0, -s / 4);
  c.setPenMode(PenMode::Copy);
}

template <typename F>
std::string outcome(F draw) {
  try {
    draw();
    return "drawn";
  } catch (const RunError& e) {
    return std::string("!") + e.what();
  }
}

Extended nextValue(std::mt19937_64& rng) {
  static const Extended kPool[] = {0,    -0.0L, 1,     -1,   0.5L,  2.5L,  6,      -90,   100,
                                   -100, 360,   1e3L,  1e5L, 7e7L,  -7e7L, 1e9L,   1e30L, 12.375L,
                                   0.1L, 3e4L,  -3e4L, 25,   1e-9L, 1e18L, -1e20L, 6.5L,  -6.015625L};
  if (rng() % 2) return kPool[rng() % (sizeof kPool / sizeof kPool[0])];
  return static_cast<Extended>(static_cast<int64_t>(rng() % 40001) - 20000) / 113;
}

TEST_F(DrawTest, KeptCursorCornersDrawWhatFreshOnesDraw) {
  static const char* const kFields[] = {"x", "y", "angle", "size"};
  std::mt19937_64 rng(4242);
  freshPicture(PictureId::Small);
  std::unique_ptr<ViewedBitmap> mirror = ViewedBitmap::copyOf(currentCanvas().bitmap());
  int raised = 0, compared = 0;
  const long rounds = iterationsFor(100'000);
  for (long i = 0; i < rounds; ++i) {
    const uint64_t op = rng() % 100;
    if (op < 1) {
      // The same turtle on the other picture: another scale and origin.
      freshPicture(rng() % 2 ? PictureId::Small : PictureId::Large);
      mirror = ViewedBitmap::copyOf(currentCanvas().bitmap());
    } else if (op < 45) {
      for (const char* f : kFields)
        if (rng() % 4 == 0) setVariable(f, Real6::from(nextValue(rng)));
    }
    // Otherwise the cursor goes off where it was last drawn.
    const std::string kept = outcome(drawTurtleCursor);
    Canvas reference(mirror->bitmap);
    const std::string fresh = outcome([&reference] { drawCursorAfresh(reference); });
    ASSERT_EQ(kept, fresh) << "round " << i;
    if (kept != "drawn") ++raised;
    if (kept != "drawn" || i % 64 == 0) {
      ++compared;
      ASSERT_TRUE(imageOf(currentCanvas().bitmap()) == mirror->image) << "round " << i;
    }
  }
  EXPECT_TRUE(imageOf(currentCanvas().bitmap()) == mirror->image);
  // The table reaches corners that raise and pictures that were compared.
  EXPECT_GT(raised, 0);
  EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace tuvik::testing
