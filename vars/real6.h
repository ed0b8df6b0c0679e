#pragma once
// The number type of every variable, turtle field and saved environment:
// six bytes when stored (8-bit exponent biased by 129, 39-bit fraction with
// a hidden one, sign), about 12 significant digits.
// We keep the value in a long double (80-bit extended on x86-64) that always
// holds exactly a value the six-byte form can represent.

#include <cstdint>
#include <cstring>
#include <string>

#include "base/run_error.h"

namespace tuvik {

using Extended = long double;

// Rounds an extended value to the nearest six-byte real, ties away from zero.
// Magnitudes below 2^-128 become 0; 2^127 and above raise kFloatOverflow.
// NaN raises kFloatInvalid.
inline Extended roundToReal6(Extended v);

class Real6 {
 public:
  constexpr Real6() = default;
  // The only way in from wider precision: rounds (and may throw).
  static Real6 from(Extended v) {
    Real6 r;
    r.v_ = roundToReal6(v);
    return r;
  }
  // A whole number of 32 bits always is a six-byte value: nothing to round.
  static constexpr Real6 fromInteger(int32_t i) {
    Real6 r;
    r.v_ = i;
    return r;
  }
  // For a value the caller has shown to be a six-byte value already (an
  // exact product by a power of two inside the range, say): rounding it
  // would give it back unchanged, so it is taken as it is.
  static Real6 fromExact(Extended v) {
    Real6 r;
    r.v_ = v;
    return r;
  }
  // The same as `*this = fromExact(v)`, written in place: a value fresh
  // from the arithmetic unit is stored straight where it goes, not stored
  // first and then copied in pieces (a copy that waits for the store).
  void setExact(Extended v) { v_ = v; }
  constexpr Extended value() const { return v_; }
  constexpr operator Extended() const { return v_; }  // NOLINT: reads widen freely
  friend constexpr bool operator==(Real6 a, Real6 b) { return a.v_ == b.v_; }

 private:
  Extended v_ = 0;
};

// Rounds to the nearest whole number, ties to the even neighbour, into a
// signed 32-bit integer; outside that range raises kFloatInvalid.
inline int32_t roundHalfEven(Extended v);

// Both roundings run several times per action, so their common cases are
// done here, inline, on the bits of the x87 extended format (an explicit
// 64-bit significand whose top bit is the integer bit of a normal number,
// then a 15-bit exponent biased by 16383 and the sign); everything else
// goes the plain way.
namespace real6_detail {
// The two roundings done the plain way, step by step, for every input. The
// inline forms hand them what they do not do themselves, and must agree
// with them everywhere (tests/vars/real6_reference.h names them for the checks).
Extended roundToReal6OutOfLine(Extended v);
int32_t roundHalfEvenOutOfLine(Extended v);
constexpr int kExtendedBias = 16383;
constexpr int kDroppedBits = 64 - 40;  // the six-byte form keeps 40 significant bits
inline uint64_t significandOf(Extended v) {
  uint64_t s;
  std::memcpy(&s, &v, sizeof s);
  return s;
}
inline unsigned signAndExponentOf(Extended v) {
  uint16_t e;
  std::memcpy(&e, reinterpret_cast<const char*>(&v) + 8, sizeof e);
  return e;
}
}  // namespace real6_detail

inline Extended roundToReal6(Extended v) {
  using namespace real6_detail;
  const uint64_t s = significandOf(v);
  const unsigned biased = signAndExponentOf(v) & 0x7FFFu;
  // A normal number whose exponent stays in range: add half of the dropped
  // part (a tie goes away from zero) and cut it off. A value that already
  // is a six-byte value comes back unchanged. A carry out of the top,
  // unnormals, non-finite values and the range's edges go the plain way.
  if (biased == 0) return 0;  // zero (of either sign) and the denormals: 0
  if ((s >> 63) != 0 && biased - (kExtendedBias - 128) < 128 + 127) {
    constexpr uint64_t kDropped = (uint64_t{1} << kDroppedBits) - 1;
    if ((s & kDropped) == 0) return v;
    const uint64_t m = s + (uint64_t{1} << (kDroppedBits - 1));
    if (m >= s) {
      const uint64_t cut = m & ~kDropped;
      Extended out = v;
      std::memcpy(&out, &cut, sizeof cut);
      return out;
    }
  }
  return roundToReal6OutOfLine(v);
}

inline int32_t roundHalfEven(Extended v) {
  // The unit's integer store rounds to nearest with ties to even (its
  // default rounding, which nothing here changes) and gives the "integer
  // indefinite" -2^63 for NaN, infinities, unnormals and anything past
  // 64 bits. Whatever lands outside 32 bits goes the plain way, which
  // raises. Unlike reading the value's bits, this does not wait for the
  // value to reach memory first.
  long long whole;
  __asm__("fistpll %0" : "=m"(whole) : "t"(v) : "st");
  if (whole >= INT32_MIN && whole <= INT32_MAX) return static_cast<int32_t>(whole);
  return real6_detail::roundHalfEvenOutOfLine(v);
}

// a / b with the arithmetic faults of the system: x/0 raises
// kFloatDivideByZero, 0/0 raises kFloatInvalid. The quotient is not rounded.
Extended divide(Extended a, Extended b);

// The general number format with 15 significant digits: "100", "0.5",
// "0.100000000000023", "0.0001", "5E-5", "1E20", "1.5E-7". A point is the
// decimal separator.
std::string formatReal(Extended v);

// The same 15 significant digits in plain positional notation, never with an
// exponent, for texts that the expression evaluator must read back: "100",
// "0.0000399999999999845", "1000000000000000".
std::string formatRealPlain(Extended v);

// The six bytes of the stored form, little-endian as laid out in memory:
// exponent byte first, sign in the top bit of the last byte.
void encodeReal6(Real6 v, uint8_t out[6]);
Real6 decodeReal6(const uint8_t in[6]);

}  // namespace tuvik
