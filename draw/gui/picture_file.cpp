#include "draw/gui/picture_file.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "base/messages.h"
#include "base/safe_file.h"
#include "draw/gui/gui_drawing.h"
#include "draw/gui/metafile_library.h"
#include "vars/real6.h"

namespace tuvik {

namespace {

// Bounds for what a picture file may cost. A larger file, or a picture
// whose natural size is above the cap, is refused as not valid before any
// large allocation: a header of a few bytes can claim gigapixels.
constexpr int64_t kMaxPictureFileBytes = 256 * 1024 * 1024;
constexpr int64_t kMaxPicturePixels = 64 * 1024 * 1024;
constexpr int kDecodeLimitMegabytes = 256;  // 64 megapixels of 32 bits

enum class Kind { Bitmap, Icon, Metafile, EnhancedMetafile, Png, Jpeg, Gif, Unknown };

Kind kindOf(const std::string& lowerExtension) {
  static const struct {
    const char* extension;
    Kind kind;
  } kKinds[] = {
      {"bmp", Kind::Bitmap}, {"ico", Kind::Icon}, {"wmf", Kind::Metafile}, {"emf", Kind::EnhancedMetafile},
      {"png", Kind::Png},    {"jpg", Kind::Jpeg}, {"jpeg", Kind::Jpeg},    {"gif", Kind::Gif}};
  for (const auto& k : kKinds)
    if (lowerExtension == k.extension) return k.kind;
  return Kind::Unknown;
}

const char* notValidMessage(Kind kind) {
  switch (kind) {
    case Kind::Icon:
      return kIconNotValid;
    case Kind::Metafile:
    case Kind::EnhancedMetafile:
      return kMetafileNotValid;
    default:
      return kBitmapNotValid;
  }
}

const char* readerFormat(Kind kind) {
  switch (kind) {
    case Kind::Icon:
      return "ico";
    case Kind::Png:
      return "png";
    case Kind::Jpeg:
      return "jpeg";
    case Kind::Gif:
      return "gif";
    default:
      return "bmp";
  }
}

bool withinPixelCap(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPicturePixels && height <= kMaxPicturePixels &&
         width * height <= kMaxPicturePixels;
}

// Qt's readers refuse on their own to allocate more than this; the SVG
// renderer's embedded images go through the same readers.
void limitDecoders() {
  static std::once_flag once;
  std::call_once(once, [] { QImageReader::setAllocationLimit(kDecodeLimitMegabytes); });
}

// The extension as written, without its dot: what follows the last dot of
// the last path element ("" when there is none).
std::string extension(const std::string& name) {
  const size_t slash = name.find_last_of("/\\:");
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return name.substr(dot + 1);
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// A placeable or plain Windows metafile to SVG through libwmf's SVG layer.
// Empty on failure.
QByteArray wmfToSvg(const QByteArray& data) {
  const WmfLibrary& wmf = wmfLibrary();
  if (!wmf.loaded) return {};
  wmfAPI_Options options{};
  options.function = wmf.svgFunction;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* api = nullptr;
  if (wmf.apiCreate(&api, flags, &options) != wmf_E_None) {
    if (api) wmf.apiDestroy(api);
    return {};
  }
  char* out = nullptr;
  size_t outLength = 0;
  FILE* stream = open_memstream(&out, &outLength);
  bool ok = stream != nullptr;
  wmfD_Rect bbox{};
  if (ok)
    ok = wmf.memOpen(api, reinterpret_cast<unsigned char*>(const_cast<char*>(data.constData())),
                     data.size()) == wmf_E_None;
  if (ok) ok = wmf.scan(api, 0, &bbox) == wmf_E_None;
  unsigned int width = 0, height = 0;
  if (ok) ok = wmf.displaySize(api, &width, &height, 96, 96) == wmf_E_None && width > 0 && height > 0;
  if (ok) {
    wmf_svg_t* svg = WMF_SVG_GetData(api);
    svg->out = wmf.streamCreate(api, stream);
    svg->Description = nullptr;
    svg->bbox = bbox;
    svg->width = width;
    svg->height = height;
    svg->flags |= WMF_SVG_INLINE_IMAGES;
    ok = svg->out != nullptr && wmf.play(api, 0, &bbox) == wmf_E_None;
    // The stream's own memory belongs to the library and goes with the API.
  }
  wmf.memClose(api);
  wmf.apiDestroy(api);
  QByteArray result;
  if (stream) {
    std::fclose(stream);
    if (ok) result = QByteArray(out, static_cast<qsizetype>(outLength));
    std::free(out);
  }
  return result;
}

QByteArray emfToSvg(const QByteArray& data) {
  const EmfLibrary& emf = emfLibrary();
  if (!emf.loaded) return {};
  generatorOptions options{};
  options.svgDelimiter = true;
  char* out = nullptr;
  size_t outLength = 0;
  const int ok = emf.convert(const_cast<char*>(data.constData()), static_cast<size_t>(data.size()), &out,
                             &outLength, &options);
  QByteArray result;
  if (ok && out && outLength > 0) result = QByteArray(out, static_cast<qsizetype>(outLength));
  std::free(out);
  return result;
}

// The SVG renderer draws antialiased; a picture on the canvas must not
// bring in half-transparent edge pixels, so coverage is made all or
// nothing. Only `part` of the picture rendered at `size` is made, so the
// memory needed is that of the visible part, however large the picture is
// stretched.
QImage renderSvg(QSvgRenderer& renderer, QSize size, const QRect& part) {
  QImage image(part.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.translate(-part.x(), -part.y());
    renderer.render(&p, QRectF(0, 0, size.width(), size.height()));
  }
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = qAlpha(line[x]) >= 128 ? (line[x] | 0xFF000000u) : 0;
  }
  return image;
}

}  // namespace

PictureFile PictureFile::load(const std::string& name) {
  const std::string ext = extension(name);
  const Kind kind = kindOf(lower(ext));
  if (kind == Kind::Unknown) throw RunError(fillMessage(kUnknownPictureExtension, {ext}));
  const std::string notValid = notValidMessage(kind);
  std::string bytes;
  if (const int error = readFileBounded(name, kMaxPictureFileBytes, bytes)) {
    if (error == EFBIG) throw RunError(notValid);
    throw RunError(fillMessage(kCannotOpenFile, {name}));
  }
  limitDecoders();
  // A view of the bytes read, not a second copy of them.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  PictureFile picture;
  if (kind != Kind::Metafile && kind != Kind::EnhancedMetafile) {
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, readerFormat(kind));
    // The header's size, when the format tells it, is checked before the
    // pixels are decoded.
    const QSize claimed = reader.size();
    if (claimed.isValid() && !withinPixelCap(claimed.width(), claimed.height())) throw RunError(notValid);
    QImage image = reader.read();
    if (image.isNull() || !withinPixelCap(image.width(), image.height())) throw RunError(notValid);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    picture.width_ = image.width();
    picture.height_ = image.height();
    picture.raster_ = std::move(image);
    return picture;
  }
  const QByteArray svg = kind == Kind::Metafile ? wmfToSvg(data) : emfToSvg(data);
  data.clear();
  bytes = std::string();
  // A metafile's text is drawn with the font database.
  if (!svg.isEmpty()) needGuiApplication();
  auto renderer = svg.isEmpty() ? nullptr : std::make_shared<QSvgRenderer>(svg);
  if (!renderer || !renderer->isValid()) throw RunError(notValid);
  const QSize natural = renderer->defaultSize();
  const QRectF box = renderer->viewBoxF();
  if (!withinPixelCap(natural.width(), natural.height()) || !std::isfinite(box.width()) ||
      !std::isfinite(box.height()) || !std::isfinite(box.x()) || !std::isfinite(box.y()))
    throw RunError(notValid);
  picture.vector_ = std::move(renderer);
  picture.width_ = natural.width();
  picture.height_ = natural.height();
  return picture;
}

