#pragma once
// The one place that builds the window's message boxes. A box that reports
// an action of a run names that action below its text and offers the
// guide's page about the message; a box raised while a program runs offers
// a way to stop the run, with Esc as well. The text itself is always shown
// exactly as given.

#include <QMessageBox>
#include <QString>
#include <memory>

namespace tuvik::ui {

struct RunBoxExtras {
  QString where;           // the action's listing line with its place; empty: none
  bool offerHelp = false;  // a guide page is about this message
  bool offerStop = false;  // a run goes on after the box
};

enum class RunBoxAnswer { Ok, Help, Stop };

// Object names of the extra buttons, for tests and for accessibility tools.
inline constexpr const char* kHelpButtonName = "RunBoxHelpBtn";
inline constexpr const char* kStopButtonName = "RunBoxStopBtn";

// A modal box with `text` as plain text, OK, and the extras below it.
std::unique_ptr<QMessageBox> makeRunBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                        const RunBoxExtras& extras, QWidget* parent);
// Shows the box until it is answered.
RunBoxAnswer askRunBox(QMessageBox& box);

// "In procedure 2, action 3: set variable x to 10/0".
QString actionPlaceLine(int procedure, int position, const QString& listing);

}  // namespace tuvik::ui
