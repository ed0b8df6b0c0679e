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

namespace turtle_detail {
extern TurtleState theTurtle;  // constant-initialised: no guard on each use
}
inline TurtleState& turtle() { return turtle_detail::theTurtle; }

}  // namespace tuvik
