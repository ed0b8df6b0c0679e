// The turtle's sine and cosine (one reduction for both, kept while the
// angle stays) against sinl and cosl called one at a time, bit for bit.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "draw/turtle.h"
#include "support/iterations.h"

namespace tuvik {
namespace {

using testing_support::iterationsFor;

bool sameBits(Extended a, Extended b) {
  unsigned char x[10], y[10];
  std::memcpy(x, &a, 10);
  std::memcpy(y, &b, 10);
  return std::memcmp(x, y, 10) == 0;
}

Extended plainSine(Extended a) { return std::fabs(a) >= 0x1p63L ? 0 : sinl(a); }
Extended plainCosine(Extended a) { return std::fabs(a) >= 0x1p63L ? 0 : cosl(a); }

TEST(TurtleTrig, AgreesWithSinlAndCoslOnAnglesOfEveryMagnitude) {
  std::mt19937_64 rng(77);
  const long rounds = iterationsFor(2'000'000);
  Extended angle = 0;
  for (long i = 0; i < rounds; ++i) {
    const uint64_t pick = rng() % 10;
    if (pick < 3) {
      // A turtle turning in sixths of pi: the angle grows step by step.
      angle = Real6::from(angle + (rng() % 2 ? 1 : -1) * (kPi / 30));
    } else if (pick < 6) {
      // Anywhere from tiny to past 2^63, as a six-byte value.
      const int e = static_cast<int>(rng() % 200) - 130;
      const Extended mag = std::ldexp(static_cast<Extended>(rng() >> 11) / 0x1p53L + 1, e);
      if (e < 126) angle = Real6::from(rng() % 2 ? mag : -mag);
    } else if (pick < 7) {
      // Back to one of a few headings, as a program that turns to and fro.
      static const Extended kFew[] = {0, kPi / 4, -kPi / 4, kPi / 2, -3 * kPi / 4, 1e6L};
      angle = Real6::from(kFew[rng() % 6]);
    } else if (pick < 9) {
      // Multiples of quarter turns, where one value is nearly zero.
      angle = Real6::from(static_cast<Extended>(static_cast<int64_t>(rng() % 20001) - 10000) * (kPi / 4));
    }  // else the same angle once more
    // Either order of asking, as the commands ask both ways.
    if (rng() % 2) {
      ASSERT_TRUE(sameBits(sinOf(angle), plainSine(angle))) << std::hexfloat << angle;
      ASSERT_TRUE(sameBits(cosOf(angle), plainCosine(angle))) << std::hexfloat << angle;
    } else {
      ASSERT_TRUE(sameBits(cosOf(angle), plainCosine(angle))) << std::hexfloat << angle;
      ASSERT_TRUE(sameBits(sinOf(angle), plainSine(angle))) << std::hexfloat << angle;
    }
  }
}

}  // namespace
}  // namespace tuvik
