#include "ui/zoom.h"

#include <QAbstractButton>
#include <QFrame>
#include <QKeyEvent>
#include <QSettings>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/icons.h"

namespace tuvik::ui {

namespace {

// Dynamic properties: the zoom on the window, and on each control what it
// had at 100%.
const char* const kZoomProperty = "tuvikZoom";
const char* const kBaseGeometry = "tuvikBaseGeometry";
const char* const kBaseFont = "tuvikBaseFont";
const char* const kBaseLineWidth = "tuvikBaseLineWidth";
const char* const kBaseIconSize = "tuvikBaseIconSize";
const char* const kBaseSize = "tuvikBaseSize";

template <typename T>
T Remembered(QWidget* w, const char* name, const T& now) {
  const QVariant kept = w->property(name);
  if (kept.isValid()) return kept.value<T>();
  w->setProperty(name, QVariant::fromValue(now));
  return now;
}

void ZoomFont(QWidget* w, double zoom) {
  const QFont base = Remembered(w, kBaseFont, w->font());
  if (zoom == 1) {
    w->setFont(base);
    return;
  }
  QFont f = base;
  if (base.pixelSize() > 0) {
    f.setPixelSize(Zoomed(base.pixelSize(), zoom));
  } else {
    f.setPointSizeF(base.pointSizeF() * zoom);
  }
  w->setFont(f);
}

void ZoomChildren(QWidget* parent, double zoom);

void ZoomControl(QWidget* w, double zoom) {
  w->setGeometry(Zoomed(Remembered(w, kBaseGeometry, w->geometry()), zoom));
  // Fonts set on the control itself; the rest follow the window's.
  if (w->testAttribute(Qt::WA_SetFont) || w->property(kBaseFont).isValid()) ZoomFont(w, zoom);
  if (auto* frame = qobject_cast<QFrame*>(w)) {
    const int base = Remembered(w, kBaseLineWidth, frame->lineWidth());
    frame->setLineWidth(base > 0 ? std::max(1, Zoomed(base, zoom)) : base);
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setIconSize(Zoomed(Remembered(w, kBaseIconSize, button->iconSize()), zoom));
    const QVariant glyph = w->property(kGlyphProperty);
    if (glyph.isValid()) button->setIcon(ButtonGlyph(static_cast<Glyph>(glyph.toInt()), zoom));
  }
  if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
    // The tab widget lays out its bar and pages itself; what stands on the
    // pages is ours.
    for (int i = 0; i < tabs->count(); ++i) ZoomChildren(tabs->widget(i), zoom);
    return;
  }
  ZoomChildren(w, zoom);
}

void ZoomChildren(QWidget* parent, double zoom) {
  for (QObject* child : parent->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    // Dialogs and other windows owned by this one keep their own size.
    if (w != nullptr && !w->isWindow()) ZoomControl(w, zoom);
  }
}

}  // namespace

QPoint Unzoomed(QPointF at, double zoom) {
  // At 100% exactly as the controls have always reported it.
  if (zoom == 1) return at.toPoint();
  return {static_cast<int>(std::floor(at.x() / zoom)), static_cast<int>(std::floor(at.y() / zoom))};
}

int NextZoomStep(int percent) {
  for (const int step : kZoomSteps)
    if (step > percent) return step;
  return kZoomSteps.back();
}

int PreviousZoomStep(int percent) {
  for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
    if (*it < percent) return *it;
  return kZoomSteps.front();
}

int ValidZoomStep(int percent) {
  return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end() ? percent : kNoZoom;
}

int LargestZoomFitting(QSize base, QSize frame, QSize available) {
  int best = kNoZoom;
  for (const int step : kZoomSteps) {
    const QSize outer = Zoomed(base, step / 100.0) + frame;
    if (outer.width() <= available.width() && outer.height() <= available.height()) best = step;
  }
  return best;
}

int ZoomForKey(const QKeyEvent& event, int current) {
  const Qt::KeyboardModifiers mods = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (mods != Qt::ControlModifier) return 0;
  switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return NextZoomStep(current);
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return PreviousZoomStep(current);
    case Qt::Key_0:
      return kNoZoom;
    default:
      return 0;
  }
}

double ZoomOf(const QWidget* widget) {
  if (widget == nullptr) return 1;
  const QVariant zoom = widget->window()->property(kZoomProperty);
  return zoom.isValid() ? zoom.toDouble() : 1.0;
}

void ApplyZoom(QWidget* window, int percent) {
  const double zoom = ValidZoomStep(percent) / 100.0;
  window->setProperty(kZoomProperty, zoom);
  ZoomFont(window, zoom);
  ZoomChildren(window, zoom);
  window->setFixedSize(Zoomed(Remembered(window, kBaseSize, window->size()), zoom));
}

void PlaceZoomed(QWidget* widget, QRect logical) {
  widget->setProperty(kBaseGeometry, logical);
  widget->setGeometry(Zoomed(logical, ZoomOf(widget)));
}

int StoredZoom(const QSettings& settings) {
  bool ok = false;
  const int percent = settings.value(kZoomSettingsKey, kNoZoom).toInt(&ok);
  return ok ? ValidZoomStep(percent) : kNoZoom;
}

void StoreZoom(QSettings& settings, int percent) { settings.setValue(kZoomSettingsKey, ValidZoomStep(percent)); }

}  // namespace tuvik::ui
