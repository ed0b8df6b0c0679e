#include "ui/window/accessible_views.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <cmath>
#include <vector>

#include "draw/turtle.h"
#include "listing/listing.h"
#include "model/command_table.h"
#include "ui/editor/editor_views.h"
#include "ui/editor/key_editor.h"
#include "ui/editor/strip_decor.h"
#include "ui/window/main_window.h"
#include "ui/window/text.h"
#include "ui/window/zoom.h"

namespace tuvik::ui {

namespace {

// Every caller marks its text with QT_TRANSLATE_NOOP("Accessible", ...) so
// that lupdate finds it.
QString trAccess(const char* text) { return translatedText("Accessible", text); }

MainWindow* mainWindowOf(const QWidget* widget) {
  return widget == nullptr ? nullptr : qobject_cast<MainWindow*>(widget->window());
}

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
  const long degrees = std::lround(-static_cast<double>(radians) * 180.0 / M_PI) % 360;
  return QString::number(degrees < 0 ? degrees + 360 : degrees);
}

class AccessiblePaletteIcon : public QAccessibleWidget {
 public:
  explicit AccessiblePaletteIcon(PaletteIcon* icon) : QAccessibleWidget(icon, QAccessible::Button) {}
  QString text(QAccessible::Text t) const override {
    const auto* icon = static_cast<const PaletteIcon*>(object());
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
      const TurtleState& state = turtle();
      return trAccess(QT_TRANSLATE_NOOP("Accessible",
                                        "The turtle is at %1, %2, heading %3 degrees, drawing in %4"))
          .arg(roundedText(state.x), roundedText(state.y), headingText(state.angle), colorName(state.color));
    }
    return QAccessibleWidget::text(t);
  }
};

class AccessibleStrip;

// One action of a strip; it lives as long as the strip's interface.
class AccessibleAction : public QAccessibleInterface {
 public:
  AccessibleAction(StripView* strip, int position) : strip_(strip), position_(position) {}
  bool isValid() const override { return !strip_.isNull() && position_ <= count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent() != nullptr ? parent()->window() : nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(strip_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QString text(QAccessible::Text t) const override {
    MainWindow* window = mainWindowOf(strip_.data());
    if (window == nullptr || !isValid()) return {};
    const int n = strip_->procedure();
    const Action& action = window->program().procedure(n).action(position_);
    if (t == QAccessible::Name)
      return accessibleActionName(toQt(actionListingLine(action).text), position_, count(), n);
    if (t == QAccessible::Description) return strip_->toolTipAt(zoomed(cellFrameRect(position_), 1).center());
    return {};
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    MainWindow* window = mainWindowOf(strip_.data());
    if (window != nullptr && window->keyEditor().procedure() == strip_->procedure() &&
        window->keyEditor().position() == position_) {
      s.selected = true;
      s.focused = strip_->hasFocus();
    }
    return s;
  }
  QRect rect() const override {
    if (strip_.isNull()) return {};
    const QRect cell = zoomed(cellFrameRect(position_), zoomOf(strip_.data()));
    return QRect(strip_->mapToGlobal(cell.topLeft()), cell.size());
  }

 private:
  int count() const {
    MainWindow* window = mainWindowOf(strip_.data());
    return window == nullptr ? 0 : window->program().procedure(strip_->procedure()).actionCount;
  }

  QPointer<StripView> strip_;
  int position_;
};

class AccessibleStrip : public QAccessibleWidget {
 public:
  explicit AccessibleStrip(StripView* strip) : QAccessibleWidget(strip, QAccessible::List) {}
  ~AccessibleStrip() override {
    for (QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
  }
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
    if (index < 0 || index >= count()) return nullptr;
    // Made on first use and kept: a screen reader holds on to them by id.
    while (static_cast<int>(items_.size()) <= index) {
      auto* item = new AccessibleAction(strip(), static_cast<int>(items_.size()) + 1);
      items_.push_back(QAccessible::registerAccessibleInterface(item));
    }
    return QAccessible::accessibleInterface(items_[static_cast<size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (size_t i = 0; i < items_.size(); ++i)
      if (QAccessible::accessibleInterface(items_[i]) == child)
        return static_cast<int>(i) < count() ? static_cast<int>(i) : -1;
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    MainWindow* window = mainWindowOf(strip());
    if (!strip()->hasFocus() || window == nullptr) return nullptr;
    if (window->keyEditor().procedure() != strip()->procedure()) return nullptr;
    return child(window->keyEditor().position() - 1);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint local = strip()->mapFromGlobal(QPoint(x, y));
    return child(cellAt(unzoomed(QPointF(local), zoomOf(strip())).x()) - 1);
  }

 private:
  StripView* strip() const { return static_cast<StripView*>(object()); }
  int count() const {
    MainWindow* window = mainWindowOf(strip());
    return window == nullptr ? 0 : window->program().procedure(strip()->procedure()).actionCount;
  }
  mutable std::vector<QAccessible::Id> items_;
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
  return nullptr;
}

}  // namespace

void installAccessibleViews() {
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
