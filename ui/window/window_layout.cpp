/*
 * Creates the widgets of two panels at fixed coordinates and returns pointers to the parts that
 * the window needs later. Everything is built below the panel passed in, so Qt's parent ownership
 * frees it: the returned pointers must not be deleted or used after the panel is gone. The palette
 * side works page by page from paletteCells() and takes its tooltips from the command table. On
 * the procedures side the order of creation matters, because later siblings stack above earlier
 * ones.
 */
#include "ui/window/window_layout.h"

#include <QTabWidget>
#include <map>

#include "model/command_table.h"
#include "ui/editor/editor_views.h"
#include "ui/editor/picture_box.h"
#include "ui/palette/icons.h"
#include "ui/palette/palette_layout.h"
#include "ui/window/geometry.h"
#include "ui/window/text.h"
#include "ui/window/window_parts.h"

namespace tuvik::ui {

PaletteParts buildPalette(QFrame* palettePanel) {
  PaletteParts parts;
  parts.pages = new QTabWidget(palettePanel);
  parts.pages->setObjectName("CommandPages");
  parts.pages->setGeometry(2, 0, 345, 293);
  static constexpr std::array<const char*, 3> kSheets{"EasySheet", "NormalSheet", "AdvancedSheet"};
  static constexpr std::array<const char*, 3> kPanels{"EasyPanel", "NormalPanel", "AdvancedPanel"};
  // One control per code carries the "task" name that loading looks up: the
  // one on the page shown at start when the code is there.
  std::map<int, int> namedPage;
  // emplace() keeps the first entry for a code, so the order 1, 2, 0 is the priority: page 1 wins,
  // then page 2, then page 0.
  for (int page : {1, 2, 0})
    for (const PaletteCell& cell : paletteCells(page)) namedPage.emplace(cell.code, page);
  for (int page = 0; page < 3; ++page) {
    // Made without a parent; addTab() below hands it to the tab widget.
    auto* sheet = new QWidget;
    sheet->setObjectName(kSheets[static_cast<size_t>(page)]);
    auto* panel = makePanel(sheet, kPanels[static_cast<size_t>(page)], QRect(2, 0, 333, 265));
    // Without this the child would not paint its own background and the grey set below would not
    // show.
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    panel->setPalette(pal);
    new BevelLine(panel, QStringLiteral("%1Bevel1").arg(kPanels[static_cast<size_t>(page)]),
                  QRect(100, 8, 9, 249), true);
    new BevelLine(panel, QStringLiteral("%1Bevel2").arg(kPanels[static_cast<size_t>(page)]),
                  QRect(212, 6, 9, 249), true);
    for (const PaletteCell& cell : paletteCells(page)) {
      // A code 5 on pages 0 and 1 gives "task5_EasySheet" on the first and "task5" on the second,
      // so object names stay distinct across pages.
      const bool first = namedPage.at(cell.code) == page;
      const QString name =
          first ? QStringLiteral("task%1").arg(cell.code)
                : QStringLiteral("task%1_%2").arg(cell.code).arg(kSheets[static_cast<size_t>(page)]);
      auto* icon =
          new PaletteIcon(panel, name, QRect(cell.left, cell.top, kButtonSize, kButtonSize), cell.code);
      if (const CommandInfo* info = findCommand(cell.code))
        setTranslatedToolTip(icon, "CommandHint", info->hint);
      parts.icons.push_back(icon);
    }
    parts.pages->addTab(sheet, translatedText("PalettePage", kPageTitles[static_cast<size_t>(page)]));
  }
  parts.pages->setCurrentIndex(1);
  return parts;
}

ProcedureParts buildProcedures(QFrame* proceduresPanel) {
  ProcedureParts parts;
  parts.trash = new TrashView(proceduresPanel, "TrashBtn", kTrashRect);
  new BevelLine(proceduresPanel, "Bevel8", QRect(kTrashWidth - 1, 0, 9, kProceduresPanelHeight), false);
  for (int n = 1; n <= kProcedureCount; ++n) {
    const auto i = static_cast<size_t>(n - 1);
    // Created before the button at the same place, so the button lies on top of it. Procedure n
    // has index n - 1, and the arrays hold six, so kProcedureCount must not exceed that.
    parts.borders[i] =
        new ProcedureBorder(proceduresPanel, QStringLiteral("Border%1").arg(n), procedureButtonRect(n));
    parts.borders[i]->hide();
    parts.buttons[i] =
        new ProcedureButton(proceduresPanel, QStringLiteral("Proc%1Btn").arg(n), procedureButtonRect(n), n);
    parts.strips[i] = new StripView(proceduresPanel, QStringLiteral("ProcImg%1").arg(n), stripRect(n), n);
  }
  parts.stepMarker = new PictureBox(proceduresPanel, "StepImg", QRect(kStripLeft + 1, 4, 25, 5));
  parts.stepMarker->setPicture([](int, double zoom) -> const QPixmap& { return stepMarkerPicture(zoom); });
  // The marker overlaps the strips, so clicks have to pass through it to what lies below.
  parts.stepMarker->setAttribute(Qt::WA_TransparentForMouseEvents);
  parts.stepMarker->raise();
  return parts;
}

}  // namespace tuvik::ui
