// The grammar of the expressions typed into command values, the one place
// that reads them: comparisons of sums of terms of factors; a factor is a
// prefix (- + #) and a factor, a bracket, a pair of bars, a number or a
// word. Blanks go first; the positions in the error box count without them,
// from 1. The parser makes the table of steps that CompiledExpression runs;
// a fault of the text becomes a step where reading reaches it, so a broken
// text still gives the value computed so far.

#include "vars/expression_parser.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/messages.h"
#include "vars/compiled_expression.h"

namespace tuvik {

namespace {
inline Real6 toReal6(Extended v) { return Real6::from(v); }
// Far deeper than any hand-typed value, far shallower than the stack allows.
constexpr int kMaxNesting = 2000;
// A table of more steps is taken in order: a tree walk recurses once per
// level, and a chain of steps is as deep as it is long.
constexpr size_t kMaxTreeNodes = 400;
constexpr size_t kNamesLookedBack = 8;
}  // namespace

Real6 readNumber(std::string_view text, size_t& pos) {
  auto digitHere = [&] { return pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; };
  Real6 value;
  while (digitHere()) {
    value = toReal6(Extended(value) * 10 + (text[pos] - '0'));
    ++pos;
  }
  if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
    ++pos;
    Real6 scale = toReal6(0.1L);
    while (digitHere()) {
      value = toReal6(Extended(value) + Extended(scale) * (text[pos] - '0'));
      scale = toReal6(Extended(scale) * 0.1L);
      ++pos;
    }
  }
  return value;
}

using Node = CompiledExpression::Node;
using Op = Node::Op;

class ExpressionParser {
 public:
  // Short texts (nearly all) are held in a buffer on the stack.
  explicit ExpressionParser(std::string_view text) {
    char* out = inline_;
    if (text.size() > sizeof inline_) {
      heap_.resize(text.size());
      out = heap_.data();
    }
    size_t n = 0;
    for (char c : text)
      if (c != ' ') out[n++] = c;
    text_ = std::string_view(out, n);
  }
  ExpressionParser(const ExpressionParser&) = delete;
  ExpressionParser& operator=(const ExpressionParser&) = delete;

  std::unique_ptr<CompiledExpression> run() {
    out_ = std::make_unique<CompiledExpression>();
    // Every step but the one fault, and the root of a long table, takes at
    // least one character: the table never grows past this.
    out_->nodes_.reserve(text_.size() + 2);
    int root = comparison();
    if (!atEnd()) root = faultAfter(root);
    finish(root);
    return std::move(out_);
  }

 private:
  bool atEnd() const { return pos_ >= text_.size(); }
  char cur() const { return text_[pos_]; }

