#pragma once
// A key press climbs from the focused control to its parents, and an
// application-wide filter sees it at every step: this tells the first
// sight of a press from the later ones.

#include <QKeyCombination>
#include <QtGlobal>

class QKeyEvent;

namespace tuvik::ui {

class KeyPresses {
 public:
  // True the first time this press is seen, and then remembers it.
  bool firstSight(const QKeyEvent& event);
  // Between two presses of one key comes its release.
  void released() { last_ = nullptr; }

 private:
  const QKeyEvent* last_ = nullptr;
  quint64 lastTime_ = 0;
  QKeyCombination lastKeys_;
};

}  // namespace tuvik::ui
