// The desktop program.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "base/build_info.h"
#include "ui/info_dialog.h"
#include "ui/listing_window.h"
#include "ui/main_window.h"
#include "ui/value_dialog.h"
#include "ui/window_host.h"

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
  if (answeredInformation(argc, argv)) return std::fflush(stdout) == 0 ? 0 : 1;
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Tuvik");
  QApplication::setApplicationName("Tuvik");
  // Lets a Wayland desktop match the window to its menu entry and icon.
  QApplication::setDesktopFileName("org.tuvik.Tuvik");
  tuvik::ui::WindowHost host;

  // The four forms, in this order; the main form's start-up runs first and
  // uses none of the others.
  tuvik::ui::MainWindow mainForm(QApplication::arguments());
  if (mainForm.startRefused()) return 0;
  host.setMainForm(&mainForm);
  tuvik::ui::InfoDialog infoForm(&mainForm);
  tuvik::ui::ValueDialog valueForm(&mainForm);
  tuvik::ui::ListingWindow printForm(&mainForm);
  mainForm.setForms(&infoForm, &valueForm, &printForm);
  mainForm.rememberZoomAcrossStarts();
  mainForm.show();
  return QApplication::exec();
}
