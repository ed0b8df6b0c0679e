#pragma once
// Picture files: bitmaps and icons through Qt's readers, metafiles and
// enhanced metafiles converted to SVG (libwmf, libemf2svg) and drawn with
// QtSvg. Writing produces a Windows bitmap.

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
  // file NAME" or the format's own "... is not valid".
  static PictureFile Load(const std::string& name);

  int width() const { return width_; }
  int height() const { return height_; }
  // Draws into `target` (which may be mirrored: right < left).
  void Render(QPainter& painter, const QRect& target) const;

 private:
  QImage raster_;
  std::shared_ptr<QSvgRenderer> vector_;
  int width_ = 0;
  int height_ = 0;
};

// Writes `image` as a Windows bitmap to a bare file name in the current
// folder, replacing an existing file. A name with a folder part, "." or
// "..", or a failed write raises RunError "Cannot create file NAME".
void SaveBitmapFile(const QImage& image, const std::string& name);

// Whether `name` is a plain file (not a folder) that exists.
bool PictureFileExists(const std::string& name);

}  // namespace tuvik
