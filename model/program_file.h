#pragma once
// Program files (.tvk): written in version 2, read in versions 1 and 2.

#include <string>

#include "model/program.h"

namespace tuvik {

// True when the whole file was read; reports its problems through the host.
bool LoadProgram(const std::string& fileName, Kids_Program& program);
// Writes version 2 safely (temporary file, then rename); raises RunError
// with the file system's message on failure, leaving any old file intact.
bool SaveProgram(const std::string& fileName, const Kids_Program& program);

}  // namespace tuvik
