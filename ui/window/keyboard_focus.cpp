/*
 * Moves the keyboard focus round the window's areas and draws the ring that shows where it is.
 * handleKey is the entry: Tab and F6 change the area, arrows move inside one, and Enter or Space
 * uses the focused control, while strips hand their keys to the key editor. Its result tells the
 * caller whether the key was used up. Focus changes and the editor's placeChanged signal come back
 * through the connections made in the constructor, which keep the ring and the spoken place in
 * step. last_ remembers one widget per area, so that returning to an area lands where the user
 * left it.
 */
#include "ui/window/keyboard_focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <climits>
#include <utility>

#include "ui/editor/editor_views.h"
#include "ui/editor/key_editor.h"
#include "ui/editor/strip_decor.h"
#include "ui/window/accessible_views.h"
#include "ui/window/shortcuts.h"
#include "ui/window/zoom.h"

namespace tuvik::ui {

namespace {
// Dark blue and white: seen on the grey strips, the white picture and the
// bar alike.
const QColor kFocusOuter(0, 40, 160);
const QColor kFocusInner(255, 255, 255);
}  // namespace

// Picks the nearest rectangle in the arrow's direction by its centre, with sideways distance
// counting double. For Right, a centre 30 ahead and level scores 30 and beats one 10 ahead but 15
// aside, which scores 40. On a tie the earlier one wins. With nothing ahead, or a key that is no
// arrow, the result is from itself.
int neighbourToward(const std::vector<QRect>& rects, int from, Qt::Key arrow) {
  if (from < 0 || from >= static_cast<int>(rects.size())) return from;
  const QPoint start = rects[static_cast<size_t>(from)].center();
  int best = from;
  long bestScore = LONG_MAX;
  for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
    if (i == from) continue;
    const QPoint d = rects[static_cast<size_t>(i)].center() - start;
    long ahead = 0;
    long aside = 0;
    switch (arrow) {
      case Qt::Key_Left:
        ahead = -d.x();
        aside = d.y();
        break;
      case Qt::Key_Right:
        ahead = d.x();
        aside = d.y();
        break;
      case Qt::Key_Up:
        ahead = -d.y();
        aside = d.x();
        break;
      case Qt::Key_Down:
        ahead = d.y();
        aside = d.x();
        break;
      default:
        return from;
    }
    if (ahead <= 0) continue;
    const long score = ahead + 2 * std::abs(aside);
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

FocusArea nextArea(FocusArea area, int step) {
  // Adding the count keeps the sum from going negative, since the remainder of a negative step is
  // negative: one step back from area 0 gives the last area.
  const int n = (static_cast<int>(area) + step % kFocusAreaCount + kFocusAreaCount) % kFocusAreaCount;
  return static_cast<FocusArea>(n);
}

FocusFrame::FocusFrame(QWidget* window) : QWidget(window) {
  setObjectName("FocusFrame");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void FocusFrame::frame(QRect place, double zoom) {
  zoom_ = zoom;
  // Room for the ring outside the control: at zoom 1 it grows by 3, which is the outer 2 and inner
  // 1 that paintFocusRing draws. At the window's edge the frame is cut to the window, and the ring
  // is drawn along the cut rectangle, so it stays closed.
  const int grow = std::max(2, qRound(3 * zoom));
  setGeometry(place.adjusted(-grow, -grow, grow, grow).intersected(parentWidget()->rect()));
  // Siblings made later would otherwise cover the ring. The update below is needed when the
  // geometry has not changed, as Qt then has no reason of its own to repaint.
  raise();
  show();
  update();
}

void paintFocusRing(QPainter& painter, QRect r, double zoom) {
  const int outer = std::max(2, qRound(2 * zoom));
  const int inner = std::max(1, qRound(zoom));
  painter.save();
  // Without a pen, drawRect fills exactly the given width and height; a pen would add a pixel.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kFocusOuter);
  // Four bars rather than an outline, so the thickness is exact at every zoom.
  painter.drawRect(QRect(r.left(), r.top(), r.width(), outer));
  // QRect::bottom() is the last row inside, hence the + 1: for rows 0 to 9 and a thickness of 2
  // the bar starts at 8 and fills rows 8 and 9. right() works the same way.
  painter.drawRect(QRect(r.left(), r.bottom() - outer + 1, r.width(), outer));
  painter.drawRect(QRect(r.left(), r.top(), outer, r.height()));
  painter.drawRect(QRect(r.right() - outer + 1, r.top(), outer, r.height()));
  painter.setBrush(kFocusInner);
  const QRect in = r.adjusted(outer, outer, -outer, -outer);
  painter.drawRect(QRect(in.left(), in.top(), in.width(), inner));
  painter.drawRect(QRect(in.left(), in.bottom() - inner + 1, in.width(), inner));
  painter.drawRect(QRect(in.left(), in.top(), inner, in.height()));
  painter.drawRect(QRect(in.right() - inner + 1, in.top(), inner, in.height()));
  painter.restore();
}

void FocusFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintFocusRing(painter, rect(), zoom_);
}

KeyboardFocus::KeyboardFocus(QWidget* window, FocusParts parts, KeyEditor& keys,
                             std::function<void(int)> selectProcedure)
    : QObject(window),
      window_(window),
      parts_(std::move(parts)),
      keys_(keys),
      selectProcedure_(std::move(selectProcedure)),
      frame_(new FocusFrame(window)) {
  // Reached by keys only: a click keeps the focus where it was, as before.
  for (int a = 0; a < kFocusAreaCount; ++a) {
    const auto area = static_cast<FocusArea>(a);
    // The tab bar keeps the focus policy it came with.
    if (area == FocusArea::Pages) continue;
    for (QWidget* w : widgetsOf(area)) w->setFocusPolicy(Qt::TabFocus);
  }
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && now->window() == window_) reframe();
    auto* strip = qobject_cast<StripView*>(now);
    if (strip == nullptr) return;
    // A strip that gets the focus some other way than ours (the window made
    // active again) has its place spoken too, after the toolkit told of
    // the strip itself, so that a screen reader ends on the place.
    placeSpoken_ = false;
    // Queued, so it runs after the code that moved the focus. If that was focusWidget, speakPlace
    // has set the flag again by then and nothing is said twice. The QPointer covers a strip
    // destroyed in the meantime.
    QMetaObject::invokeMethod(
        this,
        [this, strip = QPointer<StripView>(strip)] {
          if (!placeSpoken_ && strip != nullptr && strip->hasFocus()) speakPlace(strip);
        },
        Qt::QueuedConnection);
  });
  connect(&keys_, &KeyEditor::placeChanged, this, [this](int n, int) {
    QWidget* focused = QApplication::focusWidget();
    StripView* strip = parts_.strips[static_cast<size_t>(n - 1)];
    // The focus follows the editor to another strip only if it was on a strip already; a place
    // changed by mouse or from the palette leaves it alone. focusWidget speaks the place itself,
    // hence the else.
    if (areaOf(focused) == FocusArea::Strips) {
      if (focused != strip)
        focusWidget(strip);
      else
        speakPlace(strip);
    }
    // Moving within one strip changes no focus, so the ring has to be moved from here.
    reframe();
  });
}

