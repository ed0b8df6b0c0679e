#pragma once
// The controls the child edits with. Each handles its own mouse input and
// only reports what happened; the main window decides what it means. While
// a control is disabled it reports nothing and looks greyed.

#include <QImage>
#include <QPoint>
#include <array>
#include <vector>

#include "model/program.h"
#include "model/scope.h"
#include "ui/editor/picture_box.h"

namespace tuvik::ui {

// A control a drag can begin on. Once a button is pressed on it, the
// pointer's moves and the release arrive here wherever the pointer is.
class DragSourceView : public PictureBox {
  Q_OBJECT
 public:
  using PictureBox::PictureBox;

 Q_SIGNALS:
  void pointerMoved(QPoint global, Qt::MouseButtons buttons);
  void pointerReleased(QPoint global);

 protected:
  // A press of any button; `local` is in the control's logical pixels
  // (those of an unzoomed window).
  virtual void pressed(QPoint local, QPoint global, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers) = 0;

  void mousePressEvent(QMouseEvent* event) override;
  // The second press of a quick double click arrives as a double click
  // only; it is still a press that may begin a drag.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Greyed while disabled (during a run), like the palette's tabs.
  void paintEvent(QPaintEvent* event) override;
};

// A command icon of the palette; its tag is the command code.
class PaletteIcon : public DragSourceView {
  Q_OBJECT
 public:
  PaletteIcon(QWidget* parent, const QString& name, QRect place, int code);

 Q_SIGNALS:
  void iconPressed(int code, QPoint global);

 protected:
  void pressed(QPoint local, QPoint global, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) override;
};

// The row under a strip, where the bands of the deepest nesting run; it
// lets the mouse through to whatever lies under it.
class BandRowView : public QWidget {
  Q_OBJECT
 public:
  BandRowView(QWidget* parent, const QString& name, QRect place);
  void setScopes(const std::vector<Scope>& scopes);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Scope> scopes_;
};

// Strip n: procedure n drawn as a row of 24-pixel cells, each action's
// command icon at its cell, with the bands of its repeats and conditions
// and the swatches of its colour actions. Redrawn only from the procedure
// record, and after the window's zoom changed. A frame can mark the cell a
// run is at and the cell it failed at; during a drag a caret marks the gap
// the dragged action would land in.
class StripView : public DragSourceView {
  Q_OBJECT
 public:
  StripView(QWidget* parent, const QString& name, QRect place, int procedure);

  int procedure() const { return tag(); }
  void redraw(const Procedure& proc);
  // Logical pixels, at the zoom in use.
  const QImage& image() const { return image_; }
  // The insertion index of a drop at this point of the screen.
  int insertionIndexAt(QPoint global) const;
  // The tooltip of the action under `local`; empty beyond the last action.
  QString toolTipAt(QPoint local) const;
  const std::vector<Scope>& scopes() const { return scopes_; }
  BandRowView* bandRow() const { return bandRow_; }

  // The frame around the cell of the action a run is about to carry out,
  // and around the cell of the action that raised an error; 0 for none.
  void setStepFrame(int position);
  void setErrorFrame(int position);
  int stepFrame() const { return stepFrame_; }
  int errorFrame() const { return errorFrame_; }
  // The caret in gap `gap` (0 .. the action count, see dropCaretRect);
  // kNoDropCaret for none.
  static constexpr int kNoDropCaret = -1;
  void setDropCaret(int gap);
  int dropCaret() const { return dropCaret_; }

 Q_SIGNALS:
  // A button other than the right one pressed on action `position`.
  void actionPressed(int procedure, int position, Qt::KeyboardModifiers modifiers, QPoint global);
  void actionRightClicked(int procedure, int position);

 protected:
  void pressed(QPoint local, QPoint global, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) override;
  bool event(QEvent* event) override;
  // The frames go over the strip as it is shown, greyed during a run or not.
  void paintEvent(QPaintEvent* event) override;

 private:
  void makeImage(double zoom);

  QSize logicalSize_;
  QImage image_;
  double zoom_ = 1;
  int actionCount_ = 0;
  std::vector<Scope> scopes_;
  std::array<QString, kMaxActions> toolTips_;
  BandRowView* bandRow_ = nullptr;
  int stepFrame_ = 0;
  int errorFrame_ = 0;
  int dropCaret_ = kNoDropCaret;
};

// The trash: its picture centred in the control. It lights up while a
// strip action dragged over it would be taken away on a drop.
class TrashView : public PictureBox {
  Q_OBJECT
 public:
  TrashView(QWidget* parent, const QString& name, QRect place);
  void setLit(bool lit);
  bool isLit() const { return lit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool lit_ = false;
};

// Procedure button n: a left click released over it selects procedure n.
class ProcedureButton : public PictureBox {
  Q_OBJECT
 public:
  ProcedureButton(QWidget* parent, const QString& name, QRect place, int procedure);

 Q_SIGNALS:
  void clicked(int procedure);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A picture the running program can feel the mouse on: every move, press
// and release reports the position and the buttons held after it.
class LivePicture : public PictureBox {
  Q_OBJECT
 public:
  LivePicture(QWidget* parent, const QString& name, QRect place);

 Q_SIGNALS:
  void pointer(QPoint at, Qt::MouseButtons held);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tuvik::ui
