/*
 * Pins down the Extended arithmetic of vars/real6.h: rounding to a 40-bit significand, writing as
 * text, rounding to int32_t, dividing, and packing into six bytes. Tables of parameterised cases
 * cover the ties and the range limits, with values built from powers of two where the last bit
 * matters. A separate model of the rounding is also run beside roundToReal6 on random values.
 * Faults arrive as RunError, matched by text in the tables and by type alone in the random
 * comparison.
 */
#include "vars/real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tuvik {
namespace {

constexpr Extended kNan = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

Extended p2(int e) { return std::ldexp(1.0L, e); }

// An independent model of the rounding: scale the significand to 40 bits,
// round half away from zero, then apply the range.
Extended modelRound(Extended v) {
  // Catches -0.0 as well, since it compares equal to 0, so both zeros give a positive zero.
  if (v == 0) return 0;
  int e = 0;
  // frexp gives m in [0.5, 1), so scaling by 2^40 leaves exactly 40 bits before the point. For 1 +
  // 2^-40, e is 1 and the scaled value is 2^39 + 0.5; adding 0.5 and taking the floor gives 2^39 +
  // 1, which scales back to 1 + 2^-39. Working on the magnitude makes negative ties go away from
  // zero too.
  const Extended m = std::frexp(std::fabs(v), &e);
  const Extended mag = std::ldexp(std::floor(std::ldexp(m, 40) + 0.5L), e - 40);
  // Both limits are tested after rounding, because rounding can cross them: 2^-128 * (1 - 2^-42)
  // rounds up to 2^-128 and is kept, while a value just under 2^127 can round up to it and
  // overflow.
  if (mag < p2(-128)) return 0;
  if (mag >= p2(127)) throw RunError(kFloatOverflow);
  return v < 0 ? -mag : mag;
}

struct RoundCase {
  // Added to failure messages, since the test names carry only the row's index.
  const char* what;
  Extended in;
  Extended out;
};

class RoundToReal6Test : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToReal6Test, GivesTheNearestSixByteValue) {
  const RoundCase& c = GetParam();
  const Extended got = roundToReal6(c.in);
  EXPECT_EQ(got, c.out) << c.what;
  // EXPECT_EQ treats 0 and -0 as equal, so the sign needs its own check; without it the rows that
  // expect a positive zero from a negative input would prove less.
  EXPECT_EQ(std::signbit(got), std::signbit(c.out)) << c.what;
}

// Between 1 and 2, neighbouring 40-bit values lie 2^-39 apart, so adding 2^-40 makes a tie. The
// 2^-62 offsets move a value just off the tie and still fit in the 64-bit significand of Extended.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundToReal6Test,
    ::testing::Values(RoundCase{"exact one", 1, 1}, RoundCase{"zero", 0, 0},
                      RoundCase{"minus zero is zero", -0.0L, 0},
                      RoundCase{"tie above one goes up", 1 + p2(-40), 1 + p2(-39)},
                      RoundCase{"negative tie goes down", -(1 + p2(-40)), -(1 + p2(-39))},
                      // An even neighbour below would win under ties-to-even; here it must not.
                      RoundCase{"tie from odd last bit", 1 + p2(-39) + p2(-40), 1 + p2(-38)},
                      RoundCase{"tie from even last bit goes away too", 1 + p2(-38) + p2(-40),
                                1 + p2(-38) + p2(-39)},
                      RoundCase{"just below tie goes down", 1 + p2(-40) - p2(-62), 1},
                      RoundCase{"just above tie goes up", 1 + p2(-40) + p2(-62), 1 + p2(-39)},
                      RoundCase{"carry into next power", 2 - p2(-41), 2},
                      RoundCase{"tie at 1e6", std::ldexp(1.0L + p2(-40), 20), std::ldexp(1.0L + p2(-39), 20)},
                      RoundCase{"smallest kept", p2(-128), p2(-128)},
                      RoundCase{"negative smallest kept", -p2(-128), -p2(-128)},
                      RoundCase{"below smallest is zero", p2(-129), 0},
                      RoundCase{"largest 40-bit value below smallest is zero", p2(-129) * (2 - p2(-39)), 0},
                      RoundCase{"rounding up to smallest keeps it", p2(-128) * (1 - p2(-42)), p2(-128)},
                      RoundCase{"negative below smallest is zero", -p2(-130), 0},
                      RoundCase{"extended denormal is zero", std::numeric_limits<Extended>::denorm_min(), 0},
                      RoundCase{"largest kept", p2(126) * (2 - p2(-39)), p2(126) * (2 - p2(-39))},
                      RoundCase{"just below largest rounds down to it", p2(126) * (2 - p2(-39) - p2(-41)),
                                p2(126) * (2 - p2(-39))}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

struct RaiseCase {
  const char* what;
  Extended in;
  const char* text;
};

class RoundToReal6RaisesTest : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(RoundToReal6RaisesTest, RaisesWithTheFaultText) {
  const RaiseCase& c = GetParam();
  try {
    roundToReal6(c.in);
    FAIL() << c.what << ": no error";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), c.text) << c.what;
  }
}

