#pragma once
// The evaluator of the expressions typed into command values: four
// arithmetic operations, five comparisons, |bars|, the rounding prefix #,
// decimal numbers, variables and random. A faulty text is reported in an
// error box and still yields a value; arithmetic faults raise RunError.

#include <string>
#include <string_view>

#include "vars/real6.h"

namespace tuvik {

Real6 EvaluateExpression(std::string_view text);
// Evaluates `text` and stores the result under `name` (unchanged), even
// after a reported error.
void AssignVariable(std::string_view name, std::string_view text);

}  // namespace tuvik
