#pragma once
// Named snapshots of the turtle's position, heading and size, and the
// turtle's start state.

#include <string>
#include <string_view>

#include "vars/real6.h"

namespace tuvik {

inline constexpr int kMaxEnvironments = 100;

struct Kids_Environment {
  std::string name;
  Real6 x, y, angle, size;
};

void ResetEnvironments();
int FindEnvironment(std::string_view name);
bool SaveEnvironment(std::string_view name);
void RestoreEnvironment(std::string_view name);
int EnvironmentCount();

}  // namespace tuvik
