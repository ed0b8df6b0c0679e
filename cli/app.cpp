#include "cli/app.h"

#include <cstdio>

#include "draw/canvas.h"

namespace tuvik::cli {

namespace {

std::unique_ptr<QGuiApplication> lazyApplication;

// Qt's own notes (run-time folders, fonts) are no business of the caller,
// whose stderr carries the program's messages.
void prepareHeadless() {
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::unique_ptr<QGuiApplication> makeApplication() {
  static int appArgc = 1;
  static char appName[] = "tuvik-cli";
  static char* appArgv[] = {appName, nullptr};
  return std::make_unique<QGuiApplication>(appArgc, appArgv);
}

}  // namespace

std::unique_ptr<QGuiApplication> startHeadlessApplication() {
  if (QGuiApplication::instance()) return nullptr;
  prepareHeadless();
  return makeApplication();
}

LazyHeadlessApplication::LazyHeadlessApplication() {
  if (QCoreApplication::instance()) return;
  prepareHeadless();
  setGuiApplicationMaker([] {
    if (!QCoreApplication::instance()) lazyApplication = makeApplication();
  });
}

LazyHeadlessApplication::~LazyHeadlessApplication() {
  setGuiApplicationMaker(nullptr);
  lazyApplication.reset();
}

}  // namespace tuvik::cli
