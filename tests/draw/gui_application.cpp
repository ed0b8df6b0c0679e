#include <QGuiApplication>
#include <memory>

#include "draw_fixture.h"

namespace tuvik::testing {

void EnsureGuiApplication() {
  static int argc = 1;
  static char name[] = "tuvik_tests_draw";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QGuiApplication> app;
  if (!QGuiApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace tuvik::testing
