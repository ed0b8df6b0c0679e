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
