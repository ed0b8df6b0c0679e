#pragma once
// The number type of every variable, turtle field and saved environment:
// six bytes when stored (8-bit exponent biased by 129, 39-bit fraction with
// a hidden one, sign), about 12 significant digits.
// We keep the value in a long double (80-bit extended on x86-64) that always
// holds exactly a value the six-byte form can represent.

#include <cstdint>
#include <string>

#include "base/run_error.h"

namespace tuvik {

using Extended = long double;

// Rounds an extended value to the nearest six-byte real, ties away from zero.
// Magnitudes below 2^-128 become 0; 2^127 and above raise kFloatOverflow.
// NaN raises kFloatInvalid.
Extended roundToReal6(Extended v);

class Real6 {
 public:
  constexpr Real6() = default;
  // The only way in from wider precision: rounds (and may throw).
  static Real6 from(Extended v) {
    Real6 r;
    r.v_ = roundToReal6(v);
    return r;
  }
  constexpr Extended value() const { return v_; }
  constexpr operator Extended() const { return v_; }  // NOLINT: reads widen freely
  friend constexpr bool operator==(Real6 a, Real6 b) { return a.v_ == b.v_; }

 private:
  Extended v_ = 0;
};

// Rounds to the nearest whole number, ties to the even neighbour, into a
// signed 32-bit integer; outside that range raises kFloatInvalid.
int32_t roundHalfEven(Extended v);

// The same two roundings done the plain way, step by step. The fast forms
// above must agree with them on every input; tests compare the two.
Extended roundToReal6Reference(Extended v);
int32_t roundHalfEvenReference(Extended v);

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
