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

  CompiledExpression() = default;
  // Nodes point at one another within the one table.
  CompiledExpression(const CompiledExpression&) = delete;
  CompiledExpression& operator=(const CompiledExpression&) = delete;

  struct Node {
    enum class Op : uint8_t { Const, Var, Random, Neg, Round, Abs, Add, Sub, Mul, Div, Eq, Lt, Le, Gt, Ge };
    Op op;
    int a = -1, b = -1;                // operands (node indices)
    Real6 value;                       // Const
    const VariableRef* var = nullptr;  // Var (owned by vars_)
    // The operands' nodes, once the table is complete.
    const Node* left = nullptr;
    const Node* right = nullptr;
  };

 private:
  friend class ExpressionCompiler;
  static Real6 eval(const Node& n);
  // An operand's value: numbers and variables read in place, without a
  // call per leaf (most values are a variable and a number).
  static Real6 operand(const Node& n) {
    if (n.op == Node::Op::Const) return n.value;
    if (n.op == Node::Op::Var) return getVariable(*n.var);
    return eval(n);
  }
  // Points node i at its operands' nodes.
  void link(int i) {
    Node& n = nodes_[static_cast<size_t>(i)];
    n.left = n.a >= 0 ? &nodes_[static_cast<size_t>(n.a)] : nullptr;
    n.right = n.b >= 0 ? &nodes_[static_cast<size_t>(n.b)] : nullptr;
  }
  std::vector<Node> nodes_;
  std::vector<std::unique_ptr<VariableRef>> vars_;
  const Node* root_ = nullptr;
};

// The plain reading evaluator, every time from the text.
Real6 evaluateExpressionByReading(std::string_view text);

}  // namespace tuvik
