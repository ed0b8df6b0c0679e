#pragma once
// The keyboard shortcuts of the main window, as one table: the keys, what
// they do and when they act. Keys of the table never reach a running
// program as typed keys, also when they do nothing at that moment.

#include <QKeyCombination>
#include <functional>
#include <vector>

class QKeyEvent;

namespace tuvik::ui {

enum class ShortcutTime {
  Idle,     // no program runs
  Running,  // a program runs or is paused
  Always,
};

struct Shortcut {
  QKeyCombination keys;
  const char* what;  // the name of the control it stands for
  ShortcutTime when;
  std::function<void()> act;
};

using ShortcutTable = std::vector<Shortcut>;

// The keys of a press as the table writes them: a key of the keypad counts
// as the same key elsewhere on the keyboard.
QKeyCombination pressedKeys(const QKeyEvent& event);

bool actsNow(ShortcutTime when, bool running);

// The first row of these keys that acts now, or nullptr. `taken` tells
// whether any row has these keys at all.
const Shortcut* findShortcut(const ShortcutTable& table, QKeyCombination keys, bool running, bool& taken);

}  // namespace tuvik::ui