// The position comes from the key editor, so strip should be the one of the editor's current
// procedure.
void KeyboardFocus::speakPlace(StripView* strip) {
  placeSpoken_ = true;
  announcePlace(strip, keys_.position());
}

// The order inside each list matters: enterArea falls back to the first usable widget.
std::vector<QWidget*> KeyboardFocus::widgetsOf(FocusArea area) const {
  switch (area) {
    case FocusArea::Bar:
      return parts_.bar;
    case FocusArea::Pages:
      return {parts_.pages->tabBar()};
    case FocusArea::Palette:
      return {parts_.icons.begin(), parts_.icons.end()};
    case FocusArea::Procedures:
      return {parts_.procedureButtons.begin(), parts_.procedureButtons.end()};
    case FocusArea::Strips:
      return {parts_.strips.begin(), parts_.strips.end()};
    case FocusArea::Picture:
      return parts_.pictures;
  }
  return {};
}

FocusArea KeyboardFocus::areaOf(const QWidget* widget) const {
  for (int a = 0; a < kFocusAreaCount; ++a) {
    const auto area = static_cast<FocusArea>(a);
    const std::vector<QWidget*> widgets = widgetsOf(area);
    if (std::find(widgets.begin(), widgets.end(), widget) != widgets.end()) return area;
  }
  // A widget found in no area, null included, counts as Bar, so this answer alone does not prove
  // that it is one of the bar's buttons.
  return FocusArea::Bar;
}

void KeyboardFocus::focusWidget(QWidget* widget) {
  last_[static_cast<size_t>(areaOf(widget))] = widget;
  // Before speakPlace, because setFocus can run the focusChanged handler at once, and that clears
  // placeSpoken_. The other way round, the place would be spoken a second time from the queue.
  widget->setFocus(Qt::TabFocusReason);
  if (auto* strip = qobject_cast<StripView*>(widget)) speakPlace(strip);
}

bool KeyboardFocus::enterArea(FocusArea area) {
  const auto usable = [](const QWidget* w) { return w != nullptr && w->isVisible() && w->isEnabled(); };
  QWidget* target = last_[static_cast<size_t>(area)];
  // The editor's procedure may have changed since a strip last had the focus, so it decides here
  // and not last_.
  if (area == FocusArea::Strips) target = parts_.strips[static_cast<size_t>(keys_.procedure() - 1)];
  // The remembered widget may be hidden or disabled by now, as Pause is before a run; the first
  // usable one of the area then takes its place. An area without one is refused, and handleKey
  // tries the next.
  if (!usable(target)) {
    const std::vector<QWidget*> widgets = widgetsOf(area);
    const auto found = std::find_if(widgets.begin(), widgets.end(), usable);
    target = found == widgets.end() ? nullptr : *found;
  }
  if (target == nullptr) return false;
  focusWidget(target);
  return true;
}

