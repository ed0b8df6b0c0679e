/*
 * Paints on small bitmaps through Canvas and reads single pixels back. The canvas writes to the
 * bitmap, while a QImage over the same pixels lets a test clear, copy or prepare the picture
 * without going through the canvas. Canvas colours have red in the low byte; image values have red
 * in the third byte and 0xFF on top. Lines are checked by counting pixels, fills against a plain
 * second implementation, and extreme coordinates check the clipping.
 */
#include "draw/canvas.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <deque>
#include <random>

#include "draw_fixture.h"

namespace tuvik::testing {
namespace {

// A white bitmap with its image (see ViewedBitmap).
struct White : ViewedBitmap {
  White(int w, int h) : ViewedBitmap(w, h) { bitmap.fill(0xFFFFFFFFu); }
};

TEST(Colors, NumbersMapToRgbWithRedInTheLowByte) {
  const struct {
    int32_t color;
    QRgb rgb;
  } cases[] = {{255, 0xFFFF0000u},      {0xFF0000, 0xFF0000FFu},  {0x00FF00, 0xFF00FF00u},
               {0x00FFFF, 0xFFFFFF00u}, {0xFFFFFF, 0xFFFFFFFFu},  {0, 0xFF000000u},
               {0x123456, 0xFF563412u}, {0x7F123456, 0xFF563412u}};
  for (const auto& k : cases) {
    EXPECT_EQ(colorToRgb(k.color), k.rgb) << k.color;
    // The top byte does not survive the round trip: 0x7F123456 becomes 0xFF563412 and comes back
    // as 0x123456, hence the mask.
    EXPECT_EQ(rgbToColor(k.rgb), k.color & 0xFFFFFF);
  }
}

// The GUI side paints on a bitmap through a QImage over the same pixels:
// what either side writes the other sees, and the image says 96 dpi.
TEST(BitmapImage, SharesThePixelsBothWays) {
  Bitmap bitmap(7, 5);
  bitmap.fill(0xFFFFFFFFu);
  QImage image = imageOf(bitmap);
  const auto* pixels = reinterpret_cast<const uchar*>(bitmap.constBits());
  // constBits is used because the non-const bits() may detach the image, which would itself change
  // the address being compared.
  EXPECT_EQ(image.constBits(), pixels);
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  EXPECT_EQ(image.size(), QSize(7, 5));
  EXPECT_EQ(image.bytesPerLine(), bitmap.bytesPerLine());
  // 96 dots per inch are 96 / 0.0254 = 3779.5 dots per metre, and Qt stores whole numbers.
  EXPECT_EQ(image.dotsPerMeterX(), 3780);
  EXPECT_EQ(image.dotsPerMeterY(), 3780);
  // This is the last pixel of the 7 by 5 bitmap, so a wrong row length or row order would show
  // here.
  bitmap.scanLine(4)[6] = 0xFF123456u;
  EXPECT_EQ(image.pixel(6, 4), 0xFF123456u);
  {
    QPainter p(&image);
    p.fillRect(QRect(1, 2, 2, 1), QColor(0x10, 0x20, 0x30));
  }
  EXPECT_EQ(bitmap.constScanLine(2)[1], 0xFF102030u);
  EXPECT_EQ(bitmap.constScanLine(2)[2], 0xFF102030u);
  EXPECT_EQ(bitmap.constScanLine(2)[3], 0xFFFFFFFFu);
  EXPECT_EQ(bitmap.constScanLine(1)[1], 0xFFFFFFFFu);
  EXPECT_EQ(image.constBits(), pixels);  // painting did not make a copy
}

// White reads as 0xFFFFFF, so -1 cannot be mistaken for a colour of this bitmap. The INT32
// extremes catch a range check that does arithmetic first and overflows.
TEST(CanvasPixels, OutsideTheBitmapReadMinusOne) {
  White white(10, 6);
  Canvas c(white.bitmap);
  const struct {
    int x, y;
    int32_t color;
  } cases[] = {{0, 0, 0xFFFFFF}, {9, 5, 0xFFFFFF}, {10, 0, -1},        {0, 6, -1},
               {-1, 0, -1},      {0, -1, -1},      {INT32_MIN, 0, -1}, {0, INT32_MAX, -1}};
  for (const auto& k : cases) EXPECT_EQ(c.pixel(k.x, k.y), k.color) << k.x << "," << k.y;
}

struct LineCase {
  QPoint from, to;
};

class ThinLines : public ::testing::TestWithParam<LineCase> {};

// A thin line paints one pixel for each step along its longer axis and leaves out the end point.
// From (10,40) to (50,2) the distances are 40 and 38, so 40 pixels are expected; from (7,7) to
// (7,7) there are none.
TEST_P(ThinLines, CoverOnePixelPerStepWithoutTheEnd) {
  const auto [from, to] = GetParam();
  White white(64, 48);
  QImage& image = white.image;
  Canvas c(white.bitmap);
  c.setPenColor(0x0000FF);
  c.moveTo(from.x(), from.y());
  c.lineTo(to.x(), to.y());
  EXPECT_EQ(c.penPos(), to);
  const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
  int drawn = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) drawn += c.pixel(x, y) == 0x0000FF;
  EXPECT_EQ(drawn, steps);
  if (steps > 0) {
    EXPECT_EQ(c.pixel(from.x(), from.y()), 0x0000FF);
  }
  EXPECT_EQ(c.pixel(to.x(), to.y()), 0xFFFFFF);
  // An inverting pen over the same line twice gives the picture back.
  const QImage before = image.copy();
  c.setPenMode(PenMode::Invert);
  for (int i = 0; i < 2; ++i) {
    c.moveTo(from.x(), from.y());
    c.lineTo(to.x(), to.y());
    // After the first pass the picture must differ, or a pen that draws nothing would pass the
    // final comparison. A line of zero steps has nothing to invert.
    if (i == 0 && steps > 0) {
      EXPECT_NE(image, before);
    }
  }
  EXPECT_EQ(image, before);
}

INSTANTIATE_TEST_SUITE_P(Table, ThinLines,
                         ::testing::Values(LineCase{{5, 5}, {40, 5}}, LineCase{{40, 5}, {5, 5}},
                                           LineCase{{3, 3}, {3, 40}}, LineCase{{10, 40}, {50, 2}},
                                           LineCase{{50, 2}, {10, 40}}, LineCase{{1, 1}, {30, 30}},
                                           LineCase{{7, 7}, {7, 7}}, LineCase{{0, 0}, {63, 1}}));

// Walking every step would take about four billion iterations, and coordinate differences up to
// 4294967294 do not fit in 32 bits. The diagonal shows from (0,0) to (47,47), which is 48 pixels,
// and the last line stays below the 48 rows.
TEST(CanvasLines, FarEndsDrawOnlyTheVisiblePartQuickly) {
  White white(64, 48);
  QImage& image = white.image;
  Canvas c(white.bitmap);
  c.setPenColor(0);
  const struct {
    QPoint from, to;
    int drawn;
  } cases[] = {{{-2000000000, 10}, {2000000000, 10}, 64},
               {{32, -2000000000}, {32, 2000000000}, 48},
               {{-2147483647, -2147483647}, {2147483647, 2147483647}, 48},
               {{-100, 5000}, {100, 6000}, 0}};
  for (const auto& k : cases) {
    image.fill(0xFFFFFFFFu);
    c.moveTo(k.from.x(), k.from.y());
    c.lineTo(k.to.x(), k.to.y());
    int drawn = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) drawn += c.pixel(x, y) == 0;
    EXPECT_EQ(drawn, k.drawn);
  }
}

