// Whole runs without a window: how many actions per second the engine gets
// through with drawing, with control actions only, and how fast it reaches
// the limit of nested procedure calls.

#include <benchmark/benchmark.h>

#include <string>

#include "base/host.h"
#include "base/run_state.h"
#include "interp/engine.h"
#include "model/commands.h"
#include "model/program.h"

namespace tuvik {
namespace {

// Counts the event passes: with "frozen" at 0 there is exactly one per
// action the engine starts.
class CountingHost : public Host {
 public:
  void ShowMessage(const std::string&) override { ++boxes; }
  void ShowError(const std::string&) override { ++boxes; }
  Answer AskYesNoCancel(const std::string&) override { return Answer::Cancel; }
  void ProcessEvents() override { ++actions; }
  void Wait(int) override {}
  long long actions = 0;
  int boxes = 0;
};

Kids_Action Act(int32_t code, std::string v1 = {}, std::string v2 = {}) {
  Kids_Action a;
  a.code = code;
  a.value1 = std::move(v1);
  a.value2 = std::move(v2);
  return a;
}

void Set(Kids_Proc& proc, std::initializer_list<Kids_Action> actions) {
  proc.actionCount = 0;
  for (const auto& a : actions) proc.action(++proc.actionCount) = a;
}

void RunCounted(benchmark::State& state, const Kids_Program& program) {
  CountingHost h;
  Host* previous = SetHost(&h);
  runState() = RunState{};
  for (auto _ : state) RunProgram(program, 1);
  SetHost(previous);
  if (h.boxes) state.SkipWithError("the program showed a message");
  state.counters["actions/s"] =
      benchmark::Counter(static_cast<double>(h.actions), benchmark::Counter::kIsRate);
}

// Repeat 100x, Repeat 100x, Begin Block, Draw Line, Rotate Right 6, End Block.
void BM_DrawingRun(benchmark::State& state) {
  Kids_Program p;
  Set(p.proc(1), {Act(cmd::Repeat100), Act(cmd::Repeat100), Act(cmd::BeginBlock), Act(cmd::DrawLine),
                  Act(cmd::RotateRight6), Act(cmd::EndBlock)});
  RunCounted(state, p);
}
BENCHMARK(BM_DrawingRun)->Unit(benchmark::kMillisecond);

// The same nesting around Set variable and Compare values.
void BM_ControlRun(benchmark::State& state) {
  Kids_Program p;
  Set(p.proc(1), {Act(cmd::SetVariable, "i", "0"), Act(cmd::Repeat100), Act(cmd::Repeat100),
                  Act(cmd::BeginBlock), Act(cmd::SetVariable, "i", "i+1"), Act(cmd::CompareValues, "i>5"),
                  Act(cmd::SetVariable, "j", "i*2"), Act(cmd::EndBlock)});
  RunCounted(state, p);
}
BENCHMARK(BM_ControlRun)->Unit(benchmark::kMillisecond);

// Procedure 2 calls itself first until the limit of 10000 calls ends the run.
void BM_CallLimit(benchmark::State& state) {
  Kids_Program p;
  Set(p.proc(1), {Act(cmd::CallProcedure2)});
  Set(p.proc(2), {Act(cmd::CallProcedure2), Act(cmd::Move)});
  CountingHost h;
  Host* previous = SetHost(&h);
  runState() = RunState{};
  for (auto _ : state) RunProgram(p, 1);
  SetHost(previous);
  if (h.boxes != static_cast<int>(state.iterations())) state.SkipWithError("the limit was not reached");
}
BENCHMARK(BM_CallLimit)->Unit(benchmark::kMillisecond);

// The three peer workloads, whole runs in process (no start-up).
// W1: 200,000 x [Draw Line, Rotate Right 6 degrees].
void BM_W1Lines(benchmark::State& state) {
  Kids_Program p;
  Set(p.proc(1), {Act(1016), Act(1016), Act(1015), Act(1011), Act(3001), Act(102), Act(118), Act(3002)});
  RunCounted(state, p);
}
BENCHMARK(BM_W1Lines)->Unit(benchmark::kMillisecond);

// W2: a binary tree of depth 14 through procedure calls (16,383 segments).
void BM_W2Tree(benchmark::State& state) {
  Kids_Program p;
  Kids_Action size = Act(6012, "25");
  size.absolute = 1;
  Set(p.proc(1), {size, Act(111), Act(7001, "d", "14"), Act(10002)});
  Set(p.proc(2), {Act(7002, "d>0"), Act(3001), Act(102), Act(112), Act(7001, "d", "d-1"), Act(10002), Act(116),
                  Act(10002), Act(7001, "d", "d+1"), Act(112), Act(103), Act(3002)});
  RunCounted(state, p);
}
BENCHMARK(BM_W2Tree)->Unit(benchmark::kMillisecond);

// W3: 1,000,000 x [set i to i+1; if i=1000000 then set done to 1].
void BM_W3Control(benchmark::State& state) {
  Kids_Program p;
  Set(p.proc(1), {Act(7001, "i", "0"), Act(5301, "1000000"), Act(3001), Act(7001, "i", "i+1"), Act(7002, "i=1000000"),
                  Act(7001, "done", "1"), Act(3002)});
  RunCounted(state, p);
}
BENCHMARK(BM_W3Control)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tuvik
