// Reads and writes through remembered slots against the same operations by
// name: random sequences of resets, new names, a full store and unknown
// names must leave the same store, the same values and the same boxes.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/iterations.h"
#include "support/recording_host.h"
#include "vars/variables.h"

namespace tuvik {
namespace {

using testing::RecordingHost;
using testing_support::iterationsFor;

struct Trace {
  std::vector<std::string> reads;  // every value read, in order
  std::vector<std::string> boxes;
  std::vector<std::string> store;  // name=value of every slot at the end
};

std::string show(Real6 v) { return formatReal(v); }

// One random program of store operations; `byRef` picks the path.
Trace play(uint64_t seed, bool byRef) {
  RecordingHost host;
  static const char* const kPool[] = {"x",      "y",      "color", "size", "angle", "linewidth", "ccolor",
                                      "frozen", "pwidth", "large", "pi",   "X",     "",          "v1",
                                      "v2",     "v3",     "red",   "true", "new",   "a b"};
  constexpr size_t kPoolSize = sizeof kPool / sizeof kPool[0];
  std::vector<std::unique_ptr<VariableRef>> refs;
  for (const char* n : kPool) refs.push_back(std::make_unique<VariableRef>(n));
  // The engine's own built-in refs take part too.
  const VariableRef* const shared[] = {&builtin::kX,      &builtin::kY,     &builtin::kColor,
                                       &builtin::kSize,   &builtin::kAngle, &builtin::kLinewidth,
                                       &builtin::kCcolor, &builtin::kFrozen};
  std::mt19937_64 rng(seed);
  Trace t;
  resetVariables();
  for (int step = 0; step < 400; ++step) {
    const uint64_t op = rng() % 100;
    const size_t k = rng() % kPoolSize;
    const Real6 value = Real6::from(static_cast<Extended>(rng() % 2000) / 8 - 100);
    if (op < 3) {
      resetVariables();
    } else if (op < 5) {
      // Fill the store nearly or fully, so new names may be refused.
      const int upTo = kMaxVariables - static_cast<int>(rng() % 3);
      for (int i = variableCount(); i < upTo; ++i) setVariable("fill" + std::to_string(i), value);
    } else if (op < 45) {
      if (byRef)
        setVariable(*refs[k], value);
      else
        setVariable(kPool[k], value);
    } else if (op < 55) {
      const VariableRef& r = *shared[k % 8];
      if (byRef)
        setVariable(r, value);
      else
        setVariable(r.name(), value);
    } else if (op < 65) {
      const VariableRef& r = *shared[k % 8];
      t.reads.push_back(show(byRef ? getVariable(r) : getVariable(r.name())));
    } else {
      t.reads.push_back(show(byRef ? getVariable(*refs[k]) : getVariable(kPool[k])));
    }
  }
  t.boxes = host.texts();
  for (const auto& v : allVariables()) t.store.push_back(v.name + "=" + show(v.value));
  return t;
}

TEST(VariableRef, ActsLikeTheNameOnRandomSequences) {
  const long rounds = iterationsFor(500);
  for (long i = 0; i < rounds; ++i) {
    const Trace byName = play(static_cast<uint64_t>(i), false);
    const Trace byRef = play(static_cast<uint64_t>(i), true);
    ASSERT_EQ(byRef.reads, byName.reads) << "seed " << i;
    ASSERT_EQ(byRef.boxes, byName.boxes) << "seed " << i;
    ASSERT_EQ(byRef.store, byName.store) << "seed " << i;
  }
}

// A slot remembered before a reset must not be used after it: the same
// name may then sit elsewhere, or not exist yet.
TEST(VariableRef, ForgetsItsSlotAtReset) {
  RecordingHost host;
  resetVariables();
  setVariable("first", Real6::from(1));
  setVariable("second", Real6::from(2));
  const VariableRef second("second");
  EXPECT_EQ(getVariable(second), Real6::from(2));
  resetVariables();
  EXPECT_EQ(getVariable(second), Real6());
  EXPECT_EQ(host.texts(), std::vector<std::string>{"variable second  does not exist."});
  setVariable(second, Real6::from(5));
  EXPECT_EQ(allVariables().back().name, "second");
  EXPECT_EQ(getVariable("second"), Real6::from(5));
  EXPECT_EQ(resolveVariable(second), variableCount() - 1);
}

}  // namespace
}  // namespace tuvik
