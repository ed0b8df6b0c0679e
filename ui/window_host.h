#pragma once
// The desktop's side of the Host: modal message boxes that show their texts
// as typed, the step marker, picture repaints and control states of a run.

#include <QPointer>
#include <functional>

#include "base/host.h"
#include "ui/main_form.h"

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

  void SetMainForm(TMainForm* form) { form_ = form; }
  // The time in nanoseconds from any fixed start, never going back; the
  // repaint and event throttles read it. Tests give their own.
  using Clock = std::function<qint64()>;
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  Answer AskYesNoCancel(const std::string& text) override;
  void ProcessEvents() override;
  void Wait(int milliseconds) override;
  void PlaceStepMarker(int procedure, int position) override;
  void UpdateScreen() override;
  void RunStarted() override;
  void RunEnded() override;

  // Brings a picture that changed, and anything else waiting to be painted,
  // onto the screen before returning.
  void FlushScreen();
  bool PictureDirty() const { return pictureDirty_; }

 private:
  QPointer<TMainForm> form_;
  Host* previous_;
  bool pictureDirty_ = false;
  Clock clock_;
  qint64 lastRepaint_ = -1;  // -1: not yet
  qint64 repaintInterval_ = kFrameMilliseconds * qint64{1'000'000};
  qint64 lastEvents_ = -1;
};

}  // namespace tuvik::ui
