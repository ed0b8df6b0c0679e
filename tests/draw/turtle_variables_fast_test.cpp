// Loading the turtle from its variables and storing it back, against the
// same conversions computed afresh by name: random values that often
// repeat (as actions leave most fields alone), both signs of zero, values
// that raise, and switches between the two pictures' scales.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "support/iterations.h"

namespace tuvik::testing {
namespace {

using testing_support::iterationsFor;

const char* const kFields[] = {"x", "y", "color", "linewidth", "angle", "size"};

std::string bits(Extended v) {
  unsigned char b[10];
  std::memcpy(b, &v, 10);
  return std::string(reinterpret_cast<const char*>(b), 10);
}

std::string turtleBits() {
  const TurtleState& t = turtle();
  return bits(t.x) + bits(t.y) + bits(t.angle) + bits(t.size) + std::to_string(t.color) + "," +
         std::to_string(t.linewidth);
}

std::string variableBits() {
  std::string s;
  for (const char* f : kFields) s += bits(getVariable(f)) + ";";
  return s;
}

template <typename F>
std::string outcome(F convert, std::string (*state)()) {
  try {
    convert();
    return state();
  } catch (const RunError& e) {
    return std::string("!") + e.what() + state();
  }
}

// The load computed afresh by name, one field at a time: an error leaves
// the fields before it loaded.
void plainLoad() {
  TurtleState& t = turtle();
  const Extended scale = currentScale();
  t.x = Real6::from(getVariable("x") * scale);
  t.y = Real6::from(getVariable("y") * -scale);
  t.color = roundHalfEven(getVariable("color"));
  t.linewidth = roundHalfEven(getVariable("linewidth"));
  t.angle = Real6::from(-(getVariable("angle") * kTwoPi) * (1.0L / 360));
  t.size = Real6::from(getVariable("size") * 0.01L);
}

// What the store computed afresh would leave in the variables, as outcome()
// with variableBits gives it, worked out without writing them (so that the
// fast store cannot tell it ran): each field in turn, in the order of
// kFields; an error leaves the variable it meets and those after it as
// they are.
std::string plainStore() {
  Extended v[std::size(kFields)];
  for (size_t i = 0; i < std::size(kFields); ++i) v[i] = getVariable(kFields[i]);
  const TurtleState& t = turtle();
  const Extended scale = currentScale();
  auto perScale = [scale](Extended value) { return Real6::from(divide(value, scale)); };
  std::string out;
  try {
    v[0] = perScale(t.x);
    v[1] = perScale(-t.y);
    v[2] = Real6::from(t.color);
    v[3] = Real6::from(t.linewidth);
    v[4] = Real6::from((t.angle * -360) * (1.0L / kTwoPi));
    v[5] = Real6::from(t.size * 100);
  } catch (const RunError& e) {
    out = std::string("!") + e.what();
  }
  for (const Extended value : v) out += bits(value) + ";";
  return out;
}

class Values {
 public:
  explicit Values(uint64_t seed) : rng_(seed) {}
  Extended next() {
    // The six-byte range's ends, and the neighbours of where a product or a
    // quotient by either picture's scale (32, 64) leaves it.
    static const Extended kPool[] = {0,
                                     -0.0L,
                                     1,
                                     -1,
                                     0.5L,
                                     2.5L,
                                     100,
                                     255,
                                     360,
                                     6,
                                     -90,
                                     1e9L,
                                     3e9L,
                                     -2147483648.5L,
                                     1e-39L,
                                     12.375L,
                                     0.1L,
                                     1e30L,
                                     0x1p-128L,
                                     -0x1.8p-127L,
                                     0x1.fffffffffep-124L,
                                     0x1p-123L,
                                     -0x1.000000002p-123L,
                                     0x1p-122L,
                                     0x1.fffffffffep-123L,
                                     0x1.fffffffffep126L,
                                     0x1.fffffffffep121L,
                                     -0x1p121L,
                                     0x1p122L,
                                     0x1.fffffffffep120L,
                                     -0x1p120L,
                                     0x1p121L};
    if (rng_() % 3) return kPool[rng_() % (sizeof kPool / sizeof kPool[0])];
    const Extended v = static_cast<Extended>(static_cast<int64_t>(rng_() % 2000001) - 1000000) / 997;
    return rng_() % 50 == 0 ? v * 1e30L : v;
  }
  uint64_t pick() { return rng_(); }

