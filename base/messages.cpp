/*
 * Fills the numbered places of a message template and, in the other direction, recovers template
 * and values from a finished message. The way back splits each template into its fixed words and
 * matches the message against them, relying on the template shape that the header checks at
 * compile time.
 */
#include "base/messages.h"

namespace tuvik {

namespace {

// A template's words around its values: before "%1", between "%1" and
// "%2", ..., after the last.
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  size_t from = 0;
  for (size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', from)) {
    words.push_back(text.substr(from, at - from));
    from = at + 2;
  }
  words.push_back(text.substr(from));
  return words;
}

// For "Cannot open file %1" the last words are empty, so all that follows the lead is the value.
std::optional<std::vector<std::string>> valuesIn(std::string_view message, std::string_view text) {
  const std::vector<std::string_view> words = wordsOf(text);
  const std::string_view first = words.front(), last = words.back();
  // The length test keeps first and last words from overlapping in a short message, which would
  // wrap the length taken below.
  if (message.size() < first.size() + last.size() || !message.starts_with(first) || !message.ends_with(last))
    return std::nullopt;
  std::string_view rest = message.substr(first.size(), message.size() - first.size() - last.size());
  std::vector<std::string> values(words.size() - 1);
  // A later value is a number: it follows the last time its words come.
  for (size_t i = words.size() - 2; i > 0; --i) {
    const size_t at = rest.rfind(words[i]);
    if (at == std::string_view::npos) return std::nullopt;
    values[i] = std::string(rest.substr(at + words[i].size()));
    rest = rest.substr(0, at);
  }
  values[0] = std::string(rest);
  return values;
}

}  // namespace

std::string fillMessage(std::string_view text, std::span<const std::string_view> values) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      // With two values, "%3" fails this test and is copied through unchanged.
      if (const auto n = static_cast<size_t>(text[i + 1] - '1'); n < values.size()) {
        out += values[n];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string fillMessage(std::string_view text, std::initializer_list<std::string_view> values) {
  return fillMessage(text, std::span<const std::string_view>(values.begin(), values.size()));
}

std::optional<MessageParts> messageParts(std::string_view message) {
  for (const char* text : kMessageTemplates)
    if (std::optional<std::vector<std::string>> values = valuesIn(message, text))
      return MessageParts{text, std::move(*values)};
  return std::nullopt;
}

}  // namespace tuvik
