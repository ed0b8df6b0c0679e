// Costs of the evaluator and of the variable store as a program sees them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/host.h"
#include "vars/expression.h"
#include "vars/variables.h"

namespace {

using tuvik::Real6;

// The store as at a run start (26 slots) or filled up to `count` slots.
void fillStore(int count) {
  tuvik::setHost(nullptr);
  tuvik::resetVariables();
  tuvik::setVariable("size", Real6::from(100));
  for (const char* name : {"pwidth", "pheight", "large", "frozen"}) tuvik::setVariable(name, Real6::from(0));
  for (int i = tuvik::variableCount(); i < count; ++i)
    tuvik::setVariable("v" + std::to_string(i), Real6::from(i));
}

void BM_EvaluateExpression(benchmark::State& state) {
  fillStore(26);
  tuvik::setVariable("x", Real6::from(12));
  tuvik::setVariable("y", Real6::from(7));
  for (auto _ : state) benchmark::DoNotOptimize(tuvik::evaluateExpression("#(x*2+y)/3<size"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateExpression);

// A long text, past any small-string buffer.
void BM_EvaluateLongExpression(benchmark::State& state) {
  fillStore(26);
  const std::string text = "(x + 1) * (y - 2) / (size + 3) + |angle - 90| * 0.25 >= linewidth";
  for (auto _ : state) benchmark::DoNotOptimize(tuvik::evaluateExpression(text));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateLongExpression);

// Texts that are read afresh on every evaluation rather than kept: one
// with a fault that shows a box (boxes go nowhere here), and a chain too
// long to keep.
void BM_EvaluateFaultyExpression(benchmark::State& state) {
  fillStore(26);
  for (auto _ : state) benchmark::DoNotOptimize(tuvik::evaluateExpression("(x + 1) * 2 + size $"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateFaultyExpression);

void BM_EvaluateVeryLongExpression(benchmark::State& state) {
  fillStore(26);
  std::string text = "1";
  for (int i = 0; i < 500; ++i) text += " + x";
  for (auto _ : state) benchmark::DoNotOptimize(tuvik::evaluateExpression(text));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateVeryLongExpression);

// The number texts of an old program file, which reads each trial text back.
void BM_NumberTextReadingBack(benchmark::State& state) {
  tuvik::setHost(nullptr);
  std::vector<Real6> values;
  for (int exponent = -40; exponent <= 40; ++exponent)
    values.push_back(Real6::from(std::ldexp(1.2345678901L, exponent)));
  for (auto _ : state)
    for (Real6 v : values) benchmark::DoNotOptimize(tuvik::numberTextReadingBack(v));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_NumberTextReadingBack)->Unit(benchmark::kMicrosecond);

// Looks up the last-created name, the worst case for a scan in creation order.
void BM_GetVariable(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  fillStore(count);
  const std::string name = tuvik::allVariables().back().name;
  for (auto _ : state) benchmark::DoNotOptimize(tuvik::getVariable(name));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetVariable)->Arg(26)->Arg(1000);

void BM_SetVariable(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  fillStore(count);
  const std::string name = tuvik::allVariables().back().name;
  const Real6 value = Real6::from(3);
  for (auto _ : state) tuvik::setVariable(name, value);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetVariable)->Arg(26)->Arg(1000);

void BM_ResetVariables(benchmark::State& state) {
  tuvik::setHost(nullptr);
  for (auto _ : state) tuvik::resetVariables();
}
BENCHMARK(BM_ResetVariables);

}  // namespace
