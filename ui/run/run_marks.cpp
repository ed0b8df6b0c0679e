#include "ui/run/run_marks.h"

#include <utility>

#include "base/run_state.h"
#include "model/program.h"
#include "ui/editor/editor_views.h"

namespace tuvik::ui {

RunMarks::RunMarks(const std::array<StripView*, 6>& strips, QWidget* marker,
                   std::function<void(int, int)> placeMarker)
    : strips_(strips), marker_(marker), placeMarker_(std::move(placeMarker)) {}

void RunMarks::setStepFrame(Place place) {
  if (place == step_) return;
  if (step_.procedure != 0) strips_[static_cast<size_t>(step_.procedure - 1)]->setStepFrame(0);
  step_ = place;
  if (step_.procedure != 0) strips_[static_cast<size_t>(step_.procedure - 1)]->setStepFrame(step_.position);
}

void RunMarks::setErrorFrame(Place place) {
  if (place == error_) return;
  if (error_.procedure != 0) strips_[static_cast<size_t>(error_.procedure - 1)]->setErrorFrame(0);
  error_ = place;
  if (error_.procedure != 0)
    strips_[static_cast<size_t>(error_.procedure - 1)]->setErrorFrame(error_.position);
}

void RunMarks::actionReached(int n, int p) {
  if (n < 1 || n > kProcedureCount) return;
  reached_ = {n, p};
  if (runState().paused) setStepFrame(reached_);
}

void RunMarks::markerPlaced(int n, int p) {
  if (inRun_ && runState().slow) setStepFrame({n, p});
}

void RunMarks::runModeChanged() {
  const RunState& rs = runState();
  if (!inRun_) return;
  if (rs.paused) {
    setStepFrame(reached_);
  } else if (!rs.slow) {
    setStepFrame({});
  }
}

void RunMarks::pointAtError() {
  if (reached_.procedure == 0) return;
  reported_ = reached_;
  setErrorFrame(reached_);
  placeMarker_(reached_.procedure, reached_.position);
}

void RunMarks::runStarted() {
  inRun_ = true;
  reached_ = {};
  reported_ = {};
  // The marker pointed at the last run's error; a fast run would leave it there.
  if (error_.procedure != 0) marker_->hide();
  setErrorFrame({});
  setStepFrame({});
}

void RunMarks::runEnded() {
  inRun_ = false;
  setStepFrame({});
  if (error_.procedure != 0) {
    // Slow mode may have moved the marker on since the box.
    placeMarker_(error_.procedure, error_.position);
  } else {
    marker_->hide();
  }
}

void RunMarks::edited() {
  reported_ = {};
  if (inRun_ || error_.procedure == 0) return;
  setErrorFrame({});
  marker_->hide();
}

}  // namespace tuvik::ui
