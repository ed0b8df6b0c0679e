#pragma once
// Named snapshots of the turtle's position, heading and size. A name that
// was never saved stands for the start turtle's.

#include <string>
#include <string_view>

#include "vars/real6.h"
#include "vars/turtle_state.h"

namespace tuvik {

inline constexpr int kMaxEnvironments = 100;

struct Environment {
  std::string name;
  Real6 x, y, angle, size;
};

// Forgets every name.
void resetEnvironments();
int findEnvironment(std::string_view name);
// Keeps the turtle's position, heading and size under `name`. A new name in
// a full table shows the message box, keeps nothing and gives false.
bool saveEnvironment(std::string_view name, const TurtleState& turtleState);
// Gives the turtle the position, heading and size kept under `name`; its
// colour and line width stay.
void restoreEnvironment(std::string_view name, TurtleState& turtleState);
int environmentCount();

}  // namespace tuvik
