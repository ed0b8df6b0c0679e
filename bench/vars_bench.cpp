// Costs of the evaluator and of the variable store as a program sees them.
#include <benchmark/benchmark.h>

#include <string>

#include "base/host.h"
#include "vars/expression.h"
#include "vars/variables.h"

namespace {

using tuvik::Real6;

// The store as at a run start (26 slots) or filled up to `count` slots.
void FillStore(int count) {
  tuvik::SetHost(nullptr);
  tuvik::ResetVariables();
  tuvik::SetVariable("size", Real6::From(100));
  for (const char* name : {"pwidth", "pheight", "large", "frozen"}) tuvik::SetVariable(name, Real6::From(0));
  for (int i = tuvik::VariableCount(); i < count; ++i)
    tuvik::SetVariable("v" + std::to_string(i), Real6::From(i));
}

void BM_EvaluateExpression(benchmark::State& state) {
  FillStore(26);
  tuvik::SetVariable("x", Real6::From(12));
  tuvik::SetVariable("y", Real6::From(7));
  for (auto _ : state) benchmark::DoNotOptimize(tuvik::EvaluateExpression("#(x*2+y)/3<size"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateExpression);

// A long text, past any small-string buffer.
void BM_EvaluateLongExpression(benchmark::State& state) {
  FillStore(26);
  const std::string text = "(x + 1) * (y - 2) / (size + 3) + |angle - 90| * 0.25 >= linewidth";
  for (auto _ : state) benchmark::DoNotOptimize(tuvik::EvaluateExpression(text));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateLongExpression);

// Looks up the last-created name, the worst case for a scan in creation order.
void BM_GetVariable(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  FillStore(count);
  const std::string name = tuvik::Variables().back().name;
  for (auto _ : state) benchmark::DoNotOptimize(tuvik::GetVariable(name));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetVariable)->Arg(26)->Arg(1000);

void BM_SetVariable(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  FillStore(count);
  const std::string name = tuvik::Variables().back().name;
  const Real6 value = Real6::From(3);
  for (auto _ : state) tuvik::SetVariable(name, value);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetVariable)->Arg(26)->Arg(1000);

void BM_ResetVariables(benchmark::State& state) {
  tuvik::SetHost(nullptr);
  for (auto _ : state) tuvik::ResetVariables();
}
BENCHMARK(BM_ResetVariables);

}  // namespace
