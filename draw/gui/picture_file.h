#pragma once
// Picture files: bitmaps, icons, PNG, JPEG and GIF through Qt's readers,
// metafiles and enhanced metafiles converted to SVG (libwmf, libemf2svg)
// and drawn with QtSvg. Writing produces PNG for a name ending in ".png"
// (any case), a Windows bitmap otherwise.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <memory>
#include <string>

class QPainter;
class QSvgRenderer;

namespace tuvik {

class PictureFile {
 public:
  // Loads an existing file, the format chosen by the extension (any case).
  // Raises RunError "Unknown picture file extension (.ext)", "Cannot open
  // file NAME" or the format's own "... is not valid". A file above 256 MB,
  // or a picture whose natural size is above 64 megapixels, is not valid;
  // it is refused before its pixels are allocated.
  static PictureFile load(const std::string& name);

  int width() const { return width_; }
  int height() const { return height_; }
  // Draws into `target` (which may be mirrored: right < left). A metafile
  // is rendered only as far as the target lands on the painter's device.
  void render(QPainter& painter, const QRect& target) const;

 private:
  QImage raster_;
  std::shared_ptr<QSvgRenderer> vector_;
  int width_ = 0;
  int height_ = 0;
};

// Writes `image` to `path` (PNG or BMP by the name), replacing an old
// regular file safely: a temporary file in the same folder, flushed and
// renamed over the name. A link, pipe, device or folder at `path`, a
// read-only file or a failed write raises RunError "Cannot create file
// PATH" and leaves what was there unchanged. `format`, when given, is
// used whatever the name.
void savePictureFile(const QImage& image, const std::string& path, const char* format = nullptr);

// "Save Image to File": as savePictureFile for a bare name in the current
// folder; a name with a folder part, "." or ".." raises RunError "Cannot
// create file NAME".
void saveImageFile(const QImage& image, const std::string& name);

}  // namespace tuvik
