#include "ui/editor/strip_decor.h"

#include <algorithm>

#include "base/colors.h"
#include "listing/listing.h"
#include "model/command_table.h"
#include "ui/window/geometry.h"
#include "ui/window/text.h"
#include "vars/integer_text.h"

namespace tuvik::ui {

namespace {

// A cell's left edge in the strip: action i is drawn at 1 + 24 (i - 1).
int cellLeft(int position) { return 1 + kCellWidth * (position - 1); }

}  // namespace

QColor bandColor(ScopeKind kind) {
  return kind == ScopeKind::Repeat ? kRepeatBandColor : kConditionBandColor;
}

BandRows bandRows(const Scope& scope) {
  if (scope.depth == 0) return {kFirstBandRow, kBandRowCount - 1};
  return {kFirstBandRow + kBandRowCount - 1, 1};
}

std::pair<int, int> bandColumns(const Scope& scope) {
  const int from = cellLeft(scope.owner) + kCellWidth / 2;
  const int to = scope.open ? kStripWidth - 2 : cellLeft(scope.last) + kCellWidth - 1;
  return {from, to};
}

void paintBands(QPainter& painter, const std::vector<Scope>& scopes, int top) {
  // Outer bands first: a band nested deeper is drawn over the band that
  // holds it on the shared row.
  std::vector<const Scope*> order;
  for (const Scope& s : scopes) order.push_back(&s);
  std::stable_sort(order.begin(), order.end(),
                   [](const Scope* a, const Scope* b) { return a->depth < b->depth; });
  for (const Scope* s : order) {
    const auto [from, to] = bandColumns(*s);
    const BandRows rows = bandRows(*s);
    painter.fillRect(QRect(from, rows.top - top, to - from + 1, rows.count), bandColor(s->kind));
  }
}

std::optional<QColor> swatchColor(const Action& action) {
  // The commands whose value is picked in the colour dialog hold a colour number.
  const CommandInfo* info = findCommand(action.code);
  if (info == nullptr || info->editor != ValueEditor::Color) return std::nullopt;
  try {
    return QColor::fromRgb(colorToRgb(parseIntegerText(action.value1)));
  } catch (const std::exception&) {
    // Not a colour number yet: the run will say so; the strip shows the icon alone.
    return std::nullopt;
  }
}

QRect swatchRect(int position) {
  // The icon's opaque square spans x 2..23, y 2..23 of its cell.
  return {cellLeft(position) + 12, 13, 11, 11};
}

void paintSwatch(QPainter& painter, int position, QColor color) {
  const QRect r = swatchRect(position);
  // A black edge, so that white and grey swatches stand out on any icon.
  painter.fillRect(r, Qt::black);
  painter.fillRect(r.adjusted(1, 1, -1, -1), color);
}

QString actionToolTip(const Action& action) {
  const CommandInfo* info = findCommand(action.code);
  QString line = toQt(actionListingLine(action).text);
  // A colour number that is one of the palette's colours gets its name, so a
  // child reads 65280 as green.
  if (info != nullptr && info->editor == ValueEditor::Color) {
    try {
      const int32_t color = parseIntegerText(action.value1);
      const auto named = std::ranges::find(kPaletteColors, color, &PaletteColor::color);
      const QString value = toQt(action.value1);
      // Right after the number, also where the line goes on after it.
      if (const qsizetype at = line.lastIndexOf(value); named != kPaletteColors.end() && at >= 0)
        line.insert(at + value.size(),
                    QStringLiteral(" (%1)").arg(translatedText("PaletteColor", named->name)));
    } catch (const std::exception&) {
      // An expression or a number still being typed: no colour to name.
    }
  }
  return info != nullptr ? translatedText("CommandHint", info->hint) + QLatin1Char('\n') + line : line;
}

QRect cellFrameRect(int position) { return {cellLeft(position) - 1, 0, kCellWidth + 2, kStripHeight}; }

void paintCellFrame(QPainter& painter, int position, QColor color) {
  const QRect r = cellFrameRect(position);
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 2), color);
  painter.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), color);
  painter.fillRect(QRect(r.left(), r.top(), 2, r.height()), color);
  painter.fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), color);
}

QRect dropCaretRect(int gap) {
  // The gap's two grey columns are the last of cell `gap` and the first of
  // the next; the caret is centred on them.
  constexpr int kHalfWidth = 6;
  const int left = std::max(0, kCellWidth * gap + 1 - kHalfWidth);
  return {left, 0, 2 * kHalfWidth, kStripHeight};
}

void paintDropCaret(QPainter& painter, int gap) {
  const QRect r = dropCaretRect(gap);
  const int middle = r.left() + r.width() / 2;
  // The edge: an upright bar six wide and the two bars across, four high.
  const QRect stem(middle - 3, r.top(), 6, r.height());
  const QRect top(r.left(), r.top(), r.width(), 4);
  const QRect bottom(r.left(), r.bottom() - 3, r.width(), 4);
  for (const QRect& part : {stem, top, bottom}) painter.fillRect(part, kDropCaretEdge);
  // The insides after all edges, so the bars meet without an edge between them.
  for (const QRect& part : {stem, top, bottom})
    painter.fillRect(part.adjusted(1, 1, -1, -1), kDropCaretColor);
}

}  // namespace tuvik::ui
