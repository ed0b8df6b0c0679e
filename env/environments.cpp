#include "env/environments.h"

#include <array>

#include "base/host.h"
#include "vars/turtle_state.h"
#include "vars/variables.h"

namespace tuvik {

namespace {

struct Table {
  // Slot 0 holds the start state and is never found by name.
  std::array<Environment, kMaxEnvironments + 1> slots{};
  int count = 0;
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

void resetEnvironments() {
  Table& t = table();
  t.count = 0;
  TurtleState& turtleState = turtle();
  turtleState.x = Real6::from(0);
  turtleState.y = Real6::from(0);
  turtleState.angle = Real6::from(0);
  turtleState.size = Real6::from(1);
  turtleState.color = 255;
  turtleState.linewidth = 1;
  setVariable("x", Real6::from(0));
  setVariable("y", Real6::from(0));
  setVariable("color", Real6::from(255));
  setVariable("linewidth", Real6::from(1));
  setVariable("angle", Real6::from(0));
  setVariable("size", Real6::from(100));
  Environment& start = t.slots[0];
  start.x = turtleState.x;
  start.y = turtleState.y;
  start.angle = turtleState.angle;
  start.size = turtleState.size;
}

int findEnvironment(std::string_view name) {
  const Table& t = table();
  int found = 0;
  for (int i = 1; i <= t.count; ++i)
    if (t.slots[static_cast<size_t>(i)].name == name) found = i;
  return found;
}

bool saveEnvironment(std::string_view name) {
  Table& t = table();
  int slot = findEnvironment(name);
  if (slot == 0) {
    if (t.count == kMaxEnvironments) {
      host().showMessage("Error: Too many different saved environments.");
      return false;
    }
    slot = ++t.count;
  }
  Environment& e = t.slots[static_cast<size_t>(slot)];
  const TurtleState& turtleState = turtle();
  e.name.assign(name);
  e.x = turtleState.x;
  e.y = turtleState.y;
  e.angle = turtleState.angle;
  e.size = turtleState.size;
  return true;
}

void restoreEnvironment(std::string_view name) {
  const Environment& e = table().slots[static_cast<size_t>(findEnvironment(name))];
  TurtleState& turtleState = turtle();
  turtleState.x = e.x;
  turtleState.y = e.y;
  turtleState.angle = e.angle;
  turtleState.size = e.size;
}

int environmentCount() { return table().count; }

}  // namespace tuvik
