// Expressions kept as trees against the same texts compiled afresh and
// taken step by step in order, on random texts: every operator, blanks
// anywhere, variables known and unknown, random, numbers too big, division
// by zero, stray characters and deep nesting. Value, boxes, raised error and
// the random draws must all agree.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support/expression_texts.h"
#include "support/iterations.h"
#include "support/recording_host.h"
#include "vars/compiled_expression.h"
#include "vars/expression.h"
#include "vars/random.h"
#include "vars/variables.h"

namespace tuvik {
namespace {

using testing::RecordingHost;
using testing_support::iterationsFor;
using testing_support::TextMaker;

void freshStore() { testing_support::fillExpressionStore(); }

struct Outcome {
  unsigned char bytes[10] = {};
  std::string error;
  std::vector<std::string> boxes;
  int32_t nextRandom = 0;
  bool operator==(const Outcome&) const = default;
};

template <typename F>
Outcome evaluate(F evaluate, const std::string& text, uint64_t seed) {
  RecordingHost host;
  appRandom().seed(seed);
  Outcome out;
  try {
    const Extended v = evaluate(text);
    std::memcpy(out.bytes, &v, 10);
  } catch (const RunError& e) {
    out.error = e.what();
  }
  out.boxes = host.texts();
  out.nextRandom = appRandom().next(1 << 30);  // the same number of draws
  return out;
}

TEST(CompiledExpression, AgreesWithTheReaderOnRandomTexts) {
  freshStore();
  TextMaker maker(5150);
  const long rounds = iterationsFor(200'000);
  int faultless = 0;
  for (long i = 0; i < rounds; ++i) {
    const std::string text = maker.next();
    if (!CompiledExpression::compile(text)->hasFault()) ++faultless;
    // Twice through the cache: the first evaluation compiles, the second reuses.
    for (int pass = 0; pass < 2; ++pass) {
      const uint64_t seed = static_cast<uint64_t>(i) * 2 + pass;
      const Outcome fast =
          evaluate([](const std::string& t) { return evaluateExpression(t).value(); }, text, seed);
      const Outcome plain =
          evaluate([](const std::string& t) { return evaluateExpressionByReading(t).value(); }, text, seed);
      ASSERT_EQ(fast.error, plain.error) << text;
      ASSERT_EQ(fast.boxes, plain.boxes) << text;
      ASSERT_EQ(0, std::memcmp(fast.bytes, plain.bytes, 10)) << text;
      ASSERT_EQ(fast.nextRandom, plain.nextRandom) << text;
    }
  }
  // Texts with and without faults must both have come often.
  EXPECT_GT(faultless, rounds / 4);
  EXPECT_LT(faultless, rounds * 9 / 10);
}

// A variable created after the text was first read, and a reset between
// evaluations, are seen as the reader sees them.
TEST(CompiledExpression, FollowsTheStoreAcrossResetsAndNewNames) {
  RecordingHost host;
  resetVariables();
  EXPECT_EQ(evaluateExpression("later*2"), Real6());
  setVariable("later", Real6::from(4));
  EXPECT_EQ(evaluateExpression("later*2"), Real6::from(8));
  resetVariables();
  setVariable("other", Real6::from(1));
  setVariable("later", Real6::from(5));
  EXPECT_EQ(evaluateExpression("later*2"), Real6::from(10));
  setVariable("red", Real6::from(3));
  EXPECT_EQ(evaluateExpression("red+later"), Real6::from(8));
  EXPECT_EQ(host.texts(), std::vector<std::string>{"variable later  does not exist."});
}

// Chains and nesting far past the tree's limits still give the reader's results.
TEST(CompiledExpression, LongAndDeepTextsAgreeWithTheReader) {
  freshStore();
  RecordingHost host;
  std::string chain = "1";
  for (int i = 0; i < 5000; ++i) chain += "+x";
  const std::string deep = std::string(1500, '(') + "2" + std::string(1500, ')');
  const std::string tooDeep = std::string(2500, '-') + "2";
  for (const std::string& text : {chain, deep, tooDeep}) {
    const Outcome fast =
        evaluate([](const std::string& t) { return evaluateExpression(t).value(); }, text, 1);
    const Outcome plain =
        evaluate([](const std::string& t) { return evaluateExpressionByReading(t).value(); }, text, 1);
    EXPECT_EQ(fast, plain) << text.substr(0, 20);
  }
}

// A table too long to walk as a tree is taken in order by evaluate() as
// well; a shorter one is walked as a tree. Both give what the steps in
// order give, faults of the text and arithmetic faults included.
struct WalkCase {
  const char* name;
  std::string text;
  bool isLong;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class CompiledWalkTest : public ::testing::TestWithParam<WalkCase> {};

std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST_P(CompiledWalkTest, BothWalksAgree) {
  const WalkCase& c = GetParam();
  freshStore();
  const std::unique_ptr<CompiledExpression> compiled = CompiledExpression::compile(c.text);
  EXPECT_EQ(compiled->isLong(), c.isLong);
  // Kept by the cache exactly when it is walked as a tree.
  EXPECT_EQ(compiledExpressionFor(c.text) == nullptr, c.isLong);
  for (uint64_t seed : {1, 2}) {
    const Outcome tree =
        evaluate([&](const std::string&) { return compiled->evaluate().value(); }, c.text, seed);
    const Outcome inOrder =
        evaluate([&](const std::string&) { return compiled->evaluateInOrder().value(); }, c.text, seed);
    const Outcome cached =
        evaluate([](const std::string& t) { return evaluateExpression(t).value(); }, c.text, seed);
    EXPECT_EQ(tree, inOrder);
    EXPECT_EQ(cached, inOrder);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompiledWalkTest,
    ::testing::Values(WalkCase{"treeOf399", "x" + repeated("+x", 199), false},
                      WalkCase{"treeOf400", "-random" + repeated("+x", 199), false},
                      WalkCase{"longOf401", "x" + repeated("+x", 200), true},
                      WalkCase{"foldedChain", "1" + repeated("+1", 1000), false},
                      WalkCase{"randoms", "random" + repeated("*random", 600), true},
                      WalkCase{"unknownWords", "speed" + repeated("-speed", 500), true},
                      WalkCase{"boxAtTheEnd", "x" + repeated("/x", 500) + ")", true},
                      WalkCase{"boxInside", "x" + repeated("/x", 500) + "*(1+$)", true},
                      WalkCase{"faultInside", "x" + repeated("+x", 500) + "+big*big", true},
                      WalkCase{"boxThenFault", "x" + repeated("+x", 500) + "/(", true},
                      WalkCase{"deepAndLong", repeated("-(x+", 300) + "1" + repeated(")", 300), true},
                      WalkCase{"tooDeep", "x" + repeated("+x", 500) + "+" + repeated("(", 2001), true},
                      WalkCase{"shortWithBox", "2*(x+$", false}),
    [](const auto& row) { return std::string(row.param.name); });

// The same string object edited in place must be read afresh.
TEST(CompiledExpression, SeesAStringChangedInPlace) {
  RecordingHost host;
  freshStore();
  std::string text = "x+1";
  EXPECT_EQ(evaluateExpression(text), Real6::from(13.375L));
  text[2] = '2';
  EXPECT_EQ(evaluateExpression(text), Real6::from(14.375L));
  text[0] = 'a';
  EXPECT_EQ(evaluateExpression(text), Real6::from(5));
  text.assign("(a");
  EXPECT_EQ(evaluateExpression(text), Real6::from(3));
  EXPECT_EQ(host.texts(), std::vector<std::string>{"Error in expression \"(a\" at position 3."});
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
    freshStore();
    const long rounds = iterationsFor(20'000);
    for (long i = 0; i < rounds; ++i) {
      const uint64_t op = rng() % 100;
      if (op < 2) {
        freshStore();
      } else if (op < 3) {
        for (int k = variableCount(); k < kMaxVariables; ++k) setVariable("f" + std::to_string(k), Real6());
      } else {
        const char* name = kNames[rng() % 9];
        const char* text = kTexts[rng() % 9];
        try {
          if (fast)
            assignVariable(name, text);
          else
            setVariable(name, evaluateExpressionByReading(text));
        } catch (const RunError& e) {
          seen.emplace_back(e.what());
        }
      }
    }
    for (const auto& v : allVariables()) seen.push_back(v.name + "=" + formatReal(v.value));
    for (const auto& t : host.texts()) seen.push_back(t);
    return seen;
  };
  EXPECT_EQ(play(true), play(false));
}

// Every operator, and every prefix, over every kind of operand a loop's
// values are made of: numbers, known and unknown variables, random, values
// at the range's edges and nested parts. Each pair is read once, compiled and
// evaluated twice, against the reader.
TEST(CompiledExpression, EveryOperatorOverEveryKindOfOperand) {
  static const char* const kOperands[] = {"0",     "1",     "3.5",  "1000000", "x",       "y",
                                          "zero",  "big",   "tiny", "neg",     "unknown", "random",
                                          "(a+1)", "|neg|", "-x",   "#half",   "i",       "99999999999"};
  static const char* const kOperators[] = {"+", "-", "*", "/", "=", "<", "<=", ">", ">="};
  static const char* const kPrefixes[] = {"", "-", "#", "+", "--"};
  freshStore();
  setVariable("i", Real6::from(999999));
  int faultless = 0, checked = 0;
  uint64_t seed = 1;
  for (const char* prefix : kPrefixes)
    for (const char* left : kOperands)
      for (const char* op : kOperators)
        for (const char* right : kOperands) {
          const std::string text = std::string(prefix) + left + op + right;
          if (!CompiledExpression::compile(text)->hasFault()) ++faultless;
          for (int pass = 0; pass < 2; ++pass, ++seed) {
            const Outcome fast =
                evaluate([](const std::string& t) { return evaluateExpression(t).value(); }, text, seed);
            const Outcome plain = evaluate(
                [](const std::string& t) { return evaluateExpressionByReading(t).value(); }, text, seed);
            ASSERT_EQ(fast, plain) << text;
            ++checked;
          }
        }
  EXPECT_EQ(checked, 2 * 5 * 18 * 9 * 18);
  EXPECT_GT(faultless, checked / 3);
}

}  // namespace
}  // namespace tuvik
