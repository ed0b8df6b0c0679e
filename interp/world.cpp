#include "interp/world.h"

#include "base/host.h"
#include "base/run_state.h"
#include "draw/cursor.h"
#include "draw/picture.h"
#include "interp/engine.h"
#include "vars/random.h"

namespace tuvik {

void resetWorld(Host* host) {
  setHost(host);
  runState() = RunState{};
  resetEngine();
  unfixRandomSeed();
  appRandom() = Random{};
  if (cursorVisible()) setCursorVisible(false);
  selectPicture(PictureId::Small);
  resetSequence();
  // The mouse back over the picture's centre, as before any mouse move.
  setMousePosition(roundHalfEven(originX()), roundHalfEven(originY()));
}

}  // namespace tuvik
