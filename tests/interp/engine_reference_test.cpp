// The engine against a plain recursive walk of the same rules, on random
// programs of repeats, conditions, blocks (closed, open and stray), calls,
// exits, stops and variable actions. The walk is the slow, obvious form:
// one native call per nesting level, every skipped statement found again by
// reading the actions, every value text read from scratch. Both must come
// to the same actions in the same order, with the same boxes and variables.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/host.h"
#include "base/run_error.h"
#include "base/run_state.h"
#include "draw/picture.h"
#include "interp/engine.h"
#include "interp/world.h"
#include "model/command_table.h"
#include "program_builder.h"
#include "support/iterations.h"
#include "vars/expression.h"
#include "vars/variables.h"

namespace tuvik {
namespace {

using testing::act;
using testing::kCallCodes;
using testing::setVar;

// Records where the run goes and stops it, as the Stop button would, after
// a fixed number of event passes, so that endless loops and deep recursion
// end at the same place in both runs.
class TraceHost : public Host {
 public:
  // stopAfter must be at least 1: the count goes down before it is compared with 0, so a start at
  // 0 would pass to -1 and not stop the run.
  explicit TraceHost(int stopAfter) : passesLeft_(stopAfter) {}
  // Boxes also go into the trace, as (-1, 0) for messages and (-2, 0) for errors, so their order
  // among the reached actions is compared too. Procedures count from 1, so these pairs cannot be
  // mistaken for a place.
  void showMessage(const std::string& text) override {
    trace.emplace_back(-1, 0), boxes.push_back("M" + text);
  }
  void showError(const std::string& text) override { trace.emplace_back(-2, 0), boxes.push_back("E" + text); }
  Answer askYesNoCancel(const std::string&) override { return Answer::Cancel; }
  void processEvents() override {
    ++passes;
    if (--passesLeft_ == 0) runState().running = false;
  }
  void actionReached(int procedure, int position) override { trace.emplace_back(procedure, position); }

  std::vector<std::pair<int, int>> trace;
  std::vector<std::string> boxes;
  int passes = 0;

 private:
  int passesLeft_;
};

// The rules read the slow way, one native frame per nesting level.
class Walk {
 public:
  explicit Walk(const Program& program) : program_(program) {}

  void run(int procedure) {
    RunState& rs = runState();
    host().runStarted();
    rs.lastKey = 0;
    rs.running = true;
    resetSequence();
    try {
      callProcedure(procedure);
    } catch (const RunError&) {
      // The run is closed before the error goes on, so an error leaves running false and calls
      // runEnded just as a normal end does.
      rs.running = false;
      host().runEnded();
      throw;
    }
    rs.running = false;
    host().runEnded();
  }

  int depth = 0;
  int deepest = 0;

 private:
  const Procedure& proc(int p) const { return program_.procedure(p); }
  int count(int p) const { return std::clamp(proc(p).actionCount, 0, kMaxActions); }
  int32_t code(int p, int position) const { return proc(p).action(position).code; }

  void callProcedure(int p) {
    RunState& rs = runState();
    rs.exitRequested = false;
    // Taken before the limit check, so a refused call counts too and deepest can reach
    // kMaxCallDepth + 1.
    deepest = std::max(deepest, depth + 1);
    if (++depth > kMaxCallDepth) {
      host().showMessage("Procedures are nested too deep.");
      // With running false the loops of all open calls end, so nothing after the refused call is
      // executed.
      rs.running = false;
      return;
    }
    int position = 1;
    while (!rs.exitRequested && rs.running && position <= count(p)) position = executeAction(p, position);
    // Cleared on leaving, so an exit ends this call alone and the caller's loops go on.
    rs.exitRequested = false;
    --depth;
  }

