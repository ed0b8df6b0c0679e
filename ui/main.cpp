// The desktop program.
#include <QApplication>

#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/listing_window.h"
#include "ui/dialogs/value_dialog.h"
#include "ui/window/main_window.h"
#include "ui/window/window_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Tuvik");
  QApplication::setApplicationName("Tuvik");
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
