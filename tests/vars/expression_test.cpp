/*
 * Feeds expression texts to the evaluator and checks the value, the boxes shown and the faults
 * raised against results written out by hand. A text that is broken still yields the value read so
 * far plus a box, while an arithmetic fault or too much nesting is thrown as a RunError. The
 * fixtures reset the variable store in SetUp and own a RecordingHost, which collects the boxes
 * while it lives, so no test sees another's variables or boxes. Tables of rows cover plain values,
 * faults and assignments; single tests cover random, long texts, names and numbers turned to text
 * and read back.
 */
#include "vars/expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "support/recording_host.h"
#include "vars/random.h"
#include "vars/variables.h"

namespace tuvik {
namespace {

using testing::Box;
using testing::RecordingHost;

// Expected values go through the same six-byte rounding as the evaluator's results, because the
// tests compare with exact equality and a plain long double such as 1.0L/3 has more bits than a
// stored result.
Extended toReal6(Extended v) { return roundToReal6(v); }

// One row of the value tables. Positions count from 1 in the text with its blanks removed, and an
// error at the end of the text is one past the last character: "(2+3" has four characters and
// reports 5.
struct ExprCase {
  std::string text;
  // Compared exactly, so it must already be rounded wherever the result is not exact in six bytes.
  // For a broken text it is what was worked out from the part that could be read.
  Extended value;
  // The position shown in the one expression error box; 0 for no box.
  int errorPosition;
  // The text between the quotes of that box (blanks removed).
  std::string shownText;
};

// GoogleTest finds this by argument lookup and prints the text in failure messages in place of the
// struct's raw bytes.
void PrintTo(const ExprCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ExpressionTableTest : public ::testing::TestWithParam<ExprCase> {
 protected:
  void SetUp() override { resetVariables(); }
  RecordingHost host_;
};

// Runs each row once. A RunError escaping from the evaluation would fail the row too, since these
// texts are all expected to give a value.
TEST_P(ExpressionTableTest, GivesTheValueAndAtMostOneBox) {
  const ExprCase& c = GetParam();
  EXPECT_EQ(evaluateExpression(c.text).value(), c.value);
  std::vector<Box> boxes;
  // With position 0 the list stays empty, so the comparison below also proves that a valid text
  // shows no box.
  if (c.errorPosition > 0)
    boxes.push_back({Box::Kind::Error, "Error in expression \"" + c.shownText + "\" at position " +
                                           std::to_string(c.errorPosition) + "."});
  EXPECT_EQ(host_.boxes, boxes);
}

// A tenth has no exact binary form. The row "1.2.3" builds on this rounded value: 1 + 2 * 0.1 is
// read, then the second point is refused at position 4.
const Extended kOneTenth = toReal6(0.1L);

// Comparisons give 1 or 0 and group from the left: "3>2>1" becomes 1>1, which is 0. The prefix #
// rounds halves to the even neighbour (2.5 to 2, 3.5 to 4) and binds tighter than division, so
// "#7/2" is 3.5. In "2<>3" the missing operand counts as 0, and 2<0 gives 0. Rows are named by
// index because test names may not hold characters such as + or $.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ExpressionTableTest,
    ::testing::Values(ExprCase{"", 0, 1, ""}, ExprCase{"   ", 0, 1, ""}, ExprCase{"1 2", 12, 0, ""},
                      ExprCase{"12 . 5", 12.5, 0, ""}, ExprCase{"3,5", 3.5, 0, ""},
                      ExprCase{".5", 0.5, 0, ""}, ExprCase{"5.", 5, 0, ""}, ExprCase{".", 0, 0, ""},
                      ExprCase{"-2*3", -6, 0, ""}, ExprCase{"2*-3", -6, 0, ""}, ExprCase{"--3", 3, 0, ""},
                      ExprCase{"10-2-3", 5, 0, ""}, ExprCase{"8/2/2", 2, 0, ""}, ExprCase{"1+2*3", 7, 0, ""},
                      ExprCase{"#7/2", 3.5, 0, ""}, ExprCase{"#2.5", 2, 0, ""}, ExprCase{"#3.5", 4, 0, ""},
                      ExprCase{"#-2.5", -2, 0, ""}, ExprCase{"|2-5|", 3, 0, ""}, ExprCase{"1<2<3", 1, 0, ""},
                      ExprCase{"3>2>1", 0, 0, ""}, ExprCase{"2*3<7", 1, 0, ""},
                      ExprCase{"0.1+0.2=0.3", 1, 0, ""}, ExprCase{"red", 255, 0, ""},
                      ExprCase{"2+$", 2, 3, "2+$"}, ExprCase{"(2+3", 5, 5, "(2+3"},
                      ExprCase{"|-3", 3, 4, "|-3"}, ExprCase{"2)", 2, 2, "2)"},
                      ExprCase{"(1+)", 1, 4, "(1+)"}, ExprCase{"2<>3", 0, 3, "2<>3"},
                      ExprCase{"2=>2", 0, 3, "2=>2"},
                      ExprCase{"1.2.3", toReal6(1 + kOneTenth * 2), 4, "1.2.3"}, ExprCase{"Pi", 0, 1, "Pi"},
                      ExprCase{"2x", 2, 2, "2x"}, ExprCase{"x2", 0, 2, "x2"}, ExprCase{"-(", 0, 3, "-("}),
    [](const auto& row) { return "row" + std::to_string(row.index); });

// Further texts: blanks, positions after blank removal, comparisons,
// rounding at every step, and the value of what was read before an error.
INSTANTIATE_TEST_SUITE_P(
    More, ExpressionTableTest,
    ::testing::Values(
        ExprCase{" 2 + $ ", 2, 3, "2+$"}, ExprCase{"r e d", 255, 0, ""}, ExprCase{"1\t+2", 1, 2, "1\t+2"},
        ExprCase{"0.1", kOneTenth, 0, ""}, ExprCase{"0.3", toReal6(3 * kOneTenth), 0, ""},
        ExprCase{"0,1*3", toReal6(kOneTenth * 3), 0, ""}, ExprCase{"1/3", toReal6(1.0L / 3), 0, ""},
        ExprCase{"1/3*3", toReal6(toReal6(1.0L / 3) * 3), 0, ""}, ExprCase{"2<=2", 1, 0, ""},
        ExprCase{"3<=2", 0, 0, ""}, ExprCase{"2>=3", 0, 0, ""}, ExprCase{"2>=2", 1, 0, ""},
        ExprCase{"2=2", 1, 0, ""}, ExprCase{"2>1", 1, 0, ""}, ExprCase{"1=1=1", 1, 0, ""},
        ExprCase{"2=2=2", 0, 0, ""}, ExprCase{"2<", 0, 3, "2<"}, ExprCase{"1<=", 0, 4, "1<="},
        ExprCase{"||-4|-6|", 2, 0, ""}, ExprCase{"+-+5", -5, 0, ""}, ExprCase{"#-3.5", -4, 0, ""},
        ExprCase{"#(0-2.5)", -2, 0, ""}, ExprCase{"-#2.5*3", -6, 0, ""}, ExprCase{"((1+2)*(3+4))", 21, 0, ""},
        ExprCase{"(1+2", 3, 5, "(1+2"}, ExprCase{"((2", 2, 4, "((2"}, ExprCase{"(2))", 2, 4, "(2))"},
        ExprCase{"2*(", 0, 4, "2*("}, ExprCase{"007", 7, 0, ""}, ExprCase{"5+red/5", 56, 0, ""},
        ExprCase{"purple-blue<0", 1, 0, ""}, ExprCase{"x#", 0, 2, "x#"}, ExprCase{"1e5", 1, 2, "1e5"},
        ExprCase{"2**3", 0, 3, "2**3"}, ExprCase{"3==3", 0, 3, "3==3"}, ExprCase{"\"", 0, 1, "\""},
        ExprCase{"1+2+", 3, 5, "1+2+"},
        ExprCase{"0.0000000001*0.0000000001*0.0000000001*0.0000000001", 0, 0, ""}),
    [](const auto& row) { return "row" + std::to_string(row.index); });

struct FaultCase {
  std::string text;
  // Compared by content, not by pointer, so it need not be the same string object as the one
  // thrown.
  const char* error;
};

class ExpressionFaultTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override { resetVariables(); }
  RecordingHost host_;
};

// The fault must arrive as an exception and without a box, even for a text that is also broken,
// such as 5000 open brackets that are never closed.
TEST_P(ExpressionFaultTest, RaisesTheArithmeticFault) {
  const FaultCase& c = GetParam();
  try {
    evaluateExpression(c.text);
    // FAIL returns from the test at once, so the box check below is reached only after a RunError
    // was caught.
    FAIL() << c.text << ": no error";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), c.error) << c.text;
  }
  EXPECT_TRUE(host_.boxes.empty());
}

