#pragma once
// The drag of the main window: the palette icons and the strips report the
// mouse; a drag becomes real once the pointer has moved the desktop's
// threshold with the button held, and drops on whatever lies under the
// pointer at the release. While it is dragged, a caret in a strip shows the
// gap a drop there lands in, and the trash lights up where a drop would
// take the action away; Esc cancels the drag.

#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>

namespace tuvik::ui {

class Editor;
class StripView;
class TrashView;
class ValueDialog;

// Shown when something is dropped on a procedure that cannot take more.
extern const char* const kProcedureFullMessage;

class DragController {
 public:
  struct Source {
    int procedure = 0;  // 0 = none
    int position = 0;
    bool operator==(const Source&) const = default;
  };

  // `targetAt` names the widget under a point of the screen (null when
  // outside the window).
  DragController(Editor& editor, std::function<QWidget*(QPoint)> targetAt);
  ~DragController();
  DragController(const DragController&) = delete;
  DragController& operator=(const DragController&) = delete;

  // Where drops land; set once the window has made them.
  void setTargets(const std::array<StripView*, 6>& strips, TrashView* trash);
  // Asks for the values of a command dropped from the palette or
  // right-clicked; none asked while null.
  void setValueDialog(ValueDialog* dialog) { valueDialog_ = dialog; }

  void onIconPressed(int code, QPoint global);
  void onActionPressed(int n, int p, Qt::KeyboardModifiers modifiers, QPoint global);
  void onActionRightClicked(int n, int p);
  void onPointerMoved(QPoint global, Qt::MouseButtons buttons);
  void onPointerReleased(QPoint global);
  // Ends a drag, pending or under way, without a drop; false when none was.
  bool cancel();

  // No button is held over an icon or an action.
  bool idle() const { return state_ == State::Idle; }
  Source source() const { return source_; }
  bool copyOnDrop() const { return copyOnDrop_; }

 private:
  enum class State { Idle, Pending, Dragging };

  void beginPending(int paletteCode, QPoint global);
  // The cursor, the caret and the trash for the pointer at `global`.
  void follow(QPoint global);
  void clearDropMarks();
  void finishDrag(QPoint global);
  void endDrag();
  void restoreDragCursor();
  bool trashAccepts() const;
  void stripDrop(int n, int index);
  void trashDrop();

  Editor& editor_;
  std::function<QWidget*(QPoint)> targetAt_;
  std::array<StripView*, 6> strips_{};
  TrashView* trash_ = nullptr;
  ValueDialog* valueDialog_ = nullptr;

  State state_ = State::Idle;
  Source source_;
  bool copyOnDrop_ = false;
  int code_ = 0;  // the palette icon's command code; 0 for a strip action
  QPoint start_;
  bool cursorOverridden_ = false;
};

}  // namespace tuvik::ui
