#include "interp/engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/run_state.h"
#include "draw/picture.h"
#include "interp/world.h"
#include "model/program_file.h"
#include "program_builder.h"
#include "support/recording_host.h"
#include "vars/variables.h"

namespace tuvik {
namespace {

using testing::Act;
using testing::Call;
using testing::Compare;
using testing::Count;
using testing::Init;
using testing::InitN;
using testing::MakeProgram;
using testing::Mark;
using testing::RecordingHost;
using testing::RepeatN;
using testing::SetProc;
using testing::SetVar;
using namespace testing;  // cmd::Repeat2 and friends

Extended Var(const char* name) {
  const Real6* v = FindVariable(name);
  return v ? v->value() : -999;
}

void ResetRunState() { runState() = RunState{}; }

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetWorld(&host); }
  void TearDown() override { ResetRunState(); }
  RecordingHost host;
};

// --- control flow, observed through the trace variable t --------------------

struct FlowCase {
  const char* name;
  std::function<Kids_Program()> program;
  Extended t;  // trace after the run
  int start = 1;
};

class Flow : public EngineTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(Flow, TraceMatches) {
  const FlowCase& c = GetParam();
  RunProgram(c.program(), c.start);
  EXPECT_EQ(Var("t"), c.t);
  EXPECT_FALSE(runState().running);
  EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text;
  EXPECT_EQ(host.runsStarted, 1);
  EXPECT_EQ(host.runsEnded, 1);
}

Kids_Program P(std::initializer_list<Kids_Action> p1) { return MakeProgram(p1); }

