#include "ui/window/error_box.h"

#include <exception>

#include "base/host.h"

namespace tuvik::ui {

bool reportingErrors(const std::function<void()>& operation) {
  try {
    operation();
    return true;
  } catch (const std::exception& e) {
    host().showError(e.what());
  }
  return false;
}

}  // namespace tuvik::ui
