#include "cli/app.h"

#include <cstdio>

namespace tuvik::cli {

std::unique_ptr<QGuiApplication> startHeadlessApplication() {
  if (QGuiApplication::instance()) return nullptr;
  // Qt's own notes (run-time folders, fonts) are no business of the caller,
  // whose stderr carries the program's messages.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int appArgc = 1;
  static char appName[] = "tuvik-cli";
  static char* appArgv[] = {appName, nullptr};
  return std::make_unique<QGuiApplication>(appArgc, appArgv);
}

}  // namespace tuvik::cli
