#pragma once
// Colour numbers: a signed 32-bit 0x00BBGGRR, red in the lowest byte. The six
// palette colours and the conversion to and from Qt's QRgb live here once.

#include <QRgb>
#include <QtGlobal>
#include <array>
#include <cstdint>

namespace tuvik {

inline constexpr int32_t kColorRed = 0x0000FF;
inline constexpr int32_t kColorBlue = 0xFF0000;
inline constexpr int32_t kColorGreen = 0x00FF00;
inline constexpr int32_t kColorYellow = 0x00FFFF;
inline constexpr int32_t kColorWhite = 0xFFFFFF;
inline constexpr int32_t kColorBlack = 0x000000;

struct PaletteColor {
  int32_t color;
  const char* name;  // translated in the "PaletteColor" context
};

// The six colours with their own icons, by the names a child knows them.
inline constexpr std::array<PaletteColor, 6> kPaletteColors{{
    {kColorRed, QT_TRANSLATE_NOOP("PaletteColor", "red")},
    {kColorBlue, QT_TRANSLATE_NOOP("PaletteColor", "blue")},
    {kColorGreen, QT_TRANSLATE_NOOP("PaletteColor", "green")},
    {kColorYellow, QT_TRANSLATE_NOOP("PaletteColor", "yellow")},
    {kColorWhite, QT_TRANSLATE_NOOP("PaletteColor", "white")},
    {kColorBlack, QT_TRANSLATE_NOOP("PaletteColor", "black")},
}};

// Colour number <-> opaque QRgb. The top byte of a colour number is ignored.
constexpr QRgb colorToRgb(int32_t color) {
  const auto c = static_cast<uint32_t>(color);
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr int32_t rgbToColor(QRgb rgb) {
  return static_cast<int32_t>(((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu));
}

}  // namespace tuvik
