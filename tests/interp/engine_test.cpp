/*
 * Runs small programs through the engine and checks what they leave behind: variables, boxes, step
 * markers, waits and event passes. Most programs write digits into the variable t or count in n,
 * so that one number shows which actions ran and in what order. The fixture connects a recording
 * host to a fresh world before each test; its onEvents callback plays the window's part and may
 * press keys, stop, step or throw in the middle of a run. The run flags are global, so tests set
 * them before the run and the fixture resets them afterwards.
 */
#include "interp/engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/run_state.h"
#include "draw/cursor.h"
#include "draw/gui/gui_drawing.h"
#include "draw/picture.h"
#include "interp/world.h"
#include "model/program_file.h"
#include "program_builder.h"
#include "support/recording_host.h"
#include "vars/expression.h"
#include "vars/variables.h"

namespace tuvik {
namespace {

using testing::act;
using testing::actionCount;
using testing::call;
using testing::compare;
using testing::init;
using testing::initN;
using testing::makeProgram;
using testing::mark;
using testing::RecordingHost;
using testing::repeatN;
using testing::setProc;
using testing::setVar;
using namespace testing;  // cmd::Repeat2 and friends

// A missing variable gives -999, a value no test expects, so the comparison fails instead of
// reading through a null pointer.
Extended var(const char* name) {
  const Real6* v = findVariable(name);
  return v ? v->value() : -999;
}

void resetRunState() { runState() = RunState{}; }

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { resetWorld(&host_); }
  // Tests switch on flags such as slow and paused, and a run keeps them, so they would otherwise
  // carry over into the next test.
  void TearDown() override { resetRunState(); }
  RecordingHost host_;
};

// --- control flow, observed through the trace variable t --------------------

struct FlowCase {
  const char* name;
  // A function and not a finished Program, so the program is built when its test runs and not
  // while the table is being initialised.
  std::function<Program()> program;
  // mark(d) appends the digit d, as in t = t * 10 + d: marks 1, 2 and 3 after init leave 123.
  Extended t;  // trace after the run
  int start = 1;
};

class Flow : public EngineTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(Flow, TraceMatches) {
  const FlowCase& c = GetParam();
  runProgram(c.program(), c.start);
  EXPECT_EQ(var("t"), c.t);
  EXPECT_FALSE(runState().running);
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(host_.boxes.empty()) << host_.boxes.front().text;
  EXPECT_EQ(host_.runsStarted, 1);
  EXPECT_EQ(host_.runsEnded, 1);
}

Program programOf(std::initializer_list<Action> p1) { return makeProgram(p1); }

const FlowCase kFlowCases[] = {
    {"Sequence",
     [] {
       return programOf({init(), mark(1), mark(2), mark(3)});
     },
     123},
    {"NestedRepeatsMultiply",
     [] {
       // The inner repeat is the body of the outer one: 2 times 3 gives six ones, and the 2 after
       // them runs once.
       return programOf({init(), act(cmd::Repeat2), act(cmd::Repeat3), mark(1), mark(2)});
     },
     1111112},
    {"RepeatCountRoundsHalfDown",
     [] {
       // 2.5 lies halfway and goes to the even 2, hence two ones; the next case takes 3.5 to 4.
       return programOf({init(), repeatN("2.5"), mark(1), mark(2)});
     },
     112},
    {"RepeatCountRoundsHalfUp",
     [] {
       return programOf({init(), repeatN("3.5"), mark(1), mark(2)});
     },
     11112},
    {"RepeatZeroSkipsBody",
     [] {
       return programOf({init(), repeatN("0"), mark(1), mark(2)});
     },
     2},
    {"RepeatNegativeSkipsBlock",
     [] {
       // The count is -3. The whole block from position 3 to 6 is the body, so the run goes on at
       // 7.
       return programOf(
           {init(), repeatN("0-3"), act(cmd::BeginBlock), mark(1), mark(2), act(cmd::EndBlock), mark(3)});
     },
     3},
    {"RepeatAsLastActionDoesNothing",
     [] {
       // The body would lie past the last action, so ten rounds of it change nothing and the
       // procedure ends.
       return programOf({init(), mark(1), act(cmd::Repeat10)});
     },
     1},
    {"ConditionAsLastActionDoesNothing",
     [] {
       return programOf({init(), mark(1), compare("1")});
     },
     1},
    {"RepeatOfBlockRunsItInOrder",
     [] {
       return programOf(
           {init(), act(cmd::Repeat2), act(cmd::BeginBlock), mark(1), mark(2), act(cmd::EndBlock), mark(3)});
     },
     12123},
    {"FalseConditionSkipsNestedBlocks",
     [] {
       // The skip has to pair the inner begin and end. Stopping at the first EndBlock would let
       // mark(3) run and give 34.
       return programOf({init(), compare("0"), act(cmd::BeginBlock), mark(1), act(cmd::BeginBlock), mark(2),
                         act(cmd::EndBlock), mark(3), act(cmd::EndBlock), mark(4)});
     },
     4},
    {"TrueConditionRunsBlock",
     [] {
       return programOf(
           {init(), compare("1"), act(cmd::BeginBlock), mark(1), mark(2), act(cmd::EndBlock), mark(3)});
     },
     123},
    {"StrayEndBlockIsNoOp",
     [] {
       return programOf({init(), mark(1), act(cmd::EndBlock), mark(2)});
     },
     12},
    {"OpenBlockRunsToEnd",
     [] {
       // A block without an end closes with its procedure; the next case skips such a block, which
       // leaves nothing to run and t at 0.
       return programOf({init(), act(cmd::BeginBlock), mark(1), mark(2)});
     },
     12},
    {"SkippedOpenBlockSkipsToEnd",
     [] {
       return programOf({init(), compare("0"), act(cmd::BeginBlock), mark(1), mark(2)});
     },
     0},
    {"ConditionBodyIsOneStatement",
     [] {
       // A false condition skips the second condition together with its body. Skipping a single
       // action would run mark(1) and give 12.
       return programOf({init(), compare("0"), compare("1"), mark(1), mark(2)});
     },
     2},
    {"CompareFalseAtZero",
     [] {
       return programOf({init(), compare("1>2"), mark(1), mark(2)});
     },
     2},
    {"CompareTrueAtOne",
     [] {
       return programOf({init(), compare("2>1"), mark(1), mark(2)});
     },
     12},
    {"CompareTrueAtSmallValue",
     [] {
       // A value counts as true once it exceeds a small threshold, not merely zero: 0.001 is true
       // here, while 0.00005 in the next case is false.
       return programOf({init(), compare("0.001"), mark(1), mark(2)});
     },
     12},
    {"CompareFalseBelowThreshold",
     [] {
       return programOf({init(), compare("0.00005"), mark(1), mark(2)});
     },
     2},
    {"CompareFalseWhenNegative",
     [] {
       return programOf({init(), compare("0-1"), mark(1), mark(2)});
     },
     2},
    {"ExitEndsStartedProcedure",
     [] {
       return programOf({init(), mark(1), act(cmd::ExitProcedure), mark(2)});
     },
     1},
    {"StopEndsRun",
     [] {
       // A stop inside a call ends the whole run, so the caller's mark(1) is not reached either.
       // Compare the exit in the next case.
       Program p = programOf({init(), call(2), mark(1)});
       setProc(p, 2, {mark(2), act(cmd::StopProgram), mark(3)});
       return p;
     },
     2},
    {"ExitEndsOnlyInnermostCall",
     [] {
       // The exit leaves the two blocks and the repeat of procedure 3 at once: 4 appears a single
       // time and 5 not at all, then the caller goes on with 2.
       Program p = programOf({init(), mark(1), call(3), mark(2)});
       setProc(p, 3,
               {mark(3), act(cmd::BeginBlock), act(cmd::Repeat5), act(cmd::BeginBlock), mark(4),
                act(cmd::ExitProcedure), act(cmd::EndBlock), act(cmd::EndBlock), mark(5)});
       return p;
     },
     1342},
    {"CallOfEmptyProcedureDoesNothing",
     [] {
       return programOf({init(), mark(1), call(4), mark(2)});
     },
     12},
    {"CallsNest",
     [] {
       // The order is 2, then 4 from the innermost procedure, then 3 and 1 as the calls return.
       Program p = programOf({init(), call(2), mark(1)});
       setProc(p, 2, {mark(2), call(3), mark(3)});
       setProc(p, 3, {mark(4)});
       return p;
     },
     2431},
    {"StartsWithGivenProcedure",
     [] {
       // Procedure 3 needs its own init, since procedure 1 does not run at all.
       Program p = programOf({init(), mark(1)});
       setProc(p, 3, {init(), mark(3)});
       return p;
     },
     3, 3},
    {"CodeAboveCallsDoesNothing",
     [] {
       // Neither number is a command or a call; the run steps over such codes without a box.
       return programOf({init(), mark(1), act(10007), act(99999), mark(2)});
     },
     12},
    {"EmptyKeyValueIsFalse",
     [] {
       return programOf({init(), act(cmd::CheckKey, ""), mark(1), mark(2)});
     },
     2},
    {"ZeroByteKeyValueMatchesNoKey",
     [] {
       // lastKey is 0 while no key has been typed, and the text's single character is 0 too, so
       // the two are equal and the condition is true.
       return programOf({init(), act(cmd::CheckKey, std::string(1, '\0')), mark(1), mark(2)});
     },
     12},
};

INSTANTIATE_TEST_SUITE_P(Engine, Flow, ::testing::ValuesIn(kFlowCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Even with nothing to execute, the run is announced, the world is prepared and the end is
// reported. No event pass happens, because passes belong to actions.
TEST_F(EngineTest, EmptyProcedureResetsAndEnds) {
  runProgram(Program{}, 1);
  EXPECT_EQ(host_.runsStarted, 1);
  EXPECT_EQ(host_.runsEnded, 1);
  ASSERT_NE(findVariable("frozen"), nullptr);  // the picture was cleared
  EXPECT_EQ(var("x"), 0);
  EXPECT_EQ(host_.eventPasses, 0);
  EXPECT_FALSE(runState().running);
}

TEST_F(EngineTest, RunKeepsModeFlagsAndClearsLastKey) {
  runState().slow = true;
  runState().lastKey = 'q';
  runState().leftButtonDown = true;
  std::vector<char> keysSeen;
  // The callback sees the state in the first event pass, so this also shows that lastKey is
  // cleared before the first action and not just by the end.
  host_.onEvents = [&] { keysSeen.push_back(runState().lastKey); };
  runProgram(makeProgram({init()}), 1);
  EXPECT_EQ(keysSeen, std::vector<char>{0});
  EXPECT_TRUE(runState().slow);
  EXPECT_TRUE(runState().leftButtonDown);
  EXPECT_FALSE(runState().running);
}

TEST_F(EngineTest, CountBeyondTheSlotsStopsAtTheLastSlot) {
  Program p;
  Procedure& proc = p.procedure(6);  // the last procedure: nothing lies behind its slots
  proc.action(1) = initN();
  for (int i = 2; i <= kMaxActions; ++i) proc.action(i) = actionCount();
  // The count claims 12 actions more than there are slots. The run must use kMaxActions of them:
  // one initN and kMaxActions - 1 counts.
  proc.actionCount = kMaxActions + 12;
  runProgram(p, 6);
  EXPECT_EQ(var("n"), kMaxActions - 1);
  EXPECT_EQ(host_.eventPasses, kMaxActions);
}

// --- timing, markers and waits -----------------------------------------------

TEST_F(EngineTest, SlowModeMarksAndWaitsBeforeEveryAction) {
  runState().slow = true;
  runProgram(makeProgram({initN(), act(cmd::Repeat10), actionCount()}), 1);
  // One marker for initN, one for the repeat and one for each of the ten rounds of the body, so 12
  // waits of 200 in all.
  std::vector<std::pair<int, int>> expected = {{1, 1}, {1, 2}};
  for (int i = 0; i < 10; ++i) expected.emplace_back(1, 3);
  EXPECT_EQ(host_.markers, expected);
  EXPECT_EQ(host_.waits, std::vector<int>(12, 200));
  EXPECT_EQ(var("n"), 10);
}

TEST_F(EngineTest, SlowModeMarksCalledProceduresOfTheSameProgram) {
  // A called procedure of the same program is marked in its own strip.
  runState().slow = true;
  Program p = makeProgram({initN(), call(2)});
  setProc(p, 2, {actionCount()});
  runProgram(p, 1);
  // The pair names the procedure first, so the called action appears as (2, 1).
  EXPECT_EQ(host_.markers, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}}));
  EXPECT_EQ(host_.waits.size(), 3u);
}

