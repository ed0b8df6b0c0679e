#pragma once
// What the strips show of a run besides the step marker: a frame around the
// action about to run in slow mode and while paused, and a red frame around
// the action whose error a box reports. The marker leaves the strips when a
// run ends, unless it points at such an action; the red frame stays until
// the next run or edit.

#include <QWidget>
#include <array>
#include <functional>
#include <utility>

namespace tuvik::ui {

class StripView;

class RunMarks {
 public:
  // `placeMarker` moves the step marker above a cell (and shows it).
  RunMarks(const std::array<StripView*, 6>& strips, QWidget* marker,
           std::function<void(int, int)> placeMarker);

  // The run has come to action p of strip n; while paused it waits there.
  void actionReached(int n, int p);
  // The marker was put above action p of strip n.
  void markerPlaced(int n, int p);
  // The run was paused, or changed its speed or resumed.
  void runModeChanged();
  // A box reports an error of the action the run has come to.
  void pointAtError();
  void runStarted();
  void runEnded();
  // The program was changed: what the frames pointed at may have moved.
  void edited();

  struct Place {
    int procedure = 0;  // 0: none
    int position = 0;
    bool operator==(const Place&) const = default;
  };
  Place errorPlace() const { return error_; }
  // The action the last pointAtError pointed at, once: the box that follows
  // it names that action. None after a run started or the program changed.
  Place takeReported() { return std::exchange(reported_, Place{}); }
  Place stepPlace() const { return step_; }

 private:
  void setStepFrame(Place place);
  void setErrorFrame(Place place);

  std::array<StripView*, 6> strips_;
  QWidget* marker_;
  std::function<void(int, int)> placeMarker_;
  Place reached_;
  Place step_;
  Place error_;
  Place reported_;
  bool inRun_ = false;
};

}  // namespace tuvik::ui
