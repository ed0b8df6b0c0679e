#pragma once
// The evaluator of the expressions typed into command values: four
// arithmetic operations, five comparisons, |bars|, the rounding prefix #,
// decimal numbers, variables and random. A faulty text is reported in an
// error box and still yields a value; arithmetic faults raise RunError.

#include <string>
#include <string_view>

#include "vars/real6.h"

namespace tuvik {

Real6 evaluateExpression(std::string_view text);
// Evaluates `text` and stores the result under `name` (unchanged), even
// after a reported error.
void assignVariable(std::string_view name, std::string_view text);

// What the two above make of a text once and find again by the text. A
// caller that hands in the same unchanging text over and over may keep
// these and skip the finding: evaluateExpression(text) is
// compiled ? compiled->evaluate() : evaluateExpressionByReading(text), and
// assignVariable(name, text) is setVariable(*ref, evaluateExpression(text)).
// They stay valid while madeTextsEpoch() gives the same number.
class CompiledExpression;
class VariableRef;
const CompiledExpression* compiledExpressionFor(std::string_view text);
const VariableRef& variableRefFor(std::string_view name);
namespace expression_detail {
extern unsigned long long madeEpoch;  // counts the times the text caches forgot what they made
}
// Asked before every action that has a value: a plain read.
inline unsigned long long madeTextsEpoch() { return expression_detail::madeEpoch; }

// A number text for `v` that evaluateExpression reads back as exactly `v`:
// plain positional notation (the evaluator knows no exponent) with at most 15
// significant digits, "-" in front of a negative value. It is formatRealPlain
// whenever that reads back; otherwise, since the evaluator rounds after every
// digit, the shortest nearby digits that do. Where no such text exists (the
// evaluator cannot reach every value beyond about 1E13 or below about 1E-27)
// it is the text whose value comes nearest.
std::string numberTextReadingBack(Real6 v);

}  // namespace tuvik
