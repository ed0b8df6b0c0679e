#include "vars/expression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/host.h"
#include "vars/compiled_expression.h"
#include "vars/random.h"
#include "vars/variables.h"

namespace tuvik {

unsigned long long expression_detail::madeEpoch = 1;

namespace {

inline Real6 toReal6(Extended v) { return Real6::from(v); }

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

  Real6 evaluate() {
    const Real6 result = parseComparison();
    if (!atEnd()) expressionError();
    return result;
  }

 private:
  bool atEnd() const { return pos_ > text_.size(); }
  char cur() const { return text_[pos_ - 1]; }

  Real6 parseComparison() {
    Real6 left = parseSum();
    while (!atEnd() && (cur() == '<' || cur() == '>' || cur() == '=')) {
      const char op = cur();
      const bool orEqual = op != '=' && pos_ + 1 <= text_.size() && text_[pos_] == '=';
      pos_ += orEqual ? 2 : 1;
      const Real6 right = parseSum();
      bool holds = false;
      const Extended l = left, r = right;
      if (op == '=')
        holds = l == r;
      else if (op == '>')
        holds = orEqual ? l >= r : l > r;
      else
        holds = orEqual ? l <= r : l < r;
      left = toReal6(holds ? 1 : 0);
    }
    return left;
  }

  Real6 parseSum() {
    Real6 left = parseTerm();
    while (!atEnd() && (cur() == '+' || cur() == '-')) {
      const char op = cur();
      ++pos_;
      const Real6 right = parseTerm();
      left = toReal6(op == '+' ? Extended(left) + Extended(right) : Extended(left) - Extended(right));
    }
    return left;
  }

  Real6 parseTerm() {
    Real6 left = parseFactor();
    while (!atEnd() && (cur() == '*' || cur() == '/')) {
      const char op = cur();
      ++pos_;
      const Real6 right = parseFactor();
      left = toReal6(op == '*' ? Extended(left) * Extended(right) : divide(left, right));
    }
    return left;
  }

  // After "(" or "|": a missing closer is reported unless an error was
  // already shown; the position moves past the closer either way.
  void close(char closer) {
    if (!errorFlag_ && (atEnd() || cur() != closer)) expressionError();
    ++pos_;
  }

  // Bounds the recursion of prefixes, brackets and bars, which a long
  // enough text could otherwise drive past the end of the stack.
  struct Nesting {
    explicit Nesting(int& counter) : depth(counter) {
      if (++depth > kMaxNesting) throw RunError(kStackOverflow);
    }
    ~Nesting() { --depth; }
    int& depth;
  };

  Real6 parseFactor() {
    if (atEnd()) return expressionError();
    const Nesting nesting(depth_);
    const char c = cur();
    switch (c) {
      case '-':
        ++pos_;
        return toReal6(-Extended(parseFactor()));
      case '+':
        ++pos_;
        return parseFactor();
      case '#':
        ++pos_;
        return toReal6(roundHalfEven(parseFactor()));
      case '(': {
        ++pos_;
        const Real6 v = parseComparison();
        close(')');
        return v;
      }
      case '|': {
        ++pos_;
        const Real6 v = toReal6(std::fabs(Extended(parseComparison())));
        close('|');
        return v;
      }
      default:
        break;
    }
    if ((c >= '0' && c <= '9') || c == '.' || c == ',') return parseNumber();
    if (c >= 'a' && c <= 'z') return parseWord();
    return expressionError();
  }

  bool digitHere() const { return !atEnd() && cur() >= '0' && cur() <= '9'; }

  Real6 parseNumber() {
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
    return value;
  }

  Real6 parseWord() {
    const size_t start = pos_;
    while (!atEnd() && cur() >= 'a' && cur() <= 'z') ++pos_;
    const std::string_view word = text_.substr(start - 1, pos_ - start);
    if (word == "random") return toReal6(appRandom().next(1000) * 0.001L);
    return getVariable(word);
  }