  // Gives the position after one whole statement. A controlling command takes its body with it:
  // for a condition at 2 with a block from 3 to 5, the skip goes to 3, then into skipBlock from 4,
  // which meets the end at 5 and returns 6. Past the last action the position comes back
  // unchanged, which ends the recursion.
  int skipAction(int p, int position) const {
    if (position > count(p)) return position;
    if (isControllingCommand(code(p, position))) return skipAction(p, position + 1);
    if (code(p, position) == cmd::BeginBlock) return skipBlock(p, position + 1);
    return position + 1;
  }

  // Without an EndBlock the loop runs past the count, and the result is some position beyond it,
  // which the callers take as the end of the procedure.
  int skipBlock(int p, int position) const {
    while (position <= count(p) && code(p, position) != cmd::EndBlock) position = skipAction(p, position);
    return position + 1;
  }

  // After an exit or a stop the returned position has no meaning; the callers' loops end on the
  // flags without executing anything there.
  int executeBlock(int p, int position) {
    const RunState& rs = runState();
    while (position <= count(p) && code(p, position) != cmd::EndBlock && !rs.exitRequested && rs.running)
      position = executeAction(p, position);
    return position + 1;
  }

  // The body is the single statement at position + 1, run n times from the same place; the last
  // pass tells where to go on. With n below 1 the body is skipped instead.
  int repeat(int p, int position, int n) {
    const RunState& rs = runState();
    if (n < 1) return skipAction(p, position + 1);
    int result = 0;
    for (int i = 0; i < n; ++i) {
      result = executeAction(p, position + 1);
      if (rs.exitRequested || !rs.running) break;
    }
    return result;
  }

  int condition(int p, int position, bool test) {
    return test ? executeAction(p, position + 1) : skipAction(p, position + 1);
  }

  // Returns the position to go on from. The place is reported and events are handled before the
  // end of the procedure is checked, so the missing body of a final repeat still gives a report
  // and, unless frozen, an event pass each time round.
  int executeAction(int p, int position) {
    RunState& rs = runState();
    host().actionReached(p, position);
    if (!(getVariable("frozen").value() > 0)) host().processEvents();
    // Event handling may have stopped the run, so the flags are read before the action takes
    // effect.
    if (rs.exitRequested || !rs.running) return position;
    if (position > count(p)) return position;
    const Action& a = proc(p).action(position);
    switch (a.code) {
      case cmd::Repeat2:
        return repeat(p, position, 2);
      case cmd::Repeat3:
        return repeat(p, position, 3);
      case cmd::Repeat4:
        return repeat(p, position, 4);
      case cmd::Repeat5:
        return repeat(p, position, 5);
      case cmd::Repeat10:
        return repeat(p, position, 10);
      case cmd::Repeat100:
        return repeat(p, position, 100);
      case cmd::RepeatTimes:
        // Halves go to the even neighbour: 2.5 repeats twice, 3.5 four times.
        return repeat(p, position, roundHalfEven(evaluateExpression(a.value1)));
      case cmd::CompareValues:
        return condition(p, position, evaluateExpression(a.value1).value() > 0.0001L);
      case cmd::BeginBlock:
        return executeBlock(p, position + 1);
      case cmd::EndBlock:
        return position + 1;
      case cmd::StopProgram:
        rs.running = false;
        return position;
      case cmd::ExitProcedure:
        rs.exitRequested = true;
        return position;
      case cmd::SetVariable:
        assignVariable(a.value1, a.value2);
        return position + 1;
      default:
        break;
    }
    // The index in kCallCodes, from 0, plus 1 is the procedure number. A code outside the list
    // would give a number one past its size, so the programs walked here must not hold one.
    const int target =
        static_cast<int>(std::find(kCallCodes.begin(), kCallCodes.end(), a.code) - kCallCodes.begin()) + 1;
    // A procedure that calls itself as its last action goes back to position 1 without a new call,
    // so depth does not grow. Inside an open block the enclosing executeBlock carries on from 1
    // and its native frame stays.
    if (target == p && position == count(p)) return 1;
    callProcedure(target);
    return position + 1;
  }

  // Held by reference, so the program must outlive the walk.
  const Program& program_;
};

// Random procedures over the control commands, with values that count
// down, compare, fail to read and name unknown variables.
class ProgramMaker {
 public:
  explicit ProgramMaker(uint64_t seed) : rng_(seed) {}

