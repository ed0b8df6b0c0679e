/*
 * Answers Qt's accessibility queries for the main window's custom widgets. installAccessibleViews
 * registers a factory, which Qt asks by class name when it needs an interface for an object.
 * Names, counts and places are not stored in the interfaces but read at the moment of the question
 * from the window's program, its key editor and the turtle, so they follow edits without being
 * told. A strip exposes its actions as children, numbered from 0 for Qt and from 1 in the program.
 * In the other direction, announcePlace and Announcer send events, and a screen reader may respond
 * by querying these same interfaces.
 */
#include "ui/window/accessible_views.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <cmath>

#include "draw/turtle.h"
#include "listing/listing.h"
#include "model/command_table.h"
#include "ui/editor/editor_views.h"
#include "ui/editor/key_editor.h"
#include "ui/editor/strip_decor.h"
#include "ui/window/accessible_item.h"
#include "ui/window/main_window.h"
#include "ui/window/text.h"
#include "ui/window/zoom.h"

namespace tuvik::ui {

namespace {

// Every caller marks its text with QT_TRANSLATE_NOOP("Accessible", ...) so
// that lupdate finds it.
QString trAccess(const char* text) { return translatedText("Accessible", text); }

// Null for a null widget and for one whose top-level window is not a MainWindow. Callers check for
// that before they reach for the program or the key editor.
MainWindow* mainWindowOf(const QWidget* widget) {
  return widget == nullptr ? nullptr : qobject_cast<MainWindow*>(widget->window());
}

// Colours with a case here are spoken as words, the rest as #rrggbb. The low byte is red, so
// 0x00FF8000 splits into red 00, green 80 and blue ff and reads "#0080ff"; the '0' fill keeps two
// digits for small bytes.
QString colorName(int32_t color) {
  switch (color) {
    case kColorRed:
      return trAccess(QT_TRANSLATE_NOOP("Accessible", "red"));
    case kColorBlue:
      return trAccess(QT_TRANSLATE_NOOP("Accessible", "blue"));
    case kColorGreen:
      return trAccess(QT_TRANSLATE_NOOP("Accessible", "green"));
    case kColorYellow:
      return trAccess(QT_TRANSLATE_NOOP("Accessible", "yellow"));
    case kColorWhite:
      return trAccess(QT_TRANSLATE_NOOP("Accessible", "white"));
    case kColorBlack:
      return trAccess(QT_TRANSLATE_NOOP("Accessible", "black"));
    default:
      // Stored as blue, green, red from the high byte down.
      return QStringLiteral("#%1%2%3")
          .arg(color & 0xFF, 2, 16, QChar('0'))
          .arg((color >> 8) & 0xFF, 2, 16, QChar('0'))
          .arg((color >> 16) & 0xFF, 2, 16, QChar('0'));
  }
}

QString roundedText(Extended v) { return QString::number(std::lround(static_cast<double>(v))); }

// The turtle turns in radians, clockwise on the screen; a child counts
// degrees the other way, as the left turns do.
QString headingText(Extended radians) {
  // Rounded before the remainder is taken, so 359.7 degrees becomes 360 and then 0, never "360".
  // In C++ the remainder keeps the sign of the dividend, hence the correction below: a quarter
  // turn clockwise, pi/2, gives -90 and reads "270"; -pi/2 reads "90".
  const long degrees = std::lround(-static_cast<double>(radians) * 180.0 / M_PI) % 360;
  return QString::number(degrees < 0 ? degrees + 360 : degrees);
}

class AccessiblePaletteIcon : public QAccessibleWidget {
 public:
  explicit AccessiblePaletteIcon(PaletteIcon* icon) : QAccessibleWidget(icon, QAccessible::Button) {}
  QString text(QAccessible::Text t) const override {
    const auto* icon = static_cast<const PaletteIcon*>(object());
    // A tag without a command gives null here, and the icon then has an empty name. The hint is
    // looked up in the "CommandHint" context, not in "Accessible" like the other texts.
    const CommandInfo* info = findCommand(icon->tag());
    if (t == QAccessible::Name)
      return info == nullptr ? QString() : translatedText("CommandHint", info->hint);
    if (t == QAccessible::Description)
      return trAccess(
          QT_TRANSLATE_NOOP("Accessible", "Enter or Space puts this command at the place on the strips"));
    return QAccessibleWidget::text(t);
  }
};

class AccessibleProcedureButton : public QAccessibleWidget {
 public:
  explicit AccessibleProcedureButton(ProcedureButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}
  QString text(QAccessible::Text t) const override {
    // The tag is the procedure's number, used both in the name and for the Alt key in the
    // description.
    const int n = static_cast<const ProcedureButton*>(object())->tag();
    if (t == QAccessible::Name) return trAccess(QT_TRANSLATE_NOOP("Accessible", "Procedure %1")).arg(n);
    if (t == QAccessible::Description)
      return trAccess(QT_TRANSLATE_NOOP("Accessible", "Chooses the procedure Run starts (Alt+%1)")).arg(n);
    return QAccessibleWidget::text(t);
  }
};

class AccessiblePicture : public QAccessibleWidget {
 public:
  explicit AccessiblePicture(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return trAccess(QT_TRANSLATE_NOOP("Accessible", "Picture"));
    if (t == QAccessible::Description) {
      // Read anew for every question, so the description tells where the turtle is now, even in
      // the middle of a run.
      const TurtleState& state = turtle();
      return trAccess(QT_TRANSLATE_NOOP("Accessible",
                                        "The turtle is at %1, %2, heading %3 degrees, drawing in %4"))
          .arg(roundedText(state.x), roundedText(state.y), headingText(state.angle), colorName(state.color));
    }
    return QAccessibleWidget::text(t);
  }
};

// One action of a strip (its place from 1); it lives as long as the
// strip's interface.
class AccessibleAction : public AccessibleItem<StripView> {
 public:
  using AccessibleItem::AccessibleItem;
  // The program can shrink while a screen reader still holds this item. With 5 actions left, the
  // item for action 6 turns invalid, and becomes valid again if a sixth action is added.
  bool isValid() const override { return AccessibleItem::isValid() && index() <= count(); }
  QString text(QAccessible::Text t) const override {
    MainWindow* window = mainWindowOf(owner());
    // Must come before the program is read: it keeps an outdated index from reaching action().
    if (window == nullptr || !isValid()) return {};
    const int n = owner()->procedure();
    const Action& action = window->program().procedure(n).action(index());
    if (t == QAccessible::Name)
      return accessibleActionName(toQt(actionListingLine(action).text), index(), count(), n);
    if (t == QAccessible::Description) return owner()->toolTipAt(zoomed(cellFrameRect(index()), 1).center());
    return {};
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    MainWindow* window = mainWindowOf(owner());
    // Only the action at the key editor's place is selected, so on the free cell behind the last
    // action no item is. It counts as focused only while the strip itself has the keyboard focus.
    if (window != nullptr && window->keyEditor().procedure() == owner()->procedure() &&
        window->keyEditor().position() == index()) {
      s.selected = true;
      s.focused = owner()->hasFocus();
    }
    return s;
  }
  // Qt expects screen coordinates, so the cell is scaled by the window's zoom first and its corner
  // then mapped from the strip to the screen.
  QRect rect() const override {
    if (owner() == nullptr) return {};
    const QRect cell = zoomed(cellFrameRect(index()), zoomOf(owner()));
    return QRect(owner()->mapToGlobal(cell.topLeft()), cell.size());
  }

