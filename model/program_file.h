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
// malformed procedure ("Error readin file."), and so does a file above
// 16 MB, which is not read at all. Only a regular file (after following
// links) is a program file; a pipe or device is "Cannot find program file".
bool loadProgram(const std::string& fileName, Program& program);

// As loadProgram, but reads into a copy and changes `program` only when the
// whole file was read: on false or a raised error `program` is untouched.
// The editor uses it so that a bad file never leaves it a half-loaded program.
bool loadProgramKeeping(const std::string& fileName, Program& program);

// Writes version 2 safely (temporary file in the same folder, flushed, then
// renamed over the target, and the folder flushed); raises RunError with the
// file system's message on failure, leaving any old file intact. A link is
// followed to the file it names; only a regular file the user may write, or
// a new name, is replaced: a device or pipe raises "Operation not
// permitted", a read-only file "Permission denied".
void saveProgram(const std::string& fileName, const Program& program);

// The version-2 text of a program, exactly as saveProgram writes it.
std::string programFileText(const Program& program);

}  // namespace tuvik