const FlowCase kFlowCases[] = {
    {"Sequence",
     [] {
       return P({Init(), Mark(1), Mark(2), Mark(3)});
     },
     123},
    {"NestedRepeatsMultiply",
     [] {
       return P({Init(), Act(cmd::Repeat2), Act(cmd::Repeat3), Mark(1), Mark(2)});
     },
     1111112},
    {"RepeatCountRoundsHalfDown",
     [] {
       return P({Init(), RepeatN("2.5"), Mark(1), Mark(2)});
     },
     112},
    {"RepeatCountRoundsHalfUp",
     [] {
       return P({Init(), RepeatN("3.5"), Mark(1), Mark(2)});
     },
     11112},
    {"RepeatZeroSkipsBody",
     [] {
       return P({Init(), RepeatN("0"), Mark(1), Mark(2)});
     },
     2},
    {"RepeatNegativeSkipsBlock",
     [] {
       return P(
           {Init(), RepeatN("0-3"), Act(cmd::BeginBlock), Mark(1), Mark(2), Act(cmd::EndBlock), Mark(3)});
     },
     3},
    {"RepeatAsLastActionDoesNothing",
     [] {
       return P({Init(), Mark(1), Act(cmd::Repeat10)});
     },
     1},
    {"ConditionAsLastActionDoesNothing",
     [] {
       return P({Init(), Mark(1), Compare("1")});
     },
     1},
    {"RepeatOfBlockRunsItInOrder",
     [] {
       return P(
           {Init(), Act(cmd::Repeat2), Act(cmd::BeginBlock), Mark(1), Mark(2), Act(cmd::EndBlock), Mark(3)});
     },
     12123},
    {"FalseConditionSkipsNestedBlocks",
     [] {
       return P({Init(), Compare("0"), Act(cmd::BeginBlock), Mark(1), Act(cmd::BeginBlock), Mark(2),
                 Act(cmd::EndBlock), Mark(3), Act(cmd::EndBlock), Mark(4)});
     },
     4},
    {"TrueConditionRunsBlock",
     [] {
       return P({Init(), Compare("1"), Act(cmd::BeginBlock), Mark(1), Mark(2), Act(cmd::EndBlock), Mark(3)});
     },
     123},
    {"StrayEndBlockIsNoOp",
     [] {
       return P({Init(), Mark(1), Act(cmd::EndBlock), Mark(2)});
     },
     12},
    {"OpenBlockRunsToEnd",
     [] {
       return P({Init(), Act(cmd::BeginBlock), Mark(1), Mark(2)});
     },
     12},
    {"SkippedOpenBlockSkipsToEnd",
     [] {
       return P({Init(), Compare("0"), Act(cmd::BeginBlock), Mark(1), Mark(2)});
     },
     0},
    {"ConditionBodyIsOneStatement",
     [] {
       return P({Init(), Compare("0"), Compare("1"), Mark(1), Mark(2)});
     },
     2},
    {"CompareFalseAtZero",
     [] {
       return P({Init(), Compare("1>2"), Mark(1), Mark(2)});
     },
     2},
    {"CompareTrueAtOne",
     [] {
       return P({Init(), Compare("2>1"), Mark(1), Mark(2)});
     },
     12},
    {"CompareTrueAtSmallValue",
     [] {
       return P({Init(), Compare("0.001"), Mark(1), Mark(2)});
     },
     12},
    {"CompareFalseBelowThreshold",
     [] {
       return P({Init(), Compare("0.00005"), Mark(1), Mark(2)});
     },
     2},
    {"CompareFalseWhenNegative",
     [] {
       return P({Init(), Compare("0-1"), Mark(1), Mark(2)});
     },
     2},
    {"ExitEndsStartedProcedure",
     [] {
       return P({Init(), Mark(1), Act(cmd::ExitProcedure), Mark(2)});
     },
     1},
    {"StopEndsRun",
     [] {
       Kids_Program p = P({Init(), Call(2), Mark(1)});
       SetProc(p, 2, {Mark(2), Act(cmd::StopProgram), Mark(3)});
       return p;
     },
     2},
    {"ExitEndsOnlyInnermostCall",
     [] {
       Kids_Program p = P({Init(), Mark(1), Call(3), Mark(2)});
       SetProc(p, 3,
               {Mark(3), Act(cmd::BeginBlock), Act(cmd::Repeat5), Act(cmd::BeginBlock), Mark(4),
                Act(cmd::ExitProcedure), Act(cmd::EndBlock), Act(cmd::EndBlock), Mark(5)});
       return p;
     },
     1342},
    {"CallOfEmptyProcedureDoesNothing",
     [] {
       return P({Init(), Mark(1), Call(4), Mark(2)});
     },
     12},
    {"CallsNest",
     [] {
       Kids_Program p = P({Init(), Call(2), Mark(1)});
       SetProc(p, 2, {Mark(2), Call(3), Mark(3)});
       SetProc(p, 3, {Mark(4)});
       return p;
     },
     2431},
    {"StartsWithGivenProcedure",
     [] {
       Kids_Program p = P({Init(), Mark(1)});
       SetProc(p, 3, {Init(), Mark(3)});
       return p;
     },
     3, 3},
    {"CodeAboveCallsDoesNothing",
     [] {
       return P({Init(), Mark(1), Act(10007), Act(99999), Mark(2)});
     },
     12},
    {"EmptyKeyValueIsFalse",
     [] {
       return P({Init(), Act(cmd::CheckKey, ""), Mark(1), Mark(2)});
     },
     2},
    {"ZeroByteKeyValueMatchesNoKey",
     [] {
       return P({Init(), Act(cmd::CheckKey, std::string(1, '\0')), Mark(1), Mark(2)});
     },
     12},
};