 private:
  int count() const {
    MainWindow* window = mainWindowOf(owner());
    return window == nullptr ? 0 : window->program().procedure(owner()->procedure()).actionCount;
  }
};

class AccessibleStrip : public QAccessibleWidget {
 public:
  explicit AccessibleStrip(StripView* strip) : QAccessibleWidget(strip, QAccessible::List) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name)
      return trAccess(QT_TRANSLATE_NOOP("Accessible", "Procedure %1")).arg(strip()->procedure());
    if (t == QAccessible::Description)
      return trAccess(
                 QT_TRANSLATE_NOOP(
                     "Accessible",
                     "%1 actions; arrows move, Delete takes away, Ctrl with arrows moves, Enter sets values"))
          .arg(count());
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return count(); }
  QAccessibleInterface* child(int index) const override {
    // Indices outside the program are refused here, which lets focusChild and childAt pass on
    // whatever they computed. The child at index 0 is action 1.
    if (index < 0 || index >= count()) return nullptr;
    return items_.at(index, [this](int i) { return new AccessibleAction(strip(), i + 1); });
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // After a deletion, items_ can still know an item past the end of the program. It is reported
    // as no child, so that this answer agrees with childCount.
    const int index = items_.indexOf(child);
    return index < count() ? index : -1;
  }
  QAccessibleInterface* focusChild() const override {
    MainWindow* window = mainWindowOf(strip());
    if (!strip()->hasFocus() || window == nullptr) return nullptr;
    if (window->keyEditor().procedure() != strip()->procedure()) return nullptr;
    // On the free cell the position is one past the last action: with 3 actions, position 4 asks
    // for child 3 and gets null, which leaves the focus on the strip itself.
    return child(window->keyEditor().position() - 1);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint local = strip()->mapFromGlobal(QPoint(x, y));
    // The screen point goes the opposite way to AccessibleAction::rect: into the strip, then back
    // to unzoomed pixels, which is what cellAt is given. A point beyond the last action yields
    // null through child().
    return child(cellAt(unzoomed(QPointF(local), zoomOf(strip())).x()) - 1);
  }

