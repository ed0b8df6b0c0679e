#pragma once
// A Host for tests: records every box, marker and wait instead of showing
// or sleeping, and lets a test play the window's part in ProcessEvents.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/host.h"

namespace tuvik::testing {

struct Box {
  enum class Kind { Message, Error, Question } kind;
  std::string text;
  bool operator==(const Box&) const = default;
};

class RecordingHost : public Host {
 public:
  RecordingHost();
  ~RecordingHost() override;
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;

  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  Answer AskYesNoCancel(const std::string& text) override;
  void ProcessEvents() override;
  void Wait(int milliseconds) override;
  void PlaceStepMarker(int procedure, int position) override;
  void UpdateScreen() override;
  void RunStarted() override;
  void RunEnded() override;

  std::vector<Box> boxes;
  std::deque<Answer> answers;  // answered in order; Cancel when empty
  std::vector<int> waits;      // milliseconds of each Wait
  std::vector<std::pair<int, int>> markers;
  int eventPasses = 0;
  int screenUpdates = 0;
  int runsStarted = 0;
  int runsEnded = 0;
  // Called on every ProcessEvents; a test uses it to press buttons.
  std::function<void()> onEvents;
  // Called on every box, after it is recorded.
  std::function<void(const Box&)> onBox;

  std::vector<std::string> Texts() const;
  void Clear();

 private:
  Host* previous_;
};

}  // namespace tuvik::testing
