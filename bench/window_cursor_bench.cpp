// The window shows the turtle's cursor, which every drawing command takes
// off the picture and puts back; the headless runner has it off. The same
// run of lines and turns in process, the cursor hidden (0) and shown (1).

#include <benchmark/benchmark.h>

#include <string>

#include "base/host.h"
#include "base/run_state.h"
#include "draw/picture.h"
#include "interp/engine.h"
#include "model/commands.h"
#include "model/program.h"

namespace tuvik {
namespace {

class ActionCounter : public Host {
 public:
  void showMessage(const std::string&) override { ++boxes; }
  void showError(const std::string&) override { ++boxes; }
  Answer askYesNoCancel(const std::string&) override { return Answer::Cancel; }
  void processEvents() override { ++actions; }
  void wait(int) override {}
  long long actions = 0;
  int boxes = 0;
};

// Repeat 100x, Repeat 100x, Begin Block, Draw Line, Rotate Right 6, End Block.
void BM_LinesWithCursor(benchmark::State& state) {
  Program p;
  Procedure& proc = p.procedure(1);
  proc.actionCount = 0;
  for (const int32_t code :
       {cmd::Repeat100, cmd::Repeat100, cmd::BeginBlock, cmd::DrawLine, cmd::RotateRight6, cmd::EndBlock}) {
    Action a;
    a.code = code;
    proc.action(++proc.actionCount) = a;
  }
  ActionCounter h;
  Host* previous = setHost(&h);
  runState() = RunState{};
  const bool before = cursorVisible();
  if (before != (state.range(0) != 0)) setCursorVisible(state.range(0) != 0);
  for (auto _ : state) runProgram(p, 1);
  if (cursorVisible() != before) setCursorVisible(before);
  setHost(previous);
  if (h.boxes) state.SkipWithError("the program showed a message");
  state.counters["actions/s"] =
      benchmark::Counter(static_cast<double>(h.actions), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LinesWithCursor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tuvik
