#include "cli/commands.h"

#include <cstdio>

namespace tuvik::cli {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"eval", Eval},
      {"list", List},
      {"convert", Convert},
      {"run", Run},
      {"gallery", Gallery},
  };
  return commands;
}

}  // namespace tuvik::cli
