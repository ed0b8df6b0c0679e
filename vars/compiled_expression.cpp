#include "vars/compiled_expression.h"

#include <cmath>
#include <string>

#include "vars/random.h"

namespace tuvik {

namespace {
inline Real6 R(Extended v) { return Real6::From(v); }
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

  std::unique_ptr<CompiledExpression> Run() {
    out_ = std::make_unique<CompiledExpression>();
    const int root = Comparison();
    if (failed_ || pos_ < text_.size()) return nullptr;
    out_->root_ = root;
    return std::move(out_);
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Cur() const { return text_[pos_]; }
  int Fail() {
    failed_ = true;
    pos_ = text_.size();
    return -1;
  }

  int Add(CompiledExpression::Node n) {
    // Long chains make deep trees; the reader walks them in loops.
    if (++added_ > kMaxCompiledNodes) return Fail();
    out_->nodes_.push_back(n);
    const int i = static_cast<int>(out_->nodes_.size()) - 1;
    Fold(i);
    return i;
  }

  // A step over constants alone has no side effects: it is done now when it
  // raises nothing; one that raises stays, so it raises when evaluated.
  void Fold(int i) {
    CompiledExpression::Node& n = out_->nodes_[static_cast<size_t>(i)];
    if (n.op == Op::Const || n.op == Op::Var || n.op == Op::Random) return;
    auto isConst = [this](int k) { return k < 0 || out_->nodes_[static_cast<size_t>(k)].op == Op::Const; };
    if (!isConst(n.a) || !isConst(n.b)) return;
    try {
      const Real6 v = out_->Eval(i);
      CompiledExpression::Node& m = out_->nodes_[static_cast<size_t>(i)];
      m.op = Op::Const;
      m.value = v;
    } catch (const RunError&) {
    }
  }

  int Binary(Op op, int a, int b) {
    if (a < 0 || b < 0) return Fail();
    CompiledExpression::Node n{};
    n.op = op;
    n.a = a;
    n.b = b;
    return Add(n);
  }
  int Unary(Op op, int a) {
    if (a < 0) return Fail();
    CompiledExpression::Node n{};
    n.op = op;
    n.a = a;
    return Add(n);
  }

  int Comparison() {
    int left = Sum();
    while (!failed_ && !AtEnd() && (Cur() == '<' || Cur() == '>' || Cur() == '=')) {
      const char c = Cur();
      const bool orEqual = c != '=' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '=';
      pos_ += orEqual ? 2 : 1;
      const Op op = c == '=' ? Op::Eq : c == '>' ? (orEqual ? Op::Ge : Op::Gt) : (orEqual ? Op::Le : Op::Lt);
      left = Binary(op, left, Sum());
    }
    return left;
  }

  int Sum() {
    int left = Term();
    while (!failed_ && !AtEnd() && (Cur() == '+' || Cur() == '-')) {
      const Op op = Cur() == '+' ? Op::Add : Op::Sub;
      ++pos_;
      left = Binary(op, left, Term());
    }
    return left;
  }

  int Term() {
    int left = Factor();
    while (!failed_ && !AtEnd() && (Cur() == '*' || Cur() == '/')) {
      const Op op = Cur() == '*' ? Op::Mul : Op::Div;
      ++pos_;
      left = Binary(op, left, Factor());
    }
    return left;
  }

  int Factor() {
    if (failed_ || AtEnd()) return Fail();
    if (++depth_ > kMaxCompiledNesting) return Fail();
    const int result = FactorBody();
    --depth_;
    return result;
  }

  int FactorBody() {
    const char c = Cur();
    switch (c) {
      case '-':
        ++pos_;
        return Unary(Op::Neg, Factor());
      case '+':
        ++pos_;
        return Factor();
      case '#':
        ++pos_;
        return Unary(Op::Round, Factor());
      case '(':
      case '|': {
        ++pos_;
        int v = Comparison();
        if (failed_ || AtEnd() || Cur() != (c == '(' ? ')' : '|')) return Fail();
        ++pos_;
        return c == '|' ? Unary(Op::Abs, v) : v;
      }
      default:
        break;
    }
    if ((c >= '0' && c <= '9') || c == '.' || c == ',') return Number();
    if (c >= 'a' && c <= 'z') return Word();
    return Fail();
  }

  bool DigitHere() const { return !AtEnd() && Cur() >= '0' && Cur() <= '9'; }

  // The reader's steps exactly; a number past the range gives up, so the
  // reader raises its error at its own moment.
  int Number() {
    CompiledExpression::Node n{};
    n.op = Op::Const;
    try {
      Real6 value;
      while (DigitHere()) {
        value = R(Extended(value) * 10 + (Cur() - '0'));
        ++pos_;
      }
      if (!AtEnd() && (Cur() == '.' || Cur() == ',')) {
        ++pos_;
        Real6 scale = R(0.1L);
        while (DigitHere()) {
          value = R(Extended(value) + Extended(scale) * (Cur() - '0'));
          scale = R(Extended(scale) * 0.1L);
          ++pos_;
        }
      }
      n.value = value;
    } catch (const RunError&) {
      return Fail();
    }
    return Add(n);
  }

  int Word() {
    const size_t start = pos_;
    while (!AtEnd() && Cur() >= 'a' && Cur() <= 'z') ++pos_;
    const std::string word = text_.substr(start, pos_ - start);
    CompiledExpression::Node n{};
    if (word == "random") {
      n.op = Op::Random;
    } else {
      n.op = Op::Var;
      n.var = static_cast<int>(out_->vars_.size());
      out_->vars_.push_back(std::make_unique<VariableRef>(word));
    }
    return Add(n);
  }

  std::string text_;
  size_t pos_ = 0;  // 0-based here
  bool failed_ = false;
  int depth_ = 0;
  int added_ = 0;
  std::unique_ptr<CompiledExpression> out_;
};

std::unique_ptr<CompiledExpression> CompiledExpression::Compile(std::string_view text) {
  return ExpressionCompiler(text).Run();
}

Real6 CompiledExpression::Evaluate() const { return Eval(root_); }

Real6 CompiledExpression::Eval(int i) const {
  const Node& n = nodes_[static_cast<size_t>(i)];
  switch (n.op) {
    case Op::Const:
      return n.value;
    case Op::Var:
      return GetVariable(*vars_[static_cast<size_t>(n.var)]);
    case Op::Random:
      return R(appRandom().Next(1000) * 0.001L);
    case Op::Neg:
      return R(-Extended(Eval(n.a)));
    case Op::Round:
      return R(RoundHalfEven(Eval(n.a)));
    case Op::Abs:
      return R(std::fabs(Extended(Eval(n.a))));
    default:
      break;
  }
  // Left before right, as the reader reads them.
  const Extended l = Eval(n.a);
  const Extended r = Eval(n.b);
  switch (n.op) {
    case Op::Add:
      return R(l + r);
    case Op::Sub:
      return R(l - r);
    case Op::Mul:
      return R(l * r);
    case Op::Div:
      return R(Divide(l, r));
    case Op::Eq:
      return R(l == r ? 1 : 0);
    case Op::Lt:
      return R(l < r ? 1 : 0);
    case Op::Le:
      return R(l <= r ? 1 : 0);
    case Op::Gt:
      return R(l > r ? 1 : 0);
    default:
      return R(l >= r ? 1 : 0);
  }
}

}  // namespace tuvik