  Program next() {
    Program p;
    for (int procedure = 1; procedure <= kProcedureCount; ++procedure) {
      Procedure& proc = p.procedure(procedure);
      // Procedure 1 gets 0 to 13 actions and the others 0 to 8, so empty procedures occur too.
      proc.actionCount = static_cast<int>(pick(procedure == 1 ? 14 : 9));
      for (int position = 1; position <= proc.actionCount; ++position) proc.action(position) = action();
    }
    return p;
  }

 private:
  // The standard fixes the output of mt19937_64 but not that of the distributions, so with a plain
  // remainder one seed gives the same programs with any library. n must not be 0.
  uint64_t pick(uint64_t n) { return rng_() % n; }

  Action action() {
    static constexpr int32_t kFixedRepeats[] = {cmd::Repeat2, cmd::Repeat3, cmd::Repeat4};
    static const char* const kCounts[] = {"2", "0", "-1", "2.5", "3.5", "k", "k-1", "(", "3"};
    static const char* const kTests[] = {"k>1", "k=0", "c<3", "1", "0",   "0.001",
                                         "-1",  "c>k", "k<",  "u", "c=2", "k>=2"};
    static const std::pair<const char*, const char*> kSets[] = {
        {"k", "k+1"},    {"k", "k-1"}, {"c", "c+1"}, {"c", "0"},   {"t", "t*10+1"},
        {"t", "t*10+2"}, {"k", "3"},   {"c", "c*"},  {"w", "u+1"}, {"k", "#(k/2)"}};
    // Of 20 equal chances, 14 to 19 fall to default, so three actions in ten set a variable. A
    // stop comes up once in 80, since case 13 mostly gives another EndBlock.
    switch (pick(20)) {
      case 0:
      case 1:
        return act(kFixedRepeats[pick(std::size(kFixedRepeats))]);
      case 2:
        return act(cmd::RepeatTimes, kCounts[pick(std::size(kCounts))]);
      case 3:
      case 4:
      case 5:
        return act(cmd::CompareValues, kTests[pick(std::size(kTests))]);
      case 6:
      case 7:
        return act(cmd::BeginBlock);
      case 8:
      case 9:
        return act(cmd::EndBlock);
      case 10:
      case 11:
        return act(kCallCodes[pick(kCallCodes.size())]);
      case 12:
        return act(cmd::ExitProcedure);
      case 13:
        return act(pick(4) == 0 ? cmd::StopProgram : cmd::EndBlock);
      default: {
        const auto& [name, value] = kSets[pick(std::size(kSets))];
        return setVar(name, value);
      }
    }
  }

