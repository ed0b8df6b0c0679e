// The desktop program.
#include <QApplication>
#include <QSettings>
#include <cstdio>
#include <optional>

#include "base/library_search.h"
#include "base/translation.h"
#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/listing_window.h"
#include "ui/dialogs/value_dialog.h"
#include "ui/window/language.h"
#include "ui/window/main_window.h"
#include "ui/window/window_arguments.h"
#include "ui/window/window_host.h"

namespace {

// Writes what the reading has to say; the exit status when the program ends
// here.
std::optional<int> told(const tuvik::ui::WindowArguments& read) {
  std::fputs(read.err.c_str(), stderr);
  if (!read.exitStatus) return std::nullopt;
  std::fputs(read.out.c_str(), stdout);
  return std::fflush(stdout) == 0 ? *read.exitStatus : 1;
}

}  // namespace

int main(int argc, char** argv) {
  tuvik::keepLibrarySearchOffCurrentFolder(argv);
  // --help and --version are answered before any window or display is
  // needed, so that they work on a terminal without a screen.
  QStringList raw;
  for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
  if (const std::optional<int> status = told(tuvik::ui::readWindowArguments(raw, true))) return *status;
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Tuvik");
  QApplication::setApplicationName("Tuvik");
  // Lets a Wayland desktop match the window to its menu entry and icon.
  QApplication::setDesktopFileName("org.tuvik.Tuvik");
  tuvik::useLanguage(tuvik::ui::startLanguage(QSettings(), QProcessEnvironment::systemEnvironment()));
  tuvik::ui::WindowHost host;

  const tuvik::ui::WindowArguments read = tuvik::ui::readWindowArguments(QApplication::arguments(), false);
  if (const std::optional<int> status = told(read)) return *status;
  QStringList opened = {QApplication::applicationFilePath()};
  if (!read.file.isEmpty()) opened << read.file;
  // The main window's start-up runs first and uses none of the other
  // windows; it is told of them once they exist.
  tuvik::ui::MainWindow mainWindow(opened);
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
