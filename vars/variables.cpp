/*
 * Keeps the variables in a table in creation order, with an index from name to slot beside it.
 * Access by name goes through the index; a VariableRef remembers its slot together with the
 * generation it was found in, and falls back to the name once a reset has moved the generation on.
 * Writes to the leading slots are also counted, so callers can tell whether the turtle's variables
 * changed.
 */
#include "vars/variables.h"

#include <unordered_map>

#include "base/colors.h"
#include "base/host.h"
#include "base/messages.h"
#include "vars/turtle_state.h"

namespace tuvik {

namespace variables_detail {
// Null until the store is first built. The inline accessors use it only after a ref's generation
// matches, which takes a successful resolveVariable and so a built store.
Variable* slots = nullptr;
// Counts the resets, so a remembered slot can tell whether it still holds.
unsigned long long generation = 1;
unsigned long long turtleWrites = 0;
}  // namespace variables_detail

namespace {

// The transparent hash, with std::equal_to<>, lets a string_view be looked up without building a
// std::string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Store {
  std::vector<Variable> slots;
  // Names are unique, so an index by name finds the same slot as the
  // first-match scan, at a cost that does not grow with the store.
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> index;

  Store() {
    // The full capacity is taken once, because the raw pointer below would dangle if the vector
    // ever reallocated.
    slots.reserve(kMaxVariables);
    index.reserve(kMaxVariables * 2);
    variables_detail::slots = slots.data();
  }

  int find(std::string_view name) const {
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
  }
};

Store& store() {
  static Store s;
  return s;
}

}  // namespace

void resetVariables() {
  Store& s = store();
  s.slots.clear();
  s.index.clear();
  // Without this step, a ref that remembered slot 22 would go on to read whichever variable takes
  // slot 22 after the reset.
  ++variables_detail::generation;
  // The variables that mirror the turtle hold the start turtle as storing
  // it gives them: its place and heading are zeros whatever the picture's
  // scale, and its size goes in percent.
  static_assert(kStartTurtle.x.value() == 0 && kStartTurtle.y.value() == 0 &&
                kStartTurtle.angle.value() == 0);
  // The order matters: the first six entries must land in slots 0 to 5, the ones countWrite
  // counts.
  static const struct {
    const char* name;
    Extended value;
  } builtins[] = {
      {"x", kStartTurtle.x},
      {"y", kStartTurtle.y},
      {"color", kStartTurtle.color},
      {"size", kStartTurtle.size * 100},
      {"angle", kStartTurtle.angle},
      {"linewidth", kStartTurtle.linewidth},
      {"ccolor", 0},
      {"xmouse", 0},
      {"ymouse", 0},
      {"lmouse", 0},
      {"rmouse", 0},
      {"true", 1},
      {"false", 0},
      {"red", kColorRed},
      {"blue", kColorBlue},
      {"green", kColorGreen},
      {"yellow", kColorYellow},
      {"white", kColorWhite},
      {"black", kColorBlack},
      {"lightblue", 16776960},
      {"purple", 8388736},
      {"pi", 3.14159265358979323846264338327950288L},
  };
  for (const auto& b : builtins) setVariable(b.name, Real6::from(b.value));
}

Real6 getVariable(std::string_view name) {
  const Store& s = store();
  const int i = s.find(name);
  if (i >= 0) return s.slots[static_cast<size_t>(i)].value;
  host().showError(fillMessage(kVariableMissing, {name}));
  return Real6();
}

void setVariable(std::string_view name, Real6 value) {
  Store& s = store();
  const int i = s.find(name);
  if (i >= 0) {
    s.slots[static_cast<size_t>(i)].value = value;
    variables_detail::countWrite(i);
    return;
  }
  // This limit also keeps the table from growing past its reserved capacity: with 999 in use the
  // new name gets slot 999, with 1000 it is refused.
  if (static_cast<int>(s.slots.size()) >= kMaxVariables) {
    host().showError(fillMessage(kTooManyVariables, {name}));
    return;
  }
  const int slot = static_cast<int>(s.slots.size());
  s.index.emplace(std::string(name), slot);
  s.slots.push_back({std::string(name), value});
  variables_detail::countWrite(slot);
}

const std::vector<Variable>& allVariables() { return store().slots; }

int variableCount() { return static_cast<int>(store().slots.size()); }

// The pointer survives the creation of other variables, since slots don't move, but not a reset.
const Real6* findVariable(std::string_view name) {
  const Store& s = store();
  const int i = s.find(name);
  return i >= 0 ? &s.slots[static_cast<size_t>(i)].value : nullptr;
}

// A miss is not remembered, so a name created later is found by the next call.
int resolveVariable(const VariableRef& ref) {
  const Store& s = store();
  if (ref.generation_ == variables_detail::generation) return ref.slot_;
  const int i = s.find(ref.name_);
  if (i >= 0) {
    ref.generation_ = variables_detail::generation;
    ref.slot_ = i;
  }
  return i;
}

Real6 getVariableByLookup(const VariableRef& ref) {
  const int i = resolveVariable(ref);
  if (i >= 0) return store().slots[static_cast<size_t>(i)].value;
  // The name is unknown here, so this call is what shows the error box and gives 0.
  return getVariable(ref.name());
}

void setVariableByLookup(const VariableRef& ref, Real6 value) {
  const int i = resolveVariable(ref);
  if (i >= 0) {
    store().slots[static_cast<size_t>(i)].value = value;
    variables_detail::countWrite(i);
    return;
  }
  setVariable(ref.name(), value);
}

namespace builtin {
const VariableRef kX{"x"}, kY{"y"}, kColor{"color"}, kSize{"size"}, kAngle{"angle"}, kLinewidth{"linewidth"},
    kCcolor{"ccolor"}, kFrozen{"frozen"};
}  // namespace builtin

// The built-ins don't include this name, so until a program creates it the answer is false,
// without an error box.
bool screenFrozenByLookup() {
  const int i = resolveVariable(builtin::kFrozen);
  return i >= 0 && store().slots[static_cast<size_t>(i)].value > 0;
}

}  // namespace tuvik
