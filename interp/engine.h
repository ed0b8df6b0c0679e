#pragma once
// The execution engine: runs one procedure of a copy of a program.

#include <string_view>

#include "model/program.h"
#include "vars/integer_text.h"

namespace tuvik {

inline constexpr int kMaxProgramLevel = 100;
inline constexpr int kMaxCallDepth = 10000;

// Returns when the run has ended. An error that ends the run is rethrown
// as RunError after the idle state has been restored (Host::runEnded).
// A call made while a run is already in progress (from an event handler
// inside that run) does nothing: the engine's tables belong to that run.
void runProgram(const Program& program, int procedure);

// Forgets the programs' nesting of the last run; does nothing during a run.
void resetEngine();

// Engine state, readable while a run is in progress (tests, the window).
int programLevel();
int callDepth();

}  // namespace tuvik