  std::mt19937_64 rng_;
};

struct Outcome {
  std::vector<std::pair<int, int>> trace;
  std::vector<std::string> boxes;
  std::vector<std::pair<std::string, Extended>> variables;
  int passes = 0;
  std::string error;  // the text of an error that ended the run
  bool operator==(const Outcome&) const = default;
};

// Runs the callable in a fresh world with its own host and gathers the results. Variables are
// copied before the second resetWorld, which also replaces the host that dies on return.
template <typename Run>
Outcome outcomeOf(int passes, Run run) {
  TraceHost host(passes);
  resetWorld(&host);
  Outcome out;
  try {
    run();
  } catch (const RunError& e) {
    out.error = e.what();
  }
  out.trace = std::move(host.trace);
  out.boxes = std::move(host.boxes);
  for (const Variable& v : allVariables()) out.variables.emplace_back(v.name, v.value.value());
  out.passes = host.passes;
  resetWorld(nullptr);
  return out;
}

void printProgram(const Program& p, std::ostream& os) {
  for (int procedure = 1; procedure <= kProcedureCount; ++procedure) {
    const Procedure& proc = p.procedure(procedure);
    os << procedure << ":";
    for (int position = 1; position <= proc.actionCount; ++position) {
      const Action& a = proc.action(position);
      os << ' ' << a.code;
      if (!a.value1.empty()) os << '[' << a.value1 << (a.value2.empty() ? "" : "," + a.value2) << ']';
    }
    os << '\n';
  }
}

TEST(EngineAgainstWalk, RandomProgramsComeToTheSameActions) {
  ProgramMaker maker(2718);
  const long rounds = testing_support::iterationsFor(20000);
  long stopped = 0, deep = 0, failed = 0;
  for (long i = 0; i < rounds; ++i) {
    Program program = maker.next();
    // Procedure 1 starts with the variables its values read.
    Procedure& first = program.procedure(1);
    // In two rounds of three the first two actions become k = 2 and c = 0. With an actionCount of
    // 1 the second lies past the count and does not run.
    if (i % 3 != 0 && first.actionCount > 0) {
      first.action(1) = setVar("k", "2");
      first.action(2) = setVar("c", "0");
    }
    const int start = static_cast<int>(i % 7 == 0 ? 1 + i % kProcedureCount : 1);
    // The limits cycle through 20, 320, 620, 920 and 1220 event passes. The walk and the engine
    // get the same one, so a cut falls at the same action in both.
    const int passes = 20 + static_cast<int>(i % 5) * 300;
    int walkDepth = 0;
    const Outcome walked = outcomeOf(passes, [&] {
      Walk walk(program);
      walk.run(start);
      walkDepth = walk.deepest;
    });
    const Outcome ran = outcomeOf(passes, [&] { runProgram(program, start); });
    std::ostringstream text;
    printProgram(program, text);
    ASSERT_EQ(ran.trace, walked.trace) << "round " << i << "\n" << text.str();
    ASSERT_EQ(ran.boxes, walked.boxes) << "round " << i << "\n" << text.str();
    ASSERT_EQ(ran.variables, walked.variables) << "round " << i << "\n" << text.str();
    ASSERT_EQ(ran.passes, walked.passes) << "round " << i << "\n" << text.str();
    ASSERT_EQ(ran.error, walked.error) << "round " << i << "\n" << text.str();
    // The host clears running in the last allowed pass and no further pass follows, so equality
    // marks a run that reached its limit.
    if (ran.passes == passes) ++stopped;
    if (!ran.error.empty()) ++failed;
    if (walkDepth > 20) ++deep;
  }
  // Both endings and deep nesting must have been met often.
  EXPECT_GT(stopped, rounds / 20);
  // The upper bound makes sure that more than a tenth of the rounds end before the limit.
  EXPECT_LT(stopped, rounds * 9 / 10);
  EXPECT_GT(deep, 0);
  EXPECT_GT(failed, 0);
}

// A run made after the programs of earlier runs, at the same level, skips by
// its own actions and not by what the earlier program held there.
TEST(EngineAgainstWalk, EachRunSkipsByItsOwnProgram) {
  using testing::makeProgram;
  // The two programs differ from position 3 on. In a the false condition skips the block from 3 to
  // 5 and goes on at 6; in b it skips the one action at 3 and goes on at 4. With a's skip, b would
  // jump past its end and leave t at 0 instead of 2.
  const Program a = makeProgram({setVar("t", "0"), act(cmd::CompareValues, "0"), act(cmd::BeginBlock),
                                 setVar("t", "t*10+1"), act(cmd::EndBlock), setVar("t", "t*10+2")});
  const Program b = makeProgram({setVar("t", "0"), act(cmd::CompareValues, "0"), setVar("t", "t*10+1"),
                                 act(cmd::EndBlock), setVar("t", "t*10+2")});
  // Running a again after b checks the change in both directions.
  for (const Program* p : {&a, &b, &a}) {
    const Outcome walked = outcomeOf(1000, [&] { Walk(*p).run(1); });
    const Outcome ran = outcomeOf(1000, [&] { runProgram(*p, 1); });
    EXPECT_EQ(ran, walked);
  }
}

}  // namespace
}  // namespace tuvik