INSTANTIATE_TEST_SUITE_P(Engine, Flow, ::testing::ValuesIn(kFlowCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EngineTest, EmptyProcedureResetsAndEnds) {
  RunProgram(Kids_Program{}, 1);
  EXPECT_EQ(host.runsStarted, 1);
  EXPECT_EQ(host.runsEnded, 1);
  ASSERT_NE(FindVariable("frozen"), nullptr);  // the picture was cleared
  EXPECT_EQ(Var("x"), 0);
  EXPECT_EQ(host.eventPasses, 0);
  EXPECT_FALSE(runState().running);
}

TEST_F(EngineTest, RunKeepsModeFlagsAndClearsLastKey) {
  runState().slow = true;
  runState().lastKey = 'q';
  runState().leftButtonDown = true;
  std::vector<char> keysSeen;
  host.onEvents = [&] { keysSeen.push_back(runState().lastKey); };
  RunProgram(MakeProgram({Init()}), 1);
  EXPECT_EQ(keysSeen, std::vector<char>{0});
  EXPECT_TRUE(runState().slow);
  EXPECT_TRUE(runState().leftButtonDown);
  EXPECT_FALSE(runState().running);
}

TEST_F(EngineTest, CountBeyondTheSlotsStopsAtTheLastSlot) {
  Kids_Program p;
  Kids_Proc& proc = p.proc(6);  // the last procedure: nothing lies behind its slots
  proc.action(1) = InitN();
  for (int i = 2; i <= kMaxActions; ++i) proc.action(i) = Count();
  proc.actionCount = kMaxActions + 12;
  RunProgram(p, 6);
  EXPECT_EQ(Var("n"), kMaxActions - 1);
  EXPECT_EQ(host.eventPasses, kMaxActions);
}

// --- timing, markers and waits -----------------------------------------------

TEST_F(EngineTest, SlowModeMarksAndWaitsBeforeEveryAction) {
  runState().slow = true;
  RunProgram(MakeProgram({InitN(), Act(cmd::Repeat10), Count()}), 1);
  std::vector<std::pair<int, int>> expected = {{1, 1}, {1, 2}};
  for (int i = 0; i < 10; ++i) expected.emplace_back(1, 3);
  EXPECT_EQ(host.markers, expected);
  EXPECT_EQ(host.waits, std::vector<int>(12, 200));
  EXPECT_EQ(Var("n"), 10);
}

TEST_F(EngineTest, SlowModeMarksCalledProceduresOfTheSameProgram) {
  // A called procedure of the same program is marked in its own strip.
  runState().slow = true;
  Kids_Program p = MakeProgram({InitN(), Call(2)});
  SetProc(p, 2, {Count()});
  RunProgram(p, 1);
  EXPECT_EQ(host.markers, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}}));
  EXPECT_EQ(host.waits.size(), 3u);
}

TEST_F(EngineTest, FastModeProcessesEventsOncePerActionUnlessFrozen) {
  // 2 + 3 actions with events, then frozen > 0 silences 2 actions, then 1 more.
  RunProgram(MakeProgram({InitN(), Count(), SetVar("frozen", "1"), Count(), SetVar("frozen", "0"), Count()}),
             1);
  EXPECT_EQ(host.eventPasses, 4);
  EXPECT_TRUE(host.markers.empty());
  EXPECT_TRUE(host.waits.empty());
}

struct SleepCase {
  const char* value;
  int waited;
};

class Sleep : public EngineTest, public ::testing::WithParamInterface<SleepCase> {};

TEST_P(Sleep, WaitsRoundedMilliseconds) {
  RunProgram(MakeProgram({Act(cmd::Sleep, GetParam().value)}), 1);
  EXPECT_EQ(host.waits, std::vector<int>{GetParam().waited});
}

INSTANTIATE_TEST_SUITE_P(Engine, Sleep,
                         ::testing::Values(SleepCase{"150", 150}, SleepCase{"2.5", 2}, SleepCase{"3.5", 4},
                                           SleepCase{"0-20", 0}, SleepCase{"0", 0}),
                         [](const auto& row) { return "Case" + std::to_string(row.index); });

// --- pause, single step and stop ----------------------------------------------

struct StepCase {
  const char* name;
  std::function<Kids_Program()> program;
  int steps;                                 // single steps given before Stop
  std::vector<std::pair<int, int>> markers;  // step markers placed
  Extended n;                                // count after the run
};

class Stepping : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

// The window's part: while paused, each pass of events grants one step until
// the steps are used up, then presses Stop.
TEST_P(Stepping, EachStepLetsOneActionThrough) {
  const StepCase& c = GetParam();
  runState().paused = true;
  int given = 0;
  int passes = 0;
  host.onEvents = [&] {
    RunState& rs = runState();
    // Act only inside the pause loop, never in the pass before it.
    if (++passes % 2 == 1 || !rs.paused || rs.stepRequested) return;
    if (given < c.steps) {
      rs.stepRequested = true;
      ++given;
    } else {
      rs.running = false;
      rs.paused = false;
    }
  };
  RunProgram(c.program(), 1);
  EXPECT_EQ(host.markers, c.markers);
  EXPECT_EQ(Var("n"), c.n);
  EXPECT_FALSE(runState().running);
}

