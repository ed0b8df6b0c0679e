// Expressions read once against the reader, on random texts: every
// operator, blanks anywhere, variables known and unknown, random, numbers
// too big, division by zero, stray characters and deep nesting. Value,
// boxes, raised error and the random draws must all agree.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support/iterations.h"
#include "support/recording_host.h"
#include "vars/compiled_expression.h"
#include "vars/expression.h"
#include "vars/random.h"
#include "vars/variables.h"

namespace tuvik {
namespace {

using testing::RecordingHost;
using testing_support::Rounds;

class TextMaker {
 public:
  explicit TextMaker(uint64_t seed) : rng_(seed) {}

  std::string Next() {
    std::string s = Comparison(0);
    // Now and then a fault: a character replaced, dropped or added.
    if (!s.empty() && rng_() % 4 == 0) {
      static const char kStray[] = "()|<>=+-*/#.,$xX 9a\t";
      const size_t at = rng_() % s.size();
      switch (rng_() % 3) {
        case 0: s[at] = kStray[rng_() % (sizeof kStray - 1)]; break;
        case 1: s.erase(at, 1); break;
        default: s.insert(at, 1, kStray[rng_() % (sizeof kStray - 1)]);
      }
    }
    return s;
  }

 private:
  std::string Blank() { return rng_() % 6 == 0 ? " " : ""; }

  std::string Comparison(int depth) {
    static const char* const kOps[] = {"<", "<=", "=", ">=", ">"};
    std::string s = Sum(depth);
    while (rng_() % 5 == 0) s += Blank() + kOps[rng_() % 5] + Blank() + Sum(depth);
    return s;
  }
  std::string Sum(int depth) {
    std::string s = Term(depth);
    while (rng_() % 3 == 0) s += Blank() + (rng_() % 2 ? "+" : "-") + Blank() + Term(depth);
    return s;
  }
  std::string Term(int depth) {
    std::string s = Factor(depth);
    while (rng_() % 3 == 0) s += Blank() + (rng_() % 2 ? "*" : "/") + Blank() + Factor(depth);
    return s;
  }
  std::string Factor(int depth) {
    const uint64_t pick = rng_() % (depth > 4 ? 5 : 10);
    switch (pick) {
      case 0: return Number();
      case 1: return Number();
      case 2: return Word();
      case 3: return Word();
      case 4: return rng_() % 8 == 0 ? "random" : Number();
      case 5: return "-" + Factor(depth + 1);
      case 6: return (rng_() % 2 ? "+" : "#") + Factor(depth + 1);
      case 7: return "(" + Comparison(depth + 1) + ")";
      case 8: return "|" + Comparison(depth + 1) + "|";
      default: return Number();
    }
  }
  std::string Number() {
    static const char* const kNumbers[] = {"0",   "1",   "2",   "3",      "10",   "0.1", "0.5",  ".5",
                                           "5.",  ".",   "2,5", "1 2",    "255",  "7",   "1000000",
                                           "0.3", "1e",  "12 . 5", "0.001", "2147483648", "99999999999"};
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
  std::string Word() {
    static const char* const kWords[] = {"x", "y", "red", "pi", "size", "angle", "big", "tiny", "neg",
                                         "zero", "half", "speed", "randomly", "Pi", "x2", "a"};
    return kWords[rng_() % (sizeof kWords / sizeof kWords[0])];
  }

  std::mt19937_64 rng_;
};

void FreshStore() {
  ResetVariables();
  SetVariable("x", Real6::From(12.375L));
  SetVariable("y", Real6::From(-7));
  SetVariable("size", Real6::From(100));
  SetVariable("angle", Real6::From(0.1L));
  SetVariable("big", Real6::From(0x1p120L));
  SetVariable("tiny", Real6::From(0x1p-120L));
  SetVariable("neg", Real6::From(-2.5L));
  SetVariable("zero", Real6::From(0));
  SetVariable("half", Real6::From(0.5L));
  SetVariable("a", Real6::From(3));
}

struct Outcome {
  unsigned char bytes[10] = {};
  std::string error;
  std::vector<std::string> boxes;
  int32_t nextRandom = 0;
  bool operator==(const Outcome&) const = default;
};

template <typename F>
Outcome Evaluate(F evaluate, const std::string& text, uint64_t seed) {
  RecordingHost host;
  appRandom().Seed(seed);
  Outcome out;
  try {
    const Extended v = evaluate(text);
    std::memcpy(out.bytes, &v, 10);
  } catch (const RunError& e) {
    out.error = e.what();
  }
  out.boxes = host.Texts();
  out.nextRandom = appRandom().Next(1 << 30);  // the same number of draws
  return out;
}

TEST(CompiledExpression, AgreesWithTheReaderOnRandomTexts) {
  FreshStore();
  TextMaker maker(5150);
  const long rounds = Rounds(200'000);
  int compiled = 0;
  for (long i = 0; i < rounds; ++i) {
    const std::string text = maker.Next();
    if (CompiledExpression::Compile(text)) ++compiled;
    // Twice through the cache: the first evaluation compiles, the second reuses.
    for (int pass = 0; pass < 2; ++pass) {
      const uint64_t seed = static_cast<uint64_t>(i) * 2 + pass;
      const Outcome fast = Evaluate([](const std::string& t) { return EvaluateExpression(t).value(); }, text, seed);
      const Outcome plain =
          Evaluate([](const std::string& t) { return EvaluateExpressionByReading(t).value(); }, text, seed);
      ASSERT_EQ(fast.error, plain.error) << text;
      ASSERT_EQ(fast.boxes, plain.boxes) << text;
      ASSERT_EQ(0, std::memcmp(fast.bytes, plain.bytes, 10)) << text;
      ASSERT_EQ(fast.nextRandom, plain.nextRandom) << text;
    }
  }
  // Both paths must have been taken often.
  EXPECT_GT(compiled, rounds / 4);
  EXPECT_LT(compiled, rounds * 9 / 10);
}

// A variable created after the text was first read, and a reset between
// evaluations, are seen as the reader sees them.
TEST(CompiledExpression, FollowsTheStoreAcrossResetsAndNewNames) {
  RecordingHost host;
  ResetVariables();
  EXPECT_EQ(EvaluateExpression("later*2"), Real6());
  SetVariable("later", Real6::From(4));
  EXPECT_EQ(EvaluateExpression("later*2"), Real6::From(8));
  ResetVariables();
  SetVariable("other", Real6::From(1));
  SetVariable("later", Real6::From(5));
  EXPECT_EQ(EvaluateExpression("later*2"), Real6::From(10));
  SetVariable("red", Real6::From(3));
  EXPECT_EQ(EvaluateExpression("red+later"), Real6::From(8));
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"variable later  does not exist."});
}

// Chains and nesting far past the tree's limits still give the reader's results.
TEST(CompiledExpression, LongAndDeepTextsAgreeWithTheReader) {
  FreshStore();
  RecordingHost host;
  std::string chain = "1";
  for (int i = 0; i < 5000; ++i) chain += "+x";
  const std::string deep = std::string(1500, '(') + "2" + std::string(1500, ')');
  const std::string tooDeep = std::string(2500, '-') + "2";
  for (const std::string& text : {chain, deep, tooDeep}) {
    const Outcome fast = Evaluate([](const std::string& t) { return EvaluateExpression(t).value(); }, text, 1);
    const Outcome plain =
        Evaluate([](const std::string& t) { return EvaluateExpressionByReading(t).value(); }, text, 1);
    EXPECT_EQ(fast, plain) << text.substr(0, 20);
  }
}

// The same string object edited in place must be read afresh.
TEST(CompiledExpression, SeesAStringChangedInPlace) {
  RecordingHost host;
  FreshStore();
  std::string text = "x+1";
  EXPECT_EQ(EvaluateExpression(text), Real6::From(13.375L));
  text[2] = '2';
  EXPECT_EQ(EvaluateExpression(text), Real6::From(14.375L));
  text[0] = 'a';
  EXPECT_EQ(EvaluateExpression(text), Real6::From(5));
  text.assign("(a");
  EXPECT_EQ(EvaluateExpression(text), Real6::From(3));
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"Error in expression \"(a\" at position 3."});
}

