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
  // The current picture should reach the screen now.
  virtual void updateScreen() {}
  // Control states around a run: disable/enable the editing and file
  // controls, release and restore Full Screen, put Stop down at the end.
  virtual void runStarted() {}
  virtual void runEnded() {}
};

// The host in use; never null (a silent default until one is installed).
Host& host();
// Installs `h` (not owned) and returns the previous one; nullptr restores
// the silent default.
Host* setHost(Host* h);

// Writes boxes to stderr as "Tuvik: TEXT" / "Error: TEXT" and answers Yes/No/
// Cancel questions with No. Used by tuvik-cli.
class StderrHost : public Host {
 public:
  void showMessage(const std::string& text) override;
  void showError(const std::string& text) override;
  Answer askYesNoCancel(const std::string& text) override;
};

}  // namespace tuvik
