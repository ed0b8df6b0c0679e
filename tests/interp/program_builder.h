#pragma once
// Small helpers that write programs for engine tests in one line each.
// Actions that only touch variables make the engine's behaviour visible
// without a picture: Mark(d) appends the digit d to the trace variable t.

#include <array>
#include <initializer_list>
#include <string>

#include "model/command_table.h"
#include "model/program.h"

namespace tuvik::testing {

inline Action act(int32_t code, std::string value1 = {}, std::string value2 = {}) {
  Action a;
  a.code = code;
  a.value1 = std::move(value1);
  a.value2 = std::move(value2);
  return a;
}

// An action as the palette makes it: the command's default values, then the
// values given (null keeps the default).
inline Action newAction(int32_t code, const char* value1 = nullptr, const char* value2 = nullptr) {
  Action a;
  a.code = code;
  setDefaultValues(a);
  if (value1 != nullptr) a.value1 = value1;
  if (value2 != nullptr) a.value2 = value2;
  return a;
}

inline Action setVar(std::string name, std::string value) {
  return act(cmd::SetVariable, std::move(name), std::move(value));
}
// t := t * 10 + d
inline Action mark(int d) { return setVar("t", "t*10+" + std::to_string(d)); }
// n := n + 1
inline Action actionCount() { return setVar("n", "n+1"); }
// Create t and n at 0; programs that read them begin with these.
inline Action init() { return setVar("t", "0"); }
inline Action initN() { return setVar("n", "0"); }

inline Action compare(std::string expression) { return act(cmd::CompareValues, std::move(expression)); }
inline Action repeatN(std::string count) { return act(cmd::RepeatTimes, std::move(count)); }
// Call Procedure 1 .. 6, written out here rather than read from the command
// table, so that a table row that names the wrong procedure shows.
inline constexpr std::array<int32_t, kProcedureCount> kCallCodes = {cmd::CallProcedure1, cmd::CallProcedure2,
                                                                    cmd::CallProcedure3, cmd::CallProcedure4,
                                                                    cmd::CallProcedure5, cmd::CallProcedure6};
inline Action call(int procedure) { return act(kCallCodes[static_cast<size_t>(procedure - 1)]); }

inline void setProc(Program& p, int procedure, std::initializer_list<Action> actions) {
  Procedure& proc = p.procedure(procedure);
  proc.actionCount = 0;
  for (const auto& a : actions) proc.action(++proc.actionCount) = a;
}

inline Program makeProgram(std::initializer_list<Action> procedure1,
                           std::initializer_list<Action> procedure2 = {}) {
  Program p;
  setProc(p, 1, procedure1);
  setProc(p, 2, procedure2);
  return p;
}

}  // namespace tuvik::testing
