#pragma once
// Small helpers that write programs for engine tests in one line each.
// Actions that only touch variables make the engine's behaviour visible
// without a picture: Mark(d) appends the digit d to the trace variable t.

#include <initializer_list>
#include <string>

#include "model/commands.h"
#include "model/program.h"

namespace tuvik::testing {

inline Kids_Action Act(int32_t code, std::string value1 = {}, std::string value2 = {}) {
  Kids_Action a;
  a.code = code;
  a.value1 = std::move(value1);
  a.value2 = std::move(value2);
  return a;
}

inline Kids_Action SetVar(std::string name, std::string value) {
  return Act(cmd::SetVariable, std::move(name), std::move(value));
}
// t := t * 10 + d
inline Kids_Action Mark(int d) { return SetVar("t", "t*10+" + std::to_string(d)); }
// n := n + 1
inline Kids_Action Count() { return SetVar("n", "n+1"); }
// Create t and n at 0; programs that read them begin with these.
inline Kids_Action Init() { return SetVar("t", "0"); }
inline Kids_Action InitN() { return SetVar("n", "0"); }

inline Kids_Action Compare(std::string expression) { return Act(cmd::CompareValues, std::move(expression)); }
inline Kids_Action RepeatN(std::string count) { return Act(cmd::RepeatTimes, std::move(count)); }
inline Kids_Action Call(int procedure) { return Act(cmd::CallProcedure1 + procedure - 1); }

inline void SetProc(Kids_Program& p, int procedure, std::initializer_list<Kids_Action> actions) {
  Kids_Proc& proc = p.proc(procedure);
  proc.actionCount = 0;
  for (const auto& a : actions) proc.action(++proc.actionCount) = a;
}

inline Kids_Program MakeProgram(std::initializer_list<Kids_Action> procedure1) {
  Kids_Program p;
  SetProc(p, 1, procedure1);
  return p;
}

}  // namespace tuvik::testing
