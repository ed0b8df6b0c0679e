/*
 * Draws wide lines, text and pictures on a canvas with Qt, and registers itself as the program's
 * GUI parts during static initialization. The drawing methods wrap the bitmap's pixels in a QImage
 * through imageOf and paint on that, so nothing has to be copied back. The text methods first ask
 * needGuiApplication for an application, then take the font from a cache they share; with no
 * application they measure 0 and draw nothing. That cache and the headless application last until
 * endHeadlessApplication drops both.
 */
#include "draw/gui/gui_drawing.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QStringDecoder>
#include <climits>
#include <memory>
#include <string>

#include "draw/canvas.h"
#include "draw/gui/picture_file.h"
#include "draw/gui_parts.h"

namespace tuvik {

namespace {

// 96 dots per inch, rounded as Qt rounds it.
constexpr int kDotsPerMeter96 = 3780;

// Stays null when the application was made elsewhere, so only one made by needGuiApplication is
// destroyed here.
std::unique_ptr<QGuiApplication> headlessApplication;
GuiApplicationMaker guiApplicationMaker = nullptr;

// A plain QCoreApplication does not count, as it brings no fonts.
bool guiApplicationExists() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// The last font asked for; a program writes with one font at a time.
struct FontCache {
  bool valid = false;
  std::string name;
  int size = 0;
  QFont font;
};
FontCache fontCache;

// The reference points into the cache: a later call for another name or size changes the font
// behind it.
const QFont& fontOf(const Canvas& canvas) {
  FontCache& c = fontCache;
  if (c.valid && c.name == canvas.fontName() && c.size == canvas.fontSize()) return c.font;
  c.name = canvas.fontName();
  c.size = canvas.fontSize();
  c.font = QFont(decodeText(c.name));
  // A size of 0 asks for the font's default height.
  const int px = c.size == 0 ? fontPixels(12) : std::max(1, fontPixels(c.size));
  c.font.setPixelSize(px);
  c.font.setStyleStrategy(QFont::NoAntialias);
  c.font.setHintingPreference(QFont::PreferFullHinting);
  c.valid = true;
  return c.font;
}

class Parts final : public GuiParts {
 public:
  // Wide pens: round ends, centred on the pixel centres of the ends.
  void wideLine(Canvas& canvas, double ax, double ay, double bx, double by) override {
    QImage image = imageOf(canvas.bitmap());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor::fromRgb(colorToRgb(canvas.penColor())), canvas.penWidth(), Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    // XOR with white flips every colour bit, whatever the pen colour: 0x123456 becomes 0xEDCBA9,
    // and the same line drawn again restores it.
    if (canvas.penMode() == PenMode::Invert) {
      pen.setColor(QColor::fromRgb(0xFFFFFFFFu));
      p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    }
    p.setPen(pen);
    if (ax == bx && ay == by) {
      p.drawPoint(QPointF(ax, ay));
    } else {
      p.drawLine(QPointF(ax, ay), QPointF(bx, by));
    }
  }

  int textWidth(const Canvas& canvas, std::string_view text) override {
    if (!needGuiApplication()) return 0;
    return QFontMetrics(fontOf(canvas)).horizontalAdvance(decodeText(text));
  }

  int textHeight(const Canvas& canvas) override {
    if (!needGuiApplication()) return 0;
    return QFontMetrics(fontOf(canvas)).height();
  }

  void textOut(Canvas& canvas, int x, int y, std::string_view text, int escapement) override {
    if (text.empty() || !needGuiApplication()) return;
    const QString s = decodeText(text);
    const QFont& font = fontOf(canvas);
    const QFontMetrics metrics(font);
    QImage image = imageOf(canvas.bitmap());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    // Moving before turning makes (x, y) the pivot. Escapement counts tenths of a degree
    // counterclockwise while Qt turns clockwise, so 900 becomes rotate(-90).
    p.translate(x, y);
    if (escapement != 0) p.rotate(-escapement / 10.0);
    // Filled under the same transform, so the background box turns with the text.
    if (canvas.brushStyle() == BrushStyle::Solid)
      p.fillRect(QRect(0, 0, metrics.horizontalAdvance(s), metrics.height()),
                 QColor::fromRgb(colorToRgb(canvas.brushColor())));
    p.setFont(font);
    p.setPen(QColor::fromRgb(colorToRgb(canvas.fontColor())));
    // Qt places text by its baseline; going down by the ascent puts the top of the box at y.
    p.drawText(QPoint(0, metrics.ascent()), s);
  }

