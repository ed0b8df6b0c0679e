#include "vars/expression.h"

#include <cmath>

#include "base/host.h"
#include "vars/random.h"
#include "vars/variables.h"

namespace tuvik {

namespace {

inline Real6 R(Extended v) { return Real6::From(v); }

// Far deeper than any hand-typed value, far shallower than the stack allows.
constexpr int kMaxNesting = 2000;

// Positions are 1-based as in the error box; `pos_ > size` means nothing left.
class Parser {
 public:
  // Short texts (nearly all) are held in a buffer on the stack, so an
  // evaluation allocates nothing.
  explicit Parser(std::string_view text) {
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
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  Real6 Evaluate() {
    const Real6 result = ParseComparison();
    if (!AtEnd()) ExpressionError();
    return result;
  }

 private:
  bool AtEnd() const { return pos_ > text_.size(); }
  char Cur() const { return text_[pos_ - 1]; }

  Real6 ParseComparison() {
    Real6 left = ParseSum();
    while (!AtEnd() && (Cur() == '<' || Cur() == '>' || Cur() == '=')) {
      const char op = Cur();
      const bool orEqual = op != '=' && pos_ + 1 <= text_.size() && text_[pos_] == '=';
      pos_ += orEqual ? 2 : 1;
      const Real6 right = ParseSum();
      bool holds = false;
      const Extended l = left, r = right;
      if (op == '=')
        holds = l == r;
      else if (op == '>')
        holds = orEqual ? l >= r : l > r;
      else
        holds = orEqual ? l <= r : l < r;
      left = R(holds ? 1 : 0);
    }
    return left;
  }

  Real6 ParseSum() {
    Real6 left = ParseTerm();
    while (!AtEnd() && (Cur() == '+' || Cur() == '-')) {
      const char op = Cur();
      ++pos_;
      const Real6 right = ParseTerm();
      left = R(op == '+' ? Extended(left) + Extended(right) : Extended(left) - Extended(right));
    }
    return left;
  }

  Real6 ParseTerm() {
    Real6 left = ParseFactor();
    while (!AtEnd() && (Cur() == '*' || Cur() == '/')) {
      const char op = Cur();
      ++pos_;
      const Real6 right = ParseFactor();
      left = R(op == '*' ? Extended(left) * Extended(right) : Divide(left, right));
    }
    return left;
  }

  // After "(" or "|": a missing closer is reported unless an error was
  // already shown; the position moves past the closer either way.
  void Close(char closer) {
    if (!errorFlag_ && (AtEnd() || Cur() != closer)) ExpressionError();
    ++pos_;
  }

  // Bounds the recursion of prefixes, brackets and bars, which a long
  // enough text could otherwise drive past the end of the stack.
  struct Nesting {
    explicit Nesting(int& depth) : depth_(depth) {
      if (++depth_ > kMaxNesting) throw RunError(kStackOverflow);
    }
    ~Nesting() { --depth_; }
    int& depth_;
  };

  Real6 ParseFactor() {
    if (AtEnd()) return ExpressionError();
    const Nesting nesting(depth_);
    const char c = Cur();
    switch (c) {
      case '-':
        ++pos_;
        return R(-Extended(ParseFactor()));
      case '+':
        ++pos_;
        return ParseFactor();
      case '#':
        ++pos_;
        return R(RoundHalfEven(ParseFactor()));
      case '(': {
        ++pos_;
        const Real6 v = ParseComparison();
        Close(')');
        return v;
      }
      case '|': {
        ++pos_;
        const Real6 v = R(std::fabs(Extended(ParseComparison())));
        Close('|');
        return v;
      }
      default:
        break;
    }
    if ((c >= '0' && c <= '9') || c == '.' || c == ',') return ParseNumber();
    if (c >= 'a' && c <= 'z') return ParseWord();
    return ExpressionError();
  }

  bool DigitHere() const { return !AtEnd() && Cur() >= '0' && Cur() <= '9'; }

  Real6 ParseNumber() {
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
    return value;
  }

  Real6 ParseWord() {
    const size_t start = pos_;
    while (!AtEnd() && Cur() >= 'a' && Cur() <= 'z') ++pos_;
    const std::string_view word = text_.substr(start - 1, pos_ - start);
    if (word == "random") return R(appRandom().Next(1000) * 0.001L);
    return GetVariable(word);
  }

  Real6 ExpressionError() {
    host().ShowError("Error in expression \"" + std::string(text_) + "\" at position " +
                     std::to_string(pos_) + ".");
    pos_ = text_.size() + 1;
    errorFlag_ = true;
    return Real6();
  }

  char inline_[128];
  std::string heap_;
  std::string_view text_;
  size_t pos_ = 1;
  bool errorFlag_ = false;
  int depth_ = 0;
};

}  // namespace

Real6 EvaluateExpression(std::string_view text) { return Parser(text).Evaluate(); }

void AssignVariable(std::string_view name, std::string_view text) {
  SetVariable(name, EvaluateExpression(text));
}

}  // namespace tuvik
