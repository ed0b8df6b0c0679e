#include "ui/window/zoom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QStyleOption>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/palette/icons.h"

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
T remembered(QWidget* w, const char* name, const T& now) {
  const QVariant kept = w->property(name);
  if (kept.isValid()) return kept.value<T>();
  w->setProperty(name, QVariant::fromValue(now));
  return now;
}

void zoomFont(QWidget* w, double zoom) {
  const QFont base = remembered(w, kBaseFont, w->font());
  if (zoom == 1) {
    w->setFont(base);
    return;
  }
  QFont f = base;
  if (base.pixelSize() > 0) {
    f.setPixelSize(zoomed(base.pixelSize(), zoom));
  } else {
    f.setPointSizeF(base.pointSizeF() * zoom);
  }
  w->setFont(f);
}

void zoomChildren(QWidget* parent, double zoom);

// The desktop style draws a check box's or radio button's indicator at one
// size; this one makes it as large as the window's zoom, its lines as thick.
class ZoomedIndicatorStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing:
        return zoomed(base, zoomOf(widget));
      default:
        return base;
    }
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const double zoom = zoomOf(widget);
    if (zoom == 1 || (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    // The indicator as at 100%, scaled up.
    const QRect place = option->rect;
    const QRect unscaled(0, 0, qRound(place.width() / zoom), qRound(place.height() / zoom));
    painter->save();
    painter->translate(place.topLeft());
    painter->scale(zoom, zoom);
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
      QStyleOptionButton at100 = *button;
      at100.rect = unscaled;
      QProxyStyle::drawPrimitive(element, &at100, painter, widget);
    } else {
      QStyleOption at100 = *option;
      at100.rect = unscaled;
      QProxyStyle::drawPrimitive(element, &at100, painter, widget);
    }
    painter->restore();
  }
};

// Gives a check box or radio button the style above, once; it lives as
// long as the box's window.
void zoomIndicator(QWidget* w) {
  if (dynamic_cast<const ZoomedIndicatorStyle*>(w->style()) == nullptr) {
    auto* style = new ZoomedIndicatorStyle;
    style->setParent(w->window());
    w->setStyle(style);
  }
  w->updateGeometry();
  w->update();
}

void zoomControl(QWidget* w, double zoom) {
  if (auto* area = qobject_cast<QScrollArea*>(w)) {
    // The area itself is sized by its window; what it scrolls grows with the
    // zoom, and keeps its place there (the scroll bars own that).
    if (QWidget* inside = area->widget()) {
      inside->resize(zoomed(remembered(inside, kBaseSize, inside->size()), zoom));
      zoomChildren(inside, zoom);
    }
    return;
  }
  w->setGeometry(zoomed(remembered(w, kBaseGeometry, w->geometry()), zoom));
  // Fonts set on the control itself; the rest follow the window's.
  if (w->testAttribute(Qt::WA_SetFont) || w->property(kBaseFont).isValid()) zoomFont(w, zoom);
  if (auto* frame = qobject_cast<QFrame*>(w)) {
    const int base = remembered(w, kBaseLineWidth, frame->lineWidth());
    frame->setLineWidth(base > 0 ? std::max(1, zoomed(base, zoom)) : base);
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setIconSize(zoomed(remembered(w, kBaseIconSize, button->iconSize()), zoom));
    const QVariant glyph = w->property(kGlyphProperty);
    if (glyph.isValid()) button->setIcon(buttonGlyph(static_cast<Glyph>(glyph.toInt()), zoom));
  }
  if (qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr) zoomIndicator(w);
  if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
    // The tab widget lays out its bar and pages itself; what stands on the
    // pages is ours.
    for (int i = 0; i < tabs->count(); ++i) zoomChildren(tabs->widget(i), zoom);
    return;
  }
  zoomChildren(w, zoom);
}

void zoomChildren(QWidget* parent, double zoom) {
  for (QObject* child : parent->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    // Dialogs and other windows owned by this one keep their own size.
    if (w != nullptr && !w->isWindow()) zoomControl(w, zoom);
  }
}

}  // namespace

QPoint unzoomed(QPointF at, double zoom) {
  // At 100% exactly as the controls have always reported it.
  if (zoom == 1) return at.toPoint();
  return {static_cast<int>(std::floor(at.x() / zoom)), static_cast<int>(std::floor(at.y() / zoom))};
}

int nextZoomStep(int percent) {
  for (const int step : kZoomSteps)
    if (step > percent) return step;
  return kZoomSteps.back();
}

int previousZoomStep(int percent) {
  // Largest first. (The lint's clang cannot read std::views::reverse here.)
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
    if (*it < percent) return *it;
  return kZoomSteps.front();
}

int validZoomStep(int percent) {
  return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end() ? percent : kNoZoom;
}

int largestZoomFitting(QSize base, QSize frame, QSize available) {
  int best = kNoZoom;
  for (const int step : kZoomSteps) {
    const QSize outer = zoomed(base, step / 100.0) + frame;
    if (outer.width() <= available.width() && outer.height() <= available.height()) best = step;
  }
  return best;
}

QSize sizeWithin(QSize contents, QSize room, int scrollBarExtent) {
  if (!room.isValid()) return contents;
  bool across = contents.width() > room.width();
  bool down = contents.height() > room.height();
  // A bar across the bottom takes height, which may make a bar down the side
  // needed too, and the other way round.
  if (across && !down) down = contents.height() + scrollBarExtent > room.height();
  if (down && !across) across = contents.width() + scrollBarExtent > room.width();
  const int width = down ? contents.width() + scrollBarExtent : contents.width();
  const int height = across ? contents.height() + scrollBarExtent : contents.height();
  return {std::min(width, room.width()), std::min(height, room.height())};
}

int zoomForKey(const QKeyEvent& event, int current) {
  const Qt::KeyboardModifiers mods = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (mods != Qt::ControlModifier) return 0;
  switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return nextZoomStep(current);
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return previousZoomStep(current);
    case Qt::Key_0:
      return kNoZoom;
    default:
      return 0;
  }
}

double zoomOf(const QWidget* widget) {
  if (widget == nullptr) return 1;
  const QVariant zoom = widget->window()->property(kZoomProperty);
  return zoom.isValid() ? zoom.toDouble() : 1.0;
}

void applyZoom(QWidget* window, int percent) {
  const double zoom = validZoomStep(percent) / 100.0;
  window->setProperty(kZoomProperty, zoom);
  zoomFont(window, zoom);
  zoomChildren(window, zoom);
  window->setFixedSize(zoomed(remembered(window, kBaseSize, window->size()), zoom));
}

void zoomFonts(QWidget* window, int percent) {
  const double zoom = validZoomStep(percent) / 100.0;
  zoomFont(window, zoom);
  for (QWidget* w : window->findChildren<QWidget*>())
    if (!w->isWindow() && (w->testAttribute(Qt::WA_SetFont) || w->property(kBaseFont).isValid()))
      zoomFont(w, zoom);
}

void placeZoomed(QWidget* widget, QRect logical) {
  widget->setProperty(kBaseGeometry, logical);
  widget->setGeometry(zoomed(logical, zoomOf(widget)));
}

int storedZoom(const QSettings& settings) {
  bool ok = false;
  const int percent = settings.value(kZoomSettingsKey, kNoZoom).toInt(&ok);
  return ok ? validZoomStep(percent) : kNoZoom;
}

void storeZoom(QSettings& settings, int percent) {
  settings.setValue(kZoomSettingsKey, validZoomStep(percent));
}

}  // namespace tuvik::ui
