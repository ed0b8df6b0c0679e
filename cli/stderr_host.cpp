#include "cli/stderr_host.h"

#include <cstdio>

namespace tuvik::cli {

void StderrHost::showMessage(const std::string& text) { std::fprintf(stderr, "Tuvik: %s\n", text.c_str()); }

void StderrHost::showError(const std::string& text) { std::fprintf(stderr, "Error: %s\n", text.c_str()); }

Host::Answer StderrHost::askYesNoCancel(const std::string& text) {
  std::fprintf(stderr, "Tuvik: %s\n", text.c_str());
  return Answer::No;
}

}  // namespace tuvik::cli
