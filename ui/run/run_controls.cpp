#include "ui/run/run_controls.h"

#include <QToolButton>
#include <utility>

#include "base/run_state.h"
#include "interp/engine.h"
#include "ui/editor/editor.h"
#include "ui/run/run_marks.h"
#include "ui/window/button_bar.h"
#include "ui/window/error_box.h"

namespace tuvik::ui {

RunControls::RunControls(const ButtonBar& buttons, std::vector<QWidget*> locked, Editor& editor,
                         RunMarks& marks)
    : buttons_(buttons), locked_(std::move(locked)), editor_(editor), marks_(marks) {}

std::vector<QWidget*> RunControls::lockedDuringRun() const {
  std::vector<QWidget*> all{buttons_.newBtn,   buttons_.loadBtn,    buttons_.saveBtn,
                            buttons_.printBtn, buttons_.saveImgBtn, buttons_.infoBtn};
  all.insert(all.end(), locked_.begin(), locked_.end());
  return all;
}

void RunControls::run(bool slow) {
  buttons_.saveImgBtn->setEnabled(false);
  buttons_.stepBtn->setEnabled(false);
  runState().slow = slow;
  runState().paused = false;
  marks_.runModeChanged();
  if (!runState().running) {
    reportingErrors([this] {
      try {
        runProgram(editor_.program(), editor_.currentProcedure());
      } catch (...) {
        // The run has ended; its box is shown next, pointing at the action.
        marks_.pointAtError();
        throw;
      }
    });
  }
  buttons_.stepBtn->setEnabled(false);
}

void RunControls::step() { runState().stepRequested = true; }

void RunControls::stop() {
  buttons_.stepBtn->setEnabled(false);
  runState().running = false;
  runState().paused = false;
}

void RunControls::pause() {
  if (runState().paused) return;
  buttons_.stepBtn->setEnabled(true);
  runState().paused = true;
  buttons_.saveImgBtn->setEnabled(true);
  marks_.runModeChanged();
}

void RunControls::started() {
  for (QWidget* w : lockedDuringRun()) w->setEnabled(false);
  screenWasDown_ = buttons_.screenBtn->isChecked();
  buttons_.screenBtn->setChecked(false);
  buttons_.screenBtn->setEnabled(false);
  buttons_.pauseBtn->setEnabled(true);
  inRun_ = true;
}

void RunControls::ended() {
  if (!buttons_.stopBtn->isChecked()) buttons_.stopBtn->setChecked(true);
  buttons_.pauseBtn->setEnabled(false);
  for (QWidget* w : lockedDuringRun()) w->setEnabled(true);
  buttons_.screenBtn->setEnabled(true);
  buttons_.screenBtn->setChecked(screenWasDown_);
  inRun_ = false;
}

}  // namespace tuvik::ui
