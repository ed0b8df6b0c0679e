// What a screen reader learns of the window: every control named, the
// palette icons by the command table's names on all three pages, a strip's
// actions as list items named by their listing lines and places, a focus
// child naming the new place after an arrow key, the picture described by
// the turtle, and the run's end announced.

#include <QAccessible>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <set>

#include "listing/listing.h"
#include "model/command_table.h"
#include "ui/editor/editor_views.h"
#include "ui/editor/key_editor.h"
#include "ui/ui_test_support.h"
#include "ui/window/accessible_views.h"
#include "ui/window/keyboard_focus.h"
#include "ui/window/text.h"

using tuvik::ui::FocusArea;
namespace cmd = tuvik::cmd;

namespace {

// An object that has no accessible interface gives an empty name, so it fails the callers' checks
// like an unnamed control instead of crashing the test.
QString nameOf(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface == nullptr ? QString() : iface->text(QAccessible::Name);
}

}  // namespace

// Each slot starts on a fresh window that init() has shown and made active, because keyboard focus
// needs an active window. The slots then ask through queryAccessibleInterface(), as a screen
// reader's bridge does.
class AccessibilityTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 private:
  // The key goes to the widget that has the focus at that moment, so a slot must have put the
  // focus somewhere first.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

 private Q_SLOTS:
  void init() {
    createWindow(true);
    QVERIFY(showWindow());
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  void cleanup() {
    form_->setChanged(false);
    destroyWindow();
  }

  void everyFocusableControlIsNamed() {
    // Counted so that a loop that finds too little cannot pass: the fixed controls make 18 + 1 + 6
    // + 6 + 2 = 33, and the palette's icons have to take the count beyond that.
    int focusable = 0;
    for (QWidget* w : form_->findChildren<QWidget*>()) {
      // findChildren() also reaches into dialogs that are children of the form; their window() is
      // the dialog, so they are left out here.
      if (w->focusPolicy() == Qt::NoFocus || w->window() != form_.get()) continue;
      ++focusable;
      QVERIFY2(!nameOf(w).isEmpty(), qPrintable(w->objectName()));
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
      const bool barButton = qobject_cast<QToolButton*>(w) != nullptr && w->parent() == child("Panel6");
      if (barButton || qobject_cast<tuvik::ui::PictureBox*>(w) != nullptr)
        QVERIFY2(!iface->text(QAccessible::Description).isEmpty(), qPrintable(w->objectName()));
    }
    // 18 bar buttons, the page tabs, 6 procedure buttons, 6 strips, 2 pictures
    // and the palette's icons.
    QVERIFY(focusable > 33);
    QCOMPARE(nameOf(child("FastBtn")), QString("Run Fast"));
    // A button's key is looked for in the description, apart from the name that is compared above.
    QVERIFY(QAccessible::queryAccessibleInterface(child("StepBtn"))
                ->text(QAccessible::Description)
                .contains("F7"));
    QCOMPARE(nameOf(child("Proc3Btn")), QString("Procedure 3"));
    QCOMPARE(nameOf(child("TrashBtn")), QString("Trash"));
  }

  // The main window is a window to a screen reader, named by its caption.
  void mainWindowIsAWindow() {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form_.get());
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), form_->windowTitle());
    // Two empty strings would pass the comparison above, so the caption must be there at all.
    QVERIFY(!form_->windowTitle().isEmpty());
  }

  void everyCommandIsNamedOnThePages() {
    auto* pages = form_->findChild<QTabWidget*>();
    QVERIFY(pages != nullptr);
    // A set counts a command once, even if its icon shows on more than one page.
    std::set<int> named;
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      for (auto* icon : form_->findChildren<tuvik::ui::PaletteIcon*>()) {
        // The icons of the pages behind exist too but are hidden, so each is checked while its own
        // page is in front.
        if (!icon->isVisible()) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(icon);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QString(tuvik::findCommand(icon->tag())->hint));
        named.insert(icon->tag());
      }
    }
    QCOMPARE(named.size(), size_t{83});
  }

  void stripsListTheirActions() {
    form_->loadIntoEditor(TUVIK_EXAMPLES "/house.tvk");
    const tuvik::Procedure& proc = form_->program().procedure(1);
    // Three actions or more give the list a middle item besides its first and last.
    QVERIFY(proc.actionCount > 2);
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(stripWidget(1));
    QCOMPARE(strip->role(), QAccessible::List);
    QCOMPARE(strip->text(QAccessible::Name), QString("Procedure 1"));
    QCOMPARE(strip->childCount(), proc.actionCount);
    for (int p = 1; p <= proc.actionCount; ++p) {
      // Actions count from 1 and accessible children from 0: action 1 is child 0, and
      // indexOfChild() has to lead back to the same number.
      QAccessibleInterface* item = strip->child(p - 1);
      QVERIFY(item != nullptr);
      QCOMPARE(item->role(), QAccessible::ListItem);
      QCOMPARE(item->parent(), strip);
      QCOMPARE(strip->indexOfChild(item), p - 1);
      const QString line = tuvik::ui::toQt(tuvik::actionListingLine(proc.action(p)).text);
      // Equal actions have equal listing lines; the place in the name is what tells them apart.
      QCOMPARE(item->text(QAccessible::Name),
               QString("%1, action %2 of %3, procedure 1").arg(line).arg(p).arg(proc.actionCount));
    }
    // The free cell behind the last action is no list item, although the keyboard's place can
    // stand on it.
    QVERIFY(strip->child(proc.actionCount) == nullptr);
  }

  void arrowKeySpeaksThePlace() {
    fill(1, {cmd::DrawLine, cmd::RotateLeft90});
    QVERIFY(form_->keyboardFocus().enterArea(FocusArea::Strips));
    // Home makes the start known, so that one Right lands on action 2, which is child 1.
    press(Qt::Key_Home);
    press(Qt::Key_Right);
    const QString turn =
        tuvik::ui::toQt(tuvik::actionListingLine(form_->program().procedure(1).action(2)).text);
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(stripWidget(1));
    // Pointers are compared, so focusChild() and child() must hand out the same interface object
    // for the same place.
    QCOMPARE(strip->focusChild(), strip->child(1));
    QCOMPARE(strip->focusChild()->text(QAccessible::Name),
             QString("%1, action 2 of 2, procedure 1").arg(turn));
    QVERIFY(strip->child(1)->state().focused);
    QVERIFY(!strip->child(0)->state().focused);
  }

  void pictureTellsWhereTheTurtleIs() {
    fill(1, {cmd::RotateLeft90, cmd::Blue});
    form_->onFastClicked();
    // QTRY_VERIFY keeps events going until the run is over; read earlier, the description could
    // still tell a place on the way.
    QTRY_VERIFY(!tuvik::runState().running);
    const QString description =
        QAccessible::queryAccessibleInterface(child("SmallImage"))->text(QAccessible::Description);
    QVERIFY2(description.contains("heading 90 degrees"), qPrintable(description));
    QVERIFY2(description.contains("blue"), qPrintable(description));
  }

  void runEndIsAnnounced() {
    fill(1, {cmd::DrawLine});
    // The spy has to listen before the run starts, or it would miss the first announcement.
    QSignalSpy spoken(&form_->announcer(), &tuvik::ui::Announcer::announced);
    form_->onFastClicked();
    QTRY_VERIFY(!tuvik::runState().running);
    QCOMPARE(spoken.size(), 2);
    QCOMPARE(spoken.at(0).at(0).toString(), QString("Run started"));
    QCOMPARE(spoken.at(1).at(0).toString(), QString("Run ended"));
    // Screen readers read the announcer's name, and speak a notification
    // when it shows.
    QCOMPARE(nameOf(&form_->announcer()), QString("Run ended"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&form_->announcer())->role(), QAccessible::Notification);
  }

 private:
  QWidget* stripWidget(int n) { return child(QString("ProcImg%1").arg(n)); }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