// Near 2^127 the step is 2^87, so 2^126 * (2 - 2^-40) = 2^127 - 2^86 is a tie; it goes up to
// 2^127, which is out of range. Infinity counts as overflow, but NaN as invalid.
INSTANTIATE_TEST_SUITE_P(Cases, RoundToReal6RaisesTest,
                         ::testing::Values(RaiseCase{"2^127", p2(127), kFloatOverflow},
                                           RaiseCase{"-2^127", -p2(127), kFloatOverflow},
                                           RaiseCase{"tie below 2^127 rounds up into overflow",
                                                     p2(126) * (2 - p2(-40)), kFloatOverflow},
                                           RaiseCase{"1e39", 1e39L, kFloatOverflow},
                                           RaiseCase{"infinity", kInf, kFloatOverflow},
                                           RaiseCase{"NaN", kNan, kFloatInvalid}));

TEST(RoundToReal6, AgreesWithTheModelOnRandomValues) {
  std::mt19937_64 gen(12345);
  // With the top bit of the significand set, a value lies in [2^exponent, 2^(exponent + 1)), so
  // this range passes both the 2^-128 and the 2^127 limit.
  std::uniform_int_distribution<int> exponent(-135, 130);
  int checked = 0;
  for (int i = 0; i < 200000; ++i) {
    // Random 64-bit significands, with the low 24 bits often forced to an
    // exact tie or its neighbours.
    uint64_t bits = gen() | (uint64_t{1} << 63);
    // Rounding 64 bits to 40 drops 24, and half of 2^24 is 0x800000. The low bits therefore become
    // 0x7FFFFF, 0x800000 or 0x800001: just below the tie, on it, or just above.
    if (i % 3 == 0) bits = (bits & ~uint64_t{0xFFFFFF}) | (0x800000 + static_cast<int>(gen() % 3) - 1);
    Extended v = std::ldexp(static_cast<Extended>(bits), exponent(gen) - 63);
    if (gen() & 1) v = -v;
    Extended want = 0;
    // The model's overflow is recorded rather than let out, so that roundToReal6 can be required
    // to raise on the same input.
    bool wantThrow = false;
    try {
      want = modelRound(v);
    } catch (const RunError&) {
      wantThrow = true;
    }
    if (wantThrow) {
      EXPECT_THROW(roundToReal6(v), RunError) << static_cast<double>(v);
    } else {
      ASSERT_EQ(roundToReal6(v), want) << static_cast<double>(v);
      ++checked;
    }
  }
  // Keeps the test from passing with hardly any values compared. Exponents 127 to 130 overflow, 4
  // of the 266 possible, so about 197000 of the 200000 values should reach the count.
  EXPECT_GT(checked, 150000);
}

struct FormatCase {
  Extended value;
  const char* text;
};

class FormatRealTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatRealTest, WritesFifteenSignificantDigits) {
  EXPECT_EQ(formatReal(GetParam().value), GetParam().text);
}

