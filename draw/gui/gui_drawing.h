#pragma once
// What the GUI parts offer to those who link them in (the window, the tests,
// the tools): the pictures as QImages, the canvas's font, and the GUI
// application that text needs.

#include <QFont>
#include <QImage>
#include <QString>
#include <string_view>

#include "draw/picture.h"

namespace tuvik {

class Bitmap;
class Canvas;

// A QImage over the bitmap's own pixels (not a copy): painting on it paints
// the bitmap, as long as the QImage is not copied first. It says 96 dots per
// inch, the resolution text is measured in.
QImage imageOf(Bitmap& bitmap);

// A picture's bitmap seen as above, with the cursor on it.
QImage pictureImage(PictureId id);

// The canvas's font as Qt sees it (no antialiasing, pixel size from the
// points).
QFont canvasFont(const Canvas& canvas);

// Whether a GUI application exists, after asking the maker for one if none
// did, or else making a headless one where the program allows it (see
// allowHeadlessGuiApplication).
bool needGuiApplication();
// A program that makes its own application only when it is needed (a
// benchmark of the window and the core together) installs a maker.
using GuiApplicationMaker = void (*)();
void setGuiApplicationMaker(GuiApplicationMaker maker);

// Texts are bytes as the window stored them: UTF-8 when they are valid
// UTF-8, else one character per byte.
QString decodeText(std::string_view text);

}  // namespace tuvik
