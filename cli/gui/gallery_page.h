#pragma once
// The gallery's page: one self-contained HTML file with a card per program.

#include <QImage>
#include <string>
#include <vector>

#include "cli/gallery_parts.h"

namespace tuvik::cli {

// `pictures[i]` is the picture of `programs[i]`, decoded; null when its run
// left none. `timeout` is the seconds as given on the command line.
// `unfinished`: the gallery was stopped before every program had run.
std::string galleryPage(const std::vector<GalleryProgram>& programs, const std::vector<QImage>& pictures,
                        const std::string& timeout, bool unfinished);

}  // namespace tuvik::cli
