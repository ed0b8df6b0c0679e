#include "env/turtle_state.h"

namespace tuvik {

TurtleState& turtle() {
  static TurtleState t;
  return t;
}

}  // namespace tuvik
