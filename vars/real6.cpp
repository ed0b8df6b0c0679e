#include "vars/real6.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace tuvik {

namespace {
constexpr int kSignificandBits = 40;  // hidden one + 39 stored fraction bits

// The x87 extended format: an explicit 64-bit significand (top bit is the
// integer bit of a normal number) and a 15-bit exponent biased by 16383.
static_assert(std::numeric_limits<Extended>::digits == 64 && std::numeric_limits<Extended>::radix == 2,
              "Extended must be the 80-bit x87 format");
struct ExtendedBits {
  uint64_t significand;
  uint16_t signAndExponent;
};
// The bias and the dropped bits are real6_detail's, which the plain forms
// below belong to.
static_assert(real6_detail::kDroppedBits == 64 - kSignificandBits);
}  // namespace

// The straightforward forms; the inline ones in the header fall back to
// them. Works on the bits: a libm round trip through frexp/ldexp costs more
// than the arithmetic it guards, and every evaluator step comes through here.
Extended real6_detail::roundToReal6OutOfLine(Extended v) {
  ExtendedBits b{};
  std::memcpy(&b, &v, sizeof b);
  const int biased = b.signAndExponent & 0x7FFF;
  if (biased == 0x7FFF) {  // infinity or NaN
    if ((b.significand << 1) != 0) throw RunError(kFloatInvalid);
    throw RunError(kFloatOverflow);
  }
  // Zero, and extended denormals (far below 2^-128), and unnormals.
  if (biased == 0 || (b.significand >> 63) == 0) return 0;
  int exponent = biased - kExtendedBias;  // v = significand / 2^63 * 2^exponent
  // Add half of the dropped part and cut it off: a tie goes away from zero.
  uint64_t m = b.significand + (uint64_t{1} << (kDroppedBits - 1));
  if (m < b.significand) {  // carried out of the top: the next power of two
    m = uint64_t{1} << 63;
    ++exponent;
  } else {
    m &= ~((uint64_t{1} << kDroppedBits) - 1);
  }
  if (exponent < -128) return 0;
  if (exponent >= 127) throw RunError(kFloatOverflow);
  b.significand = m;
  b.signAndExponent = static_cast<uint16_t>((b.signAndExponent & 0x8000) | (exponent + kExtendedBias));
  Extended out;
  std::memcpy(&out, &b, sizeof b);
  return out;
}

int32_t real6_detail::roundHalfEvenOutOfLine(Extended v) {
  // Far outside the range (and NaN) first; below 2^62 the whole part fits an
  // int64 and v minus it is exact, so the tie test is exact.
  if (!(std::fabs(v) < 0x1p62L)) throw RunError(kFloatInvalid);
  int64_t whole = static_cast<int64_t>(v);  // toward zero
  const Extended rest = v - static_cast<Extended>(whole);
  if (rest > 0.5L || (rest == 0.5L && (whole & 1)))
    ++whole;
  else if (rest < -0.5L || (rest == -0.5L && (whole & 1)))
    --whole;
  if (whole < INT32_MIN || whole > INT32_MAX) throw RunError(kFloatInvalid);
  return static_cast<int32_t>(whole);
}

Extended divide(Extended a, Extended b) {
  if (b == 0) throw RunError(a == 0 || std::isnan(a) ? kFloatInvalid : kFloatDivideByZero);
  return a / b;
}

std::string formatReal(Extended v) {
  if (v == 0) return "0";
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  // Digits are made in two steps: 18 significant digits rounded to nearest,
  // then cut to 15, a 16th digit of 5 or more rounding the magnitude up.
  // The double rounding shows in values such as 2^-22 (...5625 gives ...563).
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(v));  // d.ddddddddddddddddde[+-]x
  const char* p = buf;
  std::string digits;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  int exp10 = std::atoi(p + 1);
  constexpr size_t kPrecision = 15;
  const bool roundUp = digits[kPrecision] >= '5';
  digits.resize(kPrecision);
  if (roundUp) {
    size_t i = kPrecision;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exp10;
    } else {
      ++digits[i - 1];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  if (v < 0) out += '-';
  // Fixed notation from 0.0001 up to 15 integer digits; below 0.0001 the
  // exponent form: 0.00005 comes out 5E-5, as files and readers expect.
  if (exp10 < -4 || exp10 >= static_cast<int>(kPrecision)) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    out += 'E';
    out += std::to_string(exp10);
    return out;
  }
  if (exp10 < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-exp10 - 1), '0');
    out += digits;
    return out;
  }
  const size_t intDigits = static_cast<size_t>(exp10) + 1;
  if (digits.size() <= intDigits) {
    out += digits;
    out.append(intDigits - digits.size(), '0');
  } else {
    out.append(digits, 0, intDigits);
    out += '.';
    out.append(digits, intDigits, std::string::npos);
  }
  return out;
}

std::string formatRealPlain(Extended v) {
  std::string general = formatReal(v);
  const size_t e = general.find('E');
  if (e == std::string::npos) return general;
  // Shift the point of "[-]d[.ddd]E[-]x" by the exponent.
  const bool negative = general[0] == '-';
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < e; ++i)
    if (general[i] != '.') digits += general[i];
  const int exp10 = std::atoi(general.c_str() + e + 1);
  std::string out = negative ? "-" : "";
  if (exp10 < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-exp10 - 1), '0');
    out += digits;
  } else {
    const size_t intDigits = static_cast<size_t>(exp10) + 1;
    out += digits.substr(0, std::min(digits.size(), intDigits));
    if (digits.size() < intDigits) out.append(intDigits - digits.size(), '0');
    if (digits.size() > intDigits) out += "." + digits.substr(intDigits);
  }
  return out;
}

void encodeReal6(Real6 v, uint8_t out[6]) {
  std::memset(out, 0, 6);
  const Extended x = v.value();
  if (x == 0) return;
  int e = 0;
  const Extended m = std::frexp(std::fabs(x), &e);  // x = m * 2^e, m in [0.5, 1)
  // Stored as 1.f * 2^(byte - 129), so byte = e - 1 + 129.
  out[0] = static_cast<uint8_t>(e + 128);
  auto frac = static_cast<uint64_t>(std::ldexp(m, kSignificandBits)) & ((uint64_t{1} << 39) - 1);
  for (int i = 1; i <= 5; ++i) {
    out[i] = static_cast<uint8_t>(frac & 0xFF);
    frac >>= 8;
  }
  if (x < 0) out[5] |= 0x80;
}

Real6 decodeReal6(const uint8_t in[6]) {
  if (in[0] == 0) return Real6();
  uint64_t frac = 0;
  for (int i = 5; i >= 1; --i) frac = (frac << 8) | in[i];
  const bool negative = (frac >> 39) & 1;
  frac &= (uint64_t{1} << 39) - 1;
  const Extended mag = std::ldexp(static_cast<Extended>(frac | (uint64_t{1} << 39)), in[0] - 129 - 39);
  return Real6::from(negative ? -mag : mag);
}

}  // namespace tuvik
