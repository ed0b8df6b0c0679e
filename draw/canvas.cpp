#include "draw/canvas.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "draw/gui_parts.h"

namespace tuvik {

namespace {

constexpr QRgb kInvertMask = 0x00FFFFFFu;

int64_t floorDiv(__int128 num, int64_t den) {  // den > 0
  __int128 q = num / den;
  if ((num % den) != 0 && num < 0) --q;
  return static_cast<int64_t>(q);
}

// Liang-Barsky: clips the segment to `r`; false when nothing is left.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, const QRectF& r) {
  const double dx = x1 - x0, dy = y1 - y0;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - r.left(), r.right() - x0, y0 - r.top(), r.bottom() - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
  x1 = x0 + t1 * dx;
  y1 = y0 + t1 * dy;
  x0 = nx0;
  y0 = ny0;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- lines

void Canvas::lineTo(int x, int y) {
  const QPoint from = penPos_;
  penPos_ = QPoint(x, y);
  if (penStyle_ == PenStyle::None) return;
  if (thinPen())
    rawLine(from.x(), from.y(), x, y);
  else
    painterLine(from.x(), from.y(), x, y);
}

// One pixel wide, last pixel left out. Only the stretch of the line that
// crosses the bitmap is walked, so a line to a far-away point costs no more
// than the bitmap is wide.
void Canvas::rawLine(int x0, int y0, int x1, int y1) {
  const int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
  if (dx == 0 && dy == 0) return;
  const int w = bitmap_->width(), h = bitmap_->height();
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  // Walk the major axis: i = 0 .. n-1, minor = m0 + floor((2 i d + n) / 2n).
  const int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
  const int64_t step = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const int64_t d = xMajor ? dy : dx;
  const int64_t a0 = xMajor ? x0 : y0;  // major start
  const int64_t m0 = xMajor ? y0 : x0;  // minor start
  const int64_t majorLimit = xMajor ? w : h;
  const int64_t minorLimit = xMajor ? h : w;
  int64_t lo, hi;  // i range inside the bitmap along the major axis
  if (step > 0) {
    lo = std::max<int64_t>(0, -a0);
    hi = std::min<int64_t>(n - 1, majorLimit - 1 - a0);
  } else {
    lo = std::max<int64_t>(0, a0 - (majorLimit - 1));
    hi = std::min<int64_t>(n - 1, a0);
  }
  // The turtle's lines and cursor often lie wholly beside the bitmap.
  if (lo > hi) return;
  const int64_t den = 2 * n;
  int64_t q = 0, r = n;  // a line that starts inside: floor(n / 2n) = 0
  if (lo > 0) {
    const __int128 num = static_cast<__int128>(2) * lo * d + n;
    q = floorDiv(num, den);
    r = static_cast<int64_t>(num - static_cast<__int128>(q) * den);
  }
  int64_t minor = m0 + q;
  // Pixels are reached by their index in the bitmap, stepped along.
  QRgb* const pixels = bitmap_->bits();
  const int64_t rowPixels = bitmap_->width();
  const int64_t majorStride = step * (xMajor ? 1 : rowPixels);
  const int64_t minorStride = xMajor ? rowPixels : 1;
  const int64_t major = a0 + step * lo;
  int64_t at = xMajor ? minor * rowPixels + major : major * rowPixels + minor;
  auto walk = [&](auto put) {
    for (int64_t i = lo; i <= hi; ++i) {
      if (minor >= 0 && minor < minorLimit) put(pixels[at]);
      at += majorStride;
      r += 2 * d;
      if (r >= den) {
        r -= den;
        ++minor;
        at += minorStride;
      } else if (r < 0) {
        r += den;
        --minor;
        at -= minorStride;
      }
    }
  };
  if (penMode_ == PenMode::Invert) {
    walk([](QRgb& p) { p ^= kInvertMask; });
  } else {
    const QRgb rgb = colorToRgb(penColor_);
    walk([rgb](QRgb& p) { p = rgb; });
  }
}

// Wide pens: round ends, centred on the pixel centres of the ends.
void Canvas::painterLine(int x0, int y0, int x1, int y1) {
  double ax = x0 + 0.5, ay = y0 + 0.5, bx = x1 + 0.5, by = y1 + 0.5;
  const double margin = penWidth_ + 2.0;
  const QRectF bounds(-margin, -margin, width() + 2 * margin, height() + 2 * margin);
  if (!clipSegment(ax, ay, bx, by, bounds)) return;
  guiParts().wideLine(*this, ax, ay, bx, by);
}

// ---------------------------------------------------------------- figures

void Canvas::polygon(std::span<const QPoint> points) {
  if (points.empty()) return;
  const int w = width(), h = height();
  if (brushStyle_ == BrushStyle::Solid && points.size() >= 3) {
    // Even-odd scanline fill of the pixels whose centres lie inside; only
    // the rows of the bitmap are looked at.
    int64_t minY = INT64_MAX, maxY = INT64_MIN;
    for (const QPoint& pt : points) {
      minY = std::min<int64_t>(minY, pt.y());
      maxY = std::max<int64_t>(maxY, pt.y());
    }
    const int rowLo = static_cast<int>(std::max<int64_t>(0, minY));
    const int rowHi = static_cast<int>(std::min<int64_t>(h - 1, maxY));
    const QRgb rgb = colorToRgb(brushColor_);
    double xs[64];
    const size_t n = std::min<size_t>(points.size(), 64);
    for (int row = rowLo; row <= rowHi; ++row) {
      const double yc = row + 0.5;
      size_t count = 0;
      for (size_t i = 0; i < n; ++i) {
        const QPoint& a = points[i];
        const QPoint& b = points[(i + 1) % n];
        if ((a.y() <= yc) == (b.y() <= yc)) continue;
        xs[count++] = a.x() + (yc - a.y()) * (double(b.x()) - a.x()) / (double(b.y()) - a.y());
      }
      std::sort(xs, xs + count);
      QRgb* line = bitmap_->scanLine(row);
      for (size_t k = 0; k + 1 < count; k += 2) {
        // Pixel x is inside when xs[k] <= x + 0.5 < xs[k + 1].
        const double from = std::ceil(xs[k] - 0.5), to = std::ceil(xs[k + 1] - 0.5) - 1;
        const int x0 = static_cast<int>(std::clamp(from, 0.0, double(w)));
        const int x1 = static_cast<int>(std::clamp(to, -1.0, double(w - 1)));
        for (int x = x0; x <= x1; ++x) line[x] = rgb;
      }
    }
  }
  if (penStyle_ == PenStyle::None) return;
  const QPoint start = points[0];
  moveTo(start.x(), start.y());
  for (size_t i = 1; i < points.size(); ++i) lineTo(points[i].x(), points[i].y());
  lineTo(start.x(), start.y());
}

namespace {

// Pixel columns [from, to] of one row of an ellipse (centre cx, cy; semi-
// axes a, b) whose centres lie inside; false when the row misses it.
bool ellipseSpan(double cx, double cy, double a, double b, int row, int64_t& from, int64_t& to) {
  if (a <= 0 || b <= 0) return false;
  const double t = (row + 0.5 - cy) / b;
  if (t < -1 || t > 1) return false;
  const double half = a * std::sqrt(1 - t * t);
  from = static_cast<int64_t>(std::ceil(cx - half - 0.5));
  to = static_cast<int64_t>(std::floor(cx + half - 0.5));
  return from <= to;
}

}  // namespace

void Canvas::ellipse(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const int w = width(), h = height();
  const double cx = (double(left) + right) / 2, cy = (double(top) + bottom) / 2;
  // The box edges are exclusive, so the outline runs through the centres
  // of the outermost pixels.
  const double a = (double(right) - left) / 2, b = (double(bottom) - top) / 2;
  const bool pen = penStyle_ == PenStyle::Solid;
  const double pw = std::max(1, penWidth_);
  // With a pen: the outline is the ring between the ellipses grown and
  // shrunk by half the pen (one pixel pen: the border pixels of the
  // figure); the brush fills what is inside the ring.
  const double outerA = pen && pw > 1 ? a + (pw - 1) / 2 : a;
  const double outerB = pen && pw > 1 ? b + (pw - 1) / 2 : b;
  const double innerA = pen ? a - (pw + 1) / 2 + 0.5 : a;
  const double innerB = pen ? b - (pw + 1) / 2 + 0.5 : b;
  const int64_t rowLo = std::max<int64_t>(0, static_cast<int64_t>(std::floor(cy - outerB - 1)));
  const int64_t rowHi = std::min<int64_t>(h - 1, static_cast<int64_t>(std::ceil(cy + outerB + 1)));
  const QRgb penRgb = colorToRgb(penColor_);
  const QRgb brushRgb = colorToRgb(brushColor_);
  const bool brush = brushStyle_ == BrushStyle::Solid;
  const bool invert = penMode_ == PenMode::Invert;
  for (int64_t row = rowLo; row <= rowHi; ++row) {
    int64_t of, ot;
    if (!ellipseSpan(cx, cy, outerA, outerB, static_cast<int>(row), of, ot)) continue;
    int64_t innerFrom = 1, innerTo = 0;  // empty inner span
    bool inner = false;
    if (pen) {
      if (pw > 1) {
        inner = ellipseSpan(cx, cy, innerA, innerB, static_cast<int>(row), innerFrom, innerTo);
      } else {
        // The border of the figure: pixels with a 4-neighbour outside.
        int64_t uf, ut, df, dt;
        const bool up = ellipseSpan(cx, cy, a, b, static_cast<int>(row) - 1, uf, ut);
        const bool down = ellipseSpan(cx, cy, a, b, static_cast<int>(row) + 1, df, dt);
        if (up && down) {
          innerFrom = std::max({of + 1, uf, df});
          innerTo = std::min({ot - 1, ut, dt});
          inner = innerFrom <= innerTo;
        }
      }
    } else {
      innerFrom = of;
      innerTo = ot;
      inner = true;
    }
    QRgb* line = bitmap_->scanLine(static_cast<int>(row));
    const int64_t x0 = std::max<int64_t>(0, of), x1 = std::min<int64_t>(w - 1, ot);
    for (int64_t x = x0; x <= x1; ++x) {
      const bool insideRing = inner && x >= innerFrom && x <= innerTo;
      if (insideRing) {
        if (brush) line[x] = brushRgb;
      } else if (pen) {
        line[x] = invert ? (line[x] ^ kInvertMask) : penRgb;
      }
    }
  }
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (right - left < 1 || bottom - top < 1) return;
  if (brushStyle_ == BrushStyle::Solid) fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
  if (penStyle_ == PenStyle::None) return;
  const QPoint corners[4] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
  moveTo(left, top);
  for (int i = 1; i <= 4; ++i) lineTo(corners[i % 4].x(), corners[i % 4].y());
}

void Canvas::fillRect(const QRect& rect) {
  if (brushStyle_ != BrushStyle::Solid) return;
  const QRect r = rect.normalized().intersected(QRect(0, 0, width(), height()));
  if (r.isEmpty()) return;
  const QRgb rgb = colorToRgb(brushColor_);
  if (r == bitmap_->rect()) {
    bitmap_->fill(rgb);
    return;
  }
  for (int y = r.top(); y <= r.bottom(); ++y) {
    QRgb* line = bitmap_->scanLine(y);
    std::fill(line + r.left(), line + r.right() + 1, rgb);
  }
}

// ---------------------------------------------------------------- flood fill

// Scanline seed fill: each stacked segment is a filled run of row y whose
// neighbours on row y + dy are still to be looked at. A pixel is read a
// bounded number of times and written once.
void Canvas::floodFill(int x, int y, int32_t color) {
  const int w = width(), h = height();
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  auto row = [this](int r) { return bitmap_->scanLine(r); };
  const QRgb old = colorToRgb(color) & kInvertMask;
  const QRgb fill = colorToRgb(brushColor_);
  if ((row(y)[x] & kInvertMask) != old || (fill & kInvertMask) == old) return;
  auto matches = [old](QRgb p) { return (p & kInvertMask) == old; };
  std::vector<int32_t>& stack = fillStack_;
  stack.clear();
  auto push = [&](int sy, int xl, int xr, int dy) {
    if (sy + dy >= 0 && sy + dy < h) stack.insert(stack.end(), {sy, xl, xr, dy});
  };
  push(y, x, x, 1);
  push(y + 1, x, x, -1);
  while (!stack.empty()) {
    const int dy = stack.back();
    const int x2 = stack[stack.size() - 2];
    const int x1 = stack[stack.size() - 3];
    const int sy = stack[stack.size() - 4] + dy;
    stack.resize(stack.size() - 4);
    QRgb* line = row(sy);
    int cx = x1;
    while (cx >= 0 && matches(line[cx])) line[cx--] = fill;
    int left;
    bool filling;
    if (cx < x1) {
      left = cx + 1;
      if (left < x1) push(sy, left, x1 - 1, -dy);  // leaks back past the left end
      cx = x1 + 1;
      filling = true;
    } else {
      // x1 itself is not in the area: skip to the next run within x1..x2.
      for (++cx; cx <= x2 && !matches(line[cx]); ++cx) {
      }
      left = cx;
      filling = cx <= x2;
    }
    while (filling) {
      while (cx < w && matches(line[cx])) line[cx++] = fill;
      push(sy, left, cx - 1, dy);
      if (cx > x2 + 1) push(sy, x2 + 1, cx - 1, -dy);  // leaks back past the right end
      for (++cx; cx <= x2 && !matches(line[cx]); ++cx) {
      }
      left = cx;
      filling = cx <= x2;
    }
  }
}

// ---------------------------------------------------------------- text

void Canvas::setFontName(std::string_view name) { fontName_ = std::string(name); }

void Canvas::setFontSize(int points) { fontSize_ = points; }

int Canvas::textWidth(std::string_view text) const { return guiParts().textWidth(*this, text); }

int Canvas::textHeight(std::string_view text) const {
  (void)text;
  return guiParts().textHeight(*this);
}

void Canvas::textOut(int x, int y, std::string_view text, int escapement) {
  if (text.empty()) return;
  guiParts().textOut(*this, x, y, text, escapement);
}

// ---------------------------------------------------------------- pictures

void Canvas::draw(int x, int y, const PictureFile& picture) {
  const QSize size = guiParts().pictureSize(picture);
  stretchDraw(QRect(x, y, size.width(), size.height()), picture);
}

void Canvas::stretchDraw(const QRect& rect, const PictureFile& picture) {
  if (rect.width() == 0 || rect.height() == 0) return;
  guiParts().drawPicture(*this, rect, picture);
}

}  // namespace tuvik
