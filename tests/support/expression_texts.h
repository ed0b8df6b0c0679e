#pragma once
// Random expression texts for the tests that compare ways of reading them:
// every operator, blanks anywhere, variables known and unknown, random,
// numbers too big, stray characters and nesting. The same seed always gives
// the same texts.

#include <cstdint>
#include <random>
#include <string>

#include "vars/real6.h"
#include "vars/variables.h"

namespace tuvik::testing_support {

// A fresh store holding the variables the texts name, with values that
// reach every kind of number: whole, fraction, negative, zero, huge, tiny.
inline void fillExpressionStore() {
  resetVariables();
  setVariable("x", Real6::from(12.375L));
  setVariable("y", Real6::from(-7));
  setVariable("size", Real6::from(100));
  setVariable("angle", Real6::from(0.1L));
  setVariable("big", Real6::from(0x1p120L));
  setVariable("tiny", Real6::from(0x1p-120L));
  setVariable("neg", Real6::from(-2.5L));
  setVariable("zero", Real6::from(0));
  setVariable("half", Real6::from(0.5L));
  setVariable("a", Real6::from(3));
}

class TextMaker {
 public:
  explicit TextMaker(uint64_t seed) : rng_(seed) {}

  std::string next() {
    std::string s = comparison(0);
    // Now and then a fault: a character replaced, dropped or added.
    if (!s.empty() && rng_() % 4 == 0) {
      static const char kStray[] = "()|<>=+-*/#.,$xX 9a\t";
      const size_t at = rng_() % s.size();
      switch (rng_() % 3) {
        case 0:
          s[at] = kStray[rng_() % (sizeof kStray - 1)];
          break;
        case 1:
          s.erase(at, 1);
          break;
        default:
          s.insert(at, 1, kStray[rng_() % (sizeof kStray - 1)]);
      }
    }
    return s;
  }

 private:
  std::string blank() { return rng_() % 6 == 0 ? " " : ""; }

  std::string comparison(int depth) {
    static const char* const kOps[] = {"<", "<=", "=", ">=", ">"};
    std::string s = sum(depth);
    while (rng_() % 5 == 0) s += blank() + kOps[rng_() % 5] + blank() + sum(depth);
    return s;
  }
  std::string sum(int depth) {
    std::string s = term(depth);
    while (rng_() % 3 == 0) s += blank() + (rng_() % 2 ? "+" : "-") + blank() + term(depth);
    return s;
  }
  std::string term(int depth) {
    std::string s = factor(depth);
    while (rng_() % 3 == 0) s += blank() + (rng_() % 2 ? "*" : "/") + blank() + factor(depth);
    return s;
  }
  std::string factor(int depth) {
    const uint64_t pick = rng_() % (depth > 4 ? 5 : 10);
    switch (pick) {
      case 0:
      case 1:
        return number();
      case 2:
      case 3:
        return word();
      case 4:
        return rng_() % 8 == 0 ? "random" : number();
      case 5:
        return "-" + factor(depth + 1);
      case 6:
        return (rng_() % 2 ? "+" : "#") + factor(depth + 1);
      case 7:
        return "(" + comparison(depth + 1) + ")";
      case 8:
        return "|" + comparison(depth + 1) + "|";
      default:
        return number();
    }
  }
  std::string number() {
    static const char* const kNumbers[] = {
        "0",   "1",   "2", "3",       "10",  "0.1", "0.5",    ".5",    "5.",         ".",          "2,5",
        "1 2", "255", "7", "1000000", "0.3", "1e",  "12 . 5", "0.001", "2147483648", "99999999999"};
    if (rng_() % 40 == 0) return std::string(39 + rng_() % 3, '9');  // past the range
    if (rng_() % 5 == 0) {
      std::string digits;
      const int n = 1 + static_cast<int>(rng_() % 14);
      for (int i = 0; i < n; ++i) digits += static_cast<char>('0' + rng_() % 10);
      if (rng_() % 2) digits.insert(rng_() % digits.size(), ".");
      return digits;
    }
    return kNumbers[rng_() % (sizeof kNumbers / sizeof kNumbers[0])];
  }
  std::string word() {
    static const char* const kWords[] = {"x",   "y",    "red",  "pi",    "size",     "angle", "big", "tiny",
                                         "neg", "zero", "half", "speed", "randomly", "Pi",    "x2",  "a"};
    return kWords[rng_() % (sizeof kWords / sizeof kWords[0])];
  }

  std::mt19937_64 rng_;
};

}  // namespace tuvik::testing_support