// A zero divisor gives two different faults: 1/0 is a division by zero, but 0/0 is invalid, and so
// is x/false, where both variables are 0 after the reset. The prefix # is invalid once the result
// leaves the 32-bit range, as 3000000000 does.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionFaultTest,
    ::testing::Values(FaultCase{"1/0", kFloatDivideByZero}, FaultCase{"-1/(2-2)", kFloatDivideByZero},
                      FaultCase{"0/0", kFloatInvalid}, FaultCase{"x/false", kFloatInvalid},
                      FaultCase{"#3000000000", kFloatInvalid}, FaultCase{"#-2147483649", kFloatInvalid},
                      FaultCase{std::string(40, '9'), kFloatOverflow},
                      FaultCase{"1234567890123456789012345678901234567890", kFloatOverflow},
                      FaultCase{"99999999999999999999*99999999999999999999", kFloatOverflow},
                      FaultCase{"0-99999999999999999999*99999999999999999999", kFloatOverflow},
                      FaultCase{std::string(5000, '(') + "1", kStackOverflow},
                      FaultCase{std::string(5000, '-') + "1", kStackOverflow}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

class ExpressionTest : public ::testing::Test {
 protected:
  void SetUp() override { resetVariables(); }
  RecordingHost host_;
};

TEST_F(ExpressionTest, ThirtyEightDigitsStillFitAndDeepNestingBelowTheCapWorks) {
  // Adding the digits one at a time repeats the reader's rounding errors; rounding 10^38 - 1 in a
  // single step could end on a neighbouring value.
  Extended nines = 0;  // rounded after every digit, as the reader does
  for (int i = 0; i < 38; ++i) nines = toReal6(nines * 10 + 9);
  EXPECT_EQ(evaluateExpression(std::string(38, '9')).value(), nines);
  // Checks the expected value itself, which the exact comparison above could not show to be wrong.
  EXPECT_NEAR(static_cast<double>(nines), 1e38, 1e27);
  const std::string nested = std::string(1500, '(') + "7" + std::string(1500, ')');
  EXPECT_EQ(evaluateExpression(nested).value(), 7);
  // An odd number of signs leaves the value negative: 1501 of them turn 2 into -2.
  EXPECT_EQ(evaluateExpression(std::string(1501, '-') + "2").value(), -2);
  EXPECT_TRUE(host_.boxes.empty());
}

TEST_F(ExpressionTest, LongTextsAreReadWhole) {
  std::string text = "0";
  for (int i = 0; i < 300; ++i) text += " + 1";
  EXPECT_EQ(evaluateExpression(text).value(), 300);
  // The stray character costs only a box; the sum of all 300 ones is kept.
  EXPECT_EQ(evaluateExpression(text + " $").value(), 300);
  std::string stripped = "0";
  for (int i = 0; i < 300; ++i) stripped += "+1";
  // The stripped sum has 1 + 300 * 2 = 601 characters, so the $ stands at 602. The list holds one
  // entry, which also shows that the intact text gave no box.
  EXPECT_EQ(host_.texts(), std::vector<std::string>{"Error in expression \"" + stripped + "$\" at position " +
                                                    std::to_string(stripped.size() + 1) + "."});
}

// An unknown word counts as 0 and evaluation goes on, so using speed twice gives two boxes.
TEST_F(ExpressionTest, EachUnknownWordShowsItsOwnBox) {
  EXPECT_EQ(evaluateExpression("speed + speed*2 + x").value(), 0);
  const Box box{Box::Kind::Error, "variable speed  does not exist."};
  EXPECT_EQ(host_.boxes, (std::vector<Box>{box, box}));
  // Reading an unknown name must not create it in the store.
  EXPECT_EQ(variableCount(), 22);
}

// The word is reported as it is read, the stray bracket only when reading reaches it at position
// 8, so the boxes must come in that order.
TEST_F(ExpressionTest, UnknownWordBoxComesBeforeTheExpressionBox) {
  EXPECT_EQ(evaluateExpression("3+speed)").value(), 3);
  EXPECT_EQ(host_.texts(), (std::vector<std::string>{"variable speed  does not exist.",
                                                     "Error in expression \"3+speed)\" at position 8."}));
}

TEST_F(ExpressionTest, WordsStopAtAnythingButLowercaseLetters) {
  setVariable("ab", Real6::from(4));
  setVariable("a", Real6::from(1));
  // Stored on purpose: the later "Ab" still reads as 0 with a box at position 1, because a capital
  // letter cannot start a word.
  setVariable("Ab", Real6::from(9));
  EXPECT_EQ(evaluateExpression("a b*2").value(), 8);  // blanks go first: "ab"
  EXPECT_EQ(evaluateExpression("a+ab").value(), 5);
  EXPECT_TRUE(host_.boxes.empty());
  EXPECT_EQ(evaluateExpression("Ab").value(), 0);
  EXPECT_EQ(host_.texts(), std::vector<std::string>{"Error in expression \"Ab\" at position 1."});
}

// Red is 255 after a reset, so 3 * 2.5 = 7.5 shows that the program's value replaced it.
TEST_F(ExpressionTest, ProgramVariablesAndOverwrittenBuiltInsAreRead) {
  setVariable("red", Real6::from(3));
  setVariable("speed", Real6::from(2.5));
  EXPECT_EQ(evaluateExpression("red*speed").value(), 7.5);
  EXPECT_TRUE(host_.boxes.empty());
}

TEST_F(ExpressionTest, RandomGivesThousandthsFromTheAppGenerator) {
  fixRandomSeed(2024);
  std::set<int> seen;
  // With 20000 draws over a thousand values each is expected about 20 times, and the fixed seed
  // makes the outcome repeatable.
  for (int i = 0; i < 20000; ++i) {
    const Extended v = evaluateExpression("random").value();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, toReal6(0.999L));
    // Exactly one of the thousand rounded values.
    const Extended k = std::nearbyint(v * 1000);
    // Recovering the whole number k and rebuilding the value from it proves that the result is a
    // rounded thousandth, not merely something in range.
    ASSERT_EQ(v, toReal6(k * 0.001L)) << static_cast<double>(v);
    seen.insert(static_cast<int>(k));
  }
  // Every one of the thousand comes up, 0 and 0.999 included.
  EXPECT_EQ(seen.size(), 1000u);
  // The same seed gives the same draws as the generator itself.
  fixRandomSeed(77);
  std::vector<Extended> fromExpr;
  for (int i = 0; i < 20; ++i) fromExpr.push_back(evaluateExpression("random").value());
  fixRandomSeed(77);
  // Equal sequences from the same seed show that one evaluation of random takes exactly one draw
  // of next(1000).
  for (int i = 0; i < 20; ++i) EXPECT_EQ(fromExpr[i], toReal6(appRandom().next(1000) * 0.001L));
  unfixRandomSeed();
  EXPECT_TRUE(host_.boxes.empty());
}

