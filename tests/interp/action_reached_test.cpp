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
using testing::Act;
using testing::Call;
using testing::Compare;
using testing::Init;
using testing::Mark;
using testing::RecordingHost;
using testing::RepeatN;
using testing::SetProc;
using testing::SetVar;

class ActionReached : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld(&host_);
    dir_ = std::filesystem::temp_directory_path() / ("tuvik-reached-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    // A file whose first action fails: its action is not the edited program's.
    SaveProgram(path("bad.tvk"), testing::MakeProgram({Mark(5), Compare("0/0")}));
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    runState() = RunState{};
  }
  std::string path(const char* name) const { return (dir_ / name).string(); }

  // Runs procedure 1 and gives the place reached at every box, and at the
  // error that ended the run (last, when there is one).
  std::vector<Place> placesOfBoxes(const Kids_Program& program) {
    std::vector<Place> places;
    host_.onBox = [&](const testing::Box&) { places.push_back(host_.reached); };
    try {
      RunProgram(program, 1);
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
    Kids_Program program;
    std::vector<Place> places;
  };
  Kids_Program calls = testing::MakeProgram({Init(), Call(3), Mark(1)});
  SetProc(calls, 3, {Mark(2), RepeatN("1/0")});
  Kids_Program bodies = testing::MakeProgram({Init(), Act(cmd::Repeat2), Act(cmd::BeginBlock), Mark(1),
                                              SetVar("x", "1+"), Act(cmd::EndBlock), Compare("0/0")});
  const std::vector<Case> cases = {
      {"fatal error", testing::MakeProgram({Init(), Mark(1), RepeatN("1/0"), Mark(2)}), {{1, 3}}},
      {"in a called procedure", calls, {{3, 2}}},
      {"boxes that let the run go on, then a fatal one", bodies, {{1, 5}, {1, 5}, {1, 7}}},
      {"missing program file",
       testing::MakeProgram({Init(), Act(cmd::ExecuteProgramFile, path("none.tvk"))}),
       {{1, 2}}},
      {"inside a program file",
       testing::MakeProgram({Init(), Mark(1), Act(cmd::ExecuteProgramFile, path("bad.tvk"))}),
       {{1, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.Clear();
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
  RunProgram(testing::MakeProgram({Init(), Mark(1), Act(cmd::Repeat2)}), 1);
  EXPECT_EQ(waitingAt, (std::vector<Place>{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 4}}));
  EXPECT_EQ(host_.markers, waitingAt);
}

}  // namespace
}  // namespace tuvik
