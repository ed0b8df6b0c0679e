#include "vars/compiled_expression.h"

#include <cmath>
#include <string>

#include "vars/random.h"

namespace tuvik {

namespace {
inline Real6 toReal6(Extended v) { return Real6::from(v); }
// A comparison gives 1 or 0.
const Real6 kTrue = Real6::from(1);
inline Real6 truth(bool holds) { return holds ? kTrue : Real6(); }
// Deeper texts are rare and go to the reader, which bounds its own depth.
constexpr int kMaxCompiledNesting = 200;
constexpr int kMaxCompiledNodes = 400;
}  // namespace

using Op = CompiledExpression::Node::Op;

// Follows the reader's grammar rule for rule; wherever the reader would
// report a fault, compiling gives up.
class ExpressionCompiler {
 public:
  explicit ExpressionCompiler(std::string_view text) {
    for (char c : text)
      if (c != ' ') text_ += c;
  }

  std::unique_ptr<CompiledExpression> run() {
    out_ = std::make_unique<CompiledExpression>();
    const int root = comparison();
    if (failed_ || pos_ < text_.size()) return nullptr;
    // The table is complete: it moves no more.
    for (int i = 0; i < static_cast<int>(out_->nodes_.size()); ++i) out_->link(i);
    out_->root_ = &out_->nodes_[static_cast<size_t>(root)];
    return std::move(out_);
  }

 private:
  bool atEnd() const { return pos_ >= text_.size(); }
  char cur() const { return text_[pos_]; }
  int fail() {
    failed_ = true;
    pos_ = text_.size();
    return -1;
  }

  int add(CompiledExpression::Node n) {
    // Long chains make deep trees; the reader walks them in loops.
    if (++added_ > kMaxCompiledNodes) return fail();
    out_->nodes_.push_back(n);
    const int i = static_cast<int>(out_->nodes_.size()) - 1;
    fold(i);
    return i;
  }

  // A step over constants alone has no side effects: it is done now when it
  // raises nothing; one that raises stays, so it raises when evaluated.
  void fold(int i) {
    CompiledExpression::Node& n = out_->nodes_[static_cast<size_t>(i)];
    if (n.op == Op::Const || n.op == Op::Var || n.op == Op::Random) return;
    auto isConst = [this](int k) { return k < 0 || out_->nodes_[static_cast<size_t>(k)].op == Op::Const; };
    if (!isConst(n.a) || !isConst(n.b)) return;
    try {
      out_->link(i);
      const Real6 v = CompiledExpression::eval(out_->nodes_[static_cast<size_t>(i)]);
      CompiledExpression::Node& m = out_->nodes_[static_cast<size_t>(i)];
      m.op = Op::Const;
      m.value = v;
    } catch (const RunError&) {
    }
  }

  int binary(Op op, int a, int b) {
    if (a < 0 || b < 0) return fail();
    CompiledExpression::Node n{};
    n.op = op;
    n.a = a;
    n.b = b;
    return add(n);
  }
  int unary(Op op, int a) {
    if (a < 0) return fail();
    CompiledExpression::Node n{};
    n.op = op;
    n.a = a;
    return add(n);
  }

  int comparison() {
    int left = sum();
    while (!failed_ && !atEnd() && (cur() == '<' || cur() == '>' || cur() == '=')) {
      const char c = cur();
      const bool orEqual = c != '=' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '=';
      pos_ += orEqual ? 2 : 1;
      const Op op = c == '=' ? Op::Eq : c == '>' ? (orEqual ? Op::Ge : Op::Gt) : (orEqual ? Op::Le : Op::Lt);
      left = binary(op, left, sum());
    }
    return left;
  }

  int sum() {
    int left = term();
    while (!failed_ && !atEnd() && (cur() == '+' || cur() == '-')) {
      const Op op = cur() == '+' ? Op::Add : Op::Sub;
      ++pos_;
      left = binary(op, left, term());
    }
    return left;
  }

  int term() {
    int left = factor();
    while (!failed_ && !atEnd() && (cur() == '*' || cur() == '/')) {
      const Op op = cur() == '*' ? Op::Mul : Op::Div;
      ++pos_;
      left = binary(op, left, factor());
    }
    return left;
  }

  int factor() {
    if (failed_ || atEnd()) return fail();
    if (++depth_ > kMaxCompiledNesting) return fail();
    const int result = factorBody();
    --depth_;
    return result;
  }

