#include "model/program.h"

#include "model/commands.h"

namespace tuvik {

void ClearProgram(Kids_Program& program) {
  for (Kids_Proc& proc : program.procs) proc.actionCount = 0;
}

void SetDefaultValues(Kids_Action& action) {
  action.absolute = 0;
  action.value1.clear();
  action.value2.clear();
  if (const CommandInfo* info = FindCommand(action.code); info && info->valued) {
    action.value1 = info->default1;
    action.value2 = info->default2;
  }
}

bool IsValuedCommand(int32_t code) {
  const CommandInfo* info = FindCommand(code);
  return info && info->valued;
}

}  // namespace tuvik
