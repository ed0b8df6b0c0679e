#include "vars/random.h"

#include <chrono>
#include <optional>

namespace tuvik {

namespace {
std::optional<uint64_t> fixedSeed;
}

void Random::seed(uint64_t seed) { state_ = seed; }

void Random::seedFromClock() {
  if (fixedSeed) {
    seed(*fixedSeed);
    return;
  }
  seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
       static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

// splitmix64: small, fast, and every seed gives a good sequence.
uint64_t Random::nextRaw() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int32_t Random::next(int32_t n) {
  if (n <= 1) return 0;
  const auto range = static_cast<uint64_t>(n);
  // Reject the top partial block so every value has the same chance.
  const uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
  uint64_t r;
  do {
    r = nextRaw();
  } while (r >= limit);
  return static_cast<int32_t>(r % range);
}

Random& appRandom() {
  static Random generator;
  return generator;
}

void fixRandomSeed(uint64_t seed) {
  fixedSeed = seed;
  appRandom().seed(seed);
}

void unfixRandomSeed() { fixedSeed.reset(); }

}  // namespace tuvik
