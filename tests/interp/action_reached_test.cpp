// The run tells the window which action of the edited program it has come
// to, so that a box can point at the action that raised it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/run_error.h"
#include "base/run_state.h"
#include "interp/engine.h"
#include "interp/world.h"
#include "model/program_file.h"
#include "program_builder.h"
#include "support/recording_host.h"

namespace tuvik {
namespace {

using Place = std::pair<int, int>;
using testing::act;
using testing::call;
using testing::compare;
using testing::init;
using testing::mark;
using testing::RecordingHost;
using testing::repeatN;
using testing::setProc;
using testing::setVar;

class ActionReached : public ::testing::Test {
 protected:
  void SetUp() override {
    resetWorld(&host_);
    dir_ = std::filesystem::temp_directory_path() / ("tuvik-reached-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    // A file whose first action fails: its action is not the edited program's.
    saveProgram(path("bad.tvk"), testing::makeProgram({mark(5), compare("0/0")}));
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    runState() = RunState{};
  }
  std::string path(const char* name) const { return (dir_ / name).string(); }

  // Runs procedure 1 and gives the place reached at every box, and at the
  // error that ended the run (last, when there is one).
  std::vector<Place> placesOfBoxes(const Program& program) {
    std::vector<Place> places;
    host_.onBox = [&](const testing::Box&) { places.push_back(host_.reached); };
    try {
      runProgram(program, 1);
    } catch (const RunError&) {
      places.push_back(host_.reached);
    }
    return places;
  }

  RecordingHost host_;
  std::filesystem::path dir_;
};

TEST_F(ActionReached, ErrorsBelongToTheActionThatRaisedThem) {
  struct Case {
    const char* name;
    Program program;
    std::vector<Place> places;
  };
  Program calls = testing::makeProgram({init(), call(3), mark(1)});
  setProc(calls, 3, {mark(2), repeatN("1/0")});
  Program bodies = testing::makeProgram({init(), act(cmd::Repeat2), act(cmd::BeginBlock), mark(1),
                                         setVar("x", "1+"), act(cmd::EndBlock), compare("0/0")});
  const std::vector<Case> cases = {
      {"fatal error", testing::makeProgram({init(), mark(1), repeatN("1/0"), mark(2)}), {{1, 3}}},
      {"in a called procedure", calls, {{3, 2}}},
      {"boxes that let the run go on, then a fatal one", bodies, {{1, 5}, {1, 5}, {1, 7}}},
      {"missing program file",
       testing::makeProgram({init(), act(cmd::ExecuteProgramFile, path("none.tvk"))}),
       {{1, 2}}},
      {"inside a program file",
       testing::makeProgram({init(), mark(1), act(cmd::ExecuteProgramFile, path("bad.tvk"))}),
       {{1, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.clear();
    EXPECT_EQ(placesOfBoxes(c.program), c.places);
  }
}

// While paused the run waits at the place it last reported, past the last
// action too; a single step then moves the marker there.
TEST_F(ActionReached, PauseWaitsAtTheReportedPlace) {
  std::vector<Place> waitingAt;
  runState().paused = true;
  host_.onEvents = [&] {
    if (runState().paused && !runState().stepRequested) {
      waitingAt.push_back(host_.reached);
      runState().stepRequested = true;
    }
  };
  // The repeat at the end repeats an empty body: two steps past the end.
  runProgram(testing::makeProgram({init(), mark(1), act(cmd::Repeat2)}), 1);
  EXPECT_EQ(waitingAt, (std::vector<Place>{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 4}}));
  EXPECT_EQ(host_.markers, waitingAt);
}

}  // namespace
}  // namespace tuvik
