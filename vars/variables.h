#pragma once
// The store of named numbers: the built-in variables that mirror the turtle,
// the picture and the mouse, named constants, and a program's own variables.

#include <string>
#include <string_view>
#include <vector>

#include "vars/real6.h"

namespace tuvik {

inline constexpr int kMaxVariables = 1000;

struct Kids_Variable {
  std::string name;
  Real6 value;
};

// Empties the store and creates the 22 built-ins in their fixed order.
void ResetVariables();
// The value of `name`; an unknown name shows the error box and gives 0.
Real6 GetVariable(std::string_view name);
// Gives `name` the value, creating it when new; a new name in a full store
// shows the error box and stores nothing.
void SetVariable(std::string_view name, Real6 value);
// The slots in use, in creation order.
const std::vector<Kids_Variable>& Variables();
int VariableCount();
// A lookup without the error box: nullptr when unknown.
const Real6* FindVariable(std::string_view name);
// Whether the program froze the screen: the variable frozen is above 0.
// While frozen, the picture does not reach the screen and a run does not
// process the window's events.
bool ScreenFrozen();

}  // namespace tuvik
