#include "interp/world.h"

#include "base/host.h"
#include "base/run_state.h"
#include "draw/picture.h"
#include "interp/engine.h"
#include "vars/random.h"

namespace tuvik {

void ResetWorld(Host* host) {
  SetHost(host);
  runState() = RunState{};
  ResetEngine();
  UnfixRandomSeed();
  appRandom() = Random{};
  if (CursorVisible()) SetCursorVisible(false);
  SelectPicture(PictureId::Small);
  ResetSequence();
  // The mouse back over the picture's centre, as before any mouse move.
  SetMousePosition(RoundHalfEven(OriginX()), RoundHalfEven(OriginY()));
}

}  // namespace tuvik
