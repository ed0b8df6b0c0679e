#include "env/turtle_state.h"

namespace tuvik {

namespace turtle_detail {
constinit TurtleState theTurtle;
}

}  // namespace tuvik
