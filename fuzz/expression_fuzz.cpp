// Feeds arbitrary bytes to the expression evaluator: it must give a value
// that is a valid six-byte real, or raise RunError, and nothing else.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/host.h"
#include "vars/expression.h"
#include "vars/random.h"
#include "vars/variables.h"

// The entry points libFuzzer calls.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = [] {
    tuvik::setHost(nullptr);  // the silent default: boxes go nowhere
    tuvik::fixRandomSeed(1);
    return true;
  }();
  (void)once;
  tuvik::resetVariables();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const tuvik::Extended v = tuvik::evaluateExpression(text).value();
    // Stored values are already rounded: rounding again changes nothing.
    if (tuvik::roundToReal6(v) != v) std::abort();
    if (tuvik::formatReal(v).empty()) std::abort();
  } catch (const tuvik::RunError&) {
  }
  try {
    // The same text as a name and as an expression, as "Set variable" does.
    const std::string_view name = text.substr(0, 8);
    tuvik::assignVariable(name, text);
  } catch (const tuvik::RunError&) {
  }
  if (tuvik::variableCount() < 22 || tuvik::variableCount() > 23) std::abort();
  return 0;
}
