// tuvik-cli list FILE: the English listing of a program file, each line as
// its indent in tabs followed by its text (styles are not shown).

#include <cstdio>
#include <string>

#include "base/host.h"
#include "cli/commands.h"
#include "listing/listing.h"
#include "model/program_file.h"
#include "vars/real6.h"

namespace tuvik::cli {

bool ReadProgramFile(const char* fileName, Kids_Program& program) {
  StderrHost stderrHost;
  Host* previous = SetHost(&stderrHost);
  bool ok = false;
  try {
    ok = LoadProgram(fileName, program);
  } catch (const RunError& e) {
    std::fprintf(stderr, "Error: %s\n", e.what());
  }
  SetHost(previous);
  return ok;
}

int List(int argc, char** argv) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: tuvik-cli list FILE\n");
    return 2;
  }
  Kids_Program program;
  if (!ReadProgramFile(argv[0], program)) return 2;
  for (const ListingLine& line : BuildListing(program)) {
    const std::string out = std::string(static_cast<size_t>(line.indent), '\t') + line.text + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  return 0;
}

}  // namespace tuvik::cli
