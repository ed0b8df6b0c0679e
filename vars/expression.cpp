#include "vars/expression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

#include "vars/compiled_expression.h"
#include "vars/expression_parser.h"
#include "vars/variables.h"

namespace tuvik {

unsigned long long expression_detail::madeEpoch = 1;

namespace {

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Texts met so far, each with what was made of it once (for an expression,
// its table, or nullptr for a long one, made afresh each time). A program's
// values are few; the bound only guards against texts made up endlessly
// from outside a program. The actions of a run hand in the same strings
// over and over, so a small table by address finds a text's entry without
// hashing it; the bytes are still compared, so a string changed in place is
// never mistaken.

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
  return expressions().find(text, [](std::string_view t) {
    std::unique_ptr<CompiledExpression> compiled = CompiledExpression::compile(t);
    // A long table costs memory in proportion and is rare: it is made
    // afresh each time instead.
    if (compiled->isLong()) compiled.reset();
    return compiled;
  });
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
  // The number rule of the grammar itself: these trial texts are numbers
  // alone, and should not crowd the cache of a run.
  try {
    size_t pos = 0;
    const Real6 value = readNumber(text, pos);
    return pos == text.size() && !text.empty() ? value : evaluateExpressionByReading(text);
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
