#include "ui/editor/drag_controller.h"

#include <QApplication>
#include <algorithm>
#include <utility>

#include "base/host.h"
#include "model/command_table.h"
#include "ui/dialogs/value_dialog.h"
#include "ui/editor/editor.h"
#include "ui/editor/editor_views.h"
#include "ui/window/error_box.h"

namespace tuvik::ui {

const char* const kProcedureFullMessage =
    QT_TRANSLATE_NOOP("Messages", "This procedure is full: it holds 28 actions.");

DragController::DragController(Editor& editor, std::function<QWidget*(QPoint)> targetAt)
    : editor_(editor), targetAt_(std::move(targetAt)) {}

DragController::~DragController() {
  if (cursorOverridden_) QApplication::restoreOverrideCursor();
}

void DragController::setTargets(const std::array<StripView*, 6>& strips, TrashView* trash) {
  strips_ = strips;
  trash_ = trash;
}

bool DragController::trashAccepts() const { return source_.procedure != 0; }

void DragController::beginPending(int paletteCode, QPoint global) {
  state_ = State::Pending;
  code_ = paletteCode;
  start_ = global;
}

void DragController::onIconPressed(int code, QPoint global) {
  if (state_ != State::Idle) return;
  beginPending(code, global);
}

void DragController::onActionPressed(int n, int p, Qt::KeyboardModifiers modifiers, QPoint global) {
  if (state_ != State::Idle) return;
  source_ = {n, p};
  copyOnDrop_ = modifiers.testFlag(Qt::ControlModifier);
  beginPending(0, global);
}

void DragController::onActionRightClicked(int n, int p) {
  if (state_ != State::Idle) return;
  // A colour value that is no whole number edits nothing.
  if (valueDialog_ != nullptr &&
      !reportingErrors([&] { valueDialog_->editActionValues(editor_.program().procedure(n).action(p)); }))
    return;
  // The values may or may not have changed: the program counts as changed.
  editor_.actionEdited(n, p);
}

void DragController::onPointerMoved(QPoint global, Qt::MouseButtons buttons) {
  if (state_ == State::Pending && buttons != Qt::NoButton &&
      (global - start_).manhattanLength() >= QApplication::startDragDistance()) {
    state_ = State::Dragging;
  }
  if (state_ == State::Dragging) follow(global);
}

void DragController::onPointerReleased(QPoint global) {
  if (state_ == State::Dragging) finishDrag(global);
  if (state_ != State::Idle) endDrag();
}

bool DragController::cancel() {
  if (state_ == State::Idle) return false;
  endDrag();
  return true;
}

void DragController::follow(QPoint global) {
  QWidget* target = targetAt_(global);
  const bool onStrip = std::find(strips_.begin(), strips_.end(), target) != strips_.end();
  const bool onTrash = target != nullptr && target == trash_ && trashAccepts();
  const bool accepted = (onStrip && target->isEnabled()) || onTrash;
  // The caret stands where stripDrop would put the action: the gap of the
  // drop's insertion index, behind the last action when the index lies
  // beyond it; none on a full strip, which takes nothing.
  for (StripView* strip : strips_) {
    if (strip == nullptr) continue;
    const int n = strip->procedure();
    const bool lands = strip == target && strip->isEnabled() && !editor_.isFull(n);
    strip->setDropCaret(lands ? std::min(strip->insertionIndexAt(global), editor_.procedure(n).actionCount)
                              : StripView::kNoDropCaret);
  }
  if (trash_ != nullptr) trash_->setLit(onTrash);
  const Qt::CursorShape shape =
      !accepted
          ? Qt::ForbiddenCursor
          : (source_.procedure != 0 && copyOnDrop_ && onStrip ? Qt::DragCopyCursor : Qt::DragMoveCursor);
  if (!cursorOverridden_) {
    QApplication::setOverrideCursor(QCursor(shape));
    cursorOverridden_ = true;
  } else {
    QApplication::changeOverrideCursor(QCursor(shape));
  }
}

void DragController::finishDrag(QPoint global) {
  // The drop may open the value dialog; the drag cursor must not stay on it,
  // nor the caret and the lit trash behind it.
  restoreDragCursor();
  clearDropMarks();
  QWidget* target = targetAt_(global);
  for (StripView* strip : strips_) {
    if (target == strip && strip->isEnabled()) {
      stripDrop(strip->procedure(), strip->insertionIndexAt(global));
      return;
    }
  }
  if (target == trash_ && trashAccepts()) trashDrop();
}

void DragController::endDrag() {
  state_ = State::Idle;
  code_ = 0;
  // A drag that began on a strip always clears its source, dropped or not.
  source_ = {};
  copyOnDrop_ = false;
  restoreDragCursor();
  clearDropMarks();
}

void DragController::clearDropMarks() {
  for (StripView* strip : strips_)
    if (strip != nullptr) strip->setDropCaret(StripView::kNoDropCaret);
  if (trash_ != nullptr) trash_->setLit(false);
}

void DragController::restoreDragCursor() {
  if (!cursorOverridden_) return;
  QApplication::restoreOverrideCursor();
  cursorOverridden_ = false;
}

void DragController::stripDrop(int n, int index) {
  // Refused before any value dialog, so no value is asked for in vain.
  if (editor_.isFull(n)) {
    host().showMessage(kProcedureFullMessage);
    return;
  }
  if (source_.procedure != 0) {
    editor_.moveAction(source_.procedure, source_.position, n, index, copyOnDrop_);
    return;
  }
  if (code_ == 0) return;
  Action action;
  action.code = code_;
  setDefaultValues(action);
  // The dialog's outcome does not prevent the insertion; only an error does.
  if (valueDialog_ != nullptr && !reportingErrors([&] { valueDialog_->editActionValues(action); })) return;
  editor_.insert(n, index, action);
}

void DragController::trashDrop() {
  if (source_.procedure != 0) {
    editor_.remove(source_.procedure, source_.position);
  } else {
    host().showMessage(QT_TRANSLATE_NOOP("Messages", "Impossible Drag"));
  }
}

}  // namespace tuvik::ui
