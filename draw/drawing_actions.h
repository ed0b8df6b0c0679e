#pragma once
// The drawing actions of a running program.

#include <cstdint>
#include <string_view>

#include "vars/real6.h"

namespace tuvik {

struct Action;

// Writes `text` with the current canvas font, brush and colour so that its
// box, turned by `textAngle` (radians, clockwise on the screen) about its
// top-left corner, is centred on pixel (x, y).
void drawCenteredText(int32_t x, int32_t y, std::string_view text, Real6 textAngle);

// One action of a running program (every code the engine does not handle
// itself). Errors that end a run are raised as RunError.
void executeDrawingCommand(const Action& action);

}  // namespace tuvik