  std::shared_ptr<const PictureFile> loadPicture(const std::string& name) override {
    return std::make_shared<const PictureFile>(PictureFile::load(name));
  }

  QSize pictureSize(const PictureFile& picture) override { return {picture.width(), picture.height()}; }

  void drawPicture(Canvas& canvas, const QRect& target, const PictureFile& picture) override {
    QImage image = imageOf(canvas.bitmap());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    picture.render(p, target);
  }

  void saveImageFile(Bitmap& bitmap, const std::string& name) override {
    tuvik::saveImageFile(imageOf(bitmap), name);
  }

  void savePicture(Bitmap& bitmap, const std::string& path) override {
    savePictureFile(imageOf(bitmap), path);
  }

  // The longer side becomes `size`: 800 x 600 with size 200 gives 200 x 150. The format is PNG
  // whatever the path's extension.
  void saveThumbnail(Bitmap& bitmap, const std::string& path, int size) override {
    savePictureFile(imageOf(bitmap).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation), path,
                    "png");
  }

  void endHeadlessApplication() override {
    // The cached font goes first, so that no font made under the application outlives it here.
    fontCache = FontCache{};
    headlessApplication.reset();
  }
};

Parts parts;

// Linked in or loaded, the parts make themselves known.
struct Installer {
  Installer() { installGuiParts(&parts); }
};
// Must stay below `parts`: objects in one source file are initialized in the order they are
// defined.
const Installer kInstaller;

}  // namespace

// The image does not own the pixels, so the bitmap must outlive it.
QImage imageOf(Bitmap& bitmap) {
  QImage image(reinterpret_cast<uchar*>(bitmap.bits()), bitmap.width(), bitmap.height(),
               bitmap.bytesPerLine(), QImage::Format_RGB32);
  // A saved picture says 96 dots per inch, the resolution its text is
  // measured in, whether or not the GUI application (whose screen sets
  // Qt's default) exists.
  image.setDotsPerMeterX(kDotsPerMeter96);
  image.setDotsPerMeterY(kDotsPerMeter96);
  return image;
}

QImage pictureImage(PictureId id) { return imageOf(pictureBitmap(id)); }

QFont canvasFont(const Canvas& canvas) { return fontOf(canvas); }

void setGuiApplicationMaker(GuiApplicationMaker maker) { guiApplicationMaker = maker; }

// An installed maker rules out the headless application, even if it makes none; hence the final
// check. A headless one is made only when no QCoreApplication exists, since Qt allows one at a
// time.
bool needGuiApplication() {
  if (guiApplicationExists()) return true;
  if (guiApplicationMaker) {
    guiApplicationMaker();
  } else if (!QCoreApplication::instance() && headlessGuiApplicationAllowed()) {
    // Static because Qt keeps referring to argc and argv for as long as the application lives.
    static int argc = 1;
    static char name[] = "tuvik-cli";
    static char* argv[] = {name, nullptr};
    headlessApplication = std::make_unique<QGuiApplication>(argc, argv);
  }
  return guiApplicationExists();
}

QString decodeText(std::string_view text) {
  // Stateless makes a sequence cut off at the end an error instead of input to be continued.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
  // The conversion to QString runs the decoder, so hasError can only be asked afterwards. Bytes C3
  // A9 give one "é"; a lone E9 is invalid UTF-8 and becomes "é" through Latin-1.
  QString decoded = decoder.decode(bytes);
  if (decoder.hasError()) return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  return decoded;
}

}  // namespace tuvik
