#pragma once
// Names and values come from program files; printed raw, an ESC or BEL in
// them would steer the terminal that shows them.

#include <string>

namespace tuvik::cli {

// `text` with every control byte (below 0x20, and DEL) written as \xHH;
// tab and line feed stay unless `oneLine`.
std::string escapeControls(const std::string& text, bool oneLine = false);

// `text` as it should reach the file descriptor `fd`: escaped when that is
// a terminal, its exact bytes when it is a file or a pipe.
std::string forTerminal(int fd, const std::string& text);

}  // namespace tuvik::cli
