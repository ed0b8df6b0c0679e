#include "support/recording_host.h"

namespace tuvik::testing {

RecordingHost::RecordingHost(Host* behind) : behind_(behind), previous_(SetHost(this)) {}
RecordingHost::~RecordingHost() { SetHost(previous_); }

void RecordingHost::Record(Box::Kind kind, const std::string& text) {
  boxes.push_back({kind, text});
  if (onBox) onBox(boxes.back());
}

void RecordingHost::ShowMessage(const std::string& text) { Record(Box::Kind::Message, text); }

void RecordingHost::ShowError(const std::string& text) { Record(Box::Kind::Error, text); }

Host::Answer RecordingHost::AskYesNoCancel(const std::string& text) {
  Record(Box::Kind::Question, text);
  if (answers.empty()) return Answer::Cancel;
  const Answer a = answers.front();
  answers.pop_front();
  return a;
}

void RecordingHost::ProcessEvents() {
  ++eventPasses;
  if (onEvents) onEvents();
  if (behind_ != nullptr) behind_->ProcessEvents();
}

void RecordingHost::Wait(int milliseconds) {
  waits.push_back(milliseconds);
  if (behind_ != nullptr) behind_->Wait(milliseconds);
}

void RecordingHost::PlaceStepMarker(int procedure, int position) {
  markers.emplace_back(procedure, position);
  if (behind_ != nullptr) behind_->PlaceStepMarker(procedure, position);
}

void RecordingHost::ActionReached(int procedure, int position) {
  reached = {procedure, position};
  if (behind_ != nullptr) behind_->ActionReached(procedure, position);
}

void RecordingHost::UpdateScreen() {
  ++screenUpdates;
  if (behind_ != nullptr) behind_->UpdateScreen();
}

void RecordingHost::RunStarted() {
  ++runsStarted;
  if (behind_ != nullptr) behind_->RunStarted();
}

void RecordingHost::RunEnded() {
  ++runsEnded;
  if (behind_ != nullptr) behind_->RunEnded();
}

std::vector<std::string> RecordingHost::Texts() const {
  std::vector<std::string> out;
  for (const auto& b : boxes) out.push_back(b.text);
  return out;
}

std::vector<std::string> RecordingHost::TextsOf(Box::Kind kind) const {
  std::vector<std::string> out;
  for (const auto& b : boxes)
    if (b.kind == kind) out.push_back(b.text);
  return out;
}

void RecordingHost::Clear() {
  boxes.clear();
  waits.clear();
  markers.clear();
  reached = {0, 0};
  eventPasses = screenUpdates = runsStarted = runsEnded = 0;
}

}  // namespace tuvik::testing
