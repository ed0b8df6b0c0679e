#include "cli/commands.h"

namespace tuvik::cli {

const std::vector<Command>& commands() {
  static const std::vector<Command> commands = {
      {"eval", eval}, {"list", list}, {"convert", convert}, {"run", run}, {"gallery", gallery},
  };
  return commands;
}

}  // namespace tuvik::cli
