// tuvik-cli list FILE: the English listing of a program file, each line as
// its indent in tabs followed by its text (styles are not shown).

#include <cstdio>
#include <string>

#include "base/host.h"
#include "cli/stderr_host.h"
#include "cli/subcommands.h"
#include "cli/terminal_text.h"
#include "listing/listing.h"
#include "model/program_file.h"
#include "vars/real6.h"

namespace tuvik::cli {

bool readProgramFile(const char* fileName, Program& program) {
  StderrHost stderrHost;
  Host* previous = setHost(&stderrHost);
  bool ok = false;
  try {
    ok = loadProgram(fileName, program);
  } catch (const RunError& e) {
    std::fprintf(stderr, "Error: %s\n", forTerminal(2, e.what()).c_str());
  }
  setHost(previous);
  return ok;
}

int list(int argc, char** argv) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: tuvik-cli list FILE\n");
    return 2;
  }
  Program program;
  if (!readProgramFile(argv[0], program)) return 2;
  for (const ListingLine& line : buildListing(program)) {
    const std::string out =
        std::string(static_cast<size_t>(line.indent), '\t') + forTerminal(1, line.text) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  return 0;
}

}  // namespace tuvik::cli