void KeyboardFocus::giveBack(QWidget* widget) {
  if (widget == nullptr || widget->window() != window_ || !widget->isVisible() || !widget->isEnabled())
    return;
  last_[static_cast<size_t>(areaOf(widget))] = widget;
  // Given to the window's focus child even while another window is active:
  // it is where the keys go when this one is active again.
  widget->setFocus(Qt::OtherFocusReason);
  // Spoken now, before the run's end is: what comes after a focus is cut short.
  if (auto* strip = qobject_cast<StripView*>(widget); strip != nullptr && strip->hasFocus())
    speakPlace(strip);
  reframe();
}

bool KeyboardFocus::moveWithin(FocusArea area, QWidget* from, Qt::Key arrow) {
  std::vector<QWidget*> widgets;
  // Hidden and disabled widgets are left out, so arrows step over them. rects is built from the
  // same filtered list, which lets one index serve both.
  for (QWidget* w : widgetsOf(area))
    if (w->isVisible() && w->isEnabled()) widgets.push_back(w);
  const auto at = std::find(widgets.begin(), widgets.end(), from);
  if (at == widgets.end()) return false;
  std::vector<QRect> rects;
  rects.reserve(widgets.size());
  for (QWidget* w : widgets) rects.emplace_back(w->mapTo(window_, QPoint(0, 0)), w->size());
  const int to = neighbourToward(rects, static_cast<int>(at - widgets.begin()), arrow);
  // With nothing in that direction this focuses the same widget again and still returns true, so
  // the arrow is used up at the edge.
  focusWidget(widgets[static_cast<size_t>(to)]);
  return true;
}

void KeyboardFocus::showFrame() {
  frameShown_ = true;
  reframe();
}

void KeyboardFocus::reframe() {
  if (!frameShown_) return;
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr || focused->window() != window_ || !focused->isVisible()) {
    frame_->hide();
    return;
  }
  const double zoom = zoomOf(window_);
  QRect place(focused->mapTo(window_, QPoint(0, 0)), focused->size());
  // On a strip the ring surrounds the cell at the editor's place, not the whole strip. Both
  // branches end in window coordinates, since the frame is a child of the window.
  if (areaOf(focused) == FocusArea::Strips) {
    const QRect cell = zoomed(cellFrameRect(keys_.position()), zoom);
    place = QRect(focused->mapTo(window_, cell.topLeft()), cell.size());
  }
  frame_->frame(place, zoom);
}

bool KeyboardFocus::handleKey(const QKeyEvent& event) {
  const QKeyCombination keys = pressedKeys(event);
  const Qt::KeyboardModifiers mods = keys.keyboardModifiers();
  const Qt::Key key = keys.key();
  QWidget* focused = QApplication::focusWidget();
  // False also when the window itself has the focus. The round then starts from Picture, and keys
  // other than Tab and F6 are left to others.
  const bool inWindow = focused != nullptr && focused->window() == window_ && focused != window_;
  const FocusArea area = inWindow ? areaOf(focused) : FocusArea::Picture;

  // Tab and F6 go round the areas; Shift goes back.
  const bool forward = key == Qt::Key_Tab || (key == Qt::Key_F6 && mods == Qt::NoModifier);
  // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift. The second form sets forward as
  // well, which is why the step is chosen by backward.
  const bool backward = key == Qt::Key_Backtab || (key == Qt::Key_Tab && mods == Qt::ShiftModifier) ||
                        (key == Qt::Key_F6 && mods == Qt::ShiftModifier);
  if ((forward || backward) && (mods & ~Qt::ShiftModifier) == Qt::NoModifier) {
    const int step = backward ? -1 : 1;
    FocusArea to = area;
    // Bounded by the number of areas, so it ends even if none can be entered; the last try is the
    // starting area. The key counts as used either way.
    for (int tries = 0; tries < kFocusAreaCount; ++tries) {
      to = nextArea(to, step);
      if (enterArea(to)) break;
    }
    showFrame();
    return true;
  }
  if (!inWindow) return false;

  const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  const bool use =
      mods == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
  switch (area) {
    case FocusArea::Pages:
      // The tab bar's own keys change the page.
      return false;
    case FocusArea::Strips:
      // Strips get the full combination with its modifiers, and a key the editor declines goes no
      // further here.
      if (!keys_.stripKey(keys)) return false;
      showFrame();
      return true;
    case FocusArea::Bar:
    case FocusArea::Palette:
    case FocusArea::Procedures:
    case FocusArea::Picture:
      break;
  }
  if (arrow && mods == Qt::NoModifier) {
    if (!moveWithin(area, focused, key)) return false;
    showFrame();
    return true;
  }
  if (!use) return false;
  if (area == FocusArea::Bar) {
    if (auto* button = qobject_cast<QToolButton*>(focused)) button->click();
  } else if (area == FocusArea::Palette) {
    if (const auto* icon = qobject_cast<PaletteIcon*>(focused)) keys_.insertCommand(icon->tag());
  } else if (area == FocusArea::Procedures) {
    if (const auto* button = qobject_cast<ProcedureButton*>(focused)) selectProcedure_(button->tag());
  } else {
    // A picture has nothing to start, so Enter and Space are passed on.
    return false;
  }
  // After the action, so that the ring is placed by the state the action left behind.
  showFrame();
  return true;
}

}  // namespace tuvik::ui
