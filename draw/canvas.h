#pragma once
// A drawing surface over a 32-bit RGB bitmap that keeps its pen, brush and
// font from one operation to the next. Coordinates are pixels, (0, 0) top
// left; colours are colour numbers 0x00BBGGRR (red in the low byte).
//
// Nothing is antialiased, so every pixel a shape touches holds exactly the
// colour number drawn: the colour conditions and the flood fill rely on it.
// One-pixel lines, figures and the flood fill work on the raw bits (the
// commands that draw them run a million times a second); wider pens, text
// and pictures go through the GUI parts (draw/gui_parts.h), which paint on
// the same bits with a QPainter opened for that one operation, so the
// bitmap is always complete between operations and the window can show it
// at any time.

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/colors.h"
#include "draw/bitmap.h"

namespace tuvik {

class PictureFile;

enum class PenStyle { Solid, None };
enum class PenMode { Copy, Invert };
enum class BrushStyle { Solid, Clear };

// Largest font we build; far beyond any picture, small enough for the
// font engine.
inline constexpr int kMaxFontPixels = 8192;

// Points to pixels at a fixed 96 dots per inch, rounding halves away from
// zero, whatever the screen says: headless runs and the window must agree.
inline int fontPixels(int points) {
  const int64_t p = points < 0 ? -static_cast<int64_t>(points) : static_cast<int64_t>(points);
  return static_cast<int>(std::min<int64_t>((p * 96 + 36) / 72, kMaxFontPixels));
}

class Canvas {
 public:
  // `bitmap` must outlive the canvas.
  explicit Canvas(Bitmap& bitmap) : bitmap_(&bitmap) {}
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Bitmap& bitmap() { return *bitmap_; }
  const Bitmap& bitmap() const { return *bitmap_; }
  int width() const { return bitmap_->width(); }
  int height() const { return bitmap_->height(); }

  // Pen.
  void setPenColor(int32_t color) { penColor_ = color; }
  int32_t penColor() const { return penColor_; }
  void setPenWidth(int width) { penWidth_ = width; }
  int penWidth() const { return penWidth_; }
  void setPenStyle(PenStyle style) { penStyle_ = style; }
  PenStyle penStyle() const { return penStyle_; }
  void setPenMode(PenMode mode) { penMode_ = mode; }
  PenMode penMode() const { return penMode_; }
  QPoint penPos() const { return penPos_; }

  // Brush. Setting the colour also makes a clear brush solid.
  void setBrushColor(int32_t color) {
    brushColor_ = color;
    brushStyle_ = BrushStyle::Solid;
  }
  int32_t brushColor() const { return brushColor_; }
  void setBrushStyle(BrushStyle style) { brushStyle_ = style; }
  BrushStyle brushStyle() const { return brushStyle_; }

  // Font.
  void setFontName(std::string_view name);
  const std::string& fontName() const { return fontName_; }
  void setFontSize(int points);
  int fontSize() const { return fontSize_; }
  void setFontColor(int32_t color) { fontColor_ = color; }
  int32_t fontColor() const { return fontColor_; }

  // Lines with the pen; a line leaves out its last pixel, so joined lines
  // touch every corner exactly once (an inverting pen shows each corner).
  void moveTo(int x, int y) { penPos_ = QPoint(x, y); }
  void lineTo(int x, int y);

  // Filled with the brush, outlined with the pen.
  void polygon(std::span<const QPoint> points);
  // The box's right and bottom edges lie just outside the figure.
  void ellipse(int left, int top, int right, int bottom);
  void rectangle(int left, int top, int right, int bottom);
  // The brush without an outline, right and bottom exclusive.
  void fillRect(const QRect& rect);
  void fillAll() { fillRect(QRect(0, 0, width(), height())); }

  // The 4-connected area of pixels of exactly `color` around (x, y) takes
  // the brush. Nothing happens outside the bitmap or when (x, y) has
  // another colour.
  void floodFill(int x, int y, int32_t color);

  // The colour number of a pixel; -1 outside the bitmap.
  int32_t pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= bitmap_->width() || y >= bitmap_->height()) return -1;
    return rgbToColor(bitmap_->constScanLine(y)[x]);
  }

  // Text, 8-bit characters. Width and height of the unturned text.
  int textWidth(std::string_view text) const;
  int textHeight(std::string_view text) const;
  // Top-left corner at (x, y); a solid brush paints the text's box first.
  // `escapement` turns the baseline about (x, y), in tenths of a degree
  // counterclockwise.
  void textOut(int x, int y, std::string_view text, int escapement = 0);

  void draw(int x, int y, const PictureFile& picture);
  void stretchDraw(const QRect& rect, const PictureFile& picture);

 private:
  void rawLine(int x0, int y0, int x1, int y1);
  void painterLine(int x0, int y0, int x1, int y1);
  bool thinPen() const { return penWidth_ <= 1; }

  Bitmap* bitmap_;
  int32_t penColor_ = 0;
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  PenMode penMode_ = PenMode::Copy;
  QPoint penPos_;
  int32_t brushColor_ = 0xFFFFFF;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  std::string fontName_ = "MS Sans Serif";
  int fontSize_ = 8;
  int32_t fontColor_ = 0;
  std::vector<int32_t> fillStack_;  // kept to spare an allocation per fill
};

}  // namespace tuvik
