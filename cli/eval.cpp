// tuvik-cli eval [--seed N] TEXT: the value of an expression against a
// freshly reset store, in the 15-digit form.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/host.h"
#include "cli/argument_reader.h"
#include "cli/stderr_host.h"
#include "cli/subcommands.h"
#include "draw/picture.h"
#include "vars/expression.h"
#include "vars/random.h"

namespace tuvik::cli {

namespace {
const char* const kSeedWanted = "--seed wants a whole number";
}  // namespace

int eval(int argc, char** argv) {
  ArgumentReader reader({"eval",
                         "[--seed N] TEXT",
                         "Prints the value of the expression TEXT, as a program's values are worked out.\n"
                         "TEXT may start with a minus sign: -2+3.\n",
                         "usage: tuvik-cli eval [--seed N] TEXT\n",
                         {{"seed", "N", "start the random numbers from the whole number N", kSeedWanted}},
                         true});
  if (const std::optional<int> answered = reader.read(argc, argv)) return *answered;
  if (reader.isSet("seed")) {
    const std::string text = reader.value("seed");
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(text.c_str(), &end, 10);
    if (!end || *end) {
      // One line, without the usage.
      std::fprintf(stderr, "tuvik-cli eval: %s\n", kSeedWanted);
      return 2;
    }
    fixRandomSeed(seed);
  } else {
    appRandom().seedFromClock();
  }
  if (reader.files().size() != 1) return reader.failWithUsage();
  const std::string expression = reader.files().front();
  StderrHost stderrHost;
  setHost(&stderrHost);
  try {
    resetSequence();
    const Real6 value = evaluateExpression(expression);
    std::printf("%s\n", formatReal(value).c_str());
  } catch (const RunError& e) {
    std::fprintf(stderr, "Error: %s\n", e.what());
    setHost(nullptr);
    return 1;
  }
  setHost(nullptr);
  return 0;
}

}  // namespace tuvik::cli
