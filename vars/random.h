#pragma once
// The one pseudo-random generator of the application: the word "random" of
// expressions and the random drawing commands draw from it.

#include <cstdint>

namespace tuvik {

class Random {
 public:
  void Seed(uint64_t seed);
  void SeedFromClock();
  // A whole number from 0 to n - 1 with equal chances (n >= 1), without
  // modulo bias.
  int32_t Next(int32_t n);

 private:
  uint64_t NextRaw();
  uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

Random& appRandom();

// When set, SeedFromClock keeps the fixed seed instead (tests, --seed).
void FixRandomSeed(uint64_t seed);
void UnfixRandomSeed();

}  // namespace tuvik