  Real6 expressionError() {
    host().showError("Error in expression \"" + std::string(text_) + "\" at position " +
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

Real6 evaluateExpressionByReading(std::string_view text) { return Parser(text).evaluate(); }

namespace {

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Texts met so far, each with what was made of it once (for an expression,
// its tree or nullptr: left to the reader). A program's values are few; the
// bound only guards against texts made up endlessly from outside a program.
// The actions of a run hand in the same strings over and over, so a small
// table by address finds a text's entry without hashing it; the bytes are
// still compared, so a string changed in place is never mistaken.

template <typename T>
class TextCache {
 public:
  template <typename Make>
  T* find(std::string_view text, Make make) {
    Recent& r = recent_[(reinterpret_cast<uintptr_t>(text.data()) >> 4) % kRecent];
    // An empty view may carry no address at all, which memcmp must not see.
    if (r.data == text.data() && r.key != nullptr && r.key->size() == text.size() &&
        (text.empty() || std::memcmp(r.key->data(), text.data(), text.size()) == 0))
      return r.value;
    auto it = map_.find(text);
    if (it == map_.end()) {
      if (map_.size() >= kMaxTexts) clear();
      it = map_.emplace(std::string(text), make(text)).first;
    }
    r = {text.data(), &it->first, it->second.get()};
    return r.value;
  }

 private:
  static constexpr size_t kMaxTexts = 4096;
  static constexpr size_t kRecent = 64;
  struct Recent {
    const char* data = nullptr;
    const std::string* key = nullptr;  // the map's own copy of the text
    T* value = nullptr;
  };
  void clear() {
    ++expression_detail::madeEpoch;
    map_.clear();
    for (Recent& r : recent_) r = Recent{};
  }
  std::unordered_map<std::string, std::unique_ptr<T>, TextHash, std::equal_to<>> map_;
  Recent recent_[kRecent];
};

TextCache<CompiledExpression>& expressions() {
  static TextCache<CompiledExpression> cache;
  return cache;
}

TextCache<VariableRef>& names() {
  static TextCache<VariableRef> cache;
  return cache;
}

}  // namespace

const CompiledExpression* compiledExpressionFor(std::string_view text) {
  return expressions().find(text, [](std::string_view t) { return CompiledExpression::compile(t); });
}

const VariableRef& variableRefFor(std::string_view name) {
  return *names().find(name,
                       [](std::string_view n) { return std::make_unique<VariableRef>(std::string(n)); });
}

Real6 evaluateExpression(std::string_view text) {
  const CompiledExpression* compiled = compiledExpressionFor(text);
  if (compiled) return compiled->evaluate();
  return evaluateExpressionByReading(text);
}

void assignVariable(std::string_view name, std::string_view text) {
  const Real6 value = evaluateExpression(text);
  setVariable(variableRefFor(name), value);
}

namespace {

constexpr uint64_t kMaxMantissa = 999'999'999'999'999;  // 15 digits

// The text of mantissa * 10^exp10, without an exponent or needless zeros.
std::string plainText(uint64_t mantissa, int exp10) {
  std::string digits = std::to_string(mantissa);
  if (exp10 >= 0) return mantissa == 0 ? "0" : digits + std::string(static_cast<size_t>(exp10), '0');
  const size_t fraction = static_cast<size_t>(-exp10);
  if (digits.size() <= fraction) digits.insert(0, fraction - digits.size() + 1, '0');
  std::string out =
      digits.substr(0, digits.size() - fraction) + "." + digits.substr(digits.size() - fraction);
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

// What the evaluator makes of a text of digits; a text beyond the range
// counts as larger than anything.
Extended readBack(const std::string& text) {
  // The reader itself: these trial texts should not crowd the cache of a run.
  try {
    return evaluateExpressionByReading(text);
  } catch (const RunError&) {
    return std::numeric_limits<Extended>::infinity();
  }
}

}  // namespace

std::string numberTextReadingBack(Real6 v) {
  const Extended target = std::fabs(v.value());
  const std::string sign = v.value() < 0 ? "-" : "";
  const std::string nearest = formatRealPlain(target);
  if (readBack(nearest) == target) return sign + nearest;

  // The nearest text as a 15-digit mantissa and a power of ten.
  std::string digits;
  int exp10 = 0;
  bool fraction = false;
  for (char c : nearest) {
    if (c == '.') {
      fraction = true;
    } else {
      if (!digits.empty() || c != '0') digits += c;
      if (fraction) --exp10;
    }
  }
  while (digits.back() == '0') digits.pop_back(), ++exp10;
  while (digits.size() < 15) digits += '0', --exp10;
  const uint64_t start = std::stoull(digits);
  auto valueOf = [&](uint64_t m) { return readBack(plainText(m, exp10)); };

  // The evaluator's errors stay within a few units in the last place of a
  // six-byte real; search well beyond that. Its readings grow with the
  // mantissa, so bisection finds the run of mantissas that read back exactly.
  const Extended ulp = std::ldexp(Extended(1), std::ilogb(target) - 39);
  const Extended unitsPerUlp = ulp / std::pow(Extended(10), exp10);
  const uint64_t reach = static_cast<uint64_t>(std::min<Extended>(64 * unitsPerUlp + 64, 1e14L));
  const uint64_t low = start > reach ? start - reach : 1;
  const uint64_t high = std::min(kMaxMantissa, start + reach);
  auto firstReading = [&](auto above) {  // first mantissa in [low, high + 1) whose reading is above
    uint64_t lo = low, hi = high + 1;
    while (lo < hi) {
      const uint64_t mid = lo + (hi - lo) / 2;
      if (above(valueOf(mid)))
        hi = mid;
      else
        lo = mid + 1;
    }
    return lo;
  };
  const uint64_t first = firstReading([&](Extended r) { return r >= target; });
  const uint64_t past = firstReading([&](Extended r) { return r > target; });

  if (first < past) {
    // Prefer the fewest digits, near the middle of the run.
    const uint64_t middle = first + (past - first) / 2;
    for (uint64_t step = 100'000'000'000'000; step >= 1; step /= 10) {
      const uint64_t candidate = (middle + step / 2) / step * step;
      if (candidate >= first && candidate < past && valueOf(candidate) == target)
        return sign + plainText(candidate, exp10);
    }
  }
  // Nothing reads back exactly: the nearest reading.
  uint64_t best = start;
  Extended bestError = std::fabs(valueOf(start) - target);
  for (uint64_t m : {first > low ? first - 1 : first, first, std::min(first + 1, high)}) {
    const Extended error = std::fabs(valueOf(m) - target);
    if (error < bestError) best = m, bestError = error;
  }
  return sign + plainText(best, exp10);
}

}  // namespace tuvik
