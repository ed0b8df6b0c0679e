#pragma once
// The records that hold a program: six procedures of at most 28 actions.
// A program is a plain value; copying it copies every text.

#include <array>
#include <cstdint>
#include <string>

namespace tuvik {

inline constexpr int kMaxActions = 28;
inline constexpr int kProcedureCount = 6;

struct Kids_Action {
  int32_t code = 0;
  int32_t absolute = 0;
  std::string value1;
  std::string value2;

  bool operator==(const Kids_Action& o) const {
    return code == o.code && absolute == o.absolute && value1 == o.value1 && value2 == o.value2;
  }
};

struct Kids_Proc {
  int32_t actionCount = 0;
  std::array<Kids_Action, kMaxActions> actions{};  // slot i holds action i + 1

  // 1-based, as everywhere in the program's world.
  Kids_Action& action(int position) { return actions[static_cast<size_t>(position - 1)]; }
  const Kids_Action& action(int position) const { return actions[static_cast<size_t>(position - 1)]; }
};

struct Kids_Program {
  std::array<Kids_Proc, kProcedureCount> procs{};  // slot n holds procedure n + 1

  Kids_Proc& proc(int n) { return procs[static_cast<size_t>(n - 1)]; }
  const Kids_Proc& proc(int n) const { return procs[static_cast<size_t>(n - 1)]; }
};

// Sets every procedure's action count to 0; the slots keep what they held.
void ClearProgram(Kids_Program& program);
// absolute 0, both values empty, then the code's defaults.
void SetDefaultValues(Kids_Action& action);
// One of the 20 codes that carry values.
bool IsValuedCommand(int32_t code);

}  // namespace tuvik
