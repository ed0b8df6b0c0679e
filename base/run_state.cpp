#include "base/run_state.h"

namespace tuvik {

RunState& runState() {
  static RunState state;
  return state;
}

}  // namespace tuvik
