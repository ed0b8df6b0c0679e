// A library named like one the programs open late, for the tests that plant
// it beside a program: when it is ever loaded, its constructor appends its
// name to the file that TUVIK_PLANTED_MARKER names.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

__attribute__((constructor)) void noteThatItRan() {
  const char* marker = std::getenv("TUVIK_PLANTED_MARKER");
  if (marker == nullptr) return;
  const int file = open(marker, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (file < 0) return;
  const char line[] = TUVIK_PLANTED_NAME "\n";
  [[maybe_unused]] const ssize_t written = write(file, line, std::strlen(line));
  close(file);
}

}  // namespace
