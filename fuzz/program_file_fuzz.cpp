// Reads arbitrary bytes as a program file: no crash, no access outside the
// program record, counts always within the slots, and whatever loads saves
// and loads back the same; then lists the result.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "listing/listing.h"
#include "model/program_file.h"
#include "vars/real6.h"

namespace {

const std::string& scratchFile() {
  static const std::string name = [] {
    std::string pattern = "/tmp/tuvik-fuzz-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) std::abort();
    ::close(fd);
    std::atexit([] { ::unlink(scratchFile().c_str()); });
    return pattern;
  }();
  return name;
}

void write(const std::string& name, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

bool load(const std::string& name, tuvik::Program& program) {
  try {
    return tuvik::loadProgram(name, program);
  } catch (const tuvik::RunError&) {
    return false;
  }
}

}  // namespace

// The entry points libFuzzer calls.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& name = scratchFile();
  write(name, data, size);
  tuvik::Program program;
  for (auto& proc : program.procedures) proc.actionCount = 2;
  const bool loaded = load(name, program);
  for (const auto& proc : program.procedures)
    if (proc.actionCount < 0 || proc.actionCount > tuvik::kMaxActions) std::abort();
  (void)tuvik::buildListing(program);
  if (loaded) {
    const std::string text = tuvik::programFileText(program);
    write(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    tuvik::Program again;
    if (!load(name, again) || tuvik::programFileText(again) != text) std::abort();
  }
  return 0;
}
