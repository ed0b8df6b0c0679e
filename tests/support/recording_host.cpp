/*
 * Notes every call in public members a test can inspect, then hands it to the host behind, if
 * there is one. Boxes are the exception: they stop here, and questions are answered from the
 * queue, so no test waits for a person.
 */
#include "support/recording_host.h"

namespace tuvik::testing {

// setHost returns the host it replaces, which is kept for the destructor. Nested recorders must
// therefore be destroyed in reverse order.
RecordingHost::RecordingHost(Host* behind) : behind_(behind), previous_(setHost(this)) {}
RecordingHost::~RecordingHost() { setHost(previous_); }

void RecordingHost::record(Box::Kind kind, const std::string& text) {
  boxes.push_back({kind, text});
  // The callback gets a reference into boxes, valid only until that vector changes.
  if (onBox) onBox(boxes.back());
}

void RecordingHost::showMessage(const std::string& text) { record(Box::Kind::Message, text); }

void RecordingHost::showError(const std::string& text) { record(Box::Kind::Error, text); }

Host::Answer RecordingHost::askYesNoCancel(const std::string& text) {
  // Recording comes before the queue is looked at, so an onBox callback can still supply the
  // answer to this very question.
  record(Box::Kind::Question, text);
  if (answers.empty()) return Answer::Cancel;
  const Answer a = answers.front();
  answers.pop_front();
  return a;
}

void RecordingHost::processEvents() {
  ++eventPasses;
  if (onEvents) onEvents();
  if (behind_ != nullptr) behind_->processEvents();
}

void RecordingHost::wait(int milliseconds) {
  waits.push_back(milliseconds);
  if (behind_ != nullptr) behind_->wait(milliseconds);
}

void RecordingHost::placeStepMarker(int procedure, int position) {
  markers.emplace_back(procedure, position);
  if (behind_ != nullptr) behind_->placeStepMarker(procedure, position);
}

void RecordingHost::actionReached(int procedure, int position) {
  reached = {procedure, position};
  if (behind_ != nullptr) behind_->actionReached(procedure, position);
}

void RecordingHost::updateScreen() {
  ++screenUpdates;
  if (behind_ != nullptr) behind_->updateScreen();
}

void RecordingHost::runStarted() {
  ++runsStarted;
  if (behind_ != nullptr) behind_->runStarted();
}

void RecordingHost::runEnded() {
  ++runsEnded;
  if (behind_ != nullptr) behind_->runEnded();
}

std::vector<std::string> RecordingHost::texts() const {
  std::vector<std::string> out;
  for (const auto& b : boxes) out.push_back(b.text);
  return out;
}

std::vector<std::string> RecordingHost::textsOf(Box::Kind kind) const {
  std::vector<std::string> out;
  for (const auto& b : boxes)
    if (b.kind == kind) out.push_back(b.text);
  return out;
}

// Queued answers and both callbacks stay as they are; only what was recorded is dropped.
void RecordingHost::clear() {
  boxes.clear();
  waits.clear();
  markers.clear();
  reached = {0, 0};
  eventPasses = screenUpdates = runsStarted = runsEnded = 0;
}

}  // namespace tuvik::testing
