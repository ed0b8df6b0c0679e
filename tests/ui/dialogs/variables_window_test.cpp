// The Variables window: its rows against the store and against the headless
// runner's --variables, exact while paused and after single steps, live
// refreshes bounded by the display frame, nothing done while it is closed,
// the mark on changed values, the plain words at every zoom, the button and
// F8; from the keyboard: Shift+F8 there and back, Tab through its parts, the
// sentences and the list walked with arrows, a group folded with Enter and
// Space, the exact values, the focus mark, and what a screen reader hears.

#include "ui/dialogs/variables_window.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <vector>

#include "base/run_state.h"
#include "model/command_table.h"
#include "model/program_file.h"
#include "ui/dialogs/guide_window.h"
#include "ui/ui_test_support.h"
#include "ui/window/geometry.h"
#include "ui/window/main_window.h"
#include "ui/window/text.h"
#include "ui/window/window_host.h"
#include "vars/variables.h"

using tuvik::Action;
using tuvik::ui::MainWindow;
using tuvik::ui::VariablesWindow;
namespace cmd = tuvik::cmd;

namespace {

using tuvik::testing::newAction;

// Counts the turns of a block that also draws and turns, `times` times.
std::vector<Action> counter(const char* times) {
  return {newAction(cmd::SetVariable, "n", "0"),
          newAction(cmd::RepeatTimes, times),
          newAction(cmd::BeginBlock),
          newAction(cmd::SetVariable, "n", "n+1"),
          newAction(cmd::DrawLine),
          newAction(cmd::RotateRight6),
          newAction(cmd::EndBlock)};
}

// The store as the window must hold it: "name=value" per slot, in order,
// the exact value as its tooltip tells (the row's text is rounded for
// reading, see variables_values_test).
QStringList storeRows() {
  QStringList rows;
  for (const tuvik::Variable& v : tuvik::allVariables())
    rows << tuvik::ui::toQt(v.name) + "=" + QString::fromStdString(tuvik::formatReal(v.value));
  return rows;
}

QStringList sectionRows(const QTreeWidgetItem* section) {
  QStringList rows;
  for (int i = 0; i < section->childCount(); ++i)
    rows << section->child(i)->text(0) + "=" + section->child(i)->toolTip(1);
  return rows;
}

QStringList windowRows(const VariablesWindow& w) {
  return sectionRows(w.builtinSection()) + sectionRows(w.programSection());
}

QString turtleNow() {
  return tuvik::ui::describeTurtle(tuvik::getVariable("x"), tuvik::getVariable("y"),
                                   tuvik::getVariable("angle"), tuvik::getVariable("size"),
                                   tuvik::getVariable("color"));
}

// A clock that moves on by `step` nanoseconds at every look and counts the
// looks.
struct FakeClock {
  std::shared_ptr<qint64> now = std::make_shared<qint64>(0);
  std::shared_ptr<int> looks = std::make_shared<int>(0);
  qint64 step;
  explicit FakeClock(qint64 stepNs) : step(stepNs) {}
  std::function<qint64()> fn() const {
    return [now = now, looks = looks, step = step] {
      ++*looks;
      return *now += step;
    };
  }
};

}  // namespace

class VariablesWindowTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 private:
  QString startFolder_;

  QToolButton* buttonNamed(const char* name) { return form_->findChild<QToolButton*>(name); }

  void setProgram(const std::vector<Action>& actions) {
    for (const Action& a : actions) form_->insertActionAt(1, form_->program().procedure(1).actionCount, a);
    form_->setChanged(false);
  }

  // Clicks the button named `start`; see runWithTicks.
  bool run(const char* start, const std::vector<std::function<void()>>& ticks) {
    return runWithTicks([this, start] { buttonNamed(start)->click(); }, ticks);
  }

  VariablesWindow* openVariables() {
    buttonNamed("VariablesBtn")->click();
    return form_->variablesWindow();
  }

  // A key as the keyboard gives it: to the window that has the keys.
  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
  }
  static bool keysIn(const QWidget* window) {
    return QGuiApplication::focusWindow() != nullptr &&
           QGuiApplication::focusWindow() == window->windowHandle();
  }
  static QString focusedPart() {
    const QWidget* w = QApplication::focusWidget();
    return w == nullptr ? QString() : w->objectName();
  }
  // What a screen reader hears of the part with the keys, and of its
  // current item where it has items.
  static QString spokenFocus(QAccessible::Text t = QAccessible::Name) {
    QAccessibleInterface* part = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    if (part == nullptr) return {};
    if (QAccessibleInterface* item = part->focusChild()) return item->text(t);
    return part->text(t);
  }
  // Shift+F8 from the main window: the keys go to the Variables window.
  VariablesWindow* keysToVariables() {
    QTest::keyClick(form_->windowHandle(), Qt::Key_F8, Qt::ShiftModifier);
    VariablesWindow* w = form_->variablesWindow();
    if (w == nullptr || !QTest::qWaitFor([w] { return keysIn(w); }, 5000)) return nullptr;
    return w;
  }
  // Pixels of the focus mark's dark ring in a picture of `part`.
  static int focusMarkPixels(QWidget* part) {
    const QImage shot = part->grab().toImage();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (shot.pixelColor(x, y) == QColor(0, 40, 160)) ++n;
    return n;
  }

 private Q_SLOTS:
  void initTestCase() { startFolder_ = QDir::currentPath(); }
  void init() {
    createWindow(true);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    tuvik::runState() = {};
  }
  void cleanup() {
    QDir::setCurrent(startFolder_);
    form_->setChanged(false);
    destroyWindow();
    tuvik::runState() = {};
  }

  void button() {
    QToolButton* b = buttonNamed("VariablesBtn");
    QVERIFY(b != nullptr);
    QCOMPARE(b->geometry(), tuvik::ui::buttonRect(tuvik::ui::kVariablesBtnLeft));
    QCOMPARE(b->toolTip(), QString("Variables"));
    QVERIFY(!b->icon().isNull());
    QCOMPARE(form_->variablesWindow(), nullptr);
    VariablesWindow* w = openVariables();
    QVERIFY(w != nullptr && w->isVisible());
    QCOMPARE(w->windowTitle(), QString("Variables"));
    QVERIFY(!w->isModal());
    // Opening it again keeps the one window.
    QCOMPARE(openVariables(), w);
  }

  // After a run: every slot in store order, each value as tuvik-cli's
  // --variables prints it for the same program.
  void rowsAfterRun() {
    const QByteArray cli = qgetenv("TUVIK_CLI");
    if (cli.isEmpty()) QSKIP("TUVIK_CLI is not set");
    setProgram({newAction(cmd::SetVariable, "third", "1/3"), newAction(cmd::SetVariable, "back", "third*3"),
                newAction(cmd::SetVariable, "tiny", "0.0001/3"),
                newAction(cmd::SetVariable, "huge", "1/7*100000000000000000000"),
                newAction(cmd::SetVariable, "X", "-2.5"), newAction(cmd::DrawLine),
                newAction(cmd::RotateRight6), newAction(cmd::DrawLine),
                newAction(cmd::SetVariable, "third", "third+1")});
    QTemporaryDir dir;
    const QString file = dir.filePath("vars.tvk");
    tuvik::saveProgram(tuvik::ui::fromQt(file), form_->program());
    VariablesWindow* w = openVariables();
    QVERIFY(run("FastBtn", {}));
    QProcess p;
    p.start(QString::fromLocal8Bit(cli), {"run", "--variables", file});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QStringList expected = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(windowRows(*w), expected);
    QCOMPARE(sectionRows(w->programSection()).size(), 5);
    QCOMPARE(w->builtinSection()->childCount(), VariablesWindow::kBuiltinSlots);
    QCOMPARE(w->programSection()->child(0)->text(0), QString("third"));
    QCOMPARE(w->turtleWords(), turtleNow());
    // The program's own variables stand out from the built-in ones.
    QVERIFY(w->builtinSection()->child(0)->foreground(0) != w->programSection()->child(0)->foreground(0));
  }

  // Paused and after each single step the rows and words are exact, and the
  // value a step changed is marked.
  void exactWhilePaused() {
    setProgram(counter("100000000"));
    VariablesWindow* w = openVariables();
    std::vector<std::function<void()>> ticks;
    ticks.emplace_back([this] { buttonNamed("PauseBtn")->click(); });
    const auto checkExact = [w] {
      QVERIFY(tuvik::runState().paused);
      QCOMPARE(windowRows(*w), storeRows());
      QCOMPARE(w->turtleWords(), turtleNow());
      QCOMPARE(w->keyWords(), tuvik::ui::describeKey(tuvik::runState().lastKey));
      QCOMPARE(w->mouseWords(),
               tuvik::ui::describeMouse(tuvik::getVariable("xmouse"), tuvik::getVariable("ymouse"),
                                        tuvik::runState().leftButtonDown, tuvik::runState().rightButtonDown));
    };
    ticks.emplace_back(checkExact);
    auto nBefore = std::make_shared<double>(0);
    for (int step = 0; step < 6; ++step) {
      ticks.emplace_back([this, nBefore, step] {
        if (step == 0) *nBefore = static_cast<double>(tuvik::getVariable("n"));
        buttonNamed("StepBtn")->click();
      });
      ticks.emplace_back(checkExact);
    }
    // Six steps run at least one whole turn of the block and less than
    // three: n went up, and its row is marked.
    ticks.emplace_back([this, w, nBefore] {
      const double n = static_cast<double>(tuvik::getVariable("n"));
      QVERIFY2(n > *nBefore && n <= *nBefore + 2,
               qPrintable(QString("n from %1 to %2").arg(*nBefore).arg(n)));
      QVERIFY(w->isHighlighted(w->programSection()->child(0)));
      buttonNamed("StopBtn")->click();
    });
    QVERIFY(run("FastBtn", ticks));
    QCOMPARE(windowRows(*w), storeRows());
  }

  // Live during a fast run, never more than once per frame, and exact at
  // its end.
  void liveRefreshBoundedPerFrame() {
    setProgram(counter("20000"));
    VariablesWindow* w = openVariables();
    FakeClock clock(50'000);
    window_->setClock(clock.fn());
    w->setClock(clock.fn());
    const int before = w->refreshCount();
    const qint64 start = *clock.now;
    QVERIFY(run("FastBtn", {}));
    const qint64 intervals = (*clock.now - start) / (VariablesWindow::kLiveMilliseconds * qint64{1'000'000});
    static_assert(VariablesWindow::kLiveMilliseconds >= tuvik::ui::WindowHost::kFrameMilliseconds,
                  "live updates come no more often than the display shows frames");
    const int live = w->refreshCount() - before - 1;  // the last one is the exact one at the end
    QVERIFY2(intervals > 20, qPrintable(QString("only %1 intervals").arg(intervals)));
    QVERIFY2(live <= intervals + 1,
             qPrintable(QString("%1 refreshes in %2 intervals").arg(live).arg(intervals)));
    QVERIFY2(live >= intervals / 2,
             qPrintable(QString("%1 refreshes in %2 intervals").arg(live).arg(intervals)));
    QCOMPARE(windowRows(*w), storeRows());
  }

  // Closed, the window is not looked at during a run.
  void nothingWhileClosed() {
    setProgram(counter("2000"));
    VariablesWindow* w = openVariables();
    FakeClock clock(50'000);
    w->setClock(clock.fn());
    w->close();
    QVERIFY(!w->isVisible());
    const int before = w->refreshCount();
    QVERIFY(run("FastBtn", {}));
    QCOMPARE(w->refreshCount(), before);
    QCOMPARE(*clock.looks, 0);
    // Opened again, it shows where the run left the store.
    openVariables();
    QCOMPARE(windowRows(*w), storeRows());
  }

  // Between runs it follows the mouse over the picture, typed keys and a
  // new program.
  void followsBetweenRuns() {
    VariablesWindow* w = openVariables();
    QWidget* picture = form_->findChild<QWidget*>("SmallImage");
    QTest::mouseMove(picture, QPoint(192 + 48, 122 - 16));
    QTRY_COMPARE(w->mouseWords(), QString("Mouse at 1.5, 0.5, no button pressed"));
    QTest::keyClick(form_->windowHandle(), 'z');
    QTRY_COMPARE(w->keyWords(), QString("Last key: z"));
    setProgram({newAction(cmd::SetVariable, "left", "1")});
    QVERIFY(run("FastBtn", {}));
    QCOMPARE(sectionRows(w->programSection()), QStringList{"left=1"});
    buttonNamed("NewBtn")->click();
    QTRY_COMPARE(w->programSection()->childCount(), 0);
    QCOMPARE(windowRows(*w), storeRows());
  }

  // F8 opens the window, idle or during a run, and never reaches the
  // program as a key.
  void f8_data() {
    QTest::addColumn<bool>("running");
    QTest::newRow("idle") << false;
    QTest::newRow("running") << true;
  }
  void f8() {
    QFETCH(bool, running);
    const auto press = [this] {
      tuvik::runState().lastKey = 'k';
      QTest::keyClick(form_->windowHandle(), Qt::Key_F8);
      QVERIFY(form_->variablesWindow() != nullptr && form_->variablesWindow()->isVisible());
      QCOMPARE(tuvik::runState().lastKey, 'k');
    };
    if (!running) {
      press();
      return;
    }
    setProgram(counter("100000000"));
    QVERIFY(run("FastBtn", {[this, press] {
                  QVERIFY(buttonNamed("VariablesBtn")->isEnabled());
                  press();
                  QVERIFY(tuvik::runState().running);
                  buttonNamed("StopBtn")->click();
                }}));
  }

  // Opened by the mouse the window leaves the keys where they were;
  // Shift+F8 brings them there, to the list, and back; Tab goes round
  // its three parts; Esc puts it away with the keys going home.
  void keysThereAndBack() {
    VariablesWindow* opened = openVariables();
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QTRY_VERIFY(keysIn(form_.get()));
    QVERIFY(!opened->hasKeys());
    VariablesWindow* w = keysToVariables();
    QVERIFY(w == opened);
    QVERIFY(w->hasKeys());
    QCOMPARE(focusedPart(), QString("VariablesTree"));
    press(Qt::Key_Tab);
    QCOMPARE(focusedPart(), QString("ExactValuesBtn"));
    press(Qt::Key_Tab);
    QCOMPARE(focusedPart(), QString("VariablesWords"));
    press(Qt::Key_Tab);
    QCOMPARE(focusedPart(), QString("VariablesTree"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedPart(), QString("VariablesWords"));
    // Back to the main window and in again, to the part left last.
    press(Qt::Key_F8, Qt::ShiftModifier);
    QTRY_VERIFY(keysIn(form_.get()));
    QVERIFY(!w->hasKeys());
    QVERIFY(w->isVisible());
    QVERIFY(keysToVariables() == w);
    QCOMPARE(focusedPart(), QString("VariablesWords"));
    press(Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QTRY_VERIFY(keysIn(form_.get()));
    // Shift+F8 opens it again when it is closed.
    QVERIFY(keysToVariables() == w);
    QVERIFY(w->isVisible());
  }

  // Esc with the keys in the Variables window does what it does in the
  // main window: it stops a run, and without one puts the window away.
  void escFromInside_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("guideOpen");
    QTest::newRow("idle") << false << false;
    QTest::newRow("idle, guide open") << false << true;
    QTest::newRow("running") << true << false;
  }
  void escFromInside() {
    QFETCH(bool, running);
    QFETCH(bool, guideOpen);
    QWidget* guide = nullptr;
    if (guideOpen) {
      buttonNamed("HelpBtn")->click();
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<tuvik::ui::GuideWindow*>(top) != nullptr && top->isVisible()) guide = top;
      }
      QVERIFY(guide != nullptr);
    }
    VariablesWindow* w = keysToVariables();
    QVERIFY(w != nullptr);
    if (!running) {
      // The window with the keys goes, not the guide beside it.
      press(Qt::Key_Escape);
      QVERIFY(!w->isVisible());
      if (guide != nullptr) {
        QVERIFY(guide->isVisible());
        guide->close();
      }
      return;
    }
    setProgram(counter("100000000"));
    bool stopped = false;
    QVERIFY(runWithTicks([this] { buttonNamed("FastBtn")->click(); }, {[w, &stopped] {
                           QVERIFY(tuvik::runState().running);
                           QVERIFY(w->hasKeys());
                           press(Qt::Key_Escape);
                           stopped = !tuvik::runState().running;
                         }}));
    QVERIFY(stopped);
    QVERIFY(w->isVisible());
  }

  // The sentences are read one at a time with Up and Down, as the items
  // of a list.
  void sentencesByKeys() {
    tuvik::runState().lastKey = 'q';
    VariablesWindow* w = keysToVariables();
    QVERIFY(w != nullptr);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedPart(), QString("VariablesWords"));
    QAccessibleInterface* words = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    QCOMPARE(words->role(), QAccessible::List);
    QCOMPARE(words->text(QAccessible::Name), QString("Turtle, key and mouse"));
    QCOMPARE(words->childCount(), 3);
    QCOMPARE(spokenFocus(), w->turtleWords());
    press(Qt::Key_Down);
    QCOMPARE(spokenFocus(), QString("Last key: q"));
    press(Qt::Key_Down);
    QCOMPARE(spokenFocus(), w->mouseWords());
    press(Qt::Key_Down);
    QCOMPARE(spokenFocus(), w->mouseWords());
    QVERIFY(words->child(2)->state().focused);
    QVERIFY(!words->child(0)->state().focused);
    press(Qt::Key_Home);
    QCOMPARE(spokenFocus(), w->turtleWords());
    press(Qt::Key_Up);
    QCOMPARE(spokenFocus(), w->turtleWords());
  }

  // The list from the keys: a group read with its count and whether it
  // is folded, Enter and Space folding it, and each variable read as its
  // name and value, a rounded one "about" its value with the exact one
  // in its description.
  void listByKeys() {
    setProgram({newAction(cmd::SetVariable, "third", "1/3"), newAction(cmd::SetVariable, "two", "2")});
    QVERIFY(run("FastBtn", {}));
    VariablesWindow* w = keysToVariables();
    QVERIFY(w != nullptr);
    QCOMPARE(focusedPart(), QString("VariablesTree"));
    QCOMPARE(QApplication::focusWidget()->accessibleName(), QString("Variables and their values"));
    QCOMPARE(spokenFocus(), QString("Built-in variables (26), folded"));
    QCOMPARE(spokenFocus(QAccessible::Description), QString("Enter or Space folds and unfolds this group"));
    press(Qt::Key_Return);
    QVERIFY(w->builtinSection()->isExpanded());
    QCOMPARE(spokenFocus(), QString("Built-in variables (26), unfolded"));
    press(Qt::Key_Down);
    QCOMPARE(spokenFocus(), QString("x, 0"));
    QCOMPARE(spokenFocus(QAccessible::Description), QString());
    press(Qt::Key_Up);
    press(Qt::Key_Space);
    QVERIFY(!w->builtinSection()->isExpanded());
    press(Qt::Key_Down);
    QCOMPARE(spokenFocus(), QString("Your variables (2), unfolded"));
    press(Qt::Key_Down);
    QCOMPARE(spokenFocus(), QString("third, about 0.3333333333"));
    QCOMPARE(spokenFocus(QAccessible::Description), QString("exactly 0.333333333333485"));
    press(Qt::Key_Down);
    QCOMPARE(spokenFocus(), QString("two, 2"));
    // The arrows stay on the rows; Right on a variable goes nowhere else.
    press(Qt::Key_Right);
    QCOMPARE(spokenFocus(), QString("two, 2"));
  }

  void spokenRows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("whole") << "x" << 0.0 << "x, 0";
    QTest::newRow("negative") << "X" << -2.5 << "X, -2.5";
    QTest::newRow("rounded") << "pi" << 3.14159265358979 << "pi, about 3.141592654";
    QTest::newRow("almost whole") << "n" << 3.00000000001 << "n, about 3";
    QTest::newRow("large") << "big" << 1048576.0 << "big, 1048576";
    QTest::newRow("no name") << "" << 5.0 << "a variable without a name, 5";
  }
  void spokenRows() {
    QFETCH(QString, name);
    QFETCH(double, value);
    QFETCH(QString, spoken);
    const tuvik::Real6 stored = tuvik::Real6::from(value);
    QCOMPARE(tuvik::ui::spokenRow(tuvik::ui::fromQt(name), stored.value()), spoken);
  }

  // Enter on the button opens the exact values with the keys in them, and
  // a cursor to walk the lines; Esc brings the keys back to the button. A
  // click opens them as it always did, the keys staying where they were.
  void exactValuesByKeys() {
    VariablesWindow* w = keysToVariables();
    QVERIFY(w != nullptr);
    press(Qt::Key_Tab);
    QCOMPARE(focusedPart(), QString("ExactValuesBtn"));
    QCOMPARE(spokenFocus(QAccessible::Description),
             QString("Shows every variable with its exact value, to copy"));
    press(Qt::Key_Return);
    QWidget* view = w->exactValuesView();
    QVERIFY(view != nullptr && view->isVisible());
    QTRY_VERIFY(keysIn(view));
    QVERIFY(w->hasKeys());
    QCOMPARE(focusedPart(), QString("ExactValuesText"));
    auto* text = view->findChild<QPlainTextEdit*>("ExactValuesText");
    QVERIFY(text->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QCOMPARE(text->accessibleName(), QString("Exact values"));
    QVERIFY(text->toPlainText().startsWith("x = 0\n"));
    press(Qt::Key_Escape);
    QVERIFY(!view->isVisible());
    QTRY_VERIFY(keysIn(w));
    QCOMPARE(focusedPart(), QString("ExactValuesBtn"));
    // Space does it too.
    press(Qt::Key_Space);
    QTRY_VERIFY(keysIn(view));
    press(Qt::Key_Escape);
    QTRY_VERIFY(keysIn(w));
    // Back in the main window, a click opens them without the keys.
    press(Qt::Key_F8, Qt::ShiftModifier);
    QTRY_VERIFY(keysIn(form_.get()));
    w->findChild<QPushButton*>("ExactValuesBtn")->click();
    QVERIFY(view->isVisible());
    QVERIFY(!text->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
  }

  // The part with the keys wears the focus mark; opened by the mouse the
  // window shows none, as before.
  void focusMark() {
    VariablesWindow* opened = openVariables();
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QTRY_VERIFY(keysIn(form_.get()));
    for (const char* part : {"VariablesWords", "VariablesTree", "ExactValuesBtn"})
      QVERIFY2(focusMarkPixels(opened->findChild<QWidget*>(part)) == 0, part);
    VariablesWindow* w = keysToVariables();
    QVERIFY(w != nullptr);
    for (const char* part : {"VariablesTree", "ExactValuesBtn", "VariablesWords"}) {
      QCOMPARE(focusedPart(), QString(part));
      QVERIFY2(focusMarkPixels(QApplication::focusWidget()) > 40, part);
      press(Qt::Key_Tab);
    }
    press(Qt::Key_F8, Qt::ShiftModifier);
    QTRY_VERIFY(keysIn(form_.get()));
    for (const char* part : {"VariablesWords", "VariablesTree", "ExactValuesBtn"})
      QVERIFY2(focusMarkPixels(w->findChild<QWidget*>(part)) == 0, part);
  }

  // A changed or new value is marked until it has stood unchanged for a
  // while; a reset takes the program's rows away.
  void highlight() {
    tuvik::resetVariables();
    tuvik::setVariable("a", tuvik::Real6::from(1));
    tuvik::setVariable("b", tuvik::Real6::from(2));
    VariablesWindow w;
    auto now = std::make_shared<qint64>(0);
    w.setClock([now] { return *now; });
    w.refreshNow();
    QTreeWidgetItem* own = w.programSection();
    // The first look marks nothing.
    QCOMPARE(own->childCount(), 0);  // fewer slots than the built-ins: all count as built-in
    const int a = 22, b = 23;
    QTreeWidgetItem* rowA = w.builtinSection()->child(a);
    QTreeWidgetItem* rowB = w.builtinSection()->child(b);
    QCOMPARE(rowA->text(1), QString("1"));
    QVERIFY(!w.isHighlighted(rowA) && !w.isHighlighted(rowB));

    constexpr qint64 kMs = 1'000'000;
    *now += 5 * kMs;
    tuvik::setVariable("a", tuvik::Real6::from(0.5L));
    w.refreshNow();
    QCOMPARE(rowA->text(1), QString("0.5"));
    QVERIFY(w.isHighlighted(rowA));
    QVERIFY(!w.isHighlighted(rowB));
    QVERIFY(rowA->background(1) != rowB->background(1));

    // Still marked just before the time is up, even across refreshes that
    // see no change; gone after.
    *now += (VariablesWindow::kHighlightMilliseconds - 1) * kMs;
    w.refreshNow();
    QVERIFY(w.isHighlighted(rowA));
    *now += kMs;
    w.fadeHighlights();
    QVERIFY(!w.isHighlighted(rowA));
    QCOMPARE(rowA->background(1), rowB->background(1));

    // A new variable after the built-ins goes to the program's section, marked.
    tuvik::resetVariables();
    for (int i = 0; tuvik::variableCount() < VariablesWindow::kBuiltinSlots; ++i)
      tuvik::setVariable("filler" + std::to_string(i), tuvik::Real6::from(0));
    tuvik::setVariable("mine", tuvik::Real6::from(7));
    *now += kMs;
    w.refreshNow();
    QCOMPARE(sectionRows(w.programSection()), QStringList{"mine=7"});
    QVERIFY(w.isHighlighted(w.programSection()->child(0)));
    QCOMPARE(windowRows(w), storeRows());

    tuvik::resetVariables();
    w.refreshNow();
    QCOMPARE(w.programSection()->childCount(), 0);
    QCOMPARE(windowRows(w), storeRows());
  }

  // The sentences' box grows with the window's zoom, so that its rows in
  // the zoomed font are never cut off, and is as before back at 100%.
  void wordsFollowTheZoom() {
    VariablesWindow* w = openVariables();
    auto* words = w->findChild<QWidget*>("VariablesWords");
    QVERIFY(words != nullptr);
    const int atFull = words->height();
    // The turtle's sentence may take three rows, the key's and mouse's one.
    QVERIFY(atFull >= 5 * words->fontMetrics().lineSpacing());
    for (const int zoom : {150, 200, 300}) {
      form_->setZoom(zoom);
      const int rows = 5 * words->fontMetrics().lineSpacing();
      QVERIFY2(words->height() >= rows,
               qPrintable(QString("%1%: %2 < %3").arg(zoom).arg(words->height()).arg(rows)));
      QVERIFY(words->height() >= atFull * (zoom / 100.0) * 0.9);
    }
    form_->setZoom(100);
    QCOMPARE(words->height(), atFull);
  }

  void turtleWords_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("color");
    QTest::addColumn<QString>("words");
    QTest::newRow("start") << 0.0 << 0.0 << 0.0 << 100.0 << 255.0
                           << QString::fromUtf8("Turtle at 0, 0, facing 0° (right), size 100%, color red");
    QTest::newRow("up, blue") << 1.5 << -2.25 << 90.0 << 50.0 << double(0xFF0000)
                              << QString::fromUtf8(
                                     "Turtle at 1.5, -2.25, facing 90° (up), size 50%, color blue");
    QTest::newRow("thirds, down") << 1.0 / 3 << -0.001 << -90.0 << 100.0 << 0.0
                                  << QString::fromUtf8(
                                         "Turtle at 0.33, 0, facing -90° (down), size 100%, color black");
    QTest::newRow("turned past a circle")
        << 0.0 << 0.0 << 405.0 << 100.0 << 8388736.0
        << QString::fromUtf8("Turtle at 0, 0, facing 405° (up and right), size 100%, color purple");
    QTest::newRow("a mix") << 0.0 << 0.0 << 180.0 << 100.0 << double(0x804020)
                           << QString::fromUtf8(
                                  "Turtle at 0, 0, facing 180° (left), size 100%, color a mix of red 32, "
                                  "green 64, blue 128");
    QTest::newRow("no color")
        << 0.0 << 0.0 << 225.0 << 100.0 << -5.0
        << QString::fromUtf8("Turtle at 0, 0, facing 225° (down and left), size 100%, color number -5");
    QTest::newRow("too big for a color")
        << 0.0 << 0.0 << 0.0 << 100.0 << 1e20
        << QString::fromUtf8("Turtle at 0, 0, facing 0° (right), size 100%, color number 1E20");
  }
  void turtleWords() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, angle);
    QFETCH(double, size);
    QFETCH(double, color);
    QFETCH(QString, words);
    QCOMPARE(tuvik::ui::describeTurtle(x, y, angle, size, color), words);
  }

  void keyAndMouseWords_data() {
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("words");
    using tuvik::ui::describeKey;
    using tuvik::ui::describeMouse;
    QTest::newRow("no key") << describeKey(0) << "No key pressed yet";
    QTest::newRow("letter") << describeKey('q') << "Last key: q";
    QTest::newRow("space") << describeKey(' ') << "Last key: space";
    QTest::newRow("enter") << describeKey('\r') << "Last key: Enter";
    QTest::newRow("control") << describeKey('\x01') << "Last key: key number 1";
    QTest::newRow("latin-1") << describeKey('\xe9') << QString::fromUtf8("Last key: é");
    QTest::newRow("mouse still") << describeMouse(0, 0, false, false) << "Mouse at 0, 0, no button pressed";
    QTest::newRow("left") << describeMouse(1.5, -2, true, false) << "Mouse at 1.5, -2, left button pressed";
    QTest::newRow("right") << describeMouse(-6, 3.8, false, true) << "Mouse at -6, 3.8, right button pressed";
    QTest::newRow("both") << describeMouse(0, 0, true, true) << "Mouse at 0, 0, both buttons pressed";
  }
  void keyAndMouseWords() {
    QFETCH(QString, got);
    QFETCH(QString, words);
    QCOMPARE(got, words);
  }
};

QTEST_MAIN(VariablesWindowTest)
#include "variables_window_test.moc"
