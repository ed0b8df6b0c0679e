#pragma once
// The window's own arguments: --help, --version and one program file.
// Options come only before the file name and `--` ends them, as in
// tuvik-cli; Qt's own options (-platform, -style, ...) are taken out by the
// application object before the second reading.

#include <QStringList>
#include <optional>
#include <string>

namespace tuvik::ui {

inline constexpr const char* kWindowHelp =
    "Usage: tuvik [PROGRAM.tvk]\n"
    "Build drawing programs from command icons and watch a turtle run them.\n"
    "\n"
    "  PROGRAM.tvk  open this program; its folder becomes the current one, so the\n"
    "               pictures, sounds and programs it names are found beside it\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "  --           end the options: what follows is the program's file name\n"
    "\n"
    "Programs run without a window with tuvik-cli; see tuvik(1) and tuvik-cli(1).\n";

inline constexpr const char* kWindowUsage = "usage: tuvik [--help] [--version] [--] [PROGRAM.tvk]\n";

struct WindowArguments {
  // Set when the program ends at once: 0 after --help or --version, 2 after
  // an error.
  std::optional<int> exitStatus;
  std::string out;  // what goes to stdout
  std::string err;  // what goes to stderr
  QString file;     // the program to open; empty for none
};

// Reads `arguments` (the program's name first). Before the application
// object exists (`qtOptionsLeft`), Qt's options are still among them: only
// --help and --version are answered then, and anything else waits for the
// second reading.
WindowArguments readWindowArguments(const QStringList& arguments, bool qtOptionsLeft);

}  // namespace tuvik::ui
