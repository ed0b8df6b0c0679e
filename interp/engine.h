#pragma once
// The execution engine: runs one procedure of a copy of a program.

#include "model/program.h"

namespace tuvik {

inline constexpr int kMaxProgramLevel = 100;
inline constexpr int kMaxCallDepth = 10000;

// Returns when the run has ended. An error that ends the run is rethrown
// as RunError after the idle state has been restored (Host::RunEnded).
void RunProgram(const Kids_Program& program, int procedure);

}  // namespace tuvik