  int factorBody() {
    const char c = cur();
    switch (c) {
      case '-':
        ++pos_;
        return unary(Op::Neg, factor());
      case '+':
        ++pos_;
        return factor();
      case '#':
        ++pos_;
        return unary(Op::Round, factor());
      case '(':
      case '|': {
        ++pos_;
        int v = comparison();
        if (failed_ || atEnd() || cur() != (c == '(' ? ')' : '|')) return fail();
        ++pos_;
        return c == '|' ? unary(Op::Abs, v) : v;
      }
      default:
        break;
    }
    if ((c >= '0' && c <= '9') || c == '.' || c == ',') return number();
    if (c >= 'a' && c <= 'z') return word();
    return fail();
  }

  bool digitHere() const { return !atEnd() && cur() >= '0' && cur() <= '9'; }

  // The reader's steps exactly; a number past the range gives up, so the
  // reader raises its error at its own moment.
  int number() {
    CompiledExpression::Node n{};
    n.op = Op::Const;
    try {
      Real6 value;
      while (digitHere()) {
        value = toReal6(Extended(value) * 10 + (cur() - '0'));
        ++pos_;
      }
      if (!atEnd() && (cur() == '.' || cur() == ',')) {
        ++pos_;
        Real6 scale = toReal6(0.1L);
        while (digitHere()) {
          value = toReal6(Extended(value) + Extended(scale) * (cur() - '0'));
          scale = toReal6(Extended(scale) * 0.1L);
          ++pos_;
        }
      }
      n.value = value;
    } catch (const RunError&) {
      return fail();
    }
    return add(n);
  }

  int word() {
    const size_t start = pos_;
    while (!atEnd() && cur() >= 'a' && cur() <= 'z') ++pos_;
    const std::string word = text_.substr(start, pos_ - start);
    CompiledExpression::Node n{};
    if (word == "random") {
      n.op = Op::Random;
    } else {
      n.op = Op::Var;
      out_->vars_.push_back(std::make_unique<VariableRef>(word));
      n.var = out_->vars_.back().get();
    }
    return add(n);
  }

  std::string text_;
  size_t pos_ = 0;  // 0-based here
  bool failed_ = false;
  int depth_ = 0;
  int added_ = 0;
  std::unique_ptr<CompiledExpression> out_;
};

std::unique_ptr<CompiledExpression> CompiledExpression::compile(std::string_view text) {
  return ExpressionCompiler(text).run();
}

Real6 CompiledExpression::evaluate() const { return operand(*root_); }

Real6 CompiledExpression::eval(const Node& n) {
  // One dispatch per node; a binary step reads its left operand before its
  // right one, as the reader reads them.
  switch (n.op) {
    case Op::Const:
      return n.value;
    case Op::Var:
      return getVariable(*n.var);
    case Op::Random:
      return toReal6(appRandom().next(1000) * 0.001L);
    case Op::Neg:
      return toReal6(-Extended(operand(*n.left)));
    case Op::Round:
      return toReal6(roundHalfEven(operand(*n.left)));
    case Op::Abs:
      return toReal6(std::fabs(Extended(operand(*n.left))));
    case Op::Add: {
      const Extended l = operand(*n.left);
      return toReal6(l + Extended(operand(*n.right)));
    }
    case Op::Sub: {
      const Extended l = operand(*n.left);
      return toReal6(l - Extended(operand(*n.right)));
    }
    case Op::Mul: {
      const Extended l = operand(*n.left);
      return toReal6(l * Extended(operand(*n.right)));
    }
    case Op::Div: {
      const Extended l = operand(*n.left);
      return toReal6(divide(l, operand(*n.right)));
    }
    case Op::Eq: {
      const Extended l = operand(*n.left);
      return truth(l == Extended(operand(*n.right)));
    }
    case Op::Lt: {
      const Extended l = operand(*n.left);
      return truth(l < Extended(operand(*n.right)));
    }
    case Op::Le: {
      const Extended l = operand(*n.left);
      return truth(l <= Extended(operand(*n.right)));
    }
    case Op::Gt: {
      const Extended l = operand(*n.left);
      return truth(l > Extended(operand(*n.right)));
    }
    case Op::Ge: {
      const Extended l = operand(*n.left);
      return truth(l >= Extended(operand(*n.right)));
    }
  }
  return Real6();
}

}  // namespace tuvik
