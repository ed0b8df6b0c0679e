#pragma once
// Differential tests run the fast and the plain path side by side on many
// random inputs. The sanitizer and debug builds are many times slower, so
// they run a fraction of the rounds.

namespace tuvik::testing_support {

constexpr long iterationsFor(long optimized) {
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
  return optimized / 50 > 1000 ? optimized / 50 : (optimized < 1000 ? optimized : 1000);
#else
  return optimized;
#endif
}

}  // namespace tuvik::testing_support