TEST_F(EngineTest, FastModeProcessesEventsOncePerActionUnlessFrozen) {
  // 2 + 3 actions with events, then frozen > 0 silences 2 actions, then 1 more.
  runProgram(makeProgram({initN(), actionCount(), setVar("frozen", "1"), actionCount(), setVar("frozen", "0"),
                          actionCount()}),
             1);
  // The variable is read before each action. Passes come before actions 1, 2 and 3, where frozen
  // is still 0 at the third, and again before the sixth; the fourth and fifth run without one.
  EXPECT_EQ(host_.eventPasses, 4);
  EXPECT_TRUE(host_.markers.empty());
  EXPECT_TRUE(host_.waits.empty());
}

struct SleepCase {
  const char* value;
  int waited;
};

class Sleep : public EngineTest, public ::testing::WithParamInterface<SleepCase> {};

TEST_P(Sleep, WaitsRoundedMilliseconds) {
  runProgram(makeProgram({act(cmd::Sleep, GetParam().value)}), 1);
  // Exactly one wait is recorded for each value, also when it comes to 0. Halves go to the even
  // neighbour, so 2.5 waits 2 and 3.5 waits 4, and a negative time becomes 0.
  EXPECT_EQ(host_.waits, std::vector<int>{GetParam().waited});
}

