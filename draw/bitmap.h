#pragma once
// The pixels of a picture: 32-bit RGB, rows top to bottom, laid out as
// Qt's QImage::Format_RGB32 lays them out (four bytes a pixel, no padding),
// so the GUI side can paint on them and save them through a QImage that
// looks at this memory. The bitmap itself needs only the core: a run that
// draws lines and fills never loads Qt's GUI library.

#include <QRect>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/colors.h"

namespace tuvik {

class Bitmap {
 public:
  // The pixels are not set: whoever makes a bitmap fills it.
  Bitmap(int width, int height)
      : width_(width),
        height_(height),
        pixels_(std::make_unique_for_overwrite<QRgb[]>(static_cast<size_t>(width) *
                                                       static_cast<size_t>(height))) {}
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  QRect rect() const { return QRect(0, 0, width_, height_); }
  int bytesPerLine() const { return width_ * static_cast<int>(sizeof(QRgb)); }
  QRgb* bits() { return pixels_.get(); }
  const QRgb* constBits() const { return pixels_.get(); }
  QRgb* scanLine(int y) { return pixels_.get() + static_cast<ptrdiff_t>(y) * width_; }
  const QRgb* constScanLine(int y) const { return pixels_.get() + static_cast<ptrdiff_t>(y) * width_; }
  void fill(QRgb rgb) {
    std::fill(pixels_.get(), pixels_.get() + static_cast<ptrdiff_t>(width_) * height_, rgb);
  }

 private:
  int width_;
  int height_;
  std::unique_ptr<QRgb[]> pixels_;
};

}  // namespace tuvik
