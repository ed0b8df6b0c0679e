// The gallery's parts in the GUI library: pictures decoded once, then the
// page and the contact sheet written from them.

#include "cli/gallery_parts.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdio>
#include <fstream>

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
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  return static_cast<bool>(out);
}

class Parts final : public GalleryParts {
 public:
  void prepareFonts() override { needGuiApplication(); }

  int write(const std::vector<GalleryProgram>& programs, const std::string& timeout,
            const std::string& pageFile, const std::string& sheetFile) override {
    std::vector<QImage> pictures;
    pictures.reserve(programs.size());
    for (const GalleryProgram& program : programs) pictures.push_back(decodePicture(program.png));
    int result = 0;
    if (!writeFile(pageFile, galleryPage(programs, pictures, timeout))) {
      std::fprintf(stderr, "tuvik-cli gallery: cannot write %s\n", pageFile.c_str());
      result = 1;
    }
    if (!sheetFile.empty() &&
        !contactSheet(programs, pictures).save(QString::fromLocal8Bit(sheetFile.c_str()), "PNG")) {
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
