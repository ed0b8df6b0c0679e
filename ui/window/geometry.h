#pragma once
// Where the main window's controls stand, in logical pixels. The widget
// code, the window tests and the virtual-screen scripts all read these.
// Every `inline constexpr int kName = number;` line is also written into a
// bash file for the scripts (as Name=number), so keep them on one line each.

#include <QRect>

namespace tuvik::ui {

inline constexpr int kWindowWidth = 778;
inline constexpr int kWindowHeight = 536;

// The button bar (Panel6) and its 25 x 25 buttons, by left edge.
inline constexpr int kButtonBarHeight = 41;
inline constexpr int kButtonTop = 8;
inline constexpr int kButtonSize = 25;
inline constexpr int kNewBtnLeft = 8;
inline constexpr int kLoadBtnLeft = 40;
inline constexpr int kSaveBtnLeft = 72;
inline constexpr int kPrintBtnLeft = 104;
inline constexpr int kCursorBtnLeft = 144;
inline constexpr int kScreenBtnLeft = 176;
inline constexpr int kSlowBtnLeft = 216;
inline constexpr int kFastBtnLeft = 248;
inline constexpr int kStepBtnLeft = 280;
inline constexpr int kPauseBtnLeft = 312;
inline constexpr int kStopBtnLeft = 344;
inline constexpr int kUndoBtnLeft = 384;
inline constexpr int kRedoBtnLeft = 416;
inline constexpr int kUndoBevelLeft = 448;  // the separator behind Redo
inline constexpr int kVariablesBtnLeft = 456;
inline constexpr int kHelpBtnLeft = 488;
inline constexpr int kSaveImgBtnLeft = 664;
inline constexpr int kInfoBtnLeft = 704;
inline constexpr int kQuitBtnLeft = 744;

// The palette panel and the small picture's panel, side by side under
// the button bar.
inline constexpr int kPanelsTop = 40;
inline constexpr int kPalettePanelWidth = 353;
inline constexpr int kPanelsHeight = 297;
inline constexpr int kSmallPanelLeft = 352;
inline constexpr int kSmallPanelWidth = 425;
inline constexpr int kSmallImageLeft = 20;
inline constexpr int kSmallImageTop = 24;
inline constexpr int kSmallImageWidth = 385;
inline constexpr int kSmallImageHeight = 245;

// The large picture's panel covers palette and strips when shown.
inline constexpr int kLargePanelWidth = 777;
inline constexpr int kLargePanelHeight = 497;
inline constexpr int kLargeImageLeft = 2;
inline constexpr int kLargeImageTop = 2;
inline constexpr int kLargeImageWidth = 769;
inline constexpr int kLargeImageHeight = 489;

// The procedures panel: the trash, the procedure buttons and the six strips.
inline constexpr int kProceduresPanelTop = 336;
inline constexpr int kProceduresPanelWidth = 777;
inline constexpr int kProceduresPanelHeight = 201;
inline constexpr int kTrashWidth = 57;
inline constexpr int kProcBtnLeft = 64;
inline constexpr int kProcBtnTop = 8;
inline constexpr int kStripLeft = 95;
inline constexpr int kStripTop = 7;
inline constexpr int kStripPitch = 32;  // from one strip (and procedure button) to the next
inline constexpr int kStripWidth = 674;
inline constexpr int kStripHeight = 26;
inline constexpr int kCellWidth = 24;  // one action of a strip

inline constexpr QRect kPanel6Rect{0, 0, 777, kButtonBarHeight};
inline constexpr QRect kPalettePanelRect{0, kPanelsTop, kPalettePanelWidth, kPanelsHeight};
inline constexpr QRect kSmallPanelRect{kSmallPanelLeft, kPanelsTop, kSmallPanelWidth, kPanelsHeight};
inline constexpr QRect kSmallImageRect{kSmallImageLeft, kSmallImageTop, kSmallImageWidth, kSmallImageHeight};
inline constexpr QRect kLargePanelRect{0, kPanelsTop, kLargePanelWidth, kLargePanelHeight};
inline constexpr QRect kLargeImageRect{kLargeImageLeft, kLargeImageTop, kLargeImageWidth, kLargeImageHeight};
inline constexpr QRect kProceduresPanelRect{0, kProceduresPanelTop, kProceduresPanelWidth,
                                            kProceduresPanelHeight};
inline constexpr QRect kTrashRect{0, 0, kTrashWidth, kProceduresPanelHeight};

inline constexpr QRect buttonRect(int left) { return {left, kButtonTop, kButtonSize, kButtonSize}; }
// Procedure button n (1..6), with its selection frame.
inline constexpr QRect procedureButtonRect(int n) {
  return {kProcBtnLeft, kProcBtnTop + kStripPitch * (n - 1), kButtonSize, kButtonSize};
}
// Strip n (1..6), inside the procedures panel.
inline constexpr QRect stripRect(int n) {
  return {kStripLeft, kStripTop + kStripPitch * (n - 1), kStripWidth, kStripHeight};
}

}  // namespace tuvik::ui