// A reference fill: breadth first over 4-neighbours.
void referenceFill(QImage& image, int x, int y, QRgb fill) {
  const QRgb old = image.pixel(x, y);
  // Without this exit painted pixels would still match the old colour and be queued again for
  // ever.
  if (old == fill) return;
  std::deque<QPoint> todo{{x, y}};
  image.setPixel(x, y, fill);
  while (!todo.empty()) {
    const QPoint p = todo.front();
    todo.pop_front();
    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint n = p + d;
      if (image.rect().contains(n) && image.pixel(n) == old) {
        // Painting at the time of queueing, not of removal, keeps a pixel from entering the queue
        // twice.
        image.setPixel(n, fill);
        todo.push_back(n);
      }
    }
  }
}

struct FillCase {
  const char* title;
  int walls;  // random wall pixels per 1000
  unsigned seed;
  QPoint start;
};

class FloodFills : public ::testing::TestWithParam<FillCase> {};

TEST_P(FloodFills, MatchTheFourConnectedArea) {
  const FillCase& k = GetParam();
  White white(97, 61);
  QImage& image = white.image;
  std::mt19937 random(k.seed);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (static_cast<int>(random() % 1000) < k.walls) image.setPixel(x, y, 0xFF000000u);
  // Long walls with gaps make the fill turn back on itself.
  for (int x = 8; x < image.width(); x += 8)
    for (int y = (x / 8) % 2 ? 0 : 3; y < image.height() - ((x / 8) % 2 ? 3 : 0); ++y)
      image.setPixel(x, y, 0xFF000000u);
  QImage expected = image.copy();
  const QRgb startColor = image.pixel(k.start);
  referenceFill(expected, k.start.x(), k.start.y(), 0xFF00FF00u);
  Canvas c(white.bitmap);
  c.setBrushColor(0x00FF00);
  // The third argument is the colour to be replaced, in canvas order. Reading it from the picture
  // lets a case start on a wall as well.
  c.floodFill(k.start.x(), k.start.y(), rgbToColor(startColor));
  int differ = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != expected.pixel(x, y)) {
        if (differ < 5)
          ADD_FAILURE() << x << "," << y << " " << std::hex << image.pixel(x, y) << " vs "
                        << expected.pixel(x, y);
        ++differ;
      }
  EXPECT_EQ(differ, 0);
}

