#pragma once
// The records that hold a program: six procedures of at most 28 actions.
// A program is a plain value; copying it copies every text.

#include <array>
#include <cstdint>
#include <string>

namespace tuvik {

inline constexpr int kMaxActions = 28;
inline constexpr int kProcedureCount = 6;

struct Action {
  int32_t code = 0;
  int32_t absolute = 0;
  std::string value1;
  std::string value2;

  bool operator==(const Action& o) const {
    return code == o.code && absolute == o.absolute && value1 == o.value1 && value2 == o.value2;
  }
};

struct Procedure {
  int32_t actionCount = 0;
  std::array<Action, kMaxActions> actions{};  // slot i holds action i + 1

  // 1-based, as everywhere in the program's world.
  Action& action(int position) { return actions[static_cast<size_t>(position - 1)]; }
  const Action& action(int position) const { return actions[static_cast<size_t>(position - 1)]; }
};

struct Program {
  std::array<Procedure, kProcedureCount> procedures{};  // slot n holds procedure n + 1

  Procedure& procedure(int n) { return procedures[static_cast<size_t>(n - 1)]; }
  const Procedure& procedure(int n) const { return procedures[static_cast<size_t>(n - 1)]; }
};

// Sets every procedure's action count to 0; the slots keep what they held.
void clearProgram(Program& program);
// absolute 0, both values empty, then the code's defaults.
void setDefaultValues(Action& action);
// One of the 20 codes that carry values.
bool isValuedCommand(int32_t code);

}  // namespace tuvik
