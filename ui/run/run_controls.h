#pragma once
// The run buttons of the main window and the controls a run locks: what
// Run Slow, Run Fast, Single Step, Pause and Stop do, and how the window
// looks from a run's start to its end.

#include <QWidget>
#include <vector>

namespace tuvik::ui {

struct ButtonBar;
class Editor;
class RunMarks;

class RunControls {
 public:
  // `locked`: the controls, besides the file buttons, that a run disables.
  RunControls(const ButtonBar& buttons, std::vector<QWidget*> locked, Editor& editor, RunMarks& marks);

  // Starts a run of the current procedure, or changes the speed of the
  // one going on.
  void run(bool slow);
  void step();
  void stop();
  void pause();

  void started();
  void ended();
  // From the run's start until its end, paused or not.
  bool inRun() const { return inRun_; }

 private:
  std::vector<QWidget*> lockedDuringRun() const;

  const ButtonBar& buttons_;
  std::vector<QWidget*> locked_;
  Editor& editor_;
  RunMarks& marks_;
  bool screenWasDown_ = false;
  bool inRun_ = false;
};

}  // namespace tuvik::ui
