#pragma once
// Colour numbers are stored as integer texts (not expressions).

#include <cstdint>
#include <string_view>

namespace tuvik {

// Reads an integer text: optional blanks, then an optional sign and decimal
// digits or "$" and hexadecimal digits, and nothing after; the number must
// fit a signed 32-bit integer. Anything else raises RunError
// "'TEXT' is not a valid integer value".
int32_t parseIntegerText(std::string_view text);

}  // namespace tuvik