// The first rows round to 40 bits before formatting, so the error of that rounding shows within 15
// digits. Trailing zeros are dropped, and the exponent form starts at 1E15. 2^-22 is exactly
// 2.384185791015625E-7, 16 digits, so its final 5 is a true tie and turns ...562 into ...563.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatRealTest,
    ::testing::Values(
        FormatCase{roundToReal6(0.1L), "0.100000000000023"},
        FormatCase{roundToReal6(-0.1L), "-0.100000000000023"},
        FormatCase{roundToReal6(3.14159265358979323846L), "3.1415926535883"},
        FormatCase{roundToReal6(1.0L / 3), "0.333333333333485"},
        FormatCase{roundToReal6(1e20L), "9.99999999999486E19"}, FormatCase{100, "100"},
        FormatCase{-100, "-100"}, FormatCase{0.5, "0.5"}, FormatCase{-2.5, "-2.5"}, FormatCase{0, "0"},
        FormatCase{1e20L, "1E20"}, FormatCase{1.5e-7L, "1.5E-7"}, FormatCase{-1.5e-7L, "-1.5E-7"},
        FormatCase{1e-5L, "1E-5"}, FormatCase{1.25e-5L, "1.25E-5"}, FormatCase{1e-6L, "1E-6"},
        // Fixed notation reaches down to 0.0001 and no further.
        FormatCase{1e-4L, "0.0001"}, FormatCase{2.5e-4L, "0.00025"}, FormatCase{5e-5L, "5E-5"},
        FormatCase{-9.5e-5L, "-9.5E-5"},
        // Just below 0.0001, rounding to 15 digits reaches it.
        FormatCase{0.0001L - 1e-21L, "0.0001"}, FormatCase{1e14L, "100000000000000"},
        FormatCase{1e15L, "1E15"}, FormatCase{123456.789L, "123456.789"}, FormatCase{16711680, "16711680"},
        // The 16th digit rounds up, carrying into a new leading digit.
        FormatCase{999999999999999.5L, "1E15"},
        // An exact 5 in the 16th place rounds up, not to even.
        FormatCase{0x1p-22L, "2.38418579101563E-7"}, FormatCase{0x1p-128L, "2.93873587705572E-39"},
        FormatCase{0x1p126L * (2 - 0x1p-39L), "1.70141183460314E38"}));

class FormatRealPlainTest : public ::testing::TestWithParam<FormatCase> {};

// The same digits as formatReal, with the point moved instead of an exponent.
TEST_P(FormatRealPlainTest, ShiftsThePointInsteadOfAnExponent) {
  EXPECT_EQ(formatRealPlain(GetParam().value), GetParam().text);
}

// Only 15 digits are significant here too; places beyond them are filled with zeros. The rounded
// 1e20 has the digits 999999999999486 and then five zeros, and 2^-128 needs 38 zeros after the
// point before its first digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatRealPlainTest,
    ::testing::Values(FormatCase{0, "0"}, FormatCase{100, "100"}, FormatCase{-2.5, "-2.5"},
                      FormatCase{roundToReal6(0.1L), "0.100000000000023"}, FormatCase{1e-4L, "0.0001"},
                      FormatCase{5e-5L, "0.00005"}, FormatCase{-9.5e-5L, "-0.000095"},
                      FormatCase{1.5e-7L, "0.00000015"}, FormatCase{0x1p-22L, "0.000000238418579101563"},
                      FormatCase{roundToReal6(4e-5L), "0.0000399999999999845"},
                      FormatCase{1e14L, "100000000000000"}, FormatCase{1e15L, "1000000000000000"},
                      FormatCase{-1.5e15L, "-1500000000000000"},
                      FormatCase{999999999999999.5L, "1000000000000000"},
                      FormatCase{roundToReal6(1e20L), "99999999999948600000"},
                      FormatCase{1e20L, "100000000000000000000"},
                      FormatCase{0x1p-128L, "0.00000000000000000000000000000000000000293873587705572"}));

struct HalfEvenCase {
  Extended in;
  int32_t out;
};

class RoundHalfEvenTest : public ::testing::TestWithParam<HalfEvenCase> {};

TEST_P(RoundHalfEvenTest, RoundsTiesToEven) { EXPECT_EQ(roundHalfEven(GetParam().in), GetParam().out); }

// -2147483648.5 lies between -2147483648 and -2147483649; the even one is the int32_t minimum, so
// it is accepted. That minimum is written as -2147483647 - 1 because 2147483648 does not fit an
// int.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundHalfEvenTest,
    ::testing::Values(HalfEvenCase{2.5, 2}, HalfEvenCase{3.5, 4}, HalfEvenCase{-2.5, -2},
                      HalfEvenCase{-3.5, -4}, HalfEvenCase{0.5, 0}, HalfEvenCase{-0.5, 0},
                      HalfEvenCase{1.5, 2}, HalfEvenCase{2.4999L, 2}, HalfEvenCase{2.5001L, 3},
                      HalfEvenCase{-2.5001L, -3}, HalfEvenCase{7, 7}, HalfEvenCase{0.5L - 0x1p-60L, 0},
                      HalfEvenCase{2147483647, 2147483647}, HalfEvenCase{2147483646.5L, 2147483646},
                      HalfEvenCase{-2147483648.5L, -2147483647 - 1},
                      HalfEvenCase{-2147483648.0L, -2147483647 - 1}));

