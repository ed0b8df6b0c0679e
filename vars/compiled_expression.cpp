#include "vars/compiled_expression.h"

#include <cmath>
#include <memory>

#include "base/host.h"
#include "vars/random.h"

namespace tuvik {

namespace {
inline Real6 toReal6(Extended v) { return Real6::from(v); }
// A comparison gives 1 or 0.
const Real6 kTrue = Real6::from(1);
inline Real6 truth(bool holds) { return holds ? kTrue : Real6(); }
// A walk in order keeps its values on the stack up to this many steps.
constexpr int kValuesOnStack = 32;
}  // namespace

using Op = CompiledExpression::Node::Op;

// The tree walk: an operand is worked out when the step asks for it.
struct CompiledExpression::Linked {
  static Real6 left(const Node& n) { return operand(*n.left); }
  static Real6 right(const Node& n) { return operand(*n.right); }
};

// The walk in order: every operand was worked out before its step.
struct CompiledExpression::Computed {
  const Real6* values;
  Real6 left(const Node& n) const { return values[n.a]; }
  Real6 right(const Node& n) const { return values[n.b]; }
};

// The faults of a text are rare steps, kept out of line so that they cost
// the common steps nothing.
[[gnu::noinline]] Real6 CompiledExpression::showFault(const Node& n, Real6 value) {
  host().showError(*n.text);
  return value;
}

[[gnu::noinline]] void CompiledExpression::raiseFault(const Node& n) { throw RunError(*n.text); }

template <typename Operands>
[[gnu::always_inline]] inline Real6 CompiledExpression::step(const Node& n, const Operands& operands) {
  // A binary step takes its left operand before its right one, as the text
  // reads.
  switch (n.op) {
    case Op::Const:
      return n.value;
    case Op::Var:
      return getVariable(*n.var);
    case Op::Random:
      return toReal6(appRandom().next(1000) * 0.001L);
    case Op::Neg:
      return toReal6(-Extended(operands.left(n)));
    case Op::Round:
      return toReal6(roundHalfEven(operands.left(n)));
    case Op::Abs:
      return toReal6(std::fabs(Extended(operands.left(n))));
    case Op::Add: {
      const Extended l = operands.left(n);
      return toReal6(l + Extended(operands.right(n)));
    }
    case Op::Sub: {
      const Extended l = operands.left(n);
      return toReal6(l - Extended(operands.right(n)));
    }
    case Op::Mul: {
      const Extended l = operands.left(n);
      return toReal6(l * Extended(operands.right(n)));
    }
    case Op::Div: {
      const Extended l = operands.left(n);
      return toReal6(divide(l, operands.right(n)));
    }
    case Op::Eq: {
      const Extended l = operands.left(n);
      return truth(l == Extended(operands.right(n)));
    }
    case Op::Lt: {
      const Extended l = operands.left(n);
      return truth(l < Extended(operands.right(n)));
    }
    case Op::Le: {
      const Extended l = operands.left(n);
      return truth(l <= Extended(operands.right(n)));
    }
    case Op::Gt: {
      const Extended l = operands.left(n);
      return truth(l > Extended(operands.right(n)));
    }
    case Op::Ge: {
      const Extended l = operands.left(n);
      return truth(l >= Extended(operands.right(n)));
    }
    case Op::Fault:
      return showFault(n, Real6());
    case Op::FaultAfter:
      return showFault(n, operands.left(n));
    case Op::Raise:
      raiseFault(n);
    case Op::InOrder:
      return runInOrder(n.left, n.a);
  }
  __builtin_unreachable();  // every step is one of the above
}

Real6 CompiledExpression::eval(const Node& n) { return step(n, Linked{}); }

Real6 CompiledExpression::runInOrder(const Node* first, int count) {
  Real6 onStack[kValuesOnStack];
  std::unique_ptr<Real6[]> onHeap;
  Real6* values = onStack;
  if (count > kValuesOnStack) {
    onHeap = std::make_unique<Real6[]>(static_cast<size_t>(count));
    values = onHeap.get();
  }
  const Computed operands{values};
  for (int i = 0; i < count; ++i) values[i] = step(first[i], operands);
  return values[count - 1];
}

Real6 CompiledExpression::evaluate() const { return operand(*root_); }

Real6 CompiledExpression::evaluateInOrder() const { return runInOrder(nodes_.data(), steps_); }

Real6 evaluateExpressionByReading(std::string_view text) {
  return CompiledExpression::compile(text)->evaluateInOrder();
}

}  // namespace tuvik
