#include "cli/stderr_host.h"

#include <cstdio>

#include "cli/terminal_text.h"

namespace tuvik::cli {

void StderrHost::showMessage(const std::string& text) {
  std::fprintf(stderr, "Tuvik: %s\n", forTerminal(2, text).c_str());
}

void StderrHost::showError(const std::string& text) {
  std::fprintf(stderr, "Error: %s\n", forTerminal(2, text).c_str());
}

Host::Answer StderrHost::askYesNoCancel(const std::string& text) {
  std::fprintf(stderr, "Tuvik: %s\n", forTerminal(2, text).c_str());
  return Answer::No;
}

}  // namespace tuvik::cli
