#include "cli/commands.h"

#include <cstdio>

#include "draw/gui_parts.h"

namespace tuvik::cli {

int gallery(int argc, char** argv) {
  using Entry = int (*)(int, char**);
  const auto entry = reinterpret_cast<Entry>(guiLibrarySymbol("tuvikGallery"));
  if (!entry) {
    std::fprintf(stderr, "tuvik-cli gallery: cannot load libtuvik_gui.so\n");
    return 2;
  }
  return entry(argc, argv);
}

const std::vector<Command>& commands() {
  static const std::vector<Command> commands = {
      {"eval", eval}, {"list", list}, {"convert", convert}, {"run", run}, {"gallery", gallery},
  };
  return commands;
}

}  // namespace tuvik::cli
