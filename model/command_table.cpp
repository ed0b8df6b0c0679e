#include "model/command_table.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tuvik {

namespace {

constexpr auto& kCommands = kCommandTable;

constexpr bool ascending() {
  if (kCommands.front().code <= 0) return false;
  for (size_t i = 1; i < kCommands.size(); ++i)
    if (kCommands[i - 1].code >= kCommands[i].code) return false;
  return true;
}
static_assert(ascending(), "83 rows, and findCommand searches them by halves");

// Every command stands on at least one page, and no two share a spot there.
constexpr bool placedOnce() {
  for (const CommandInfo& a : kCommands) {
    if (a.pages() == 0) return false;
    for (int page = 0; page < kPaletteCount; ++page) {
      const PaletteSpot spot = a.spotOn(page);
      if (!spot.shown()) continue;
      for (const CommandInfo& b : kCommands) {
        const PaletteSpot other = b.spotOn(page);
        if (&a != &b && other.x == spot.x && other.y == spot.y) return false;
      }
    }
  }
  return true;
}
static_assert(placedOnce());

// The value dialog's form has a label for every line it shows and file types
// for every browse button; a command without values has none of them.
constexpr bool dialogComplete() {
  for (const CommandInfo& c : kCommands) {
    const bool form = c.editor == ValueEditor::OneValue || c.editor == ValueEditor::TwoValues ||
                      c.editor == ValueEditor::FileName;
    if (form != !std::string_view(c.prompt1).empty()) return false;
    if ((c.editor == ValueEditor::TwoValues) != !std::string_view(c.prompt2).empty()) return false;
    if ((c.editor == ValueEditor::FileName) != !std::string_view(c.fileFilter).empty()) return false;
    if (!c.valued() && (*c.default1 != '\0' || *c.default2 != '\0' || c.takesAbsolute())) return false;
  }
  return true;
}
static_assert(dialogComplete());

// The engine asks for every skipped action whether it controls the next
// one: answered by one index, not a search.
constexpr int32_t kHighestCode = kCommands.back().code;
constexpr auto kControlling = [] {
  std::array<bool, kHighestCode + 1> marks{};
  for (const CommandInfo& c : kCommands) marks[static_cast<size_t>(c.code)] = c.controlling;
  return marks;
}();

}  // namespace

std::span<const CommandInfo> commandTable() { return kCommands; }

const CommandInfo* findCommand(int32_t code) {
  const auto it = std::lower_bound(kCommands.begin(), kCommands.end(), code,
                                   [](const CommandInfo& c, int32_t v) { return c.code < v; });
  return it != kCommands.end() && it->code == code ? &*it : nullptr;
}

bool isControllingCommand(int32_t code) {
  return code >= 0 && code <= kHighestCode && kControlling[static_cast<size_t>(code)];
}

}  // namespace tuvik
