#pragma once
// An expression as a table of steps, made once from its text by the one
// parser (vars/expression_parser.cpp). Running the table does what reading
// the text does, step for step: each step rounded the same way, variables
// and random read in the same order, the same arithmetic faults, and the
// faults of the text itself (an error box, a number past the range, nesting
// too deep) reported when the run reaches the place where they stand.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vars/real6.h"
#include "vars/variables.h"

namespace tuvik {

class CompiledExpression {
 public:
  // Every text compiles; what it holds of faults is run as steps too.
  static std::unique_ptr<CompiledExpression> compile(std::string_view text);
  // The value, walking the steps as a tree.
  Real6 evaluate() const;
  // The same value with the same effects, taking the steps one after the
  // other in the order of the table, with no recursion however long the text.
  Real6 evaluateInOrder() const;
  // Whether a run reaches a fault of the text: an error box, a number past
  // the range or nesting too deep.
  bool hasFault() const { return !faultText_.empty(); }
  // Too many steps to walk as a tree: evaluate() takes them in order, and
  // the table is not worth keeping.
  bool isLong() const { return root_->op == Node::Op::InOrder; }

  CompiledExpression() = default;
  // Nodes point at one another within the one table.
  CompiledExpression(const CompiledExpression&) = delete;
  CompiledExpression& operator=(const CompiledExpression&) = delete;

  struct Node {
    enum class Op : uint8_t {
      Const,
      Var,
      Random,
      Neg,
      Round,
      Abs,
      Add,
      Sub,
      Mul,
      Div,
      Eq,
      Lt,
      Le,
      Gt,
      Ge,
      Fault,       // shows the error box, gives 0
      FaultAfter,  // its operand, then the error box
      Raise,       // raises the fault named by text
      InOrder      // the root of a long table: its `a` steps taken in order
    };
    Op op;
    int a = -1, b = -1;                 // operands (node indices)
    Real6 value;                        // Const
    const VariableRef* var = nullptr;   // Var (owned by vars_)
    const std::string* text = nullptr;  // Fault, FaultAfter, Raise: faultText_
    // The operands' nodes, once the table is complete.
    const Node* left = nullptr;
    const Node* right = nullptr;
  };

 private:
  friend class ExpressionParser;
  struct Linked;
  struct Computed;
  // What a node does, given the values of its operands: the rules of every
  // step, for both ways of walking the table.
  template <typename Operands>
  static Real6 step(const Node& n, const Operands& operands);
  static Real6 eval(const Node& n);
  // The error box of a Fault or FaultAfter step; gives `value` back.
  static Real6 showFault(const Node& n, Real6 value);
  [[noreturn]] static void raiseFault(const Node& n);
  static Real6 runInOrder(const Node* first, int count);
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
  // Children before their parents, left before right, the root last: the
  // order in which reading the text takes the steps.
  std::vector<Node> nodes_;
  int steps_ = 0;                 // the nodes that are steps of the text: all but an InOrder root
  std::deque<VariableRef> vars_;  // grows without moving what it holds
  std::string faultText_;         // the box or the fault the text holds, if any
  const Node* root_ = nullptr;
};

// The text compiled afresh and run in order, kept nowhere: for texts not
// worth keeping, and to check a kept table against.
Real6 evaluateExpressionByReading(std::string_view text);

}  // namespace tuvik
