#pragma once
// What a screen reader learns of the window's own controls: the palette
// icons by their command names, each strip as a list of its actions named
// by their listing lines and places, the procedure buttons and the picture
// with the turtle's place, heading and colour. Run events are spoken
// through an announcer, a control that is seen by no one and heard by
// screen readers as a notification.

#include <QString>
#include <QWidget>

namespace tuvik::ui {

class StripView;

// Makes the window's controls known to the accessibility layer; once.
void installAccessibleViews();

// What a screen reader calls action p of strip n: its listing line and its
// place, "forward 100, action 3 of 12, procedure 1".
QString accessibleActionName(const QString& line, int position, int count, int procedure);

// Tells screen readers that the place on a focused strip is now action p
// (the strip itself on the free cell).
void announcePlace(StripView* strip, int position);

// Speaks short texts when something happens that no focus shows: a run
// starting, pausing, ending or failing.
class Announcer : public QWidget {
  Q_OBJECT
 public:
  explicit Announcer(QWidget* window);
  void announce(const QString& text);
  const QString& lastText() const { return text_; }

 Q_SIGNALS:
  void announced(const QString& text);

 private:
  QString text_;
};

}  // namespace tuvik::ui
