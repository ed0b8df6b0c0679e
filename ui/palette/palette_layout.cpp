#include "ui/palette/palette_layout.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "model/command_table.h"

namespace tuvik::ui {

namespace {

constexpr size_t countOn(int page) {
  size_t n = 0;
  for (const CommandInfo& c : kCommandTable)
    if (c.spotOn(page).shown()) ++n;
  return n;
}

// A page's cells from the command table's spots, row by row and left to
// right: the order the controls are made in.
template <int kPage>
constexpr auto cellsOn() {
  std::array<PaletteCell, countOn(kPage)> cells{};
  size_t n = 0;
  for (const CommandInfo& c : kCommandTable) {
    const PaletteSpot spot = c.spotOn(kPage);
    if (spot.shown()) cells[n++] = PaletteCell{spot.y, spot.x, c.code};
  }
  std::sort(cells.begin(), cells.end(), [](const PaletteCell& a, const PaletteCell& b) {
    return std::tie(a.top, a.left) < std::tie(b.top, b.left);
  });
  return cells;
}

constexpr auto kEasy = cellsOn<0>();
constexpr auto kNormal = cellsOn<1>();
constexpr auto kAdvanced = cellsOn<2>();

}  // namespace

std::span<const PaletteCell> paletteCells(int page) {
  switch (page) {
    case 0:
      return kEasy;
    case 1:
      return kNormal;
    default:
      return kAdvanced;
  }
}

}  // namespace tuvik::ui
