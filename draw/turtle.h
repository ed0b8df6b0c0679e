#pragma once
// The one live turtle. Every drawing action loads it from its variables,
// moves it and stores it back.

#include "vars/turtle_state.h"

namespace tuvik {

namespace turtle_detail {
extern TurtleState theTurtle;  // constant-initialised: no guard on each use
}
inline TurtleState& turtle() { return turtle_detail::theTurtle; }

}  // namespace tuvik
