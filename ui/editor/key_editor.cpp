/*
 * Turns keys pressed on the strips into calls on the editor and keeps the current place valid
 * while the strips change. Keys come in through stripKey and commands through insertCommand; both
 * refuse during a run. The place changes in setPlace alone, which clamps it and announces a real
 * change. Edits by other means come back through procedureChanged, which has the place clamped
 * again.
 */
#include "ui/editor/key_editor.h"

#include <algorithm>

#include "base/host.h"
#include "ui/editor/drag_controller.h"
#include "ui/editor/editor.h"

namespace tuvik::ui {

KeyEditor::KeyEditor(Editor& editor, QObject* parent) : QObject(parent), editor_(editor) {
  // Undo, Load or a mouse edit may shorten the strip under the place.
  connect(&editor_, &Editor::procedureChanged, this, [this](int n) {
    // Setting the same place again clamps it: place 5 on a strip cut to 2 actions becomes 3, the
    // free cell.
    if (n == procedure_) setPlace(procedure_, position_);
  });
}

int KeyEditor::lastPlace(int n) const { return std::min(editor_.procedure(n).actionCount + 1, kMaxActions); }

void KeyEditor::setPlace(int n, int p) {
  n = std::clamp(n, 1, kProcedureCount);
  // The strip is clamped first because lastPlace looks it up.
  p = std::clamp(p, 1, lastPlace(n));
  if (n == procedure_ && p == position_) return;
  procedure_ = n;
  position_ = p;
  Q_EMIT placeChanged(n, p);
}

const Action* KeyEditor::currentAction() const {
  const Procedure& proc = editor_.procedure(procedure_);
  return position_ <= proc.actionCount ? &proc.action(position_) : nullptr;
}

bool KeyEditor::refuseFull(int n) const {
  // Refused before any value dialog, so no value is asked for in vain.
  if (!editor_.isFull(n)) return false;
  host().showMessage(kProcedureFullMessage);
  return true;
}

// True means the key was dealt with, not that an action went in: a full strip or a stopped value
// dialog gives true too.
bool KeyEditor::insertAtPlace(Action action, bool askValues) {
  if (refuseFull(procedure_)) return true;
  // The dialog's outcome does not prevent the insertion; only an error does.
  if (askValues && askValues_ && !askValues_(action)) return true;
  const int n = procedure_;
  const int p = position_;
  // Place 3 is insertion index 2, in front of action 3. If this insertion fills the strip,
  // setPlace holds the place at the last cell.
  if (editor_.insert(n, p - 1, action)) setPlace(n, p + 1);
  return true;
}

bool KeyEditor::insertCommand(int code) {
  if (running_) return false;
  Action action;
  action.code = code;
  setDefaultValues(action);
  return insertAtPlace(action, true);
}

void KeyEditor::editValues() {
  if (currentAction() == nullptr) return;
  const int n = procedure_;
  const int p = position_;
  // The asker works on the action in the program itself, so new values are already there when
  // actionEdited reports them.
  if (askValues_ && !askValues_(editor_.program().procedure(n).action(p))) return;
  // The values may or may not have changed: the program counts as changed.
  editor_.actionEdited(n, p);
}

void KeyEditor::moveAlong(int step) {
  const int count = editor_.procedure(procedure_).actionCount;
  const int p = position_;
  const int target = p + step;
  if (p > count || target < 1 || target > count) return;
  // An insertion index in front of the left neighbour, or behind the right one.
  editor_.moveAction(procedure_, p, procedure_, step < 0 ? target - 1 : target, false);
  setPlace(procedure_, target);
}

void KeyEditor::moveAcross(int step) {
  const int n = procedure_;
  const int m = n + step;
  if (currentAction() == nullptr || m < 1 || m > kProcedureCount) return;
  if (refuseFull(m)) return;
  // The same cell on the other strip, or its end if that is shorter: from place 5 to a strip of 2
  // actions gives index 2, place 3.
  const int index = std::min(position_ - 1, editor_.procedure(m).actionCount);
  editor_.moveAction(n, position_, m, index, false);
  setPlace(m, index + 1);
}

bool KeyEditor::stripKey(QKeyCombination keys) {
  if (running_) return false;
  const Qt::KeyboardModifiers mods = keys.keyboardModifiers();
  const Qt::Key key = keys.key();
  // Compared exactly, so Ctrl with Shift is not taken as Ctrl.
  const bool ctrl = mods == Qt::ControlModifier;
  if (mods == Qt::NoModifier) {
    switch (key) {
      case Qt::Key_Left:
        setPlace(procedure_, position_ - 1);
        return true;
      case Qt::Key_Right:
        setPlace(procedure_, position_ + 1);
        return true;
      case Qt::Key_Up:
        setPlace(procedure_ - 1, position_);
        return true;
      case Qt::Key_Down:
        setPlace(procedure_ + 1, position_);
        return true;
      case Qt::Key_Home:
        setPlace(procedure_, 1);
        return true;
      case Qt::Key_End:
        setPlace(procedure_, lastPlace(procedure_));
        return true;
      case Qt::Key_Delete:
      case Qt::Key_Backspace:
        if (currentAction() != nullptr) editor_.remove(procedure_, position_);
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Menu:
        editValues();
        return true;
      default:
        return false;
    }
  }
  if (mods == Qt::ShiftModifier && key == Qt::Key_F10) {
    editValues();
    return true;
  }
  if (!ctrl) return false;
  switch (key) {
    case Qt::Key_Left:
      moveAlong(-1);
      return true;
    case Qt::Key_Right:
      moveAlong(1);
      return true;
    case Qt::Key_Up:
      moveAcross(-1);
      return true;
    case Qt::Key_Down:
      moveAcross(1);
      return true;
    case Qt::Key_C:
      // On the free cell the earlier copy is kept.
      if (const Action* action = currentAction()) copied_ = *action;
      return true;
    case Qt::Key_V:
      if (copied_) insertAtPlace(*copied_, false);
      return true;
    default:
      return false;
  }
}

}  // namespace tuvik::ui
