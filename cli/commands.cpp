#include "cli/commands.h"

#include <cstdio>

namespace tuvik::cli {

namespace {
int NotYet(int, char**) {
  std::fprintf(stderr, "tuvik-cli: this command is not available yet\n");
  return 2;
}
}  // namespace

// Commands whose files are not yet written point at NotYet; each file, when
// it lands, replaces its entry here.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"eval", Eval},
      {"list", List},
      {"convert", Convert},
      {"run", NotYet},
  };
  return commands;
}

}  // namespace tuvik::cli
