// tuvik-cli convert IN OUT: reads a program file of version 1 or 2 and saves
// it in version 2. Nothing is written when the read fails.

#include <cstdio>
#include <optional>

#include "cli/argument_reader.h"
#include "cli/subcommands.h"
#include "model/program_file.h"
#include "vars/real6.h"

namespace tuvik::cli {

int convert(int argc, char** argv) {
  ArgumentReader reader({"convert",
                         "IN OUT",
                         "Reads a program file of version 1 or 2 and saves it in version 2.\n",
                         "usage: tuvik-cli convert IN OUT\n",
                         {}});
  if (const std::optional<int> answered = reader.read(argc, argv)) return *answered;
  if (reader.files().size() != 2) return reader.failWithUsage();
  Program program;
  if (!readProgramFile(reader.files()[0].c_str(), program)) return 2;
  try {
    saveProgram(reader.files()[1], program);
  } catch (const RunError& e) {
    std::fprintf(stderr, "Error: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace tuvik::cli
