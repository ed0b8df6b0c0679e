#pragma once
// Named snapshots of the turtle's position, heading and size, and the
// turtle's start state.

#include <string>
#include <string_view>

#include "vars/real6.h"

namespace tuvik {

inline constexpr int kMaxEnvironments = 100;

struct Environment {
  std::string name;
  Real6 x, y, angle, size;
};

void resetEnvironments();
int findEnvironment(std::string_view name);
bool saveEnvironment(std::string_view name);
void restoreEnvironment(std::string_view name);
int environmentCount();

}  // namespace tuvik