const StepCase kStepCases[] = {
    // InitN, two counts: two steps run InitN and one Count; Stop lets the
    // waiting second Count run once.
    {"StopWhilePausedRunsWaitingActionOnce",
     [] {
       return MakeProgram({InitN(), Count(), Count(), Count()});
     },
     2,
     {{1, 1}, {1, 2}},
     2},
    // A repeat and each execution of its body are separate steps.
    {"RepeatAndBodyAreSeparateSteps",
     [] {
       return MakeProgram({InitN(), Act(cmd::Repeat3), Count(), Count()});
     },
     4,
     {{1, 1}, {1, 2}, {1, 3}, {1, 3}},
     3},
    // The empty body of a final repeat is checked past the end: still a step.
    {"CheckPastTheEndIsAStep",
     [] {
       return MakeProgram({InitN(), Act(cmd::Repeat2)});
     },
     3,
     {{1, 1}, {1, 2}, {1, 3}},
     0},
};

INSTANTIATE_TEST_SUITE_P(Engine, Stepping, ::testing::ValuesIn(kStepCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EngineTest, ResumeFromPauseRunsToTheEnd) {
  runState().paused = true;
  int passes = 0;
  host.onEvents = [&] {
    if (++passes == 5) runState().paused = false;  // "Run Fast"
  };
  RunProgram(MakeProgram({InitN(), Count(), Count()}), 1);
  EXPECT_EQ(Var("n"), 2);
  EXPECT_GE(passes, 5);
}

// --- keys and mouse buttons ------------------------------------------------------

struct KeyCase {
  const char* name;
  char typed;  // typed once, at the first event pass of the run
  Extended t;
};

class Keys : public EngineTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, KeyConditionConsumesMatchingKey) {
  bool first = true;
  host.onEvents = [&] {
    if (first) runState().lastKey = GetParam().typed;
    first = false;
  };
  RunProgram(
      MakeProgram({Init(), Act(cmd::CheckKey, "a"), Mark(1), Act(cmd::CheckKey, "abc"), Mark(2), Mark(3)}),
      1);
  EXPECT_EQ(Var("t"), GetParam().t);
}

