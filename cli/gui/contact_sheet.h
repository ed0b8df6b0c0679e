#pragma once
// The gallery's contact sheet: all pictures on one image.

#include <QImage>
#include <vector>

#include "cli/gallery_parts.h"

namespace tuvik::cli {

// All pictures in a grid, each with its name underneath and, when the
// program did not finish, how it ended, in the current language. `pictures[i]` is the picture of
// `programs[i]`; null when its run left none.
QImage contactSheet(const std::vector<GalleryProgram>& programs, const std::vector<QImage>& pictures);

}  // namespace tuvik::cli
