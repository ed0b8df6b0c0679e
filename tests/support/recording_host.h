#pragma once
// A Host for tests, for GoogleTest and Qt Test alike: records every box,
// marker and wait instead of showing or sleeping, answers questions from a
// queue, and lets a test play the window's part in processEvents. Given a
// host behind it (the window's), it still records the boxes but passes the
// rest on, so a run in a real window paces and paints as usual.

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
  // Installs itself as the host; the previous one comes back on destruction.
  explicit RecordingHost(Host* behind = nullptr);
  ~RecordingHost() override;
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;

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

  std::vector<Box> boxes;
  std::deque<Answer> answers;  // answered in order; Cancel when empty
  std::vector<int> waits;      // milliseconds of each Wait
  std::vector<std::pair<int, int>> markers;
  std::pair<int, int> reached{0, 0};  // the last action the run came to
  int eventPasses = 0;
  int screenUpdates = 0;
  int runsStarted = 0;
  int runsEnded = 0;
  // Called on every processEvents; a test uses it to press buttons.
  std::function<void()> onEvents;
  // Called on every box, after it is recorded.
  std::function<void(const Box&)> onBox;

  // The texts of all boxes, or of the boxes of one kind, in order.
  std::vector<std::string> texts() const;
  std::vector<std::string> messages() const { return textsOf(Box::Kind::Message); }
  std::vector<std::string> errors() const { return textsOf(Box::Kind::Error); }
  std::vector<std::string> questions() const { return textsOf(Box::Kind::Question); }
  void clear();

 private:
  std::vector<std::string> textsOf(Box::Kind kind) const;
  void record(Box::Kind kind, const std::string& text);

  Host* behind_;
  Host* previous_;
};

}  // namespace tuvik::testing