INSTANTIATE_TEST_SUITE_P(Engine, Keys,
                         ::testing::Values(KeyCase{"LowerMatchesOnce", 'a', 13},
                                           KeyCase{"CaseCounts", 'A', 3}, KeyCase{"OtherKey", 'b', 3},
                                           KeyCase{"NoKey", 0, 3}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EngineTest, KeyTypedBeforeRunIsForgotten) {
  runState().lastKey = 'a';
  RunProgram(MakeProgram({Init(), Act(cmd::CheckKey, "a"), Mark(1), Mark(2)}), 1);
  EXPECT_EQ(Var("t"), 2);
}

struct MouseCase {
  bool left, right;
  Extended t;  // marks 1, 2, 3 for 2001, 2002, 2003 being true
};

class Mouse : public EngineTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(Mouse, ButtonConditionsReadTheFlags) {
  runState().leftButtonDown = GetParam().left;
  runState().rightButtonDown = GetParam().right;
  RunProgram(MakeProgram({Init(), Act(cmd::IfLeftMouseButton), Mark(1), Act(cmd::IfRightMouseButton), Mark(2),
                          Act(cmd::IfNoMouseButton), Mark(3)}),
             1);
  EXPECT_EQ(Var("t"), GetParam().t);
}

INSTANTIATE_TEST_SUITE_P(Engine, Mouse,
                         ::testing::Values(MouseCase{false, false, 3}, MouseCase{true, false, 1},
                                           MouseCase{false, true, 2}, MouseCase{true, true, 12}),
                         [](const auto& row) { return "Case" + std::to_string(row.index); });

// --- nesting limits ----------------------------------------------------------------

TEST_F(EngineTest, SelfCallAtTheEndLoopsWithoutDepth) {
  Kids_Program p = MakeProgram({InitN(), Call(2)});
  SetProc(p, 2, {Count(), Call(2)});
  int deepest = 0;
  host.onEvents = [&] {
    deepest = std::max(deepest, CallDepth());
    const Real6* n = FindVariable("n");
    if (n && n->value() >= 500) runState().running = false;  // "Stop"
  };
  RunProgram(p, 1);
  EXPECT_EQ(deepest, 2);
  EXPECT_EQ(Var("n"), 500);
  EXPECT_TRUE(host.boxes.empty());
}

// Procedure `from` holds 27 prefix actions (repeats, conditions and blocks,
// each the body of the one before) and then a call of procedure `to`.
void SetDeepProcedure(Kids_Program& p, int from, int to) {
  Kids_Proc& proc = p.proc(from);
  proc.actionCount = 0;
  for (int i = 0; i < 9; ++i) {
    proc.action(++proc.actionCount) = Act(cmd::Repeat2);
    proc.action(++proc.actionCount) = Act(cmd::BeginBlock);
    proc.action(++proc.actionCount) = Compare("1");
  }
  proc.action(++proc.actionCount) = Call(to);
}

struct DepthCase {
  const char* name;
  std::function<Kids_Program()> program;
};

class Depth : public EngineTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(Depth, TenThousandCallsThenOneMessageAndTheRunEnds) {
  int deepest = 0;
  host.onEvents = [&] { deepest = std::max(deepest, CallDepth()); };
  RunProgram(GetParam().program(), 1);
  EXPECT_EQ(host.boxes,
            (std::vector<testing::Box>{{testing::Box::Kind::Message, "Procedures are nested too deep."}}));
  EXPECT_EQ(deepest, kMaxCallDepth);
  EXPECT_FALSE(runState().running);
  EXPECT_EQ(Var("t"), 0);  // nothing after the calls ran
  EXPECT_EQ(host.runsEnded, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, Depth,
    ::testing::Values(DepthCase{"SelfCallFirst",
                                [] {
                                  Kids_Program p = MakeProgram({Init(), Call(2), Mark(1)});
                                  SetProc(p, 2, {Call(2), Mark(2)});
                                  return p;
                                }},
                      DepthCase{"MutualCallsUnderPrefixes",
                                [] {
                                  Kids_Program p = MakeProgram({Init(), Call(2), Mark(1)});
                                  SetDeepProcedure(p, 2, 3);
                                  SetDeepProcedure(p, 3, 2);
                                  return p;
                                }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EngineTest, SelfCallInsideOpenBlockIsBounded) {
  // Each round leaves one more block open; the engine ends the run with the
  // nesting message instead of growing without limit.
  Kids_Program p = MakeProgram({InitN(), Call(2)});
  SetProc(p, 2, {Act(cmd::BeginBlock), Count(), Call(2)});
  RunProgram(p, 1);
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"Procedures are nested too deep."});
  EXPECT_GT(Var("n"), 100000);
  EXPECT_FALSE(runState().running);
}

// --- errors ------------------------------------------------------------------------

struct ErrorCase {
  const char* name;
  Kids_Action action;
  const char* text;
};

class Errors : public EngineTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(Errors, EndRunThenRethrowWithText) {
  int endedBeforeThrow = -1;
  try {
    RunProgram(MakeProgram({Init(), Mark(1), GetParam().action, Mark(2)}), 1);
    ADD_FAILURE() << "no error";
  } catch (const RunError& e) {
    endedBeforeThrow = host.runsEnded;
    EXPECT_STREQ(e.what(), GetParam().text);
  }
  EXPECT_EQ(endedBeforeThrow, 1);
  EXPECT_FALSE(runState().running);
  EXPECT_EQ(Var("t"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, Errors,
    ::testing::Values(
        ErrorCase{"RepeatDivisionByZero", RepeatN("1/0"), "Floating point division by zero"},
        ErrorCase{"RepeatTooLarge", RepeatN("3000000000"), "Invalid floating point operation"},
        ErrorCase{"SleepTooLarge", Act(cmd::Sleep, "0-3000000000"), "Invalid floating point operation"},
        ErrorCase{"CompareInvalid", Compare("0/0"), "Invalid floating point operation"},
        ErrorCase{"ColorTextNotInteger", Act(cmd::CheckColor, "12a"), "'12a' is not a valid integer value"},
        ErrorCase{"ColorTextEmpty", Act(cmd::CheckColor, ""), "'' is not a valid integer value"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EngineTest, ForeignExceptionBecomesRunError) {
  int passes = 0;
  host.onEvents = [&] {
    if (++passes == 4) throw std::runtime_error("I/O error 5");
  };
  EXPECT_THROW(
      {
        try {
          RunProgram(MakeProgram({Init(), Mark(1), Mark(2), Mark(3)}), 1);
        } catch (const RunError& e) {
          EXPECT_STREQ(e.what(), "I/O error 5");
          throw;
        }
      },
      RunError);
  EXPECT_EQ(Var("t"), 12);
  EXPECT_EQ(host.runsEnded, 1);
  EXPECT_FALSE(runState().running);
}

TEST_F(EngineTest, SecondRunInsideARunIsRefused) {
  const Kids_Program inner = MakeProgram({SetVar("inner", "1")});
  int passes = 0;
  host.onEvents = [&] {
    if (++passes == 2) RunProgram(inner, 1);
  };
  RunProgram(MakeProgram({Init(), Mark(1), Mark(2)}), 1);
  EXPECT_EQ(Var("t"), 12);
  EXPECT_EQ(FindVariable("inner"), nullptr);
  EXPECT_EQ(host.runsStarted, 1);
}

// --- colour conditions and the cursor, on the real picture ---------------------------

struct ColorCase {
  const char* name;
  const char* paint;  // colour number of a square drawn under the turtle; "" = none
  Kids_Action test;
  bool expected;
};

class Colors : public EngineTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(Colors, ConditionReadsThePixelUnderTheTurtle) {
  const ColorCase& c = GetParam();
  Kids_Program p = MakeProgram({Init()});
  Kids_Proc& proc = p.proc(1);
  if (*c.paint) {
    proc.action(++proc.actionCount) = Act(cmd::ChangeColor, c.paint);
    proc.action(++proc.actionCount) = Act(cmd::DrawSquare);  // Draw Square
  }
  proc.action(++proc.actionCount) = c.test;
  proc.action(++proc.actionCount) = Mark(1);
  proc.action(++proc.actionCount) = Mark(2);
  RunProgram(p, 1);
  EXPECT_EQ(Var("t"), c.expected ? 12 : 2);
  EXPECT_TRUE(host.boxes.empty());
}

const ColorCase kColorCases[] = {
    {"RedExact", "255", Act(cmd::IfRed), true},
    {"RedOffByOne", "254", Act(cmd::IfRed), false},
    {"Blue", "16711680", Act(cmd::IfBlue), true},
    {"Green", "65280", Act(cmd::IfGreen), true},
    {"Yellow", "65535", Act(cmd::IfYellow), true},
    {"WhitePicture", "", Act(cmd::IfWhite), true},
    {"BlackSquare", "0", Act(cmd::IfBlack), true},
    {"BlackOnWhite", "", Act(cmd::IfBlack), false},
    {"YellowIsNotGreen", "65535", Act(cmd::IfGreen), false},
    {"CheckColorDecimal", "254", Act(cmd::CheckColor, "254"), true},
    {"CheckColorHex", "254", Act(cmd::CheckColor, " $FE"), true},
    {"CheckColorOther", "254", Act(cmd::CheckColor, "255"), false},
};

INSTANTIATE_TEST_SUITE_P(Engine, Colors, ::testing::ValuesIn(kColorCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EngineTest, OutsideThePictureTheColourIsMinusOne) {
  RunProgram(MakeProgram({Init(), Act(cmd::MoveToPlace, "20", "0"), Act(cmd::CheckColor, "-1"), Mark(1),
                          Act(cmd::IfWhite), Mark(2)}),
             1);
  EXPECT_EQ(Var("t"), 1);
}

TEST_F(EngineTest, SetVariableMovesTheCursorWithTheTurtle) {
  // Afterwards, switching the cursor off must leave a clean white picture:
  // the cursor was taken off at the old place and drawn at the new one.
  SetCursorVisible(true);
  RunProgram(MakeProgram({SetVar("x", "2"), SetVar("angle", "90")}), 1);
  EXPECT_TRUE(CursorVisible());
  SetCursorVisible(false);
  const QImage& image = PictureImage(CurrentPicture());
  int dirty = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) dirty += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  }
  EXPECT_EQ(dirty, 0);
}

TEST_F(EngineTest, FailedSetVariablePutsTheCursorBack) {
  SetCursorVisible(true);
  EXPECT_THROW(RunProgram(MakeProgram({SetVar("x", "1/0")}), 1), RunError);
  EXPECT_TRUE(CursorVisible());
  SetCursorVisible(false);
  const QImage& image = PictureImage(CurrentPicture());
  EXPECT_EQ(image.pixel(192, 122) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(image.pixel(224, 122) & 0xFFFFFF, 0xFFFFFFu);
}

// --- program files -------------------------------------------------------------------

class ProgramFiles : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("tuvik-engine-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    EngineTest::TearDown();
  }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  void Write(const char* name, const Kids_Program& p) const { ASSERT_NO_THROW(SaveProgram(Path(name), p)); }

  std::filesystem::path dir_;
};

TEST_F(ProgramFiles, SelfRunningFileNestsNinetyNineTimesThenGoesOn) {
  Write("self.tvk",
        MakeProgram({Count(), Act(cmd::ExecuteProgramFile, Path("self.tvk")), SetVar("m", "m+1")}));
  int deepest = 0;
  host.onEvents = [&] { deepest = std::max(deepest, ProgramLevel()); };
  RunProgram(MakeProgram({InitN(), SetVar("m", "0"), Act(cmd::ExecuteProgramFile, Path("self.tvk")),
                          SetVar("m", "m*1000")}),
             1);
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"Too many nested programs."});
  EXPECT_EQ(deepest, kMaxProgramLevel);
  EXPECT_EQ(Var("n"), 99);
  EXPECT_EQ(Var("m"), 99000);
}

TEST_F(ProgramFiles, FileRunsItsOwnProceduresAndSharesVariables) {
  Kids_Program file = MakeProgram({Mark(5), Call(2), Act(cmd::ExitProcedure), Mark(7)});
  SetProc(file, 2, {Mark(6)});
  Write("sub.tvk", file);
  Kids_Program main = MakeProgram({Init(), Mark(1), Act(cmd::ExecuteProgramFile, Path("sub.tvk")), Mark(2)});
  SetProc(main, 2, {Mark(9)});
  RunProgram(main, 1);
  EXPECT_EQ(Var("t"), 1562);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(ProgramLevel(), 1);
}

TEST_F(ProgramFiles, MissingFileIsReportedAndSkipped) {
  RunProgram(MakeProgram({Init(), Mark(1), Act(cmd::ExecuteProgramFile, Path("none.tvk")), Mark(2)}), 1);
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"Cannot find program file: " + Path("none.tvk")});
  EXPECT_EQ(Var("t"), 12);
}

TEST_F(ProgramFiles, SlowModeMarksOnlyTheEditedProgramButWaitsForEveryAction) {
  Write("sub.tvk", MakeProgram({Mark(5), Mark(6)}));
  runState().slow = true;
  RunProgram(MakeProgram({Init(), Act(cmd::ExecuteProgramFile, Path("sub.tvk"))}), 1);
  EXPECT_EQ(host.markers, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));
  EXPECT_EQ(host.waits, std::vector<int>(4, 200));
  EXPECT_EQ(Var("t"), 56);
}

TEST_F(ProgramFiles, CallDepthCountsOverAllLevels) {
  // Procedure 2 of the file calls itself first: the limit counts the calls
  // of the main program too.
  Kids_Program file = MakeProgram({Call(2)});
  SetProc(file, 2, {Call(2), Mark(3)});
  Write("deep.tvk", file);
  Kids_Program main = MakeProgram({Init(), Call(2), Mark(1)});
  SetProc(main, 2, {Act(cmd::ExecuteProgramFile, Path("deep.tvk")), Mark(2)});
  int deepest = 0;
  host.onEvents = [&] { deepest = std::max(deepest, CallDepth()); };
  RunProgram(main, 1);
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"Procedures are nested too deep."});
  EXPECT_EQ(deepest, kMaxCallDepth);
  EXPECT_EQ(Var("t"), 0);
}

}  // namespace
}  // namespace tuvik
