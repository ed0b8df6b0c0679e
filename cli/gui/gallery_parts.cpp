// The gallery's parts in the GUI library: pictures decoded once, then the
// page and the contact sheet written from them.

#include "cli/gallery_parts.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <cerrno>
#include <cstdio>

#include "base/safe_file.h"
#include "cli/gui/contact_sheet.h"
#include "cli/gui/gallery_page.h"
#include "draw/gui/gui_drawing.h"

namespace tuvik::cli {

namespace {

// A picture that is no PNG counts as none.
QImage decodePicture(const std::string& png) {
  if (png.empty()) return {};
  return QImage::fromData(QByteArray(png.data(), static_cast<qsizetype>(png.size())), "PNG");
}

bool writeFile(const std::string& name, const std::string& bytes) {
  return replaceFileSafely(name, [&](int fd) { return writeFully(fd, bytes.data(), bytes.size()); }) == 0;
}

bool writePng(const std::string& name, const QImage& image) {
  return replaceFileSafely(name, [&](int fd) {
           QFile file;
           if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) return EIO;
           const bool written = QImageWriter(&file, "PNG").write(image) && file.flush();
           file.close();
           return written ? 0 : EIO;
         }) == 0;
}

class Parts final : public GalleryParts {
 public:
  void prepareFonts() override { needGuiApplication(); }

  int write(const std::vector<GalleryProgram>& programs, const std::string& timeout,
            const std::string& pageFile, const std::string& sheetFile, bool unfinished) override {
    std::vector<QImage> pictures;
    pictures.reserve(programs.size());
    for (const GalleryProgram& program : programs) pictures.push_back(decodePicture(program.png));
    int result = 0;
    if (!writeFile(pageFile, galleryPage(programs, pictures, timeout, unfinished))) {
      std::fprintf(stderr, "tuvik-cli gallery: cannot write %s\n", pageFile.c_str());
      result = 1;
    }
    if (!sheetFile.empty() && !writePng(sheetFile, contactSheet(programs, pictures))) {
      std::fprintf(stderr, "tuvik-cli gallery: cannot write %s\n", sheetFile.c_str());
      result = 1;
    }
    return result;
  }
};

Parts parts;

}  // namespace

}  // namespace tuvik::cli

extern "C" tuvik::cli::GalleryParts* tuvikGalleryParts();
extern "C" tuvik::cli::GalleryParts* tuvikGalleryParts() { return &tuvik::cli::parts; }
