/*
 * Checks parseIntegerText against a table of texts, one test per row. An accepted text must give
 * its int32_t value; a refused one must raise a RunError whose message quotes the text unchanged,
 * blanks included.
 */
#include "vars/integer_text.h"

#include <gtest/gtest.h>

#include <string>

#include "vars/real6.h"

namespace tuvik {
namespace {

// Colour numbers written as integer texts.

struct IntegerCase {
  const char* text;
  bool ok;
  // Compared only when ok is true; the refused rows just fill it with 0.
  int32_t value;
};

class IntegerText : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerText, ParsesOrRaises) {
  const IntegerCase& c = GetParam();
  if (c.ok) {
    EXPECT_EQ(parseIntegerText(c.text), c.value);
  } else {
    try {
      parseIntegerText(c.text);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(c.text) + "' is not a valid integer value");
    }
  }
}

// The rows around the limits show that too large a number is refused, not wrapped: $80000000 is
// 2^31, one past 2147483647. Hexadecimal digits count in either case, so $FF00 is 255 * 256 =
// 65280, but a sign before the $ is refused.
INSTANTIATE_TEST_SUITE_P(
    Vars, IntegerText,
    ::testing::Values(IntegerCase{"255", true, 255}, IntegerCase{"  -17", true, -17},
                      IntegerCase{"+8", true, 8}, IntegerCase{"$FF00", true, 65280},
                      IntegerCase{"$ff", true, 255}, IntegerCase{"2147483647", true, 2147483647},
                      IntegerCase{"-2147483648", true, INT32_MIN}, IntegerCase{"2147483648", false, 0},
                      IntegerCase{"$80000000", false, 0}, IntegerCase{"", false, 0},
                      IntegerCase{"   ", false, 0}, IntegerCase{"12 ", false, 0},
                      IntegerCase{"1.5", false, 0}, IntegerCase{"-", false, 0}, IntegerCase{"$", false, 0},
                      IntegerCase{"0x10", false, 0}, IntegerCase{"$FF0000", true, 0xFF0000},
                      IntegerCase{"-1", true, -1}, IntegerCase{"-$5", false, 0},
                      IntegerCase{"red", false, 0}),
    [](const auto& row) { return "Case" + std::to_string(row.index); });

}  // namespace
}  // namespace tuvik
