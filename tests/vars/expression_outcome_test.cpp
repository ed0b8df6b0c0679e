// What every way into the evaluator makes of a large set of texts, against
// the outcomes recorded in tests/data/expressions/outcomes.txt: the value,
// every box in order, the raised fault, the number of random draws, the size
// of the store and the value Set variable stores. The texts are valid and
// broken alike: stray operators, unbalanced brackets and bars, unknown and
// capitalised words, division by zero, overflow, numbers too long, blanks,
// empty texts, nesting and chains past every limit.
//
// The file is the expectation. TUVIK_WRITE_OUTCOMES=FILE writes the outcomes
// of the code at hand into FILE instead of comparing; that is for adding
// texts, never for making a disagreeing row agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/expression_texts.h"
#include "support/recording_host.h"
#include "vars/compiled_expression.h"
#include "vars/expression.h"
#include "vars/random.h"
#include "vars/variables.h"

namespace tuvik {
namespace {

using testing::RecordingHost;
using testing_support::TextMaker;

struct TextCase {
  std::string name;
  std::string text;
};

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

std::vector<TextCase> handWrittenTexts() {
  static const char* const kTexts[] = {
      // Empty and blank texts, lone operators.
      "", " ", "   ", "\t", "\n", "0", "1", "-0", "+0", "#0", "|0|", "-", "+", "#", "|", "(", ")", "()",
      "(())", "||", "|||", "*", "/", "$", "\"", "1+", "+1", "1-", "1*", "*1", "/1", "1/", "1//2", "1**2",
      "1++2", "1+-2", "1-+2", "1--2", "1*-2", "1/-2", "-(-(-1))", "+-+5", "--3", "---3",
      // Comparisons, whole and broken.
      "2<3", "2<=3", "2>=3", "2>3", "2=3", "3=3", "2==3", "2=<3", "2=>3", "2<>3", "2><3", "2<=>3", "<", ">",
      "=", "<=", ">=", "1<", "1<=", "1=", "=1", "<1", "1<2<3", "3>2>1", "1=1=1", "2=2=2", "1<2=1",
      "0.1+0.2=0.3", "1/3*3=1", "2*3<7", "(1<2)+(2<1)", "-(1<2)", "|1>2|", "#(1=1)",
      // Numbers.
      ".", ",", "..", ".,", "1.", "1,", ".1", ",1", "1.2.3", "1,2,3", "1.,2", "0.1", "0.10", "00000.1", "007",
      "3.14159265358979323846", "123456789012345", "1234567890123456789", "99999999999999999999",
      "2147483647", "2147483648", "4294967296", "0.5", "0,5", "12 . 5", "1 2", "1 000 000", "1\t000", "1e5",
      "1E5", "1e-5", "0x10", "1.5.", "5..", ".5.5", "0.000000000000000000000000000000000000001",
      "0.0000000001*0.0000000001*0.0000000001*0.0000000001", "100000*100000*100000*100000", "1/3", "2/3",
      "10/3", "0.1*3", "1-0.9", "#7/2", "#2.5", "#3.5", "#-2.5", "#-3.5", "#0.5", "#1.5", "#-0.5",
      "#2147483647.4", "#2147483647.5", "#-2147483648.4", "#-2147483648.5", "#3000000000", "#-2147483649",
      "#-#-2.5",
      // Words.
      "x", "X", "xy", "x y", "x2", "2x", "a1", "abc", "x_y", "random", "Random", "RANDOM", "randomly",
      "random random", "r a n d o m", "random*random", "random-random", "#random", "-random", "|random|",
      "random*1000<1000", "random+$", "(random", "random)", "random/0", "random/zero", "random+random+random",
      "pi", "Pi", "PI", "speed", "speed+speed", "speed)", "3+speed)", "speed+speed*2+x", "true", "false",
      "true+false", "red", "red*speed", "lightblue", "purple-blue<0", "5+red/5", "color", "size", "angle",
      "linewidth", "xmouse", "frozen", "\xc3\xbc\x62\x65\x72", "x\xc3\xbc", "x#", "x(", "x)", "x|",
      // Arithmetic faults, alone and after other steps.
      "1/0", "0/0", "-1/0", "1/zero", "zero/zero", "-1/(2-2)", "x/false", "big*big", "big*big*0", "0*big*big",
      "tiny*tiny", "tiny/big", "big/tiny", "#big", "|big*big|", "big+big", "-big-big",
      "99999999999999999999*99999999999999999999", "0-99999999999999999999*99999999999999999999",
      "random+1/0", "random+big*big", "speed+1/0", "1/0+speed", "1/0+random",
      // A broken text: the box, then the steps still pending on what was read.
      "2+$", "(2+3", "|-3", "2)", "(1+)", "2*(", "((2", "(2))", "1+2+", "1/$", "1/(", "1/(2", "(1/0", "1/0)",
      "1/0+$", "$+1/0", "2*(3+$)/0", "1/|$", "#$", "-$", "|$|", "($)", "big*big$", "((1)", "(1))", "|1||",
      "|(1|)", "(|1)|", "||-4|-6|", "|-4|-6|", "-(", "(-", "#(", "|-", "2+3)*4", "(2+3))*4", "1<(2", "(1<2",
      "1<2)", "speed+(", "(speed", "speed$", "$speed", "random)random", "1+2$3", "1+2)3", "(((1+2)*3)-4)/5",
      "((1+2)*(3+4))", "-#2.5*3", "#(0-2.5)", "|2-5|", "|2-5|*|3-7|", "||2-5|-|3-7||",
      // Blanks and other white space.
      " 1 + 2 ", "1 2 3", "( 1 + 2 ) * 3", "- 1", "# 2.5", "\t1", "1\t", "1\n", "\r1", "1 \t+2", " 2 + $ ",
      " ( 2 + 3 ", "r e d", "a b*2", "a+ab", "Ab", "ab"};
  std::vector<TextCase> cases;
  int row = 0;
  for (const char* text : kTexts) cases.push_back({"hand" + std::to_string(row++), text});
  return cases;
}

// Texts past every limit of nesting, length and digits.
std::vector<TextCase> builtTexts() {
  std::vector<TextCase> cases;
  auto add = [&cases](const std::string& name, const std::string& text) { cases.push_back({name, text}); };
  for (int n : {199, 200, 201, 399, 400, 401, 1999, 2000, 2001, 5000}) {
    add("parens" + std::to_string(n), repeat("(", n) + "7" + repeat(")", n));
    add("openParens" + std::to_string(n), repeat("(", n) + "7");
    add("minus" + std::to_string(n), repeat("-", n) + "2");
    add("bars" + std::to_string(n), repeat("|", n) + "-1" + repeat("|", n));
    add("nestedSums" + std::to_string(n), repeat("(1+", n) + "x" + repeat(")", n));
  }
  add("drawThenTooDeep", "random+" + repeat("(", 2001) + "1");
  add("boxThenTooDeep", "speed+" + repeat("-", 2001) + "1");
  add("tooDeepAtTheEnd", repeat("(", 2001));
  add("deepThenBox", repeat("(", 1999) + "$");
  add("deepBoxThenFault", "1/" + repeat("(", 1500) + "$");
  add("prefixMix", repeat("-#+", 660) + "2.5");
  for (int n : {100, 198, 199, 200, 201, 399, 400, 401, 1000, 5000}) {
    add("chain" + std::to_string(n), "1" + repeat("+x", n));
    add("products" + std::to_string(n), "half" + repeat("*x", n));
    add("chainThenBox" + std::to_string(n), "1" + repeat("+x", n) + ")");
  }
  add("ones300", "0" + repeat(" + 1", 300));
  add("ones300Box", "0" + repeat(" + 1", 300) + " $");
  add("randoms500", "random" + repeat("+random", 500));
  add("randoms500Box", "random" + repeat("+random", 500) + "$random");
  add("unknown500", "0" + repeat("+speed", 500));
  add("comparisons600", "1" + repeat("<2", 600));
  add("divisions300", "big" + repeat("/x", 300));
  add("divisionThenFault", "1" + repeat("+x", 500) + "/zero");
  for (int n : {37, 38, 39, 40, 400}) {
    add("nines" + std::to_string(n), std::string(static_cast<size_t>(n), '9'));
    add("one" + std::to_string(n) + "Zeros", "1" + std::string(static_cast<size_t>(n), '0'));
    add("fraction" + std::to_string(n) + "Zeros", "0." + std::string(static_cast<size_t>(n), '0') + "1");
  }
  add("digits400", repeat("1234567890", 40));
  add("longFraction", "0." + repeat("3", 400));
  add("blanks1000", std::string(1000, ' ') + "1" + std::string(1000, ' '));
  add("longWord", std::string(500, 'q'));
  return cases;
}

// Texts from the random maker, some of them broken further: characters
// replaced, dropped, doubled or moved.
std::vector<TextCase> madeTexts() {
  std::vector<TextCase> cases;
  TextMaker maker(20240611);
  for (int i = 0; i < 2000; ++i) cases.push_back({"made" + std::to_string(i), maker.next()});
  static const char kStray[] = "()|<>=+-*/#.,$ \t0123456789xXyZ_random";
  std::mt19937_64 rng(7);
  TextMaker broken(777);
  for (int i = 0; i < 1000; ++i) {
    std::string s = broken.next();
    const int faults = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < faults && !s.empty(); ++k) {
      const size_t at = rng() % s.size();
      switch (rng() % 4) {
        case 0:
          s[at] = kStray[rng() % (sizeof kStray - 1)];
          break;
        case 1:
          s.erase(at, 1);
          break;
        case 2:
          s.insert(at, 1, kStray[rng() % (sizeof kStray - 1)]);
          break;
        default:
          s.insert(rng() % s.size(), s.substr(at, 1 + rng() % 3));
      }
    }
    cases.push_back({"broken" + std::to_string(i), s});
  }
  return cases;
}

std::vector<TextCase> allTexts() {
  std::vector<TextCase> cases = handWrittenTexts();
  for (auto* more : {&builtTexts, &madeTexts}) {
    const std::vector<TextCase> m = more();
    cases.insert(cases.end(), m.begin(), m.end());
  }
  return cases;
}

void freshStore() {
  testing_support::fillExpressionStore();
  setVariable("ab", Real6::from(4));
}

std::string escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\\')
      out += "\\\\";
    else if (u < 0x20 || u >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

// Long texts are named by their length and a hash, so the file stays readable.
std::string shownText(const std::string& text) {
  if (text.size() <= 100) return escaped(text);
  uint64_t hash = 14695981039346656037ull;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  char out[64];
  std::snprintf(out, sizeof out, "#%zu:%016llx", text.size(), static_cast<unsigned long long>(hash));
  return out;
}

std::string exactly(Extended v) {
  char out[64];
  std::snprintf(out, sizeof out, "%La", v);
  return out;
}

std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// What one way into the evaluator did with a text, from a fresh store and a
// known seed.
struct Outcome {
  std::string value = "-";  // the exact value, or "-" when a fault was raised
  std::string fault = "-";
  std::vector<testing::Box> boxes;
  int32_t nextDraw = 0;
  int variables = 0;
  std::string stored = "-";  // Set variable only: the stored value
  bool operator==(const Outcome&) const = default;
};

template <typename Evaluate>
Outcome outcomeOf(Evaluate evaluate, const std::string& text, uint64_t seed) {
  freshStore();
  RecordingHost host;
  appRandom().seed(seed);
  Outcome out;
  try {
    out.value = exactly(evaluate(text));
  } catch (const RunError& e) {
    out.fault = e.what();
  }
  out.boxes = host.boxes;
  out.nextDraw = appRandom().next(1 << 30);
  out.variables = variableCount();
  if (const Real6* v = findVariable("result")) out.stored = exactly(v->value());
  return out;
}

// The draws a text made: how many draws of a thousandth lead to the draw
// seen after it.
std::string drawsBefore(int32_t nextDraw, uint64_t seed) {
  for (int draws = 0; draws <= 600; ++draws) {
    appRandom().seed(seed);
    for (int k = 0; k < draws; ++k) appRandom().next(1000);
    if (appRandom().next(1 << 30) == nextDraw) return std::to_string(draws);
  }
  return "?" + std::to_string(nextDraw);
}

std::string boxesText(const std::vector<testing::Box>& boxes, const std::string& text) {
  const std::string expressionBox = "Error in expression \"" + withoutBlanks(text) + "\" at position ";
  std::string out;
  for (const testing::Box& box : boxes) {
    if (!out.empty()) out += " | ";
    if (box.kind != testing::Box::Kind::Error) out += "not an error box: ";
    if (box.text.starts_with(expressionBox) && box.text.ends_with("."))
      out += "@" + box.text.substr(expressionBox.size(), box.text.size() - expressionBox.size() - 1);
    else
      out += escaped(box.text);
  }
  return out.empty() ? "-" : out;
}

// One line of the file: name, text, value, fault, draws, store size,
// the value Set variable stores, boxes; tab-separated.
std::string lineFor(const TextCase& c, const Outcome& read, const Outcome& assigned, uint64_t seed) {
  std::ostringstream line;
  line << c.name << '\t' << shownText(c.text) << '\t' << read.value << '\t' << read.fault << '\t'
       << drawsBefore(read.nextDraw, seed) << '\t' << read.variables << '\t' << assigned.stored << '\t'
       << boxesText(read.boxes, c.text);
  return line.str();
}

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const char* const kOutcomes = TUVIK_TEST_DATA "/expressions/outcomes.txt";

TEST(ExpressionOutcomes, EveryWayInGivesTheRecordedOutcome) {
  const std::vector<TextCase> cases = allTexts();
  std::vector<std::string> lines;
  uint64_t seed = 1000;
  for (const TextCase& c : cases) {
    ++seed;
    auto cached = [](const std::string& t) { return evaluateExpression(t).value(); };
    auto fresh = [](const std::string& t) { return evaluateExpressionByReading(t).value(); };
    auto assign = [](const std::string& t) {
      assignVariable("result", t);
      return Extended(0);
    };
    const Outcome first = outcomeOf(cached, c.text, seed);
    // Again, from whatever the first evaluation left behind.
    const Outcome again = outcomeOf(cached, c.text, seed);
    const Outcome byReading = outcomeOf(fresh, c.text, seed);
    Outcome assigned = outcomeOf(assign, c.text, seed);
    EXPECT_EQ(again, first) << c.name;
    EXPECT_EQ(byReading, first) << c.name;
    // Set variable shows the same boxes, draws as often and raises the same
    // fault; without a fault it stores the value in a new variable.
    EXPECT_EQ(assigned.boxes, first.boxes) << c.name;
    EXPECT_EQ(assigned.nextDraw, first.nextDraw) << c.name;
    EXPECT_EQ(assigned.fault, first.fault) << c.name;
    if (first.fault == "-") {
      EXPECT_EQ(assigned.stored, first.value) << c.name;
      EXPECT_EQ(assigned.variables, first.variables + 1) << c.name;
    } else {
      EXPECT_EQ(assigned.stored, "-") << c.name;
    }
    lines.push_back(lineFor(c, first, assigned, seed));
  }

  if (const char* path = std::getenv("TUVIK_WRITE_OUTCOMES")) {
    std::ofstream out(path);
    for (const std::string& line : lines) out << line << '\n';
    GTEST_SKIP() << "wrote " << lines.size() << " outcomes to " << path;
  }
  const std::vector<std::string> expected = readLines(kOutcomes);
  ASSERT_EQ(expected.size(), lines.size()) << kOutcomes;
  int differences = 0;
  for (size_t i = 0; i < lines.size() && differences < 20; ++i)
    if (lines[i] != expected[i]) {
      ++differences;
      ADD_FAILURE() << "recorded: " << expected[i] << "\n     now: " << lines[i];
    }
}

// The recorded set covers what it claims: texts with and without boxes,
// raised faults of every kind, random draws, and values of every size.
TEST(ExpressionOutcomes, TheRecordedTextsCoverEveryKindOfOutcome) {
  const std::vector<std::string> lines = readLines(kOutcomes);
  int clean = 0, expressionBoxes = 0, unknownWords = 0, draws = 0;
  std::vector<std::string> faults;
  for (const std::string& line : lines) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    ASSERT_EQ(fields.size(), 8u) << line;
    if (fields[3] == "-" && fields[7] == "-") ++clean;
    if (fields[7].find('@') != std::string::npos) ++expressionBoxes;
    if (fields[7].find("does not exist") != std::string::npos) ++unknownWords;
    if (fields[4] != "0") ++draws;
    if (fields[3] != "-" && std::find(faults.begin(), faults.end(), fields[3]) == faults.end())
      faults.push_back(fields[3]);
  }
  EXPECT_GT(clean, 1000);
  EXPECT_GT(expressionBoxes, 1000);
  EXPECT_GT(unknownWords, 200);
  EXPECT_GT(draws, 100);
  std::sort(faults.begin(), faults.end());
  EXPECT_EQ(faults,
            (std::vector<std::string>{kFloatDivideByZero, kFloatOverflow, kFloatInvalid, kStackOverflow}));
}

}  // namespace
}  // namespace tuvik
