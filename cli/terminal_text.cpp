#include "cli/terminal_text.h"

#include <unistd.h>

#include <cstdio>

namespace tuvik::cli {

std::string escapeControls(const std::string& text, bool oneLine) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    const bool kept = (c == '\t' || c == '\n') && !oneLine;
    if ((b < 0x20 || b == 0x7F) && !kept) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

std::string forTerminal(int fd, const std::string& text) { return isatty(fd) ? escapeControls(text) : text; }

}  // namespace tuvik::cli
