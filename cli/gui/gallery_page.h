#pragma once
// The gallery's page: one self-contained HTML file with a card per program.

#include <QImage>
#include <QtGlobal>
#include <string>
#include <vector>

#include "cli/gallery_parts.h"

namespace tuvik::cli {

// Said on the page and on the contact sheet, translated in the
// "GalleryPage" context.
inline constexpr const char* kNoPicture = QT_TRANSLATE_NOOP("GalleryPage", "no picture");

// `pictures[i]` is the picture of `programs[i]`, decoded; null when its run
// left none. `timeout` is the seconds as given on the command line.
// `unfinished`: the gallery was stopped before every program had run. The
// words are in the current language, the page's lang attribute too.
std::string galleryPage(const std::vector<GalleryProgram>& programs, const std::vector<QImage>& pictures,
                        const std::string& timeout, bool unfinished);

}  // namespace tuvik::cli
