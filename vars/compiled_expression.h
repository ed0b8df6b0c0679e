#pragma once
// Expressions read once: a text without faults becomes a small tree whose
// evaluation makes the same steps as reading the text (each step rounded
// the same way, variables and random read in the same order, the same
// arithmetic errors), with variables found by remembered slots.

#include <memory>
#include <string_view>
#include <vector>

#include "vars/real6.h"
#include "vars/variables.h"

namespace tuvik {

class CompiledExpression {
 public:
  // nullptr when the text has a fault the reader reports, a number the
  // reader cannot make, or nesting too deep to be worth it: such a text is
  // left to the reader.
  static std::unique_ptr<CompiledExpression> compile(std::string_view text);
  Real6 evaluate() const;

  struct Node {
    enum class Op : uint8_t { Const, Var, Random, Neg, Round, Abs, Add, Sub, Mul, Div, Eq, Lt, Le, Gt, Ge };
    Op op;
    int a = -1, b = -1;                // operands (node indices)
    Real6 value;                       // Const
    const VariableRef* var = nullptr;  // Var (owned by vars_)
  };

 private:
  friend class ExpressionCompiler;
  Real6 eval(int node) const;
  // An operand's value: numbers and variables read in place, without a
  // call per leaf (most values are a variable and a number).
  Real6 operand(int node) const {
    const Node& n = nodes_[static_cast<size_t>(node)];
    if (n.op == Node::Op::Const) return n.value;
    if (n.op == Node::Op::Var) return getVariable(*n.var);
    return eval(node);
  }
  std::vector<Node> nodes_;
  std::vector<std::unique_ptr<VariableRef>> vars_;
  int root_ = -1;
};

// The plain reading evaluator, every time from the text.
Real6 evaluateExpressionByReading(std::string_view text);

}  // namespace tuvik