// The whole word is read before it is compared with random, so a longer name that starts with it
// is an ordinary variable.
TEST_F(ExpressionTest, RandomlyIsAVariableName) {
  EXPECT_EQ(evaluateExpression("randomly").value(), 0);
  EXPECT_EQ(host_.texts(), std::vector<std::string>{"variable randomly  does not exist."});
  host_.clear();
  setVariable("randomly", Real6::from(5));
  EXPECT_EQ(evaluateExpression("randomly").value(), 5);
  EXPECT_TRUE(host_.boxes.empty());
}

struct AssignCase {
  std::string name;
  std::string text;
  // The value expected in the store, already rounded. A broken text still stores what was read:
  // "(4" stores 4.
  Extended stored;
  std::vector<std::string> boxes;
};

void PrintTo(const AssignCase& c, std::ostream* os) { *os << c.name << " := " << c.text; }

class AssignVariableTest : public ::testing::TestWithParam<AssignCase> {
 protected:
  void SetUp() override { resetVariables(); }
  RecordingHost host_;
};

TEST_P(AssignVariableTest, StoresTheValueUnderTheUnchangedName) {
  const AssignCase& c = GetParam();
  assignVariable(c.name, c.text);
  EXPECT_EQ(host_.texts(), c.boxes);
  const Real6* stored = findVariable(c.name);
  // Stops here if nothing was stored, since the next line dereferences the pointer.
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->value(), c.stored);
}