 private:
  std::mt19937_64 rng_;
};

TEST_F(DrawTest, TurtleConversionsAgreeWithTheByNameForms) {
  Values values(31337);
  const long rounds = iterationsFor(400'000);
  for (long i = 0; i < rounds; ++i) {
    const uint64_t op = values.pick() % 100;
    if (op < 2) {
      freshPicture(values.pick() % 2 ? PictureId::Small : PictureId::Large);
    } else if (op < 50) {
      // A program writes a variable, or (often) leaves them all alone.
      if (values.pick() % 2)
        for (const char* f : kFields)
          if (values.pick() % 3 == 0) setVariable(f, Real6::from(values.next()));
      // Loading: the fast form into the turtle, then the plain one from a
      // copy of the same start.
      const TurtleState before = turtle();
      const std::string fast = outcome(variablesToTurtle, turtleBits);
      const TurtleState after = turtle();
      turtle() = before;
      const std::string plain = outcome(plainLoad, turtleBits);
      ASSERT_EQ(fast, plain) << "round " << i;
      turtle() = after;
    } else {
      // An action changes a field or two; storing back.
      TurtleState& t = turtle();
      if (values.pick() % 3 == 0) t.x = Real6::from(values.next());
      if (values.pick() % 3 == 0) t.y = Real6::from(values.next());
      if (values.pick() % 4 == 0) t.angle = Real6::from(values.next());
      if (values.pick() % 5 == 0) t.size = Real6::from(values.next());
      if (values.pick() % 6 == 0) t.color = static_cast<int32_t>(values.pick());
      if (values.pick() % 6 == 0) t.linewidth = static_cast<int32_t>(values.pick() % 20) - 5;
      // Both from the same variables; the plain form writes nothing, so
      // the fast one may find the variables as its last store left them.
      const std::string plain = plainStore();
      const std::string fast = outcome(turtleToVariables, variableBits);
      ASSERT_EQ(fast, plain) << "round " << i;
    }
  }
  EXPECT_TRUE(host_.boxes.empty());
}

// The pixel of a point in turtle coordinates, computed the plain way: the
// sine and cosine called afresh, every term present.
std::string plainPixel(Real6 forward, Real6 left) {
  const TurtleState& t = turtle();
  const Extended scale = currentScale();
  const Extended a = t.angle;
  const Extended sine = std::fabs(a) >= 0x1p63L ? 0 : sinl(a);
  const Extended cosine = std::fabs(a) >= 0x1p63L ? 0 : cosl(a);
  std::string out;
  try {
    out += std::to_string(
        roundHalfEven(((originX() + t.x) + (scale * forward) * cosine) + (scale * left) * sine));
  } catch (const RunError& e) {
    out += e.what();
  }
  out += ",";
  try {
    out += std::to_string(
        roundHalfEven(((originY() + t.y) + (scale * forward) * sine) - (scale * left) * cosine));
  } catch (const RunError& e) {
    out += e.what();
  }
  return out;
}

std::string fastPixel(Real6 forward, Real6 left, bool own) {
  std::string out;
  try {
    out += std::to_string(own ? turtleOwnPixelX() : turtlePixelX(forward, left));
  } catch (const RunError& e) {
    out += e.what();
  }
  out += ",";
  try {
    out += std::to_string(own ? turtleOwnPixelY() : turtlePixelY(forward, left));
  } catch (const RunError& e) {
    out += e.what();
  }
  return out;
}

TEST_F(DrawTest, TurtlePixelsAgreeWithThePlainFormula) {
  Values values(4242);
  const long rounds = iterationsFor(1'000'000);
  for (long i = 0; i < rounds; ++i) {
    const uint64_t op = values.pick() % 100;
    if (op == 0) freshPicture(values.pick() % 2 ? PictureId::Small : PictureId::Large);
    TurtleState& t = turtle();
    if (op % 3 == 0) t.x = Real6::from(values.next());
    if (op % 5 == 0) t.y = Real6::from(values.next());
    if (op % 4 == 0) {
      // Some angles far past the reach of the sine (2^63 and more).
      const Extended a = values.next();
      t.angle = Real6::from(values.pick() % 4 == 0 && std::fabs(a) < 1e20L ? a * 1e15L : a);
    }
    // The turtle's own point (both signs of zero) half of the time.
    const bool own = values.pick() % 2 == 0;
    Real6 forward, left;
    if (own) {
      forward = Real6::from(values.pick() % 2 ? 0.0L : -0.0L);
      left = Real6::from(values.pick() % 2 ? 0.0L : -0.0L);
    } else {
      forward = Real6::from(values.pick() % 4 == 0 ? 0.0L : values.next());
      left = Real6::from(values.pick() % 4 == 0 ? -0.0L : values.next());
    }
    const std::string expected = plainPixel(forward, left);
    ASSERT_EQ(fastPixel(forward, left, false), expected) << "round " << i;
    if (own) {
      ASSERT_EQ(fastPixel(forward, left, true), expected) << "round " << i;
    }
  }
}

}  // namespace
}  // namespace tuvik::testing
