#pragma once
// The desktop's side of the Host: modal message boxes that show their texts
// as typed, the step marker, picture repaints and control states of a run.

#include <QMessageBox>
#include <QPointer>
#include <functional>

#include "base/host.h"
#include "ui/window/main_window.h"

namespace tuvik::ui {

class WindowHost : public Host {
 public:
  // A running program may draw thousands of times per frame; the picture
  // reaches the screen at most this often while it keeps drawing.
  static constexpr int kFrameMilliseconds = 16;
  // A picture that is slow to bring onto the screen (a large one, zoomed)
  // waits this many times as long as its last repaint took before the next,
  // so that repainting stays a small part of a fast run.
  static constexpr int kRepaintSpacing = 20;
  // Events are looked at no more often than this during a run.
  static constexpr qint64 kEventNanoseconds = 1'000'000;

  // Installs itself as the host; the previous one comes back on destruction.
  WindowHost();
  ~WindowHost() override;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  void setMainWindow(MainWindow* window) { mainWindow_ = window; }
  // The time in nanoseconds from any fixed start, never going back; the
  // repaint and event throttles read it. Tests give their own.
  using Clock = std::function<qint64()>;
  void setClock(Clock clock) { clock_ = std::move(clock); }

  void showMessage(const std::string& text) override;
  void showError(const std::string& text) override;
  Answer askYesNoCancel(const std::string& text) override;
  void processEvents() override;
  void wait(int milliseconds) override;
  void placeStepMarker(int procedure, int position) override;
  void actionReached(int procedure, int position) override;
  void updateScreen() override;
  void runStarted() override;
  void runEnded() override;

  // Brings a picture that changed, and anything else waiting to be painted,
  // onto the screen before returning.
  void flushScreen();
  bool pictureDirty() const { return pictureDirty_; }
  // Brings the Variables window, when it is open, up to date: `exact` at
  // the moments a run holds, else at most once per frame.
  void refreshVariables(bool exact);

 private:
  // A box during a run, not from a handler, reports the run's action.
  void pointAtRunError();
  void showBox(QMessageBox::Icon icon, const QString& caption, const std::string& text);

  QPointer<MainWindow> mainWindow_;
  Host* previous_;
  bool pictureDirty_ = false;
  bool inRun_ = false;
  bool stopChosen_ = false;
  // Inside a pass over events, boxes belong to the handlers, not the run.
  int eventDepth_ = 0;
  Clock clock_;
  qint64 lastRepaint_ = -1;  // -1: not yet
  qint64 repaintInterval_ = kFrameMilliseconds * qint64{1'000'000};
  qint64 lastEvents_ = -1;
};

}  // namespace tuvik::ui
