#include "model/program.h"

#include "model/command_table.h"

namespace tuvik {

void clearProgram(Program& program) {
  for (Procedure& proc : program.procedures) proc.actionCount = 0;
}

void setDefaultValues(Action& action) {
  action.absolute = 0;
  action.value1.clear();
  action.value2.clear();
  if (const CommandInfo* info = findCommand(action.code); info && info->valued()) {
    action.value1 = info->default1;
    action.value2 = info->default2;
  }
}

bool isValuedCommand(int32_t code) {
  const CommandInfo* info = findCommand(code);
  return info && info->valued();
}

}  // namespace tuvik
