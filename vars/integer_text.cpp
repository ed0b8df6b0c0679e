/*
 * Reads a whole number from left to right into a 64-bit accumulator and checks the range after
 * each digit, so a long run of digits is refused before the sum can overflow. Every refusal raises
 * the same error, quoting the entire text.
 */
#include "vars/integer_text.h"

#include <cstdint>
#include <string>

#include "base/messages.h"
#include "vars/real6.h"

namespace tuvik {

int32_t parseIntegerText(std::string_view text) {
  const auto fail = [&]() -> int32_t { throw RunError(fillMessage(kNotAnInteger, {text})); };
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size()) return fail();
  int64_t value = 0;
  if (text[i] == '$') {
    ++i;
    if (i == text.size()) return fail();
    for (; i < text.size(); ++i) {
      const char c = text[i];
      int digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        return fail();
      }
      value = value * 16 + digit;
      // Hexadecimal stops at 7FFFFFFF: $FFFFFFFF is refused, not read as -1.
      if (value > INT32_MAX) return fail();
    }
    return static_cast<int32_t>(value);
  }
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return fail();
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return fail();
    value = value * 10 + (c - '0');
    // One more than INT32_MAX passes here because the sign is applied later: -2147483648 is valid,
    // while 2147483648 fails the last check.
    if (value > static_cast<int64_t>(INT32_MAX) + 1) return fail();
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return fail();
  return static_cast<int32_t>(value);
}

}  // namespace tuvik
