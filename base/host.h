#pragma once
// The one door from the core (model, vars, draw, env, interp, listing) to the
// windowing side. The desktop program, the headless runner and the tests each
// provide their own Host; the core never includes a widget header.

#include <string>

namespace tuvik {

class Host {
 public:
  enum class Answer { Yes, No, Cancel };

  virtual ~Host() = default;

  // The plain box: caption "Tuvik", no icon, one OK button. Modal.
  virtual void showMessage(const std::string& text) = 0;
  // The error box: caption "Error", error icon, one OK button. Modal.
  virtual void showError(const std::string& text) = 0;
  // The warning box with Yes, No and Cancel; closing it counts as Cancel.
  virtual Answer askYesNoCancel(const std::string& text) = 0;

  // One pass over the window's pending events (buttons, keys, mouse, paints).
  virtual void processEvents() {}
  // Waits without processing events (slow mode, Sleep).
  virtual void wait(int milliseconds);
  // Moves the step marker above action `position` of strip `procedure`.
  virtual void placeStepMarker(int /*procedure*/, int /*position*/) {}
  // The run has come to action `position` of strip `procedure` (past the
  // last action: the procedure's end). It waits there while paused, then
  // carries the action out; a box shown before the next call is about this
  // action. Program files that a run calls report nothing: the action that
  // called the file stands for their actions.
  virtual void actionReached(int /*procedure*/, int /*position*/) {}
  // The current picture should reach the screen now.
  virtual void updateScreen() {}
  // Control states around a run: disable/enable the editing and file
  // controls, release and restore Full Screen, put Stop down at the end.
  virtual void runStarted() {}
  virtual void runEnded() {}
};

// Shows nothing and answers every question with Cancel: the default host,
// and the one for reading a program whose messages were already told.
class SilentHost : public Host {
 public:
  void showMessage(const std::string&) override {}
  void showError(const std::string&) override {}
  Answer askYesNoCancel(const std::string&) override { return Answer::Cancel; }
};

// The host in use; never null (a silent default until one is installed).
Host& host();
// Installs `h` (not owned) and returns the previous one; nullptr restores
// the silent default.
Host* setHost(Host* h);

}  // namespace tuvik
