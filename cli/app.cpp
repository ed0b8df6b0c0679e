#include "cli/app.h"

#include <QCoreApplication>
#include <cstdio>

#include "draw/gui_parts.h"

namespace tuvik::cli {

// Qt's own notes (run-time folders, fonts) are no business of the caller,
// whose stderr carries the program's messages.
void prepareHeadless() {
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

LazyHeadlessApplication::LazyHeadlessApplication() {
  if (QCoreApplication::instance()) return;
  prepareHeadless();
  allowHeadlessGuiApplication(true);
}

LazyHeadlessApplication::~LazyHeadlessApplication() {
  allowHeadlessGuiApplication(false);
  if (guiPartsPresent()) guiParts().endHeadlessApplication();
}

}  // namespace tuvik::cli
