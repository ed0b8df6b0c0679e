#pragma once
// The store of named numbers: the built-in variables that mirror the turtle,
// the picture and the mouse, named constants, and a program's own variables.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vars/real6.h"

namespace tuvik {

inline constexpr int kMaxVariables = 1000;

struct Variable {
  std::string name;
  Real6 value;
};

// Empties the store and creates the 22 built-ins in their fixed order.
void resetVariables();
// The value of `name`; an unknown name shows the error box and gives 0.
Real6 getVariable(std::string_view name);
// Gives `name` the value, creating it when new; a new name in a full store
// shows the error box and stores nothing.
void setVariable(std::string_view name, Real6 value);
// The slots in use, in creation order.
const std::vector<Variable>& allVariables();
int variableCount();
// A lookup without the error box: nullptr when unknown.
const Real6* findVariable(std::string_view name);

// A name that remembers the slot it was found in. Only resetVariables takes
// names out of the store, so a slot found once holds that name until the
// next reset; reads and writes through a VariableRef then skip the lookup.
// They behave exactly as getVariable/setVariable with the name, boxes and
// creation order included.
// Kept by the store for the inline reads and writes below; only the store
// changes them.
namespace variables_detail {
extern Variable* slots;                // the table (its capacity never changes)
extern unsigned long long generation;  // counts the resets
// The first slots after a reset hold the variables that mirror the turtle
// (x, y, color, size, angle, linewidth); every write to one of them is
// counted, for turtleVariablesStamp below.
constexpr int kTurtleSlots = 6;
extern unsigned long long turtleWrites;
inline void countWrite(int slot) {
  if (slot < kTurtleSlots) ++turtleWrites;
}
}  // namespace variables_detail

class VariableRef {
 public:
  explicit VariableRef(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

 private:
  friend int resolveVariable(const VariableRef& ref);
  friend Real6 getVariable(const VariableRef& ref);
  friend void setVariable(const VariableRef& ref, Real6 value);
  friend void setVariableExactly(const VariableRef& ref, Extended value);
  friend bool screenFrozen();
  std::string name_;
  mutable unsigned long long generation_ = ~0ull;  // the store's generation when slot_ was found
  mutable int slot_ = -1;
};

// The slot that holds ref's name now, or -1 when there is none.
int resolveVariable(const VariableRef& ref);
// The reads and writes below when ref's slot is not known for this
// generation: they find it by name first (and remember it).
Real6 getVariableByLookup(const VariableRef& ref);
void setVariableByLookup(const VariableRef& ref, Real6 value);

inline Real6 getVariable(const VariableRef& ref) {
  if (ref.generation_ == variables_detail::generation) return variables_detail::slots[ref.slot_].value;
  return getVariableByLookup(ref);
}
inline void setVariable(const VariableRef& ref, Real6 value) {
  if (ref.generation_ == variables_detail::generation) {
    variables_detail::slots[ref.slot_].value = value;
    variables_detail::countWrite(ref.slot_);
    return;
  }
  setVariableByLookup(ref, value);
}

// setVariable(ref, Real6::fromExact(value)), for a value the caller has shown
// to be a six-byte value already, stored in place.
inline void setVariableExactly(const VariableRef& ref, Extended value) {
  if (ref.generation_ == variables_detail::generation) {
    variables_detail::slots[ref.slot_].value.setExact(value);
    variables_detail::countWrite(ref.slot_);
    return;
  }
  setVariableByLookup(ref, Real6::fromExact(value));
}

// A stamp of the variables that mirror the turtle: it changes with every
// write to one of them and with every reset, so an equal stamp says that
// nobody changed them in between. Asked twice per action.
struct TurtleVariablesStamp {
  unsigned long long writes = 0, generation = 0;
  friend bool operator==(const TurtleVariablesStamp&, const TurtleVariablesStamp&) = default;
};
inline TurtleVariablesStamp turtleVariablesStamp() {
  return {variables_detail::turtleWrites, variables_detail::generation};
}

// The built-in variables that the turtle, the picture and the engine read
// and write on every action.
namespace builtin {
extern const VariableRef kX, kY, kColor, kSize, kAngle, kLinewidth, kCcolor, kFrozen;
}

bool screenFrozenByLookup();
// Whether the program froze the screen: the variable frozen is above 0.
// While frozen, the picture does not reach the screen and a run does not
// process the window's events. Asked several times per action.
inline bool screenFrozen() {
  const VariableRef& f = builtin::kFrozen;
  if (f.generation_ == variables_detail::generation) return variables_detail::slots[f.slot_].value > 0;
  return screenFrozenByLookup();
}

}  // namespace tuvik
