#include "vars/variables.h"

#include <unordered_map>

#include "base/colors.h"
#include "base/host.h"

namespace tuvik {

namespace variables_detail {
Kids_Variable* slots = nullptr;
// Counts the resets, so a remembered slot can tell whether it still holds.
unsigned long long generation = 1;
}  // namespace variables_detail

namespace {

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Store {
  std::vector<Kids_Variable> slots;
  // Names are unique, so an index by name finds the same slot as the
  // first-match scan, at a cost that does not grow with the store.
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> index;

  Store() {
    slots.reserve(kMaxVariables);
    index.reserve(kMaxVariables * 2);
    variables_detail::slots = slots.data();
  }

  int Find(std::string_view name) const {
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
  }
};

Store& store() {
  static Store s;
  return s;
}

}  // namespace

void ResetVariables() {
  Store& s = store();
  s.slots.clear();
  s.index.clear();
  ++variables_detail::generation;
  static const struct {
    const char* name;
    Extended value;
  } builtins[] = {
      {"x", 0},
      {"y", 0},
      {"color", 0},
      {"size", 0},
      {"angle", 0},
      {"linewidth", 0},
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
  for (const auto& b : builtins) SetVariable(b.name, Real6::From(b.value));
}

Real6 GetVariable(std::string_view name) {
  const Store& s = store();
  const int i = s.Find(name);
  if (i >= 0) return s.slots[static_cast<size_t>(i)].value;
  host().ShowError("variable " + std::string(name) + "  does not exist.");
  return Real6();
}

void SetVariable(std::string_view name, Real6 value) {
  Store& s = store();
  const int i = s.Find(name);
  if (i >= 0) {
    s.slots[static_cast<size_t>(i)].value = value;
    return;
  }
  if (static_cast<int>(s.slots.size()) >= kMaxVariables) {
    host().ShowError("Cannot create variable " + std::string(name) + ". Too many variable.");
    return;
  }
  s.index.emplace(std::string(name), static_cast<int>(s.slots.size()));
  s.slots.push_back({std::string(name), value});
}

const std::vector<Kids_Variable>& Variables() { return store().slots; }

int VariableCount() { return static_cast<int>(store().slots.size()); }

const Real6* FindVariable(std::string_view name) {
  const Store& s = store();
  const int i = s.Find(name);
  return i >= 0 ? &s.slots[static_cast<size_t>(i)].value : nullptr;
}

int ResolveVariable(const VariableRef& ref) {
  const Store& s = store();
  if (ref.generation_ == variables_detail::generation) return ref.slot_;
  const int i = s.Find(ref.name_);
  if (i >= 0) {
    ref.generation_ = variables_detail::generation;
    ref.slot_ = i;
  }
  return i;
}

Real6 GetVariableSlowly(const VariableRef& ref) {
  const int i = ResolveVariable(ref);
  if (i >= 0) return store().slots[static_cast<size_t>(i)].value;
  return GetVariable(ref.name());
}

void SetVariableSlowly(const VariableRef& ref, Real6 value) {
  const int i = ResolveVariable(ref);
  if (i >= 0) {
    store().slots[static_cast<size_t>(i)].value = value;
    return;
  }
  SetVariable(ref.name(), value);
}

namespace builtin {
const VariableRef x{"x"}, y{"y"}, color{"color"}, size{"size"}, angle{"angle"}, linewidth{"linewidth"},
    ccolor{"ccolor"}, frozen{"frozen"};
}  // namespace builtin

bool ScreenFrozen() {
  const int i = ResolveVariable(builtin::frozen);
  return i >= 0 && store().slots[static_cast<size_t>(i)].value > 0;
}

}  // namespace tuvik
