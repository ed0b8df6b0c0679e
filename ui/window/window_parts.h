#pragma once
// The plain pieces the main window is laid out with: framed panels, bevel
// lines and the frame of the selected procedure.

#include <QRect>
#include <QString>
#include <QWidget>

class QFrame;

namespace tuvik::ui {

// A panel with a one-pixel box frame, placed at `place` in `parent`.
QFrame* makePanel(QWidget* parent, const char* name, QRect place);

// A separator line: the dark and light edge of a bevel, at its left or right.
class BevelLine : public QWidget {
 public:
  BevelLine(QWidget* parent, const QString& name, QRect place, bool rightEdge);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool rightEdge_;
};

// The frame of the selected procedure: a 2-pixel black rectangle with a
// transparent inside, under the procedure button.
class ProcedureBorder : public QWidget {
 public:
  ProcedureBorder(QWidget* parent, const QString& name, QRect place);

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace tuvik::ui
