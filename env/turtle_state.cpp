/*
 * Gives the turtle's state its static storage.
 */
#include "vars/turtle_state.h"

namespace tuvik::turtle_detail {

// Constant-initialised, so start-up code never sees it unset.
constinit TurtleState theTurtle;

}  // namespace tuvik::turtle_detail
