// Whole runs without a window: how many actions per second the engine gets
// through with drawing, with control actions only, and how fast it reaches
// the limit of nested procedure calls.

#include <benchmark/benchmark.h>

#include <string>

#include "base/host.h"
#include "base/run_state.h"
#include "draw/cursor.h"
#include "draw/picture.h"
#include "interp/engine.h"
#include "model/command_table.h"
#include "model/program.h"

namespace tuvik {
namespace {

// Counts the event passes: with "frozen" at 0 there is exactly one per
// action the engine starts.
class CountingHost : public Host {
 public:
  void showMessage(const std::string&) override { ++boxes; }
  void showError(const std::string&) override { ++boxes; }
  Answer askYesNoCancel(const std::string&) override { return Answer::Cancel; }
  void processEvents() override { ++actions; }
  void wait(int) override {}
  long long actions = 0;
  int boxes = 0;
};

Action act(int32_t code, std::string v1 = {}, std::string v2 = {}) {
  Action a;
  a.code = code;
  a.value1 = std::move(v1);
  a.value2 = std::move(v2);
  return a;
}

void set(Procedure& proc, std::initializer_list<Action> actions) {
  proc.actionCount = 0;
  for (const auto& a : actions) proc.action(++proc.actionCount) = a;
}

void runCounted(benchmark::State& state, const Program& program) {
  CountingHost h;
  Host* previous = setHost(&h);
  runState() = RunState{};
  for (auto _ : state) runProgram(program, 1);
  setHost(previous);
  if (h.boxes) state.SkipWithError("the program showed a message");
  state.counters["actions/s"] =
      benchmark::Counter(static_cast<double>(h.actions), benchmark::Counter::kIsRate);
}

// Repeat 100x, Repeat 100x, Begin Block, Draw Line, Rotate Right 6, End Block.
void BM_DrawingRun(benchmark::State& state) {
  Program p;
  set(p.procedure(1), {act(cmd::Repeat100), act(cmd::Repeat100), act(cmd::BeginBlock), act(cmd::DrawLine),
                       act(cmd::RotateRight6), act(cmd::EndBlock)});
  runCounted(state, p);
}
BENCHMARK(BM_DrawingRun)->Unit(benchmark::kMillisecond);

// The same with the turtle's cursor off (0) and on (1), as the window shows
// it by default: every drawing action takes the cursor off and puts it back.
void BM_LinesWithCursor(benchmark::State& state) {
  Program p;
  set(p.procedure(1), {act(cmd::Repeat100), act(cmd::Repeat100), act(cmd::BeginBlock), act(cmd::DrawLine),
                       act(cmd::RotateRight6), act(cmd::EndBlock)});
  const bool before = cursorVisible();
  if (before != (state.range(0) != 0)) setCursorVisible(state.range(0) != 0);
  runCounted(state, p);
  if (cursorVisible() != before) setCursorVisible(before);
}
BENCHMARK(BM_LinesWithCursor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same nesting around Set variable and Compare values.
void BM_ControlRun(benchmark::State& state) {
  Program p;
  set(p.procedure(1),
      {act(cmd::SetVariable, "i", "0"), act(cmd::Repeat100), act(cmd::Repeat100), act(cmd::BeginBlock),
       act(cmd::SetVariable, "i", "i+1"), act(cmd::CompareValues, "i>5"), act(cmd::SetVariable, "j", "i*2"),
       act(cmd::EndBlock)});
  runCounted(state, p);
}
BENCHMARK(BM_ControlRun)->Unit(benchmark::kMillisecond);

// Procedure 2 calls itself first until the limit of 10000 calls ends the run.
void BM_CallLimit(benchmark::State& state) {
  Program p;
  set(p.procedure(1), {act(cmd::CallProcedure2)});
  set(p.procedure(2), {act(cmd::CallProcedure2), act(cmd::Move)});
  CountingHost h;
  Host* previous = setHost(&h);
  runState() = RunState{};
  for (auto _ : state) runProgram(p, 1);
  setHost(previous);
  if (h.boxes != static_cast<int>(state.iterations())) state.SkipWithError("the limit was not reached");
}
BENCHMARK(BM_CallLimit)->Unit(benchmark::kMillisecond);

// The three peer workloads, whole runs in process (no start-up).
// W1: 200,000 x [Draw Line, Rotate Right 6 degrees].
void BM_W1Lines(benchmark::State& state) {
  Program p;
  set(p.procedure(1), {act(cmd::Repeat100), act(cmd::Repeat100), act(cmd::Repeat10), act(cmd::Repeat2),
                       act(cmd::BeginBlock), act(cmd::DrawLine), act(cmd::RotateRight6), act(cmd::EndBlock)});
  runCounted(state, p);
}
BENCHMARK(BM_W1Lines)->Unit(benchmark::kMillisecond);

// W2: a binary tree of depth 14 through procedure calls (16,383 segments).
void BM_W2Tree(benchmark::State& state) {
  Program p;
  Action size = act(cmd::ChangeSize, "25");
  size.absolute = 1;
  set(p.procedure(1),
      {size, act(cmd::RotateLeft90), act(cmd::SetVariable, "d", "14"), act(cmd::CallProcedure2)});
  set(p.procedure(2), {act(cmd::CompareValues, "d>0"), act(cmd::BeginBlock), act(cmd::DrawLine),
                       act(cmd::RotateLeft45), act(cmd::SetVariable, "d", "d-1"), act(cmd::CallProcedure2),
                       act(cmd::RotateRight90), act(cmd::CallProcedure2), act(cmd::SetVariable, "d", "d+1"),
                       act(cmd::RotateLeft45), act(cmd::MoveBack), act(cmd::EndBlock)});
  runCounted(state, p);
}
BENCHMARK(BM_W2Tree)->Unit(benchmark::kMillisecond);

// W3: 1,000,000 x [set i to i+1; if i=1000000 then set done to 1].
void BM_W3Control(benchmark::State& state) {
  Program p;
  set(p.procedure(1),
      {act(cmd::SetVariable, "i", "0"), act(cmd::RepeatTimes, "1000000"), act(cmd::BeginBlock),
       act(cmd::SetVariable, "i", "i+1"), act(cmd::CompareValues, "i=1000000"),
       act(cmd::SetVariable, "done", "1"), act(cmd::EndBlock)});
  runCounted(state, p);
}
BENCHMARK(BM_W3Control)->Unit(benchmark::kMillisecond);

// W2's calls without its drawing: the call and return path, with the
// variable d set before and after each pair of calls (32,767 calls).
void BM_CallTree(benchmark::State& state) {
  Program p;
  set(p.procedure(1), {act(cmd::SetVariable, "d", "14"), act(cmd::CallProcedure2)});
  set(p.procedure(2), {act(cmd::CompareValues, "d>0"), act(cmd::BeginBlock),
                       act(cmd::SetVariable, "d", "d-1"), act(cmd::CallProcedure2), act(cmd::CallProcedure2),
                       act(cmd::SetVariable, "d", "d+1"), act(cmd::EndBlock)});
  runCounted(state, p);
}
BENCHMARK(BM_CallTree)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tuvik
