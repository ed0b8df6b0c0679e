#pragma once
// The controls of the three palette pages, made from the spots of the
// command table.

#include <QtGlobal>
#include <array>
#include <span>

namespace tuvik::ui {

struct PaletteCell {
  int top;
  int left;
  int code;
};

// Pages in tab order: Easy, Normal, Advanced.
inline constexpr std::array<const char*, 3> kPageTitles{QT_TRANSLATE_NOOP("PalettePage", "Easy"),
                                                        QT_TRANSLATE_NOOP("PalettePage", "Normal"),
                                                        QT_TRANSLATE_NOOP("PalettePage", "Advanced")};
// The cells of page 0 .. 2, top to bottom and left to right.
std::span<const PaletteCell> paletteCells(int page);

}  // namespace tuvik::ui
