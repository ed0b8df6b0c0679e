// tuvik-cli convert IN OUT: reads a program file of version 1 or 2 and saves
// it in version 2. Nothing is written when the read fails.

#include <cstdio>

#include "cli/subcommands.h"
#include "model/program_file.h"
#include "vars/real6.h"

namespace tuvik::cli {

int convert(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tuvik-cli convert IN OUT\n");
    return 2;
  }
  Program program;
  if (!readProgramFile(argv[0], program)) return 2;
  try {
    saveProgram(argv[1], program);
  } catch (const RunError& e) {
    std::fprintf(stderr, "Error: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace tuvik::cli
