#pragma once
// The turtle's position, heading, size, colour and line width, and the state
// every start gives it. The drawing module keeps the one live turtle
// (draw/turtle.h); the built-in variables mirror it and the saved
// environments snapshot it, so the record sits here, below all three.

#include <cstdint>

#include "base/colors.h"
#include "vars/real6.h"

namespace tuvik {

// A record as it is made is the start: at the picture's centre, heading
// right, at full size, red, drawing lines one pixel wide.
struct TurtleState {
  Real6 x, y, angle;
  Real6 size = Real6::fromInteger(1);
  int32_t color = kColorRed;
  int32_t linewidth = 1;
};

inline constexpr TurtleState kStartTurtle{};

}  // namespace tuvik
