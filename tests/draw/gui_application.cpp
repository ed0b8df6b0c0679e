#include <QGuiApplication>

#include "draw_fixture.h"

namespace tuvik::testing {

void EnsureGuiApplication() {
  static int argc = 1;
  static char name[] = "tuvik_tests_draw";
  static char* argv[] = {name, nullptr};
  // Kept to the very end: destroying it among the exit handlers would
  // outlive the Qt globals it needs.
  static QGuiApplication* app = nullptr;
  if (!QGuiApplication::instance()) app = new QGuiApplication(argc, argv);
}

}  // namespace tuvik::testing
