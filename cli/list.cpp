// tuvik-cli list [--language CODE] FILE: the listing of a program file,
// English unless a language is given, each line as its indent in tabs
// followed by its text (styles are not shown).

#include <cstdio>
#include <optional>
#include <string>

#include "base/host.h"
#include "base/translation.h"
#include "cli/argument_reader.h"
#include "cli/stderr_host.h"
#include "cli/subcommands.h"
#include "cli/terminal_text.h"
#include "listing/listing.h"
#include "model/program_file.h"
#include "vars/real6.h"

namespace tuvik::cli {

// Installs a host that lives on this stack frame for the time of loading, so the previous one must
// be back before returning. Catching RunError here lets that happen after a failed load too, with
// `ok` still false.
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

// Returns 0 after printing and 2 when the program could not be read; for answers and errors in the
// arguments, the reader supplies the status.
int list(int argc, char** argv) {
  ArgumentReader reader({"list",
                         "FILE",
                         "Prints the English listing of a program file, each line indented by tabs.\n",
                         "usage: tuvik-cli list FILE\n",
                         {{"language", "CODE", "list in that language: de, fr or es (default: English)",
                           "--language wants en, de, fr or es"}}});
  if (const std::optional<int> answered = reader.read(argc, argv)) return *answered;
  if (reader.files().size() != 1) return reader.failWithUsage();
  // The language is set before the listing is built, as its texts are made in the current
  // language. Without the option, useLanguage is not called.
  if (reader.isSet("language") && !useLanguage(reader.value("language")))
    return reader.fail("unknown language " + reader.value("language") + " (en, de, fr or es)");
  Program program;
  if (!readProgramFile(reader.files().front().c_str(), program)) return 2;
  for (const ListingLine& line : buildListing(program)) {
    // An indent of 2 puts two tabs before the text. Only the text goes through forTerminal, so
    // these tabs and the newline stay as they are.
    const std::string out =
        std::string(static_cast<size_t>(line.indent), '\t') + forTerminal(1, line.text) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  return 0;
}

}  // namespace tuvik::cli
