#pragma once
// What a strip shows besides the command icons, drawn from the procedure
// record alone: a band under the actions each repeat or condition governs,
// a swatch of the colour a colour action holds, an action's tooltip, and
// the frame around the cell a run is at or failed at, and the caret that
// shows where a dragged action will land.

#include <QColor>
#include <QPainter>
#include <QString>
#include <optional>
#include <vector>

#include "model/program.h"
#include "model/scope.h"

namespace tuvik::ui {

// Under its icons a strip has three rows free of icons and of the step
// marker: its own two bottom rows and the first row under it (the next
// strip's marker stands in the five rows after that). An outermost band
// takes the strip's two rows, so that it reads at a glance; a band nested
// in it takes the row under the strip, and bands nested deeper share that
// row, the inner drawn over the outer.
inline constexpr int kFirstBandRow = 24;
inline constexpr int kBandRowCount = 3;

inline constexpr QColor kRepeatBandColor{255, 140, 0};
inline constexpr QColor kConditionBandColor{0, 200, 0};
inline constexpr QColor kStepFrameColor{0, 80, 255};
inline constexpr QColor kErrorFrameColor{255, 0, 0};
// Yellow edged in black: seen on the grey strip and on every icon colour.
inline constexpr QColor kDropCaretColor{255, 220, 0};
inline constexpr QColor kDropCaretEdge{0, 0, 0};

QColor bandColor(ScopeKind kind);
// The strip rows (from the strip's top) of a scope's band.
struct BandRows {
  int top;
  int count;
};
BandRows bandRows(const Scope& scope);
// The first and last strip column of a scope's band: from the middle of the
// controlling action's cell to the end of the last governed cell, or to the
// strip's inner edge when the scope is open.
std::pair<int, int> bandColumns(const Scope& scope);
// Paints the bands of `scopes` with the strip's top row at y = -top, so
// that one call serves the strip itself (top 0) and the row under it
// (top = the strip's height); the painter's clip drops the rest.
void paintBands(QPainter& painter, const std::vector<Scope>& scopes, int top);

// The colour a colour action holds: Change Color and Check for a Color
// with a valid colour number. Nothing for any other action.
std::optional<QColor> swatchColor(const Action& action);
// The swatch square over the lower right of cell `position`'s icon.
QRect swatchRect(int position);
void paintSwatch(QPainter& painter, int position, QColor color);

// The command's hint and, below it, the action's line of the listing.
QString actionToolTip(const Action& action);

// A two-pixel frame around cell `position`: in the grey between the icons
// and along the strip's top and bottom rows, clear of the icon itself.
QRect cellFrameRect(int position);
void paintCellFrame(QPainter& painter, int position, QColor color);

// The caret in gap `gap` of a strip: in front of action gap + 1, behind the
// last action when gap is the action count. An upright bar over the two
// grey columns between the icons, with a bar across at the strip's top and
// bottom; kept whole inside the strip, so the first gap's stands a little
// to the right.
QRect dropCaretRect(int gap);
void paintDropCaret(QPainter& painter, int gap);

}  // namespace tuvik::ui
