// The window's pictures: layout of the command icons, that every command has
// its own picture, identity of the cached pixmaps, the procedure colours and
// the exact step marker.
#include "ui/palette/icons.h"

#include <QGuiApplication>
#include <QtTest>
#include <set>
#include <tuple>
#include <vector>

#include "model/command_table.h"

using tuvik::ui::Glyph;
namespace cmd = tuvik::cmd;

namespace {

// Returns the codes in table order, duplicates included, so an index into this vector can pair
// with a second vector filled by the same loop.
std::vector<int> tableCodes() {
  std::vector<int> codes;
  for (const tuvik::CommandInfo& info : tuvik::commandTable()) codes.push_back(info.code);
  return codes;
}

// Device pixels divided by the ratio: a 64 x 64 image with ratio 2 gives 32 x 32, while the same
// image left at ratio 1 would give 64 x 64 and fail the size checks.
QSizeF logicalSize(const QImage& image) { return QSizeF(image.size()) / image.devicePixelRatio(); }

// The first pixel that breaks the rule "opaque inside the square at logical
// (1, 1) size 22, transparent outside", as text; empty when none does.
QString layoutFault(const QImage& image) {
  const int s = qRound(image.devicePixelRatio());
  // QRect::contains includes the last row and column of the rectangle, so the square covers pixels
  // 1 to 22 at ratio 1 and 2 to 45 at ratio 2.
  const QRect opaque(1 * s, 1 * s, 22 * s, 22 * s);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(image.pixel(x, y));
      const bool inside = opaque.contains(x, y);
      // Partial alpha breaks the rule on either side: the square's edge may not be antialiased,
      // neither inwards nor outwards.
      if (inside ? alpha != 255 : alpha != 0) {
        return QString("pixel (%1, %2) alpha %3").arg(x).arg(y).arg(alpha);
      }
    }
  }
  return {};
}

// Pixels that differ clearly (more than a faint antialiasing step).
int clearlyDifferentPixels(const QImage& a, const QImage& b) {
  // The bounds come from `a` alone, so both images must have the same size; the caller renders
  // them at one scale.
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      // The largest single channel difference counts, not the sum: a pixel that is off by 40 in
      // red, green and blue scores 40 and stays under the limit.
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
      if (d > 64) ++count;
    }
  }
  return count;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot with a partner ending in _data runs once per
