#pragma once
// Zooming the main window for big screens and projectors. Every control
// keeps its place in the logical pixels of ui/window/geometry.h; a zoom multiplies
// them all, together with the fonts, the frame lines and the pictures, which
// are painted anew at the zoomed size. The running program still sees the
// pictures' own pixels.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <array>

class QKeyEvent;
class QSettings;
class QWidget;

namespace tuvik::ui {

// The zoom steps, in percent, smallest first.
inline constexpr std::array<int, 7> kZoomSteps{100, 125, 150, 175, 200, 250, 300};
inline constexpr int kNoZoom = 100;

// Settings key under which the zoom in use is kept from one start to the next.
inline constexpr const char* kZoomSettingsKey = "view/zoom";

// A button carrying this property (a Glyph as int) gets its picture painted
// anew at each zoom.
inline constexpr const char* kGlyphProperty = "tuvikGlyph";

// A length or a coordinate at `zoom` (1 = 100%), halves rounded up.
constexpr int zoomed(int v, double zoom) {
  const double scaled = v * zoom;
  int whole = static_cast<int>(scaled);
  if (whole > scaled) --whole;  // toward minus infinity
  return scaled - whole >= 0.5 ? whole + 1 : whole;
}
// A rectangle at `zoom`, by its edges, so that controls that touch at 100%
// still touch when zoomed.
constexpr QRect zoomed(QRect r, double zoom) {
  return QRect(QPoint(zoomed(r.left(), zoom), zoomed(r.top(), zoom)),
               QPoint(zoomed(r.left() + r.width(), zoom) - 1, zoomed(r.top() + r.height(), zoom) - 1));
}
constexpr QSize zoomed(QSize s, double zoom) { return {zoomed(s.width(), zoom), zoomed(s.height(), zoom)}; }

// A point of a zoomed control back in the control's own logical pixels: the
// logical pixel whose zoomed block holds the point.
QPoint unzoomed(QPointF at, double zoom);

// The step after or before `percent`; the ends stay where they are. A value
// between steps goes to the neighbouring step in that direction.
int nextZoomStep(int percent);
int previousZoomStep(int percent);
// `percent` when it is a step, else 100%.
int validZoomStep(int percent);
// The largest step at which a window of `base` size, with `frame` added by
// the desktop around it, fits into `available`; 100% when none does.
int largestZoomFitting(QSize base, QSize frame, QSize available);
// The inside of a window that shows `contents` in a scroll area and may
// take up `room` at most: the contents' own size where they fit, else
// `room` in the direction that scrolls, with room for the scroll bar
// (`scrollBarExtent` thick) across the other. An invalid `room` sets no
// bound.
QSize sizeWithin(QSize contents, QSize room, int scrollBarExtent);

// What a zoom key asks for: the new zoom in percent, or 0 when `event` is
// no zoom key (Ctrl with plus, equals, minus or 0, also on the keypad).
int zoomForKey(const QKeyEvent& event, int current);

// The zoom of the window that holds `widget` (1 when it is not zoomed).
double zoomOf(const QWidget* widget);

// Zooms `window` and everything in it to `percent`: places and sizes,
// fonts, frame lines, button pictures and check box marks. The 100% places
// are remembered the first time; a control moved later goes through
// placeZoomed.
void applyZoom(QWidget* window, int percent);
// The fonts of a window whose layout places its controls (the Variables
// window, the guide) at `percent`: its own and those set on its controls.
void zoomFonts(QWidget* window, int percent);
// Puts `widget` at `logical` (100% pixels within its parent), zoomed as its
// window is.
void placeZoomed(QWidget* widget, QRect logical);

// The zoom kept in `settings`, as a valid step.
int storedZoom(const QSettings& settings);
void storeZoom(QSettings& settings, int percent);

}  // namespace tuvik::ui
