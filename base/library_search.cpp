#include "base/library_search.h"

#include <unistd.h>

#include <cstdlib>

namespace tuvik {

namespace {

bool startsFromOrigin(std::string_view entry) {
  for (std::string_view origin : {std::string_view("$ORIGIN"), std::string_view("${ORIGIN}")}) {
    if (entry.substr(0, origin.size()) == origin &&
        (entry.size() == origin.size() || entry[origin.size()] == '/'))
      return true;
  }
  return false;
}

// Replaces the variable by its absolute entries (unset when none is left);
// true when it changed.
bool cleanVariable(const char* name, std::string_view separators) {
  const char* value = std::getenv(name);
  if (value == nullptr) return false;
  const std::string kept = absoluteSearchEntries(value, separators);
  if (kept == value) return false;
  if (kept.empty())
    unsetenv(name);
  else
    setenv(name, kept.c_str(), 1);
  return true;
}

}  // namespace

std::string absoluteSearchEntries(std::string_view list, std::string_view separators) {
  std::string kept;
  // The first separator of the list joins the kept entries.
  const std::string_view::size_type firstSeparator = list.find_first_of(separators);
  const char joiner = firstSeparator == std::string_view::npos ? separators.front() : list[firstSeparator];
  std::string_view::size_type start = 0;
  while (start <= list.size()) {
    std::string_view::size_type end = list.find_first_of(separators, start);
    if (end == std::string_view::npos) end = list.size();
    const std::string_view entry = list.substr(start, end - start);
    if (!entry.empty() && (entry.front() == '/' || startsFromOrigin(entry))) {
      if (!kept.empty()) kept += joiner;
      kept += entry;
    }
    start = end + 1;
  }
  return kept;
}

void keepLibrarySearchOffCurrentFolder(char** argv) {
  // Qt reads its plugin paths when it first needs them, after this.
  cleanVariable("QT_PLUGIN_PATH", ":");
  cleanVariable("QT_QPA_PLATFORM_PLUGIN_PATH", ":");
  // The loader splits its path at colons and semicolons alike.
  if (!cleanVariable("LD_LIBRARY_PATH", ":;")) return;
  execv("/proc/self/exe", argv);
  // Without a fresh start the libraries opened later may still be looked
  // for in the current folder; the run goes on as it would have.
}

}  // namespace tuvik
