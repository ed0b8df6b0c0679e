#pragma once
// The grammar of expressions (vars/expression_parser.cpp) compiles a text
// through CompiledExpression::compile; its rule for numbers is also open to
// readers of number texts alone.

#include <cstddef>
#include <string_view>

#include "vars/real6.h"

namespace tuvik {

// The number at `pos` of a text without blanks: digits, then a point or a
// comma and more digits, each either way optional; rounded after every
// digit. Moves `pos` past it. A number past the range raises kFloatOverflow
// at the digit that leaves the range.
Real6 readNumber(std::string_view text, size_t& pos);

}  // namespace tuvik
