#pragma once
// The two roundings of vars/real6.h done the plain way, step by step, on
// every input. The inline forms there must agree with them everywhere; the
// checks that compare the two include this header, nothing else does.

#include <cstdint>

#include "vars/real6.h"

namespace tuvik {

inline Extended roundToReal6Reference(Extended v) { return real6_detail::roundToReal6OutOfLine(v); }
inline int32_t roundHalfEvenReference(Extended v) { return real6_detail::roundHalfEvenOutOfLine(v); }

}  // namespace tuvik
