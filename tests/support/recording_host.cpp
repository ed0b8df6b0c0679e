#include "support/recording_host.h"

namespace tuvik::testing {

RecordingHost::RecordingHost() : previous_(SetHost(this)) {}
RecordingHost::~RecordingHost() { SetHost(previous_); }

void RecordingHost::ShowMessage(const std::string& text) {
  boxes.push_back({Box::Kind::Message, text});
  if (onBox) onBox(boxes.back());
}

void RecordingHost::ShowError(const std::string& text) {
  boxes.push_back({Box::Kind::Error, text});
  if (onBox) onBox(boxes.back());
}

Host::Answer RecordingHost::AskYesNoCancel(const std::string& text) {
  boxes.push_back({Box::Kind::Question, text});
  if (onBox) onBox(boxes.back());
  if (answers.empty()) return Answer::Cancel;
  const Answer a = answers.front();
  answers.pop_front();
  return a;
}

void RecordingHost::ProcessEvents() {
  ++eventPasses;
  if (onEvents) onEvents();
}

void RecordingHost::Wait(int milliseconds) { waits.push_back(milliseconds); }

void RecordingHost::PlaceStepMarker(int procedure, int position) { markers.emplace_back(procedure, position); }

void RecordingHost::UpdateScreen() { ++screenUpdates; }
void RecordingHost::RunStarted() { ++runsStarted; }
void RecordingHost::RunEnded() { ++runsEnded; }

std::vector<std::string> RecordingHost::Texts() const {
  std::vector<std::string> out;
  for (const auto& b : boxes) out.push_back(b.text);
  return out;
}

void RecordingHost::Clear() {
  boxes.clear();
  waits.clear();
  markers.clear();
  eventPasses = screenUpdates = runsStarted = runsEnded = 0;
}

}  // namespace tuvik::testing
