#pragma once
// The error that ends a run and the texts of the arithmetic faults it
// carries. Every core folder may raise it; the embedding program shows it.

#include <QtGlobal>
#include <stdexcept>

namespace tuvik {

// An error that ends a run and is shown to the user with exactly this text.
class RunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kFloatOverflow = QT_TRANSLATE_NOOP("Messages", "Floating point overflow");
inline constexpr const char* kFloatDivideByZero =
    QT_TRANSLATE_NOOP("Messages", "Floating point division by zero");
inline constexpr const char* kFloatInvalid =
    QT_TRANSLATE_NOOP("Messages", "Invalid floating point operation");
// Raised instead of running out of stack on absurdly deep nesting.
inline constexpr const char* kStackOverflow = QT_TRANSLATE_NOOP("Messages", "Stack overflow");

}  // namespace tuvik