// row added there, and QFETCH reads that row's columns by name.
class IconsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Guards the loops below as well: with an empty table they would pass without checking a
  // picture.
  void tableHasEveryCommand() { QCOMPARE(tableCodes().size(), size_t{83}); }

  void commandIconLayout_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("scale");
    // One row per code and scale, so 83 codes give 166 rows, each reported under its own name.
    for (const int code : tableCodes()) {
      for (const int scale : {1, 2}) {
        QTest::addRow("%d@%dx", code, scale) << code << scale;
      }
    }
    // A number that is no command still gets a picture of the same layout.
    QTest::addRow("unknown@1x") << 0 << 1;
    QTest::addRow("unknown@2x") << 0 << 2;
  }
  void commandIconLayout() {
    QFETCH(int, code);
    QFETCH(int, scale);
    const QImage image = tuvik::ui::renderCommandIcon(code, scale);
    // The two size checks differ: this one fixes the device pixels, 64 x 64 at scale 2, and the
    // next one fails if the image does not carry the matching pixel ratio.
    QCOMPARE(image.size(), QSize(32, 32) * scale);
    QCOMPARE(logicalSize(image), QSizeF(32, 32));
    QCOMPARE(layoutFault(image), QString());
  }

  void cachedIconIsLogical32WithTheLayout() {
    for (const int code : tableCodes()) {
      // The scale is not chosen here, so the checks take it from the pixmap's own ratio, which
      // toImage() keeps.
      const QPixmap& icon = tuvik::ui::commandIcon(code);
      QCOMPARE(icon.deviceIndependentSize(), QSizeF(32, 32));
      QCOMPARE(layoutFault(icon.toImage()), QString());
    }
  }

  void everyCommandHasItsOwnPictureNotTheUnknownOne() {
    const QImage unknown = tuvik::ui::renderCommandIcon(0, 1);
    // Code 0 supplies the reference picture. Negative, in-between and very large numbers must all
    // give exactly that picture, which makes it a reliable sign of an unknown code in the loop
    // below.
    for (const int bogus : {-1, 7, 100, 105, 5000, 99999}) {
      QCOMPARE(tuvik::ui::renderCommandIcon(bogus, 1), unknown);
    }
    for (const int code : tableCodes()) {
      QVERIFY2(tuvik::ui::renderCommandIcon(code, 1) != unknown, qPrintable(QString::number(code)));
    }
  }

  void noTwoCommandsLookAlike_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("minimum");  // clearly different pixels required
    QTest::addRow("1x") << 1 << 12;
    // Scale 2 has four times the pixels, so the limit rises with it, to a little less than 4 * 12
    // = 48.
    QTest::addRow("2x") << 2 << 40;
  }
  void noTwoCommandsLookAlike() {
    QFETCH(int, scale);
    QFETCH(int, minimum);
    const std::vector<int> codes = tableCodes();
    std::vector<QImage> images;
    // Rendered once up front, in step with `codes`: 83 codes make 83 * 82 / 2 = 3403 pairs, and
    // each picture is needed in 82 of them.
    for (const int code : codes) images.push_back(tuvik::ui::renderCommandIcon(code, scale));
    for (size_t i = 0; i < codes.size(); ++i) {
      for (size_t j = i + 1; j < codes.size(); ++j) {
        const int different = clearlyDifferentPixels(images[i], images[j]);
        QVERIFY2(
            different >= minimum,
            qPrintable(QString("%1 and %2 differ in %3 pixels").arg(codes[i]).arg(codes[j]).arg(different)));
      }
    }
  }

  void sameObjectForTheLifeOfTheProcess() {
    const std::vector<int> codes = tableCodes();
    std::vector<const QPixmap*> first;
    // Keeps addresses, not copies, because callers may hold the returned reference. A cache whose
    // storage moves its elements as it grows would leave these pointers dangling; the 50 extra
    // codes, -1000 down to -1049, are there to provoke that.
    for (const int code : codes) first.push_back(&tuvik::ui::commandIcon(code));
    // Asking for more pictures must not move the ones handed out.
    for (int bogus = 0; bogus < 50; ++bogus) tuvik::ui::commandIcon(-bogus - 1000);
    for (size_t i = 0; i < codes.size(); ++i) {
      QCOMPARE(&tuvik::ui::commandIcon(codes[i]), first[i]);
      QCOMPARE(tuvik::ui::commandIcon(codes[i]).cacheKey(), first[i]->cacheKey());
    }
    QCOMPARE(&tuvik::ui::trashPicture(), &tuvik::ui::trashPicture());
    QCOMPARE(&tuvik::ui::stepMarkerPicture(), &tuvik::ui::stepMarkerPicture());
    QCOMPARE(&tuvik::ui::infoPicture(), &tuvik::ui::infoPicture());
  }

  void colorSwatchesShowTheColor_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QColor>("color");
    const std::tuple<int, int, QColor> rows[] = {
        {cmd::Red, cmd::IfRed, QColor(255, 0, 0)},         {cmd::Blue, cmd::IfBlue, QColor(0, 0, 255)},
        {cmd::Green, cmd::IfGreen, QColor(0, 255, 0)},     {cmd::Yellow, cmd::IfYellow, QColor(255, 255, 0)},
        {cmd::White, cmd::IfWhite, QColor(255, 255, 255)}, {cmd::Black, cmd::IfBlack, QColor(0, 0, 0)}};
    // Each entry yields two rows, since a colour command and its test must show the same swatch.
    for (const auto& [color, test, shown] : rows) {
      QTest::addRow("colour %d", color) << color << shown;
      QTest::addRow("if colour %d", test) << test << shown;
    }
  }
  void colorSwatchesShowTheColor() {
    QFETCH(int, code);
    QFETCH(QColor, color);
    const QImage image = tuvik::ui::renderCommandIcon(code, 1);
    // Near the square's corners, inside its frame: the swatch itself.
    for (const QPoint point : {QPoint(3, 3), QPoint(20, 3), QPoint(3, 20), QPoint(20, 20)}) {
      // The sample points lie two pixels inside the opaque square, which spans 1 to 22 at this
      // scale. The comparison is exact, so a blended colour fails.
      QCOMPARE(image.pixelColor(point), color);
    }
  }

  void procedureButtonsAreTheCallIcons_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QColor>("color");
    QTest::addRow("1 purple") << 1 << QColor(128, 0, 128);
    QTest::addRow("2 green") << 2 << QColor(0, 128, 0);
    QTest::addRow("3 cyan") << 3 << QColor(0, 255, 255);
    QTest::addRow("4 olive") << 4 << QColor(128, 128, 0);
    QTest::addRow("5 magenta") << 5 << QColor(255, 0, 255);
    QTest::addRow("6 teal") << 6 << QColor(0, 128, 128);
  }
  void procedureButtonsAreTheCallIcons() {
    QFETCH(int, n);
    QFETCH(QColor, color);
    // Compares addresses: the button must hand out the cached call icon itself, not an equal copy.
    QCOMPARE(&tuvik::ui::procedureButtonPicture(n), &tuvik::ui::commandIcon(10000 + n));
    const QImage image = tuvik::ui::commandIcon(10000 + n).toImage();
    const int s = qRound(image.devicePixelRatio());
    // The points are logical and are scaled to device pixels first: at ratio 2, (20, 20) is read
    // at (40, 40).
    for (const QPoint point : {QPoint(3, 3), QPoint(20, 20)}) QCOMPARE(image.pixelColor(point * s), color);
  }

  void stepMarkerPixels_data() {
    QTest::addColumn<int>("scale");
    QTest::addRow("1x") << 1;
    QTest::addRow("2x") << 2;
  }
  void stepMarkerPixels() {
    QFETCH(int, scale);
    // B black outline, R red inside, . transparent; columns 9..24 transparent.
    const char* rows[] = {"BBBBBBBBB", ".BRRRRRB.", "..BRRRB..", "...BRB...", "....B...."};
    const QImage image = tuvik::ui::renderStepMarker(scale);
    QCOMPARE(image.size(), QSize(25, 5) * scale);
    QCOMPARE(logicalSize(image), QSizeF(25, 5));
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const int column = x / scale;
        // Integer division maps each block of scale x scale pixels to one character: at scale 2, x
        // = 16 and 17 both read column 8. The column test must come first, because the row strings
        // have only 9 characters.
        const char want = column < 9 ? rows[y / scale][column] : '.';
        const QColor got = image.pixelColor(x, y);
        const QColor expected = want == 'B'   ? QColor(0, 0, 0)
                                : want == 'R' ? QColor(255, 0, 0)
                                              : QColor(Qt::transparent);
        // For a transparent pixel only alpha is compared, as its colour channels have no visible
        // effect.
        QVERIFY2(want == '.' ? got.alpha() == 0 : got == expected,
                 qPrintable(QString("(%1, %2) is %3").arg(x).arg(y).arg(got.name(QColor::HexArgb))));
      }
    }
    QCOMPARE(tuvik::ui::stepMarkerPicture().deviceIndependentSize(), QSizeF(25, 5));
  }

  void trashAndInfoSizes() {
    const QSizeF trash = tuvik::ui::trashPicture().deviceIndependentSize();
    // Only a range is fixed for the trash, 32 to 57 wide and 32 to 201 high, whereas the info
    // picture has one exact size.
    QVERIFY(trash.width() <= 57 && trash.height() <= 201);
    QVERIFY(trash.width() >= 32 && trash.height() >= 32);
    QCOMPARE(tuvik::ui::infoPicture().deviceIndependentSize(), QSizeF(68, 68));
    // The info picture fills its frame: no see-through pixels.
    const QImage info = tuvik::ui::renderInfoPicture(1);
    for (int y = 0; y < info.height(); ++y) {
      for (int x = 0; x < info.width(); ++x) QCOMPARE(qAlpha(info.pixel(x, y)), 255);
    }
  }

  void glyphsAtBothScalesAndDistinct() {
    // The listing window's print and quit mean the same as the main ones.
    const std::set<std::pair<Glyph, Glyph>> same = {{Glyph::Print, Glyph::ListingPrint},
                                                    {Glyph::Quit, Glyph::ListingQuit}};
    std::vector<QImage> images;
    // The cast relies on the glyph values running from 0 to kGlyphCount - 1 without gaps; `images`
    // is then indexed by the glyph's value.
    for (int g = 0; g < tuvik::ui::kGlyphCount; ++g) {
      const QIcon icon = tuvik::ui::buttonGlyph(static_cast<Glyph>(g));
      QVERIFY(!icon.isNull());
      QCOMPARE(icon.pixmap(QSize(20, 20), 1.0).size(), QSize(20, 20));
      QCOMPARE(icon.pixmap(QSize(20, 20), 2.0).size(), QSize(40, 40));
      images.push_back(tuvik::ui::renderGlyph(static_cast<Glyph>(g), 1));
      // A glyph is a picture, not an empty square.
      int opaque = 0;
      for (int y = 0; y < 20; ++y) {
        // Each comparison adds 0 or 1, so this counts the pixels that are more than half opaque;
        // at least 31 of the 400 are required.
        for (int x = 0; x < 20; ++x) opaque += qAlpha(images.back().pixel(x, y)) > 128;
      }
      QVERIFY2(opaque > 30, qPrintable(QString("glyph %1").arg(g)));
    }
    for (int a = 0; a < tuvik::ui::kGlyphCount; ++a) {
      for (int b = a + 1; b < tuvik::ui::kGlyphCount; ++b) {
        // The lookup asks only for (smaller, larger), so a pair in `same` must list the glyph with
        // the lower value first. Pairs listed there must match exactly, and all others must differ
        // in at least one pixel.
        const bool alike = same.count({static_cast<Glyph>(a), static_cast<Glyph>(b)}) > 0;
        QCOMPARE(images[a] == images[b], alike);
      }
    }
  }
};

QTEST_MAIN(IconsTest)
#include "icons_test.moc"
