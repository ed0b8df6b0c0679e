#include "env/environments.h"

#include <QtGlobal>
#include <array>

#include "base/host.h"
#include "base/messages.h"

namespace tuvik {

namespace {

struct Table {
  // Slot 0 holds the start turtle's place and is never found by name.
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
  Environment& start = t.slots[0];
  start.x = kStartTurtle.x;
  start.y = kStartTurtle.y;
  start.angle = kStartTurtle.angle;
  start.size = kStartTurtle.size;
}

int findEnvironment(std::string_view name) {
  const Table& t = table();
  int found = 0;
  for (int i = 1; i <= t.count; ++i)
    if (t.slots[static_cast<size_t>(i)].name == name) found = i;
  return found;
}

bool saveEnvironment(std::string_view name, const TurtleState& turtleState) {
  Table& t = table();
  int slot = findEnvironment(name);
  if (slot == 0) {
    if (t.count == kMaxEnvironments) {
      host().showMessage(kTooManyEnvironments);
      return false;
    }
    slot = ++t.count;
  }
  Environment& e = t.slots[static_cast<size_t>(slot)];
  e.name.assign(name);
  e.x = turtleState.x;
  e.y = turtleState.y;
  e.angle = turtleState.angle;
  e.size = turtleState.size;
  return true;
}

void restoreEnvironment(std::string_view name, TurtleState& turtleState) {
  const Environment& e = table().slots[static_cast<size_t>(findEnvironment(name))];
  turtleState.x = e.x;
  turtleState.y = e.y;
  turtleState.angle = e.angle;
  turtleState.size = e.size;
}

int environmentCount() { return table().count; }

}  // namespace tuvik