// The range applies to the rounded result: 2147483647.5 ties to the even 2147483648 and is
// refused, as is -2147483648.6, which rounds to -2147483649. Infinity is invalid here, whereas
// roundToReal6 reports it as overflow.
TEST(RoundHalfEven, OutsideInt32RaisesInvalid) {
  for (const Extended v : {2147483647.5L, 2147483648.0L, -2147483648.6L, -2147483649.0L, 3e9L, -3e9L, 1e30L,
                           0x1p62L, kInf, -kInf, kNan}) {
    try {
      roundHalfEven(v);
      ADD_FAILURE() << static_cast<double>(v) << ": no error";
    } catch (const RunError& e) {
      EXPECT_STREQ(e.what(), kFloatInvalid) << static_cast<double>(v);
    }
  }
}

TEST(Divide, RaisesTheFaultsOfDivisionByZero) {
  struct Case {
    Extended a, b;
    const char* text;  // nullptr: no error, the quotient a / b
  };
  const Case cases[] = {{1, 0, kFloatDivideByZero},
                        {-5, 0, kFloatDivideByZero},
                        {0, 0, kFloatInvalid},
                        {6, 3, nullptr},
                        {0, 7, nullptr},
                        {1, 3, nullptr}};
  for (const Case& c : cases) {
    if (!c.text) {
      // An exact comparison, so the 1/3 row would fail if divide rounded its quotient to 40 bits.
      EXPECT_EQ(divide(c.a, c.b), c.a / c.b);
      continue;
    }
    try {
      divide(c.a, c.b);
      ADD_FAILURE() << static_cast<double>(c.a) << "/0: no error";
    } catch (const RunError& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
  }
}

struct BytesCase {
  Extended value;
  std::vector<uint8_t> bytes;
};

class Real6BytesTest : public ::testing::TestWithParam<BytesCase> {};

TEST_P(Real6BytesTest, EncodesAndDecodesTheSixByteLayout) {
  const BytesCase& c = GetParam();
  uint8_t out[6];
  encodeReal6(Real6::from(c.value), out);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 6), c.bytes);
  // Decodes the expected bytes rather than out, so that matching mistakes in the encoder and
  // decoder cannot cancel each other.
  EXPECT_EQ(decodeReal6(c.bytes.data()).value(), c.value);
}

// The first byte is the exponent plus 129, with 0 kept for zero; the top bit of the last byte is
// the sign, and the significand's leading 1 is not stored. For 100 = 1.5625 * 2^6 the first byte
// is 129 + 6 = 0x87, and the fraction 0.5625 is 1001000 in the last byte's seven lower bits, 0x48.
// The lowest significand bit sits in the second byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, Real6BytesTest,
    ::testing::Values(BytesCase{0, {0, 0, 0, 0, 0, 0}}, BytesCase{1, {0x81, 0, 0, 0, 0, 0}},
                      BytesCase{-1, {0x81, 0, 0, 0, 0, 0x80}}, BytesCase{0.5, {0x80, 0, 0, 0, 0, 0}},
                      BytesCase{100, {0x87, 0, 0, 0, 0, 0x48}}, BytesCase{-1.5, {0x81, 0, 0, 0, 0, 0xC0}},
                      BytesCase{0x1p-128L, {0x01, 0, 0, 0, 0, 0}},
                      BytesCase{0x1p126L * (2 - 0x1p-39L), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
                      BytesCase{1 + 0x1p-39L, {0x81, 0x01, 0, 0, 0, 0}}));

TEST(Real6Bytes, RoundTripKeepsEveryValue) {
  std::mt19937_64 gen(99);
  std::uniform_real_distribution<double> mantissa(-2, 2);
  // A mantissa of at most 2 in magnitude with exponent 125 gives at most 2^126, so no value
  // reaches the overflow limit of 2^127.
  std::uniform_int_distribution<int> exponent(-126, 125);
  for (int i = 0; i < 20000; ++i) {
    const Real6 v = Real6::from(std::ldexp(static_cast<Extended>(mantissa(gen)), exponent(gen)));
    uint8_t bytes[6];
    encodeReal6(v, bytes);
    // Compares with v.value(), not with the random number itself, because a double mantissa has 53
    // bits and the six bytes hold only 40.
    ASSERT_EQ(decodeReal6(bytes).value(), v.value());
  }
}

}  // namespace
}  // namespace tuvik
