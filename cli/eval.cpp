// tuvik-cli eval [--seed N] TEXT: the value of an expression against a
// freshly reset store, in the 15-digit form.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/host.h"
#include "cli/stderr_host.h"
#include "cli/subcommands.h"
#include "draw/picture.h"
#include "vars/expression.h"
#include "vars/random.h"

namespace tuvik::cli {

int eval(int argc, char** argv) {
  int i = 0;
  if (i + 1 < argc && std::string(argv[i]) == "--seed") {
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(argv[i + 1], &end, 10);
    if (!end || *end) {
      std::fprintf(stderr, "tuvik-cli eval: --seed wants a whole number\n");
      return 2;
    }
    fixRandomSeed(seed);
    i += 2;
  } else {
    appRandom().seedFromClock();
  }
  if (i + 1 != argc) {
    std::fprintf(stderr, "usage: tuvik-cli eval [--seed N] TEXT\n");
    return 2;
  }
  StderrHost stderrHost;
  setHost(&stderrHost);
  try {
    resetSequence();
    const Real6 value = evaluateExpression(argv[i]);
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