// The old value is read before the new one is stored, so x := x+1 gives 1 from 0. Names are kept
// as given: the empty name works, and assigning to Speed does not make speed known to its own
// text.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssignVariableTest,
    ::testing::Values(AssignCase{"a", "1 + 2", 3, {}},
                      AssignCase{"a", "2+$", 2, {"Error in expression \"2+$\" at position 3."}},
                      AssignCase{"my var", "(4", 4, {"Error in expression \"(4\" at position 3."}},
                      AssignCase{"Speed", "speed", 0, {"variable speed  does not exist."}},
                      AssignCase{"", "0.1", toReal6(0.1L), {}}, AssignCase{"x", "x+1", 1, {}},
                      AssignCase{"pi", "pi*2", toReal6(2 * toReal6(3.14159265358979323846L)), {}}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

// Setting takes the name as it is, but the reader drops the blank in "my var", ends the word
// before the digit in "v2" and refuses the capital in "Big", so none of the three finds its
// variable.
TEST_F(ExpressionTest, NamesWithBlanksDigitsOrCapitalsCanBeSetButNotRead) {
  for (const std::string name : {"my var", "v2", "Big"}) {
    host_.clear();
    assignVariable(name, "5");
    ASSERT_NE(findVariable(name), nullptr) << name;
    EXPECT_EQ(evaluateExpression(name).value(), 0) << name;
    EXPECT_FALSE(host_.boxes.empty()) << name;
  }
}

// The text is evaluated before the store is touched, so a fault leaves the name absent.
TEST_F(ExpressionTest, AssignmentFaultStoresNothing) {
  EXPECT_THROW(assignVariable("q", "1/0"), RunError);
  EXPECT_EQ(findVariable("q"), nullptr);
}

// Across the range where plain digits can reach every six-byte value, the
// text given for a value reads back as exactly that value; the nearest 15
// digits alone fail for about half of them.
TEST(NumberTextReadingBack, ReadsBackExactlyAcrossTheRange) {
  // Collects the boxes for the final check; this test has no fixture to do so.
  RecordingHost host;
  int checked = 0;
  for (int exponent = -85; exponent <= 44; ++exponent) {
    for (Extended fraction : {1.0L, 1.1L, 1.2345678901L, 1.5L, 1.7071067811L, 1.9999999999L}) {
      for (Extended sign : {1.0L, -1.0L}) {
        const Real6 v = Real6::from(sign * std::ldexp(fraction, exponent));
        const std::string text = numberTextReadingBack(v);
        // An exponent would not survive the trip: the reader stops at the letter, so "1e5" gives 1
        // and a box.
        ASSERT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
        ASSERT_EQ(evaluateExpression(text).value(), v.value())
            << text << " for " << formatReal(v) << " (2^" << exponent << ")";
        ++checked;
      }
    }
  }
  EXPECT_TRUE(host.boxes.empty());
  // 130 exponents from -85 to 44, times six fractions and two signs, so no combination was
  // skipped.
  EXPECT_EQ(checked, 130 * 12);
}

}  // namespace
}  // namespace tuvik
