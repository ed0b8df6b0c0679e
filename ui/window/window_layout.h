#pragma once
// The two big panels of the main window, laid out: the palette of command
// pages, and the procedures with their buttons, strips, trash and step
// marker. The window connects what they report.

#include <QFrame>
#include <array>
#include <vector>

class QTabWidget;

namespace tuvik::ui {

class PaletteIcon;
class PictureBox;
class ProcedureButton;
class StripView;
class TrashView;

struct PaletteParts {
  QTabWidget* pages = nullptr;
  std::vector<PaletteIcon*> icons;
};

// The command pages in `panel`, the Normal page shown.
PaletteParts buildPalette(QFrame* panel);

struct ProcedureParts {
  TrashView* trash = nullptr;
  std::array<QWidget*, 6> borders{};
  std::array<ProcedureButton*, 6> buttons{};
  std::array<StripView*, 6> strips{};
  PictureBox* stepMarker = nullptr;
};

// The trash, the six procedure buttons with their frames and strips, and
// the step marker over them, in `panel`. The frames start hidden.
ProcedureParts buildProcedures(QFrame* panel);

}  // namespace tuvik::ui