// The column walls are drawn even with 0 random walls, so Empty and Maze differ only in their
// start. Sparse and Corner start on a wall: (40,20) lies in column 5 * 8, black from row 0 to 57,
// and (96,60) in column 12 * 8, black from row 3 down. There the fill runs over the black pixels.
INSTANTIATE_TEST_SUITE_P(Table, FloodFills,
                         ::testing::Values(FillCase{"Empty", 0, 1, {50, 30}}, FillCase{"Maze", 0, 1, {1, 1}},
                                           FillCase{"Sparse", 150, 2, {40, 20}},
                                           FillCase{"Dense", 400, 3, {3, 3}},
                                           FillCase{"Diagonals", 480, 4, {60, 50}},
                                           FillCase{"Corner", 200, 5, {96, 60}}),
                         [](const ::testing::TestParamInfo<FillCase>& row) { return row.param.title; });

TEST(CanvasFill, OtherColorOutsideOrSameBrushChangeNothing) {
  White white(20, 10);
  QImage& image = white.image;
  Canvas c(white.bitmap);
  c.setBrushColor(255);
  const QImage before = image.copy();
  const struct {
    int x, y;
    int32_t color;
  } cases[] = {{5, 5, 0}, {-1, 5, 0xFFFFFF}, {20, 5, 0xFFFFFF}, {5, 10, 0xFFFFFF}};
  for (const auto& k : cases) {
    c.floodFill(k.x, k.y, k.color);
    EXPECT_EQ(image, before);
  }
  // With the brush equal to the old colour, a fill that tells finished pixels by their colour
  // alone would never end.
  c.setBrushColor(0xFFFFFF);
  c.floodFill(5, 5, 0xFFFFFF);
  EXPECT_EQ(image, before);
}