void PictureFile::render(QPainter& painter, const QRect& target) const {
  const int w = std::abs(target.width()), h = std::abs(target.height());
  if (w == 0 || h == 0) return;
  painter.save();
  // A rectangle given right to left or bottom to top mirrors the picture.
  painter.translate(target.x(), target.y());
  painter.scale(target.width() < 0 ? -1 : 1, target.height() < 0 ? -1 : 1);
  if (vector_) {
    // Only the part of the target that lands on the device is rendered.
    const QPaintDevice* device = painter.device();
    const QRectF seen =
        painter.transform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
    const QRect part = seen.toAlignedRect() & QRect(0, 0, w, h);
    if (!part.isEmpty()) painter.drawImage(part.topLeft(), renderSvg(*vector_, QSize(w, h), part));
  } else if (w == width_ && h == height_) {
    painter.drawImage(QPoint(0, 0), raster_);
  } else {
    painter.drawImage(QRect(0, 0, w, h), raster_);
  }
  painter.restore();
}

static bool isPngName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  return base.size() >= 4 && lower(base.substr(base.size() - 4)) == ".png";
}

void savePictureFile(const QImage& image, const std::string& path, const char* format) {
  if (!format) format = isPngName(path) ? "png" : "bmp";
  const int error = replaceFileSafely(path, [&](int fd) {
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) return EIO;
    QImageWriter writer(&file, format);
    errno = 0;
    const bool written = writer.write(image) && file.flush();
    const int writeError = errno;
    file.close();
    return written ? 0 : (writeError ? writeError : EIO);
  });
  if (error) throw RunError(fillMessage(kCannotCreateFile, {path}));
}

void saveImageFile(const QImage& image, const std::string& name) {
  // The command writes into the current folder only.
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
    throw RunError(fillMessage(kCannotCreateFile, {name}));
  savePictureFile(image, name);
}

}  // namespace tuvik