INSTANTIATE_TEST_SUITE_P(Engine, Sleep,
                         ::testing::Values(SleepCase{"150", 150}, SleepCase{"2.5", 2}, SleepCase{"3.5", 4},
                                           SleepCase{"0-20", 0}, SleepCase{"0", 0}),
                         [](const auto& row) { return "Case" + std::to_string(row.index); });

// --- pause, single step and stop ----------------------------------------------

struct StepCase {
  const char* name;
  std::function<Program()> program;
  int steps;                                 // single steps given before Stop
  std::vector<std::pair<int, int>> markers;  // step markers placed
  Extended n;                                // count after the run
};

class Stepping : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

// The window's part: while paused, each pass of events grants one step until
// the steps are used up, then presses Stop.
TEST_P(Stepping, EachStepLetsOneActionThrough) {
  // Each action has one event pass before the pause loop and then one inside it, so the even
  // passes are those inside. Granting a step in an odd pass would let the action through without
  // waiting, and the markers would no longer match.
  const StepCase& c = GetParam();
  runState().paused = true;
  int given = 0;
  int passes = 0;
  host_.onEvents = [&] {
    RunState& rs = runState();
    // Act only inside the pause loop, never in the pass before it.
    if (++passes % 2 == 1 || !rs.paused || rs.stepRequested) return;
    if (given < c.steps) {
      rs.stepRequested = true;
      ++given;
    } else {
      // Stop has to clear paused as well, because the pause loop waits on that flag. The waiting
      // action then goes through without a marker, which is why n may count one action more than
      // the markers show.
      rs.running = false;
      rs.paused = false;
    }
  };
  runProgram(c.program(), 1);
  EXPECT_EQ(host_.markers, c.markers);
  EXPECT_EQ(var("n"), c.n);
  EXPECT_FALSE(runState().running);
}

