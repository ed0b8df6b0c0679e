#include "cli/subcommands.h"

namespace tuvik::cli {

const std::vector<Subcommand>& subcommands() {
  static const std::vector<Subcommand> table = {
      {"eval", eval}, {"list", list},       {"convert", convert},
      {"run", run},   {"gallery", gallery}, {"thumbnail", thumbnail},
  };
  return table;
}

}  // namespace tuvik::cli
