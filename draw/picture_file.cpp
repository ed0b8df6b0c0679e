#include "draw/picture_file.h"

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "vars/real6.h"

namespace tuvik {

namespace {

// The extension as written, without its dot: what follows the last dot of
// the last path element ("" when there is none).
std::string Extension(const std::string& name) {
  const size_t slash = name.find_last_of("/\\:");
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return name.substr(dot + 1);
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

QString FileName(const std::string& name) {
  return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}

// A placeable or plain Windows metafile to SVG through libwmf's SVG layer.
// Empty on failure.
QByteArray WmfToSvg(QByteArray data) {
  wmfAPI_Options options{};
  options.function = wmf_svg_function;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* api = nullptr;
  if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
    if (api) wmf_api_destroy(api);
    return {};
  }
  char* out = nullptr;
  size_t outLength = 0;
  FILE* stream = open_memstream(&out, &outLength);
  bool ok = stream != nullptr;
  wmfD_Rect bbox{};
  if (ok) ok = wmf_mem_open(api, reinterpret_cast<unsigned char*>(data.data()), data.size()) == wmf_E_None;
  if (ok) ok = wmf_scan(api, 0, &bbox) == wmf_E_None;
  unsigned int width = 0, height = 0;
  if (ok) ok = wmf_display_size(api, &width, &height, 96, 96) == wmf_E_None && width > 0 && height > 0;
  if (ok) {
    wmf_svg_t* svg = WMF_SVG_GetData(api);
    svg->out = wmf_stream_create(api, stream);
    svg->Description = nullptr;
    svg->bbox = bbox;
    svg->width = width;
    svg->height = height;
    svg->flags |= WMF_SVG_INLINE_IMAGES;
    ok = svg->out != nullptr && wmf_play(api, 0, &bbox) == wmf_E_None;
    // The stream's own memory belongs to the library and goes with the API.
  }
  wmf_mem_close(api);
  wmf_api_destroy(api);
  QByteArray result;
  if (stream) {
    std::fclose(stream);
    if (ok) result = QByteArray(out, static_cast<qsizetype>(outLength));
    std::free(out);
  }
  return result;
}

QByteArray EmfToSvg(QByteArray data) {
  generatorOptions options{};
  options.svgDelimiter = true;
  char* out = nullptr;
  size_t outLength = 0;
  const int ok = emf2svg(data.data(), static_cast<size_t>(data.size()), &out, &outLength, &options);
  QByteArray result;
  if (ok && out && outLength > 0) result = QByteArray(out, static_cast<qsizetype>(outLength));
  std::free(out);
  return result;
}

// The SVG renderer draws antialiased; a picture on the canvas must not
// bring in half-transparent edge pixels, so coverage is made all or
// nothing.
QImage RenderSvg(QSvgRenderer& renderer, QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    renderer.render(&p, QRectF(0, 0, size.width(), size.height()));
  }
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = qAlpha(line[x]) >= 128 ? (line[x] | 0xFF000000u) : 0;
  }
  return image;
}

}  // namespace

bool PictureFileExists(const std::string& name) {
  struct stat st {};
  return !name.empty() && ::stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

PictureFile PictureFile::Load(const std::string& name) {
  const std::string ext = Extension(name);
  const std::string kind = Lower(ext);
  if (kind != "bmp" && kind != "ico" && kind != "wmf" && kind != "emf")
    throw RunError("Unknown picture file extension (." + ext + ")");
  QFile file(FileName(name));
  if (!file.open(QIODevice::ReadOnly)) throw RunError("Cannot open file " + name);
  const QByteArray data = file.readAll();
  file.close();
  PictureFile picture;
  if (kind == "bmp" || kind == "ico") {
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, kind == "bmp" ? "bmp" : "ico");
    QImage image = reader.read();
    if (image.isNull())
      throw RunError(kind == "bmp" ? "Bitmap image is not valid" : "Icon image is not valid");
    picture.raster_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    picture.width_ = image.width();
    picture.height_ = image.height();
    return picture;
  }
  const QByteArray svg = kind == "wmf" ? WmfToSvg(data) : EmfToSvg(data);
  auto renderer = svg.isEmpty() ? nullptr : std::make_shared<QSvgRenderer>(svg);
  if (!renderer || !renderer->isValid() || renderer->defaultSize().isEmpty())
    throw RunError("Metafile is not valid");
  picture.vector_ = std::move(renderer);
  picture.width_ = picture.vector_->defaultSize().width();
  picture.height_ = picture.vector_->defaultSize().height();
  return picture;
}

void PictureFile::Render(QPainter& painter, const QRect& target) const {
  const int w = std::abs(target.width()), h = std::abs(target.height());
  if (w == 0 || h == 0) return;
  painter.save();
  // A rectangle given right to left or bottom to top mirrors the picture.
  painter.translate(target.x(), target.y());
  painter.scale(target.width() < 0 ? -1 : 1, target.height() < 0 ? -1 : 1);
  if (vector_) {
    // Rendered at the target size when that is small enough to hold in
    // memory, else at the natural size and scaled like a bitmap.
    const bool direct = static_cast<int64_t>(w) * h <= 16 * 1024 * 1024;
    const QImage image = RenderSvg(*vector_, direct ? QSize(w, h) : QSize(width_, height_));
    painter.drawImage(QRect(0, 0, w, h), image);
  } else if (w == width_ && h == height_) {
    painter.drawImage(QPoint(0, 0), raster_);
  } else {
    painter.drawImage(QRect(0, 0, w, h), raster_);
  }
  painter.restore();
}

void SaveBitmapFile(const QImage& image, const std::string& name) {
  const std::string error = "Cannot create file " + name;
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
    throw RunError(error);
  QFile file(FileName(name));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw RunError(error);
  QImageWriter writer(&file, "bmp");
  if (!writer.write(image)) throw RunError(error);
  file.close();
  if (file.error() != QFileDevice::NoError) throw RunError(error);
}

}  // namespace tuvik