 private:
  StripView* strip() const { return static_cast<StripView*>(object()); }
  int count() const {
    MainWindow* window = mainWindowOf(strip());
    return window == nullptr ? 0 : window->program().procedure(strip()->procedure()).actionCount;
  }
  // Mutable because child() is const but makes its items on demand through this store.
  mutable KeptItems items_;
};

// A notification: the role screen readers speak when it shows, without
// the focus moving to it.
class AccessibleAnnouncer : public QAccessibleWidget {
 public:
  explicit AccessibleAnnouncer(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const Announcer*>(object())->lastText();
    return QAccessibleWidget::text(t);
  }
};

// The static casts rest on the class name, which Qt takes from the object's meta-object. The names
// are therefore spelt with their namespace, and renaming or moving a class means changing its
// string here too; otherwise the widget silently loses its interface.
QAccessibleInterface* makeAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("tuvik::ui::StripView"))
    return new AccessibleStrip(static_cast<StripView*>(object));
  if (className == QLatin1String("tuvik::ui::PaletteIcon"))
    return new AccessiblePaletteIcon(static_cast<PaletteIcon*>(object));
  if (className == QLatin1String("tuvik::ui::ProcedureButton"))
    return new AccessibleProcedureButton(static_cast<ProcedureButton*>(object));
  if (className == QLatin1String("tuvik::ui::LivePicture"))
    return new AccessiblePicture(static_cast<QWidget*>(object));
  if (className == QLatin1String("tuvik::ui::Announcer"))
    return new AccessibleAnnouncer(static_cast<Announcer*>(object));
  // A window (a frame to a screen reader, named by its caption), not a
  // filler inside one.
  if (className == QLatin1String("tuvik::ui::MainWindow"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  // Null tells Qt that this factory does not know the class, so that it goes on looking elsewhere.
  return nullptr;
}

}  // namespace

void installAccessibleViews() {
  // The initialiser of a local static runs once, so later calls register nothing more.
  static const bool installed = [] {
    QAccessible::installFactory(makeAccessible);
    return true;
  }();
  (void)installed;
}

QString accessibleActionName(const QString& line, int position, int count, int procedure) {
  return trAccess(QT_TRANSLATE_NOOP("Accessible", "%1, action %2 of %3, procedure %4"))
      .arg(line)
      .arg(position)
      .arg(count)
      .arg(procedure);
}

void announcePlace(StripView* strip, int position) {
  if (strip == nullptr) return;
  QAccessibleEvent event(strip, QAccessible::Focus);
  MainWindow* window = mainWindowOf(strip);
  const int count = window == nullptr ? 0 : window->program().procedure(strip->procedure()).actionCount;
  // Without a child the event speaks of the strip as a whole. With 3 actions, position 3 sets
  // child 2, while position 4, the free cell, sets none.
  if (position >= 1 && position <= count) event.setChild(position - 1);
  QAccessible::updateAccessibility(&event);
}

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setObjectName("Announcer");
  // Seen by no one: it has no size and lets the mouse through.
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Announcer::announce(const QString& text) {
  // Stored before any event is sent: AccessibleAnnouncer answers with lastText(), and a reader
  // that asks during an event would otherwise hear the previous text.
  text_ = text;
  setAccessibleName(text);
  // The desktops' bridges differ in what they pass on: an alert reaches
  // some, a notification shown again (with the text as its name) reaches
  // the Linux bus, where the alert does not.
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  Q_EMIT announced(text);
}

}  // namespace tuvik::ui
