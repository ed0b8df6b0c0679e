// The desktop program.
#include <QApplication>

#include "ui/info_form.h"
#include "ui/main_form.h"
#include "ui/print_form.h"
#include "ui/value_form.h"
#include "ui/window_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Tuvik");
  QApplication::setApplicationName("Tuvik");
  tuvik::ui::WindowHost host;

  // The four forms, in this order; the main form's start-up runs first and
  // uses none of the others.
  tuvik::ui::TMainForm mainForm(QApplication::arguments());
  if (mainForm.StartRefused()) return 0;
  host.SetMainForm(&mainForm);
  tuvik::ui::TInfoForm infoForm(&mainForm);
  tuvik::ui::TValueForm valueForm(&mainForm);
  tuvik::ui::TPrintForm printForm(&mainForm);
  mainForm.SetForms(&infoForm, &valueForm, &printForm);
  mainForm.rememberZoomAcrossStarts();
  mainForm.show();
  return QApplication::exec();
}
