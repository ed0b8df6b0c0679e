#pragma once
// The turtle's position, heading, size, colour and line width. The saved
// environments snapshot it; the drawing commands move it.

#include <cstdint>

#include "vars/real6.h"

namespace tuvik {

struct TurtleState {
  Real6 x, y, angle, size;
  int32_t color = 255;
  int32_t linewidth = 1;
};

TurtleState& turtle();

}  // namespace tuvik
