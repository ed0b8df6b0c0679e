#include "ui/window/key_presses.h"

#include <QKeyEvent>

namespace tuvik::ui {

bool KeyPresses::firstSight(const QKeyEvent& event) {
  // Quick presses may share an address and a time stamp (a modifier and the
  // key it modifies), so the keys tell them apart too.
  if (&event == last_ && event.timestamp() == lastTime_ && event.keyCombination() == lastKeys_) return false;
  last_ = &event;
  lastTime_ = event.timestamp();
  lastKeys_ = event.keyCombination();
  return true;
}

}  // namespace tuvik::ui
