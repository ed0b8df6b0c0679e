#include "env/environments.h"

#include <array>

#include "base/host.h"
#include "env/turtle_state.h"
#include "vars/variables.h"

namespace tuvik {

namespace {

struct Table {
  // Slot 0 holds the start state and is never found by name.
  std::array<Kids_Environment, kMaxEnvironments + 1> slots{};
  int count = 0;
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

void ResetEnvironments() {
  Table& t = table();
  t.count = 0;
  TurtleState& turtleState = turtle();
  turtleState.x = Real6::From(0);
  turtleState.y = Real6::From(0);
  turtleState.angle = Real6::From(0);
  turtleState.size = Real6::From(1);
  turtleState.color = 255;
  turtleState.linewidth = 1;
  SetVariable("x", Real6::From(0));
  SetVariable("y", Real6::From(0));
  SetVariable("color", Real6::From(255));
  SetVariable("linewidth", Real6::From(1));
  SetVariable("angle", Real6::From(0));
  SetVariable("size", Real6::From(100));
  Kids_Environment& start = t.slots[0];
  start.x = turtleState.x;
  start.y = turtleState.y;
  start.angle = turtleState.angle;
  start.size = turtleState.size;
}

int FindEnvironment(std::string_view name) {
  const Table& t = table();
  int found = 0;
  for (int i = 1; i <= t.count; ++i)
    if (t.slots[static_cast<size_t>(i)].name == name) found = i;
  return found;
}

bool SaveEnvironment(std::string_view name) {
  Table& t = table();
  int slot = FindEnvironment(name);
  if (slot == 0) {
    if (t.count == kMaxEnvironments) {
      host().ShowMessage("Error: Too many different saved environments.");
      return false;
    }
    slot = ++t.count;
  }
  Kids_Environment& e = t.slots[static_cast<size_t>(slot)];
  const TurtleState& turtleState = turtle();
  e.name.assign(name);
  e.x = turtleState.x;
  e.y = turtleState.y;
  e.angle = turtleState.angle;
  e.size = turtleState.size;
  return true;
}

void RestoreEnvironment(std::string_view name) {
  const Kids_Environment& e = table().slots[static_cast<size_t>(FindEnvironment(name))];
  TurtleState& turtleState = turtle();
  turtleState.x = e.x;
  turtleState.y = e.y;
  turtleState.angle = e.angle;
  turtleState.size = e.size;
}

int EnvironmentCount() { return table().count; }

}  // namespace tuvik
