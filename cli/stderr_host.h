#pragma once
// The host of tuvik-cli's subcommands: message boxes become lines on stderr.

#include <string>

#include "base/host.h"

namespace tuvik::cli {

// Writes boxes to stderr as "Tuvik: TEXT" / "Error: TEXT" and answers Yes/No/
// Cancel questions with No.
class StderrHost : public Host {
 public:
  void showMessage(const std::string& text) override;
  void showError(const std::string& text) override;
  Answer askYesNoCancel(const std::string& text) override;
};

}  // namespace tuvik::cli
