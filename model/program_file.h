#pragma once
// Program files (.tvk): written in version 2, read in versions 1 and 2.

#include <string>

#include "model/program.h"

namespace tuvik {

// True when the whole file was read; reports its problems through the host
// ("Cannot find program file: NAME", "Unknown file type.", "Error readin
// file.") and raises RunError for a number field that is no number or a file
// that cannot be opened. A read that fails part-way leaves the procedures
// read so far with their new contents and the rest with their old ones; the
// engine relies on exactly that. An action count outside 0..28 counts as a
// malformed procedure ("Error readin file.").
bool LoadProgram(const std::string& fileName, Kids_Program& program);

// As LoadProgram, but reads into a copy and changes `program` only when the
// whole file was read: on false or a raised error `program` is untouched.
// The editor uses it so that a bad file never leaves it a half-loaded program.
bool LoadProgramKeeping(const std::string& fileName, Kids_Program& program);

// Writes version 2 safely (temporary file in the same folder, flushed, then
// renamed over the target); raises RunError with the file system's message
// on failure, leaving any old file intact.
void SaveProgram(const std::string& fileName, const Kids_Program& program);

// The version-2 text of a program, exactly as SaveProgram writes it.
std::string ProgramFileText(const Kids_Program& program);

}  // namespace tuvik
