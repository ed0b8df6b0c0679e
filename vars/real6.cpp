#include "vars/real6.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace tuvik {

namespace {
constexpr int kSignificandBits = 40;  // hidden one + 39 stored fraction bits
}

Extended RoundToReal6(Extended v) {
  if (std::isnan(v)) throw RunError(kFloatInvalid);
  if (std::isinf(v)) throw RunError(kFloatOverflow);
  if (v == 0) return 0;
  int e = 0;
  const Extended m = std::frexp(std::fabs(v), &e);  // m in [0.5, 1)
  // m * 2^40 lies in [2^39, 2^40) and has at most 64 significant bits, so
  // adding one half and flooring is exact: a tie goes away from zero.
  const Extended scaled = std::ldexp(m, kSignificandBits);
  const Extended rounded = std::floor(scaled + 0.5L);
  Extended mag = std::ldexp(rounded, e - kSignificandBits);
  if (mag < std::ldexp(1.0L, -128)) return 0;
  if (mag >= std::ldexp(1.0L, 127)) throw RunError(kFloatOverflow);
  return v < 0 ? -mag : mag;
}

int32_t RoundHalfEven(Extended v) {
  if (std::isnan(v)) throw RunError(kFloatInvalid);
  const Extended r = std::nearbyint(v);  // default rounding: to nearest, ties even
  if (r < -2147483648.0L || r > 2147483647.0L) throw RunError(kFloatInvalid);
  return static_cast<int32_t>(r);
}

Extended Divide(Extended a, Extended b) {
  if (b == 0) throw RunError(a == 0 || std::isnan(a) ? kFloatInvalid : kFloatDivideByZero);
  return a / b;
}

std::string FormatReal(Extended v) {
  if (v == 0) return "0";
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14Le", v);  // d.dddddddddddddde[+-]x
  const char* p = buf;
  std::string out;
  if (*p == '-') {
    out += '-';
    ++p;
  }
  std::string digits;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  const int exp10 = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (exp10 < -5 || exp10 >= 15) {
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

void EncodeReal6(Real6 v, uint8_t out[6]) {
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

Real6 DecodeReal6(const uint8_t in[6]) {
  if (in[0] == 0) return Real6();
  uint64_t frac = 0;
  for (int i = 5; i >= 1; --i) frac = (frac << 8) | in[i];
  const bool negative = (frac >> 39) & 1;
  frac &= (uint64_t{1} << 39) - 1;
  const Extended mag = std::ldexp(static_cast<Extended>(frac | (uint64_t{1} << 39)), in[0] - 129 - 39);
  return Real6::From(negative ? -mag : mag);
}

}  // namespace tuvik
