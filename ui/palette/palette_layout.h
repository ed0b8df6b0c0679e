#pragma once
// Where each command icon stands on the three palette pages.

#include <array>
#include <span>

namespace tuvik::ui {

struct PaletteCell {
  int top;
  int left;
  int code;
};

// Pages in tab order: Easy, Normal, Advanced.
inline constexpr std::array<const char*, 3> kPageTitles{"Easy", "Normal", "Advanced"};
std::span<const PaletteCell> paletteCells(int page);

}  // namespace tuvik::ui
