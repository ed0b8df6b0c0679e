// The fast roundings against the plain ones, on millions of inputs of
// every magnitude and of every shape of the low bits.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "support/iterations.h"
#include "vars/real6.h"
#include "vars/real6_reference.h"

namespace tuvik {
namespace {

using testing_support::iterationsFor;

Extended fromBits(uint64_t significand, uint16_t signAndExponent) {
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &signAndExponent, 2);
  Extended v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

// The result's bytes, or the error it raised.
struct Outcome {
  unsigned char bytes[10] = {};
  std::string error;
  bool operator==(const Outcome& o) const {
    return error == o.error && std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
  }
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  if (!o.error.empty()) return os << "error " << o.error;
  os << "bytes";
  for (unsigned char b : o.bytes) os << ' ' << static_cast<int>(b);
  return os;
}

template <typename F>
Outcome apply(F f, Extended v) {
  Outcome out;
  try {
    const auto r = f(v);
    std::memcpy(out.bytes, &r, sizeof r < 10 ? sizeof r : 10);
  } catch (const RunError& e) {
    out.error = e.what();
  }
  return out;
}

// Random extended values: the exponent anywhere near the six-byte range or
// the integer range (and now and then anywhere at all), the significand
// random, with its low bits often shaped as a tie, next to a tie, zero or
// all ones; now and then a special encoding.
class Inputs {
 public:
  explicit Inputs(uint64_t seed) : rng_(seed) {}

  Extended next() {
    const uint64_t pick = rng_() % 100;
    uint64_t significand = rng_() | (uint64_t{1} << 63);
    const uint64_t low = rng_() % 8;
    const int bits = static_cast<int>(rng_() % 40) + 1;  // where the tie sits
    const uint64_t tieMask = bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
    const uint64_t tie = uint64_t{1} << (bits - 1);
    if (low == 0) significand &= ~tieMask;
    if (low == 1) significand = (significand & ~tieMask) | tie;
    if (low == 2) significand = ((significand & ~tieMask) | tie) + (rng_() % 2 ? 1 : -1);
    if (low == 3) significand |= tieMask;
    if (low == 4) significand &= ~((uint64_t{1} << 24) - 1);  // already a six-byte value
    if (low == 5) significand = (significand & ~((uint64_t{1} << 24) - 1)) | (uint64_t{1} << 23);
    int exponent;
    if (pick < 60)
      exponent = static_cast<int>(rng_() % 48) - 8;  // around the integers
    else if (pick < 88)
      exponent = static_cast<int>(rng_() % 270) - 135;  // the whole six-byte range and past it
    else if (pick < 95)
      exponent = static_cast<int>(rng_() % 32767) - 16383;  // anywhere
    else
      return special();
    const uint16_t sign = rng_() % 2 ? 0x8000 : 0;
    return fromBits(significand, static_cast<uint16_t>(sign | (exponent + 16383)));
  }

 private:
  Extended special() {
    switch (rng_() % 8) {
      case 0:
        return 0.0L;
      case 1:
        return -0.0L;
      case 2:
        return std::numeric_limits<Extended>::infinity();
      case 3:
        return -std::numeric_limits<Extended>::infinity();
      case 4:
        return std::numeric_limits<Extended>::quiet_NaN();
      case 5:
        return fromBits(rng_() >> 1, static_cast<uint16_t>(rng_() % 0x7FFF));  // unnormal
      case 6:
        return fromBits(rng_() >> 1, 0);  // denormal
      default:
        return fromBits(rng_() | (uint64_t{1} << 63), 0);  // pseudo-denormal
    }
  }

  std::mt19937_64 rng_;
};

TEST(RoundToReal6Fast, AgreesWithThePlainRoundingOnRandomInputs) {
  Inputs in(20261214);
  const long rounds = iterationsFor(2'000'000);
  for (long i = 0; i < rounds; ++i) {
    const Extended v = in.next();
    ASSERT_EQ(apply(roundToReal6, v), apply(roundToReal6Reference, v)) << std::hexfloat << v;
  }
}

TEST(RoundHalfEvenFast, AgreesWithThePlainRoundingOnRandomInputs) {
  Inputs in(4062);
  const long rounds = iterationsFor(2'000'000);
  for (long i = 0; i < rounds; ++i) {
    const Extended v = in.next();
    ASSERT_EQ(apply(roundHalfEven, v), apply(roundHalfEvenReference, v)) << std::hexfloat << v;
  }
}

// The borders of the fast ranges, each with its neighbours.
TEST(RoundFast, AgreesAtTheBordersOfItsRanges) {
  const Extended borders[] = {0.5L,
                              1.5L,
                              2.5L,
                              0x1p31L,
                              0x1p31L - 0.5L,
                              0x1p31L + 0.5L,
                              0x1p31L - 1,
                              0x1p30L + 0.5L,
                              0x1p62L,
                              0x1p63L,
                              0x1p-128L,
                              0x1p-129L,
                              0x1p126L,
                              0x1p127L,
                              0x1p127L - 0x1p87L,
                              0x1p-128L - 0x1p-170L,
                              2147483647.5L,
                              2147483648.5L,
                              1e-4000L,
                              1e4000L};
  for (Extended b : borders) {
    for (Extended v : {b, -b}) {
      Extended w = v;
      for (int k = 0; k < 4; ++k) w = std::nextafter(w, Extended(0));
      for (int k = 0; k < 9; ++k, w = std::nextafter(w, v < 0 ? -INFINITY : INFINITY)) {
        EXPECT_EQ(apply(roundToReal6, w), apply(roundToReal6Reference, w)) << std::hexfloat << w;
        EXPECT_EQ(apply(roundHalfEven, w), apply(roundHalfEvenReference, w)) << std::hexfloat << w;
      }
    }
  }
}

}  // namespace
}  // namespace tuvik
