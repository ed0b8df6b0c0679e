// tuvik-cli: the headless runner. Subcommands live in their own files and
// register in the table below.

#include <cstdio>
#include <cstring>
#include <string>

#include "base/build_info.h"
#include "base/library_search.h"
#include "cli/subcommands.h"

namespace {

constexpr const char* kUsage =
    "usage: tuvik-cli eval [--seed N] TEXT\n"
    "       tuvik-cli list FILE\n"
    "       tuvik-cli convert IN OUT\n"
    "       tuvik-cli run [options] PROGRAM.tvk\n"
    "       tuvik-cli gallery [--timeout S] [--jobs N] [--sheet OUT.png] OUT.html PROGRAM.tvk...\n"
    "       tuvik-cli thumbnail [--size N] IN.tvk OUT.png\n";

void usage() { std::fputs(kUsage, stderr); }

}  // namespace

int main(int argc, char** argv) {
  tuvik::keepLibrarySearchOffCurrentFolder(argv);
  if (argc < 2) {
    usage();
    return 2;
  }
  const std::string command = argv[1];
  if (command == "--help" || command == "-h") {
    std::printf("%s\n%s", kUsage,
                "Each subcommand's --help tells its options. Options come before the first file\n"
                "name; -- ends them. See tuvik-cli(1).\n");
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (command == "--version") {
    std::printf("tuvik-cli %s\n", tuvik::kVersion);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  for (const auto& entry : tuvik::cli::subcommands()) {
    if (command == entry.name) return entry.run(argc - 2, argv + 2);
  }
  usage();
  return 2;
}
