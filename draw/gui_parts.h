#pragma once
// The drawing that needs Qt's GUI library: wide pens, text, picture files
// and the GUI application that fonts need. It lives in draw/gui/. The window,
// the tests and the tools link it in; tuvik-cli opens it (libtuvik_gui.so,
// beside the program) the first time a program needs it, so a run that only
// draws lines and fills starts without mapping the GUI library at all.

#include <QRect>
#include <QSize>
#include <memory>
#include <string>
#include <string_view>

namespace tuvik {

class Bitmap;
class Canvas;
class PictureFile;

class GuiParts {
 public:
  virtual ~GuiParts() = default;

  // A line of the canvas's wide pen from (ax, ay) to (bx, by), pixel
  // centres, already clipped near the bitmap.
  virtual void wideLine(Canvas& canvas, double ax, double ay, double bx, double by) = 0;

  // Text with the canvas's font; see Canvas.
  virtual int textWidth(const Canvas& canvas, std::string_view text) = 0;
  virtual int textHeight(const Canvas& canvas) = 0;
  virtual void textOut(Canvas& canvas, int x, int y, std::string_view text, int escapement) = 0;

  // Picture files; see PictureFile. A loaded picture is let go by whoever
  // holds the last pointer.
  virtual std::shared_ptr<const PictureFile> loadPicture(const std::string& name) = 0;
  virtual QSize pictureSize(const PictureFile& picture) = 0;
  virtual void drawPicture(Canvas& canvas, const QRect& target, const PictureFile& picture) = 0;
  // "Save Image to File": a bare name in the current folder.
  virtual void saveImageFile(Bitmap& bitmap, const std::string& name) = 0;
  // tuvik-cli's --picture: any path, written as the window's Save Picture
  // writes it (savePictureFile: the format by the name, the old file
  // replaced safely); raises RunError when it cannot be written.
  virtual void savePicture(Bitmap& bitmap, const std::string& path) = 0;
  // A file manager's thumbnail: the picture scaled smoothly to fit a
  // square of `size` pixels, keeping its shape, written as a PNG whatever
  // the name, replaced safely; raises RunError when it cannot be written.
  virtual void saveThumbnail(Bitmap& bitmap, const std::string& path, int size) = 0;

  // Ends the headless GUI application made on first need, if one was.
  virtual void endHeadlessApplication() = 0;
};

// The parts linked into this program, which install themselves, or else
// the ones loaded from the library beside the program. Raises RunError when
// neither is there.
GuiParts& guiParts();
// Whether the parts are in the program already (linked in or loaded).
bool guiPartsPresent();
void installGuiParts(GuiParts* parts);
// An entry point of the GUI library beside the program (loading it if
// needed), for tuvik-cli's own commands that need it; null when missing.
void* guiLibrarySymbol(const char* name);

// A program that runs without any Qt application (tuvik-cli) allows the
// GUI parts to make a headless GUI application on first need; the window
// and the tests make their own.
void allowHeadlessGuiApplication(bool allowed);
bool headlessGuiApplicationAllowed();

}  // namespace tuvik
