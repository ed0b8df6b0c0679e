#pragma once
// Every picture the window shows, drawn by the program itself: the 83
// command icons, the procedure buttons, the trash, the button-bar glyphs,
// the step marker and the info box's picture.

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace tuvik::ui {

// 32 x 32, opaque only in the 22 x 22 square at (1, 1). The same object is
// returned for the same code for the life of the process, so an action's
// `icon` can point at it. Codes without a command get a "?" picture.
const QPixmap& CommandIcon(int code);

enum class Glyph {
  New, Load, Save, Print, Cursor, FullScreen, RunSlow, RunFast, Step, Pause, Stop, SavePicture, Info, Quit,
  ListingPrint, ListingQuit, Ok, Cancel
};
// A button-bar picture for a 25 x 25 button.
QIcon ButtonGlyph(Glyph glyph);

// The picture of procedure button n (1..6): the same as the palette's
// "Call Procedure n" icon.
const QPixmap& ProcedureButtonPicture(int n);
// The trash, for a 57 x 201 control (centred in it).
const QPixmap& TrashPicture();
// 25 x 5: a red downward triangle, 9 wide and 5 high, black outline, at the
// top left; the rest transparent.
const QPixmap& StepMarkerPicture();
// 68 x 68, for the info box.
const QPixmap& InfoPicture();

}  // namespace tuvik::ui