  int comparison() {
    int left = sum();
    while (!atEnd() && (cur() == '<' || cur() == '>' || cur() == '=')) {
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
    while (!atEnd() && (cur() == '+' || cur() == '-')) {
      const Op op = cur() == '+' ? Op::Add : Op::Sub;
      ++pos_;
      left = binary(op, left, term());
    }
    return left;
  }

  int term() {
    int left = factor();
    while (!atEnd() && (cur() == '*' || cur() == '/')) {
      const Op op = cur() == '*' ? Op::Mul : Op::Div;
      ++pos_;
      left = binary(op, left, factor());
    }
    return left;
  }

  // Bounds the recursion of prefixes, brackets and bars, which a long
  // enough text could otherwise drive past the end of the stack.
  struct Nesting {
    explicit Nesting(int& counter) : depth(counter) { ++depth; }
    ~Nesting() { --depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    int& depth;
  };

  int factor() {
    if (atEnd()) return fault();
    if (depth_ >= kMaxNesting) return raise(kStackOverflow);
    const Nesting nesting(depth_);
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
      case '(': {
        ++pos_;
        const int inside = comparison();
        return close(')', inside);
      }
      case '|': {
        ++pos_;
        const int inside = unary(Op::Abs, comparison());
        return close('|', inside);
      }
      default:
        break;
    }
    if ((c >= '0' && c <= '9') || c == '.' || c == ',') return number();
    if (c >= 'a' && c <= 'z') return word();
    return fault();
  }

  // After "(" or "|": a missing closer is reported once the inside is
  // worked out, unless a fault came first; the position moves past the
  // closer either way.
  int close(char closer, int inside) {
    if (!faulted_ && (atEnd() || cur() != closer)) inside = faultAfter(inside);
    ++pos_;
    return inside;
  }

  [[gnu::noinline]] int number() {
    Node n{};
    n.op = Op::Const;
    try {
      n.value = readNumber(text_, pos_);
    } catch (const RunError& e) {
      return raise(e.what());
    }
    return add(n);
  }

  // Lowercase letters only; any other word is a variable.
  int word() {
    const size_t start = pos_;
    while (!atEnd() && cur() >= 'a' && cur() <= 'z') ++pos_;
    const std::string_view word = text_.substr(start, pos_ - start);
    Node n{};
    if (word == "random") {
      n.op = Op::Random;
    } else {
      n.op = Op::Var;
      n.var = &variableRef(word);
    }
    return add(n);
  }

  // One name read twice is found once. A run cannot add or remove a name
  // between its reads, so sharing the reference changes nothing else; the
  // search looks back only a little, which finds the names of a long chain.
  const VariableRef& variableRef(std::string_view name) {
    std::deque<VariableRef>& vars = out_->vars_;
    for (size_t back = 0; back < vars.size() && back < kNamesLookedBack; ++back) {
      const VariableRef& ref = vars[vars.size() - 1 - back];
      if (ref.name() == name) return ref;
    }
    return vars.emplace_back(std::string(name));
  }

  int unary(Op op, int a) { return operation(op, a, -1); }
  int binary(Op op, int a, int b) { return operation(op, a, b); }

  // The one fault of a text: once it is reached, nothing after it is read.
  void stop(std::string text) {
    out_->faultText_ = std::move(text);
    pos_ = text_.size();
    faulted_ = true;
  }
  std::string boxText() const { return fillMessage(kExpressionError, {text_, std::to_string(pos_ + 1)}); }
  // The faults are kept out of line: the frames of the recursion stay
  // small, and so does the stack of the deepest text.
  // The error box where the text breaks off; the factor counts as 0.
  [[gnu::noinline]] int fault() {
    stop(boxText());
    Node n{};
    n.op = Op::Fault;
    n.text = &out_->faultText_;
    return add(n);
  }
  // The error box once `a` is worked out; its value stays.
  [[gnu::noinline]] int faultAfter(int a) {
    stop(boxText());
    Node n{};
    n.op = Op::FaultAfter;
    n.a = a;
    n.text = &out_->faultText_;
    return add(n);
  }
  [[gnu::noinline]] int raise(const char* fault) {
    stop(fault);
    Node n{};
    n.op = Op::Raise;
    n.text = &out_->faultText_;
    return add(n);
  }

  int add(const Node& n) {
    out_->nodes_.push_back(n);
    return static_cast<int>(out_->nodes_.size()) - 1;
  }

  bool isNumber(int k) const { return k < 0 || out_->nodes_[static_cast<size_t>(k)].op == Op::Const; }

  int operation(Op op, int a, int b) {
    Node& n = out_->nodes_.emplace_back();
    n.op = op;
    n.a = a;
    n.b = b;
    if (isNumber(a) && isNumber(b)) return fold();
    return static_cast<int>(out_->nodes_.size()) - 1;
  }

  // The newest step, over numbers alone, has no effects but its value: it
  // is worked out now, unless it raises, and stays a step if it does. Its
  // operands are the nodes just before it, one node each.
  int fold() {
    std::vector<Node>& nodes = out_->nodes_;
    const int i = static_cast<int>(nodes.size()) - 1;
    Real6 value;
    try {
      out_->link(i);
      value = CompiledExpression::eval(nodes.back());
    } catch (const RunError&) {
      return i;
    }
    const int first = nodes.back().a;
    nodes.resize(static_cast<size_t>(first));
    Node& folded = nodes.emplace_back();
    folded.op = Op::Const;
    folded.value = value;
    return first;
  }

  void finish(int root) {
    CompiledExpression& out = *out_;
    out.steps_ = static_cast<int>(out.nodes_.size());
    if (out.nodes_.size() > kMaxTreeNodes) {
      // Taken in order, the steps find their operands by index.
      Node& walk = out.nodes_.emplace_back();
      walk.op = Op::InOrder;
      walk.a = out.steps_;
      walk.left = out.nodes_.data();
      out.root_ = &walk;
      return;
    }
    // A kept table holds no more than it needs; complete, it moves no more.
    if (out.nodes_.capacity() > out.nodes_.size() + 16) out.nodes_.shrink_to_fit();
    for (int i = 0; i < out.steps_; ++i) out.link(i);
    out.root_ = &out.nodes_[static_cast<size_t>(root)];
  }

  char inline_[128];
  std::string heap_;
  std::string_view text_;
  size_t pos_ = 0;
  bool faulted_ = false;
  int depth_ = 0;
  std::unique_ptr<CompiledExpression> out_;
};

std::unique_ptr<CompiledExpression> CompiledExpression::compile(std::string_view text) {
  return ExpressionParser(text).run();
}

}  // namespace tuvik
