#pragma once
// The flags through which a running program and the window coordinate.
// Single thread: handlers write them only inside the engine's event
// processing or while no run is going on.

namespace tuvik {

struct RunState {
  bool running = false;
  bool slow = false;
  bool paused = false;
  bool stepRequested = false;
  bool exitRequested = false;
  bool leftButtonDown = false;
  bool rightButtonDown = false;
  char lastKey = 0;  // 0 = none
};

RunState& runState();

}  // namespace tuvik
