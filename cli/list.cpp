// tuvik-cli list [--language CODE] FILE: the listing of a program file,
// English unless a language is given, each line as its indent in tabs
// followed by its text (styles are not shown).

#include <cstdio>
#include <string>

#include "base/host.h"
#include "base/translation.h"
#include "cli/stderr_host.h"
#include "cli/subcommands.h"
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
    std::fprintf(stderr, "Error: %s\n", e.what());
  }
  setHost(previous);
  return ok;
}

int list(int argc, char** argv) {
  if (argc == 3 && std::string(argv[0]) == "--language") {
    if (!useLanguage(argv[1])) {
      std::fprintf(stderr, "tuvik-cli list: unknown language %s (en, de, fr or es)\n", argv[1]);
      return 2;
    }
    argc -= 2;
    argv += 2;
  }
  if (argc != 1) {
    std::fprintf(stderr, "usage: tuvik-cli list FILE\n");
    return 2;
  }
  Program program;
  if (!readProgramFile(argv[0], program)) return 2;
  for (const ListingLine& line : buildListing(program)) {
    const std::string out = std::string(static_cast<size_t>(line.indent), '\t') + line.text + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  return 0;
}

}  // namespace tuvik::cli
