#pragma once
// Every picture the window shows, drawn by the program itself: the 83
// command icons, the procedure buttons, the trash, the button-bar glyphs,
// the step marker and the info box's picture.

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace tuvik::ui {

// 32 x 32, opaque only in the 22 x 22 square at (1, 1). The same object is
// returned for the same code for the life of the process; every view of
// that command shares it. Codes without a command get a "?" picture.
// On a high-density screen the pixmap carries a device-pixel ratio above 1;
// its logical size stays 32 x 32. With a `zoom` other than 1 the picture is
// painted anew for a window zoomed that much (its logical size still
// 32 x 32, at that many more device pixels); one object per code and zoom.
const QPixmap& commandIcon(int code, double zoom = 1);

enum class Glyph {
  New,
  Load,
  Save,
  Print,
  Cursor,
  FullScreen,
  RunSlow,
  RunFast,
  Step,
  Pause,
  Stop,
  SavePicture,
  Info,
  Guide,
  Quit,
  ListingPrint,
  ListingQuit,
  Ok,
  Cancel,
  Undo,
  Redo,
  Variables
};
inline constexpr int kGlyphCount = static_cast<int>(Glyph::Variables) + 1;
// A button-bar picture for a 25 x 25 button (20 x 20 logical, with a 2x
// version for high-density screens), or for a button zoomed by `zoom`.
QIcon buttonGlyph(Glyph glyph, double zoom = 1);

// The picture of procedure button n (1..6): the same as the palette's
// "Call Procedure n" icon.
const QPixmap& procedureButtonPicture(int n, double zoom = 1);
// The trash, for a 57 x 201 control (centred in it).
const QPixmap& trashPicture(double zoom = 1);
// 25 x 5: a red downward triangle, 9 wide and 5 high, black outline, at the
// top left; the rest transparent. Zoomed, each of its pixels becomes a block.
const QPixmap& stepMarkerPicture(double zoom = 1);
// 68 x 68, for the info box.
const QPixmap& infoPicture();

// The renderers behind the pictures above, at a device scale (1 for a
// normal screen, 2 for a high-density one, times the window's zoom). The
// image's device-pixel ratio is `scale`, so its logical size is the same at
// every scale.
QImage renderCommandIcon(int code, double scale);
QImage renderGlyph(Glyph glyph, double scale);
QImage renderTrash(double scale);
QImage renderStepMarker(double scale);
QImage renderInfoPicture(double scale);
// The scale the cached pictures are drawn at: 1, or more on a screen whose
// device-pixel ratio is above 1.
int pictureScale();

inline constexpr QSize kCommandIconSize{32, 32};
inline constexpr QRect kCommandIconOpaqueRect{1, 1, 22, 22};
inline constexpr QSize kGlyphSize{20, 20};
inline constexpr QSize kTrashSize{48, 64};
inline constexpr QSize kStepMarkerSize{25, 5};
inline constexpr QSize kInfoPictureSize{68, 68};

}  // namespace tuvik::ui
