#pragma once
// The one place where an operation of the window meets its errors.

#include <functional>

namespace tuvik::ui {

// Runs one operation of the window and shows any error it raises in the
// error box, with the error's own text. False when it raised one.
bool reportingErrors(const std::function<void()>& operation);

}  // namespace tuvik::ui