TEST(CanvasFigures, BoxesHaveExclusiveRightAndBottomEdges) {
  const struct {
    QRect box;  // left, top, right, bottom as given
    bool ellipse;
  } cases[] = {{QRect(QPoint(10, 10), QPoint(30, 20)), false},
               {QRect(QPoint(10, 10), QPoint(30, 20)), true},
               {QRect(QPoint(3, 4), QPoint(40, 37)), true},
               {QRect(QPoint(3, 4), QPoint(40, 37)), false}};
  for (const auto& k : cases) {
    White white(50, 40);
    Canvas c(white.bitmap);
    c.setPenColor(0);
    c.setBrushColor(255);
    const QRect b = k.box;
    if (k.ellipse)
      c.ellipse(b.left(), b.top(), b.right(), b.bottom());
    else
      c.rectangle(b.left(), b.top(), b.right(), b.bottom());
    QRect drawn;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 50; ++x)
        if (c.pixel(x, y) != 0xFFFFFF) drawn = drawn.united(QRect(x, y, 1, 1));
    // For the box (10,10) to (30,20) columns 10 to 29 and rows 10 to 19 are painted. A QRect built
    // from two points gives the same right and bottom back, so b.right() is still 30 here.
    EXPECT_EQ(drawn, QRect(QPoint(b.left(), b.top()), QPoint(b.right() - 1, b.bottom() - 1)));
    EXPECT_EQ(c.pixel(b.center().x(), b.center().y()), 255);
  }
}

TEST(CanvasFigures, HugeFiguresFillWhatIsVisible) {
  White white(40, 30);
  QImage& image = white.image;
  Canvas c(white.bitmap);
  c.setPenColor(0);
  c.setBrushColor(255);
  // The box is 4000000000 wide, beyond 32 bits, and its outline lies far outside, so only the
  // brush colour is visible.
  c.ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(c.pixel(0, 0), 255);
  EXPECT_EQ(c.pixel(39, 29), 255);
  image.fill(0xFFFFFFFFu);
  const QPoint square[] = {{-2000000000, -2000000000},
                           {2000000000, -2000000000},
                           {2000000000, 2000000000},
                           {-2000000000, 2000000000}};
  c.polygon(square);
  EXPECT_EQ(c.pixel(0, 0), 255);
  EXPECT_EQ(c.pixel(39, 29), 255);
  // Entirely beside the bitmap: nothing.
  image.fill(0xFFFFFFFFu);
  for (const int shift : {2000000000, -2000000000}) {
    const QPoint far[] = {{shift, 0}, {shift + 100, 0}, {shift + 100, 20}, {shift, 20}};
    c.polygon(far);
    c.ellipse(shift, 0, shift + 100, 20);
  }
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(c.pixel(x, y), 0xFFFFFF) << x << "," << y;
}

// Setting a colour also switches the style back to solid, so a caller who wants a clear brush must
// set the style after the colour.
TEST(CanvasState, BrushColorMakesAClearBrushSolid) {
  White white(4, 4);
  Canvas c(white.bitmap);
  c.setBrushStyle(BrushStyle::Clear);
  c.fillRect(QRect(0, 0, 4, 4));
  EXPECT_EQ(c.pixel(1, 1), 0xFFFFFF);
  c.setBrushColor(0x00FF00);
  EXPECT_EQ(c.brushStyle(), BrushStyle::Solid);
  c.fillRect(QRect(0, 0, 4, 4));
  EXPECT_EQ(c.pixel(1, 1), 0x00FF00);
}

TEST_F(DrawTest, WidePensDrawRoundEndedLines) {
  const struct {
    int width;
    int thickness;
  } cases[] = {{3, 3}, {7, 7}, {2, 2}};
  for (const auto& k : cases) {
    White white(60, 40);
    Canvas c(white.bitmap);
    c.setPenColor(0);
    c.setPenWidth(k.width);
    c.moveTo(10, 20);
    c.lineTo(50, 20);
    int thickness = 0;
    for (int y = 0; y < 40; ++y) thickness += c.pixel(30, y) == 0;
    EXPECT_EQ(thickness, k.thickness);
    EXPECT_EQ(c.pixel(50, 20), 0);  // round ends reach past the end point
    // At width 3 the round start covers x = 9, one pixel left of the start point; at width 2 it
    // does not.
    EXPECT_EQ(c.pixel(9, 20), k.width > 2 ? 0 : 0xFFFFFF);
  }
}

}  // namespace
}  // namespace tuvik::testing