const StepCase kStepCases[] = {
    // initN, two counts: two steps run initN and one Count; Stop lets the
    // waiting second Count run once.
    {"StopWhilePausedRunsWaitingActionOnce",
     [] {
       return makeProgram({initN(), actionCount(), actionCount(), actionCount()});
     },
     2,
     {{1, 1}, {1, 2}},
     2},
    // A repeat and each execution of its body are separate steps.
    {"RepeatAndBodyAreSeparateSteps",
     [] {
       // The four steps cover initN, the repeat and two rounds of the body. Stop lets the third
       // round through, giving n = 3, and the count after the repeat does not run.
       return makeProgram({initN(), act(cmd::Repeat3), actionCount(), actionCount()});
     },
     4,
     {{1, 1}, {1, 2}, {1, 3}, {1, 3}},
     3},
    // The empty body of a final repeat is checked past the end: still a step.
    {"CheckPastTheEndIsAStep",
     [] {
       // Both rounds of the repeat come to position 3, where there is no action. The third step
       // passes the first round and Stop ends the wait of the second, so (1, 3) is marked once.
       return makeProgram({initN(), act(cmd::Repeat2)});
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
  host_.onEvents = [&] {
    // No step is ever granted, so the run stays at its first action until this pass clears the
    // flag; after that both counts run without waiting.
    if (++passes == 5) runState().paused = false;  // "Run Fast"
  };
  runProgram(makeProgram({initN(), actionCount(), actionCount()}), 1);
  EXPECT_EQ(var("n"), 2);
  EXPECT_GE(passes, 5);
}

// --- keys and mouse buttons ------------------------------------------------------

struct KeyCase {
  const char* name;
  char typed;  // typed once, at the first event pass of the run
  Extended t;
};

class Keys : public EngineTest, public ::testing::WithParamInterface<KeyCase> {};

// A matching condition uses the key up: 'a' gives 13. If the key stayed, a text beginning with it
// could match in the second condition and add a 2. The 'b' row shows that "abc" is not a set of
// keys to choose from, since that would give 23.
TEST_P(Keys, KeyConditionConsumesMatchingKey) {
  bool first = true;
  host_.onEvents = [&] {
    // Set in the first pass because the start of a run clears lastKey; a key stored earlier would
    // be lost, as the test after this table shows.
    if (first) runState().lastKey = GetParam().typed;
    first = false;
  };
  runProgram(
      makeProgram({init(), act(cmd::CheckKey, "a"), mark(1), act(cmd::CheckKey, "abc"), mark(2), mark(3)}),
      1);
  EXPECT_EQ(var("t"), GetParam().t);
}

INSTANTIATE_TEST_SUITE_P(Engine, Keys,
                         ::testing::Values(KeyCase{"LowerMatchesOnce", 'a', 13},
                                           KeyCase{"CaseCounts", 'A', 3}, KeyCase{"OtherKey", 'b', 3},
                                           KeyCase{"NoKey", 0, 3}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EngineTest, KeyTypedBeforeRunIsForgotten) {
  runState().lastKey = 'a';
  runProgram(makeProgram({init(), act(cmd::CheckKey, "a"), mark(1), mark(2)}), 1);
  EXPECT_EQ(var("t"), 2);
}

struct MouseCase {
  bool left, right;
  Extended t;  // marks 1, 2, 3 for 2001, 2002, 2003 being true
};

class Mouse : public EngineTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(Mouse, ButtonConditionsReadTheFlags) {
  // Unlike lastKey, the button flags survive the start of a run, so they can be set beforehand.
  runState().leftButtonDown = GetParam().left;
  runState().rightButtonDown = GetParam().right;
  // Three separate conditions, each with one mark as its body. With both buttons down the first
  // two hold and give 12; with none down only the last one does and gives 3.
  runProgram(makeProgram({init(), act(cmd::IfLeftMouseButton), mark(1), act(cmd::IfRightMouseButton), mark(2),
                          act(cmd::IfNoMouseButton), mark(3)}),
             1);
  EXPECT_EQ(var("t"), GetParam().t);
}

INSTANTIATE_TEST_SUITE_P(Engine, Mouse,
                         ::testing::Values(MouseCase{false, false, 3}, MouseCase{true, false, 1},
                                           MouseCase{false, true, 2}, MouseCase{true, true, 12}),
                         [](const auto& row) { return "Case" + std::to_string(row.index); });

// --- nesting limits ----------------------------------------------------------------

TEST_F(EngineTest, SelfCallAtTheEndLoopsWithoutDepth) {
  Program p = makeProgram({initN(), call(2)});
  // The call of 2 is the last action of 2 itself, so it restarts the procedure instead of nesting.
  // The depth stays at 2: procedure 1 and one call of procedure 2.
  setProc(p, 2, {actionCount(), call(2)});
  int deepest = 0;
  host_.onEvents = [&] {
    deepest = std::max(deepest, callDepth());
    const Real6* n = findVariable("n");
    // n does not exist before initN has run, hence the null check. The stop comes in the pass
    // after the 500th count, before the next one can run, so n ends at exactly 500.
    if (n && n->value() >= 500) runState().running = false;  // "Stop"
  };
  runProgram(p, 1);
  EXPECT_EQ(deepest, 2);
  EXPECT_EQ(var("n"), 500);
  EXPECT_TRUE(host_.boxes.empty());
}

// Procedure `from` holds 27 prefix actions (repeats, conditions and blocks,
// each the body of the one before) and then a call of procedure `to`.
void setDeepProcedure(Program& p, int from, int to) {
  Procedure& proc = p.procedure(from);
  proc.actionCount = 0;
  // Nine rounds of three actions make the 27. The blocks are never closed, so by the time the call
  // at position 28 is reached, all of the repeats and blocks are still open.
  for (int i = 0; i < 9; ++i) {
    proc.action(++proc.actionCount) = act(cmd::Repeat2);
    proc.action(++proc.actionCount) = act(cmd::BeginBlock);
    proc.action(++proc.actionCount) = compare("1");
  }
  proc.action(++proc.actionCount) = call(to);
}

struct DepthCase {
  const char* name;
  std::function<Program()> program;
};

class Depth : public EngineTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(Depth, TenThousandCallsThenOneMessageAndTheRunEnds) {
  int deepest = 0;
  // Sampled in the event passes of the called procedures. The refused call does not start, so the
  // greatest depth seen equals the limit and does not exceed it.
  host_.onEvents = [&] { deepest = std::max(deepest, callDepth()); };
  runProgram(GetParam().program(), 1);
  EXPECT_EQ(host_.boxes,
            (std::vector<testing::Box>{{testing::Box::Kind::Message, "Procedures are nested too deep."}}));
  EXPECT_EQ(deepest, kMaxCallDepth);
  EXPECT_FALSE(runState().running);
  // init set t to 0, and the marks placed after the calls would have changed it. The message ends
  // the run; it does not unwind into the callers.
  EXPECT_EQ(var("t"), 0);  // nothing after the calls ran
  EXPECT_EQ(host_.runsEnded, 1);
}

INSTANTIATE_TEST_SUITE_P(Engine, Depth,
                         ::testing::Values(DepthCase{"SelfCallFirst",
                                                     [] {
                                                       Program p = makeProgram({init(), call(2), mark(1)});
                                                       // The call comes first and is not the last action,
                                                       // so going back to the start is not possible and
                                                       // each round nests one call deeper.
                                                       setProc(p, 2, {call(2), mark(2)});
                                                       return p;
                                                     }},
                                           DepthCase{"MutualCallsUnderPrefixes",
                                                     [] {
                                                       Program p = makeProgram({init(), call(2), mark(1)});
                                                       // The calls are last actions here, but they name the
                                                       // other procedure, so they nest as well.
                                                       setDeepProcedure(p, 2, 3);
                                                       setDeepProcedure(p, 3, 2);
                                                       return p;
                                                     }}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EngineTest, SelfCallInsideOpenBlockIsBounded) {
  // Each round leaves one more block open; the engine ends the run with the
  // nesting message instead of growing without limit.
  Program p = makeProgram({initN(), call(2)});
  // The self-call is the last action, so the call depth stays where it is; it is the open blocks
  // that pile up, one for each round.
  setProc(p, 2, {act(cmd::BeginBlock), actionCount(), call(2)});
  runProgram(p, 1);
  EXPECT_EQ(host_.texts(), std::vector<std::string>{"Procedures are nested too deep."});
  // Rounds pass in great number before the limit for open blocks is met, far more than there are
  // nested calls in an ordinary program.
  EXPECT_GT(var("n"), 100000);
  EXPECT_FALSE(runState().running);
}

// --- errors ------------------------------------------------------------------------

struct ErrorCase {
  const char* name;
  Action action;
  const char* text;
};

class Errors : public EngineTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(Errors, EndRunThenRethrowWithText) {
  // Stays -1 when nothing is thrown. Copying runsEnded inside the handler proves that the end was
  // reported before the error left runProgram.
  int endedBeforeThrow = -1;
  try {
    runProgram(makeProgram({init(), mark(1), GetParam().action, mark(2)}), 1);
    ADD_FAILURE() << "no error";
  } catch (const RunError& e) {
    endedBeforeThrow = host_.runsEnded;
    EXPECT_STREQ(e.what(), GetParam().text);
  }
  EXPECT_EQ(endedBeforeThrow, 1);
  EXPECT_FALSE(runState().running);
  // mark(1) ran before the failing action and mark(2) after it did not.
  EXPECT_EQ(var("t"), 1);
}

// 3000000000 does not fit a 32-bit integer, whose largest value is 2147483647. The sleep row fails
// in the same way with a negative number, although small negative times simply wait 0. For the
// others, 1/0 and 0/0 give different texts.
INSTANTIATE_TEST_SUITE_P(
    Engine, Errors,
    ::testing::Values(
        ErrorCase{"RepeatDivisionByZero", repeatN("1/0"), "Floating point division by zero"},
        ErrorCase{"RepeatTooLarge", repeatN("3000000000"), "Invalid floating point operation"},
        ErrorCase{"SleepTooLarge", act(cmd::Sleep, "0-3000000000"), "Invalid floating point operation"},
        ErrorCase{"CompareInvalid", compare("0/0"), "Invalid floating point operation"},
        ErrorCase{"ColorTextNotInteger", act(cmd::CheckColor, "12a"), "'12a' is not a valid integer value"},
        ErrorCase{"ColorTextEmpty", act(cmd::CheckColor, ""), "'' is not a valid integer value"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EngineTest, ForeignExceptionBecomesRunError) {
  int passes = 0;
  host_.onEvents = [&] {
    // The fourth pass comes before the fourth action, so init and two marks have run and t is 12.
    // The exception is of a general type, yet the caller must receive a RunError with the same
    // text.
    if (++passes == 4) throw std::runtime_error("I/O error 5");
  };
  EXPECT_THROW(
      {
        try {
          runProgram(makeProgram({init(), mark(1), mark(2), mark(3)}), 1);
        } catch (const RunError& e) {
          EXPECT_STREQ(e.what(), "I/O error 5");
          throw;
        }
      },
      RunError);
  EXPECT_EQ(var("t"), 12);
  EXPECT_EQ(host_.runsEnded, 1);
  EXPECT_FALSE(runState().running);
}

TEST_F(EngineTest, SecondRunInsideARunIsRefused) {
  const Program inner = makeProgram({setVar("inner", "1")});
  int passes = 0;
  host_.onEvents = [&] {
    // The callback starts a run while one is active. The call must return without effect: no
    // variable from the inner program, no second start reported, and the outer run continues to
    // 12.
    if (++passes == 2) runProgram(inner, 1);
  };
  runProgram(makeProgram({init(), mark(1), mark(2)}), 1);
  EXPECT_EQ(var("t"), 12);
  EXPECT_EQ(findVariable("inner"), nullptr);
  EXPECT_EQ(host_.runsStarted, 1);
}

// --- colour conditions and the cursor, on the real picture ---------------------------

struct ColorCase {
  const char* name;
  const char* paint;  // colour number of a square drawn under the turtle; "" = none
  // The condition to try; it is followed by mark(1) as its body and then mark(2), so true gives 12
  // and false gives 2.
  Action test;
  bool expected;
};

class Colors : public EngineTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(Colors, ConditionReadsThePixelUnderTheTurtle) {
  const ColorCase& c = GetParam();
  Program p = makeProgram({init()});
  Procedure& proc = p.procedure(1);
  // Rows without a colour leave the picture as the run cleared it, which is white at the turtle's
  // place.
  if (*c.paint) {
    proc.action(++proc.actionCount) = act(cmd::ChangeColor, c.paint);
    proc.action(++proc.actionCount) = act(cmd::DrawSquare);  // Draw Square
  }
  proc.action(++proc.actionCount) = c.test;
  proc.action(++proc.actionCount) = mark(1);
  proc.action(++proc.actionCount) = mark(2);
  runProgram(p, 1);
  EXPECT_EQ(var("t"), c.expected ? 12 : 2);
  EXPECT_TRUE(host_.boxes.empty());
}

// Colour numbers hold red in the lowest byte, then green, then blue: 255 is red, 65280 is 255 *
// 256 and green, 16711680 is blue, and 65535 is red plus green, which is yellow. The named
// conditions need the exact number, so 254 is not red. CheckColor also reads hexadecimal with a
// leading $, and " $FE" is 254.
const ColorCase kColorCases[] = {
    {"RedExact", "255", act(cmd::IfRed), true},
    {"RedOffByOne", "254", act(cmd::IfRed), false},
    {"Blue", "16711680", act(cmd::IfBlue), true},
    {"Green", "65280", act(cmd::IfGreen), true},
    {"Yellow", "65535", act(cmd::IfYellow), true},
    {"WhitePicture", "", act(cmd::IfWhite), true},
    {"BlackSquare", "0", act(cmd::IfBlack), true},
    {"BlackOnWhite", "", act(cmd::IfBlack), false},
    {"YellowIsNotGreen", "65535", act(cmd::IfGreen), false},
    {"CheckColorDecimal", "254", act(cmd::CheckColor, "254"), true},
    {"CheckColorHex", "254", act(cmd::CheckColor, " $FE"), true},
    {"CheckColorOther", "254", act(cmd::CheckColor, "255"), false},
};

INSTANTIATE_TEST_SUITE_P(Engine, Colors, ::testing::ValuesIn(kColorCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EngineTest, OutsideThePictureTheColorIsMinusOne) {
  // With the turtle outside the picture there is no pixel to read. The colour then is -1, which
  // CheckColor can match, while IfWhite is false, so just the first mark runs.
  runProgram(makeProgram({init(), act(cmd::MoveToPlace, "20", "0"), act(cmd::CheckColor, "-1"), mark(1),
                          act(cmd::IfWhite), mark(2)}),
             1);
  EXPECT_EQ(var("t"), 1);
}

TEST_F(EngineTest, SetVariableMovesTheCursorWithTheTurtle) {
  // Afterwards, switching the cursor off must leave a clean white picture:
  // the cursor was taken off at the old place and drawn at the new one.
  setCursorVisible(true);
  // Neither action draws, so any pixel that is not white at the end comes from the cursor.
  runProgram(makeProgram({setVar("x", "2"), setVar("angle", "90")}), 1);
  EXPECT_TRUE(cursorVisible());
  setCursorVisible(false);
  const QImage& image = pictureImage(currentPicture());
  int dirty = 0;
  for (int y = 0; y < image.height(); ++y) {
    // The mask drops the alpha byte, leaving the three colour bytes to compare with white.
    for (int x = 0; x < image.width(); ++x) dirty += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  }
  EXPECT_EQ(dirty, 0);
}

TEST_F(EngineTest, FailedSetVariablePutsTheCursorBack) {
  setCursorVisible(true);
  // The value fails while the cursor is shown. It must still be on afterwards, and switching it
  // off must then leave both sampled pixels white.
  EXPECT_THROW(runProgram(makeProgram({setVar("x", "1/0")}), 1), RunError);
  EXPECT_TRUE(cursorVisible());
  setCursorVisible(false);
  const QImage& image = pictureImage(currentPicture());
  EXPECT_EQ(image.pixel(192, 122) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(image.pixel(224, 122) & 0xFFFFFF, 0xFFFFFFu);
}

// The window may evaluate texts of its own while a run waits for events;
// thousands of them make the evaluator forget the texts it made, and the
// run's next actions still evaluate their own texts.
TEST_F(EngineTest, TextsForgottenDuringARunAreMadeAgain) {
  int passes = 0;
  host_.onEvents = [&] {
    // Acts in passes 3, 10, 17 and so on, so the texts are crowded out at different points of the
    // repeated block.
    if (++passes % 7 != 3) return;
    for (int i = 0; i < 5000; ++i) {
      const std::string text = std::to_string(i) + "+1";
      ASSERT_EQ(evaluateExpression(text).value(), i + 1);
      // Also adds up to 500 variables in the middle of the run, so the variables the program uses
      // must stay reachable while the table grows.
      assignVariable("w" + std::to_string(i % 500), "0");
    }
  };
  runProgram(makeProgram({init(), repeatN("4"), act(cmd::BeginBlock), mark(3), compare("t>300"), mark(5),
                          act(cmd::EndBlock)}),
             1);
  // The four rounds give 3, 33, then 333, which passes 300 and becomes 3335, and finally 33353
  // with a 5 added: 333535. A wrong text in any round would change the digits.
  EXPECT_EQ(var("t"), 333535);
  EXPECT_GT(passes, 10);
  EXPECT_TRUE(host_.boxes.empty());
}

// --- program files -------------------------------------------------------------------

class ProgramFiles : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id and the test name keep tests that run at the same time out of each other's
    // files.
    dir_ = std::filesystem::temp_directory_path() /
           ("tuvik-engine-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // The files go first, then the base class resets the run flags.
    std::filesystem::remove_all(dir_);
    EngineTest::TearDown();
  }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  void write(const char* name, const Program& p) const { ASSERT_NO_THROW(saveProgram(path(name), p)); }

  std::filesystem::path dir_;
};

TEST_F(ProgramFiles, SelfRunningFileNestsNinetyNineTimesThenGoesOn) {
  // The file counts in n, runs itself, and adds 1 to m on the way back, so n shows how many levels
  // were entered and m how many of them went on after the inner run.
  write("self.tvk",
        makeProgram({actionCount(), act(cmd::ExecuteProgramFile, path("self.tvk")), setVar("m", "m+1")}));
  int deepest = 0;
  host_.onEvents = [&] { deepest = std::max(deepest, programLevel()); };
  runProgram(makeProgram({initN(), setVar("m", "0"), act(cmd::ExecuteProgramFile, path("self.tvk")),
                          setVar("m", "m*1000")}),
             1);
  EXPECT_EQ(host_.texts(), std::vector<std::string>{"Too many nested programs."});
  EXPECT_EQ(deepest, kMaxProgramLevel);
  EXPECT_EQ(var("n"), 99);
  // The refused file gives one message and is skipped, so all 99 levels finish their last action.
  // The factor 1000 comes from the main program, which shows that it went on after them.
  EXPECT_EQ(var("m"), 99000);
}

TEST_F(ProgramFiles, FileRunsItsOwnProceduresAndSharesVariables) {
  Program file = makeProgram({mark(5), call(2), act(cmd::ExitProcedure), mark(7)});
  setProc(file, 2, {mark(6)});
  write("sub.tvk", file);
  Program main = makeProgram({init(), mark(1), act(cmd::ExecuteProgramFile, path("sub.tvk")), mark(2)});
  setProc(main, 2, {mark(9)});
  runProgram(main, 1);
  // 1 comes from the main program, 5 and 6 from the file. The 6 shows that call(2) means the
  // file's own procedure and not the main program's, which would add 9. The exit leaves the file
  // before mark(7), and the main program then adds 2.
  EXPECT_EQ(var("t"), 1562);
  EXPECT_TRUE(host_.boxes.empty());
  EXPECT_EQ(programLevel(), 1);
}

// Two files loaded in turn at the same level put different texts, even
// different commands, at the same places: each run of a file uses its own.
TEST_F(ProgramFiles, FilesLoadedInTurnAtOneLevelUseTheirOwnTexts) {
  write("a.tvk", makeProgram({setVar("t", "t*10+1"), compare("t<0"), setVar("t", "0")}));
  write("b.tvk", makeProgram({setVar("u", "u*10+2"), repeatN("2"), setVar("u", "u+t*0+1")}));
  Program main = makeProgram({init(), setVar("u", "0"), repeatN("3"), act(cmd::BeginBlock),
                              act(cmd::ExecuteProgramFile, path("a.tvk")),
                              act(cmd::ExecuteProgramFile, path("b.tvk")), act(cmd::EndBlock)});
  runProgram(main, 1);
  EXPECT_EQ(var("t"), 111);
  // File b turns u into u * 10 + 2 and adds 1 twice, so three rounds give 4, 44 and 444. File a
  // appends a 1 each time, and its false condition keeps t from being set to 0.
  EXPECT_EQ(var("u"), ((2 + 2) * 10 + 2 + 2) * 10 + 2 + 2);
  EXPECT_TRUE(host_.boxes.empty());
}

TEST_F(ProgramFiles, MissingFileIsReportedAndSkipped) {
  runProgram(makeProgram({init(), mark(1), act(cmd::ExecuteProgramFile, path("none.tvk")), mark(2)}), 1);
  // The failure is a message box, not an error that ends the run, so mark(2) still follows.
  EXPECT_EQ(host_.texts(), std::vector<std::string>{"Cannot find program file: " + path("none.tvk")});
  EXPECT_EQ(var("t"), 12);
}

TEST_F(ProgramFiles, SlowModeMarksOnlyTheEditedProgramButWaitsForEveryAction) {
  write("sub.tvk", makeProgram({mark(5), mark(6)}));
  runState().slow = true;
  runProgram(makeProgram({init(), act(cmd::ExecuteProgramFile, path("sub.tvk"))}), 1);
  // The file's actions get no marker, because its positions do not belong to the edited program.
  // They are still slowed down: two actions here and two in the file make four waits.
  EXPECT_EQ(host_.markers, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));
  EXPECT_EQ(host_.waits, std::vector<int>(4, 200));
  EXPECT_EQ(var("t"), 56);
}

TEST_F(ProgramFiles, CallDepthCountsOverAllLevels) {
  // Procedure 2 of the file calls itself first: the limit counts the calls
  // of the main program too.
  Program file = makeProgram({call(2)});
  setProc(file, 2, {call(2), mark(3)});
  write("deep.tvk", file);
  Program main = makeProgram({init(), call(2), mark(1)});
  // The file is run from inside a call, so two calls of the main program are already open when the
  // file starts to nest.
  setProc(main, 2, {act(cmd::ExecuteProgramFile, path("deep.tvk")), mark(2)});
  int deepest = 0;
  host_.onEvents = [&] { deepest = std::max(deepest, callDepth()); };
  runProgram(main, 1);
  EXPECT_EQ(host_.texts(), std::vector<std::string>{"Procedures are nested too deep."});
  EXPECT_EQ(deepest, kMaxCallDepth);
  // The end of the run crosses the file boundary: none of the marks in the file or the main
  // program is reached.
  EXPECT_EQ(var("t"), 0);
}

}  // namespace
}  // namespace tuvik
