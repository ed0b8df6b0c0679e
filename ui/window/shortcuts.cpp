/*
 * Reduces a key press to a combination and looks it up in a table where several rows may share
 * keys but act at different times.
 */
#include "ui/window/shortcuts.h"

#include <QKeyEvent>

namespace tuvik::ui {

QKeyCombination pressedKeys(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers =
      event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  return QKeyCombination(modifiers, static_cast<Qt::Key>(event.key()));
}

bool actsNow(ShortcutTime when, bool running) {
  switch (when) {
    case ShortcutTime::Idle:
      return !running;
    case ShortcutTime::Running:
      return running;
    case ShortcutTime::Always:
      return true;
  }
  return false;
}

const Shortcut* findShortcut(const ShortcutTable& table, QKeyCombination keys, bool running, bool& taken) {
  taken = false;
  for (const Shortcut& row : table) {
    if (row.keys != keys) continue;
    // Set before the time check: an Idle row's keys during a run give nullptr with `taken` true.
    taken = true;
    if (actsNow(row.when, running)) return &row;
  }
  return nullptr;
}

}  // namespace tuvik::ui