// Set variable through the remembered names against the plain steps, on
// random names and texts, with resets and a full store.
TEST(CompiledExpression, AssignmentsAgreeWithThePlainSteps) {
  static const char* const kNames[] = {"i", "x", "done", "red", "n2", "New", "", "a b", "size"};
  static const char* const kTexts[] = {"i+1", "i=10", "x*2", "1", "red-1", "(", "q", "n/0*0+1", "1/0"};
  auto play = [](bool fast) {
    RecordingHost host;
    std::mt19937_64 rng(99);
    std::vector<std::string> seen;
    FreshStore();
    const long rounds = Rounds(20'000);
    for (long i = 0; i < rounds; ++i) {
      const uint64_t op = rng() % 100;
      if (op < 2) {
        FreshStore();
      } else if (op < 3) {
        for (int k = VariableCount(); k < kMaxVariables; ++k) SetVariable("f" + std::to_string(k), Real6());
      } else {
        const char* name = kNames[rng() % 9];
        const char* text = kTexts[rng() % 9];
        try {
          if (fast)
            AssignVariable(name, text);
          else
            SetVariable(name, EvaluateExpressionByReading(text));
        } catch (const RunError& e) {
          seen.push_back(e.what());
        }
      }
    }
    for (const auto& v : Variables()) seen.push_back(v.name + "=" + FormatReal(v.value));
    for (const auto& t : host.Texts()) seen.push_back(t);
    return seen;
  };
  EXPECT_EQ(play(true), play(false));
}

}  // namespace
}  // namespace tuvik
