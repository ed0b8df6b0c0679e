// One-pixel lines against the plain definition, pixel by pixel: from i = 0
// to n - 1 along the longer axis, the other axis at m0 + floor((2 i d + n)
// / 2n). Random lines inside, across and beside bitmaps of odd sizes, with
// the copying and the inverting pen over a picture that is not blank.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <random>

#include "draw/canvas.h"
#include "draw_fixture.h"
#include "support/iterations.h"

namespace tuvik::testing {
namespace {

using testing_support::iterationsFor;

int64_t floorOf(__int128 num, int64_t den) {
  __int128 q = num / den;
  if (num % den != 0 && num < 0) --q;
  return static_cast<int64_t>(q);
}

void plainLine(QImage& image, int x0, int y0, int x1, int y1, bool invert, QRgb rgb) {
  const int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
  const int64_t step = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const int64_t d = xMajor ? dy : dx;
  for (int64_t i = 0; i < n; ++i) {
    const int64_t major = (xMajor ? x0 : y0) + step * i;
    const int64_t minor = (xMajor ? y0 : x0) + floorOf(static_cast<__int128>(2) * i * d + n, 2 * n);
    const int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
    QRgb& p = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)))[x];
    p = invert ? (p ^ 0x00FFFFFFu) : rgb;
  }
}

TEST(ThinLineFast, DrawsThePixelsOfThePlainDefinition) {
  std::mt19937_64 rng(77);
  const QSize sizes[] = {{385, 245}, {769, 489}, {1, 1}, {7, 3}, {40, 61}};
  for (const QSize size : sizes) {
    ViewedBitmap viewed(size.width(), size.height());
    QImage& fast = viewed.image;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) fast.setPixel(x, y, 0xFF000000u | static_cast<QRgb>(rng()));
    QImage plain = fast.copy();
    Canvas c(viewed.bitmap);
    const long rounds = iterationsFor(40'000);
    for (long i = 0; i < rounds; ++i) {
      // Mostly near the bitmap, now and then from far beside it.
      const int reach = rng() % 10 == 0 ? 1500 : std::max(size.width(), size.height()) + 20;
      auto coordinate = [&rng, reach] { return static_cast<int>(rng() % (2 * reach + 1)) - reach / 2; };
      const int x0 = coordinate(), y0 = coordinate();
      const int x1 = rng() % 4 == 0 ? x0 : coordinate(), y1 = rng() % 5 == 0 ? y0 : coordinate();
      const bool invert = rng() % 2 == 0;
      const auto color = static_cast<int32_t>(rng() & 0xFFFFFF);
      c.setPenMode(invert ? PenMode::Invert : PenMode::Copy);
      c.setPenColor(color);
      c.setPenWidth(1);
      c.moveTo(x0, y0);
      c.lineTo(x1, y1);
      plainLine(plain, x0, y0, x1, y1, invert, colorToRgb(color));
      // Every few lines: the whole bitmap, the bits beside each line too.
      if (i % 8 == 7 && fast != plain) {
        FAIL() << size.width() << "x" << size.height() << " round " << i << ": (" << x0 << ", " << y0
               << ") to (" << x1 << ", " << y1 << ")" << (invert ? " inverting" : "");
      }
    }
    EXPECT_TRUE(fast == plain) << size.width() << "x" << size.height();
  }
}

}  // namespace
}  // namespace tuvik::testing
