// The desktop program.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "base/build_info.h"
#include "base/library_search.h"
#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/listing_window.h"
#include "ui/dialogs/value_dialog.h"
#include "ui/window/main_window.h"
#include "ui/window/settings_files.h"
#include "ui/window/window_host.h"

namespace {

constexpr const char* kHelp =
    "Usage: tuvik [PROGRAM.tvk]\n"
    "Build drawing programs from command icons and watch a turtle run them.\n"
    "\n"
    "  PROGRAM.tvk  open this program; its folder becomes the current one, so the\n"
    "               pictures, sounds and programs it names are found beside it\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Programs run without a window with tuvik-cli; see tuvik(1) and tuvik-cli(1).\n";

// Answered before any window or display is needed, so that they work on a
// terminal without a screen. Returns false when the window should start.
bool answeredInformation(int argc, char** argv) {
  if (argc < 2) return false;
  if (std::strcmp(argv[1], "--version") == 0) {
    std::printf("tuvik %s\n", tuvik::kVersion);
    return true;
  }
  if (std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kHelp, stdout);
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  tuvik::keepLibrarySearchOffCurrentFolder(argv);
  if (answeredInformation(argc, argv)) return std::fflush(stdout) == 0 ? 0 : 1;
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Tuvik");
  QApplication::setApplicationName("Tuvik");
  // Lets a Wayland desktop match the window to its menu entry and icon.
  QApplication::setDesktopFileName("org.tuvik.Tuvik");
  tuvik::ui::keepSettingsToRegularFiles();
  tuvik::ui::WindowHost host;

  // The main window's start-up runs first and uses none of the other
  // windows; it is told of them once they exist.
  tuvik::ui::MainWindow mainWindow(QApplication::arguments());
  if (mainWindow.startRefused()) return 0;
  host.setMainWindow(&mainWindow);
  tuvik::ui::InfoDialog infoDialog(&mainWindow);
  tuvik::ui::ValueDialog valueDialog(&mainWindow);
  tuvik::ui::ListingWindow listingWindow(&mainWindow);
  mainWindow.setDialogs(&infoDialog, &valueDialog, &listingWindow);
  mainWindow.rememberZoomAcrossStarts();
  mainWindow.show();
  return QApplication::exec();
}
