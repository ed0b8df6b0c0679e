#pragma once
// The one pseudo-random generator of the application: the word "random" of
// expressions and the random drawing commands draw from it.

#include <cstdint>

namespace tuvik {

class Random {
 public:
  void seed(uint64_t seed);
  void seedFromClock();
  // A whole number from 0 to n - 1 with equal chances (n >= 1), without
  // modulo bias.
  int32_t next(int32_t n);

 private:
  uint64_t nextRaw();
  uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

Random& appRandom();

// When set, seedFromClock keeps the fixed seed instead (tests, --seed).
void fixRandomSeed(uint64_t seed);
void unfixRandomSeed();

}  // namespace tuvik
