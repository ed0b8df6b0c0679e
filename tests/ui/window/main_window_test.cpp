// The main window's layout, start states, keys and step marker, and the
// info and listing forms.

#include "ui/window/main_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <map>
#include <memory>

#include "base/run_state.h"
#include "draw/cursor.h"
#include "draw/picture.h"
#include "model/command_table.h"
#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/listing_window.h"
#include "ui/editor/picture_box.h"
#include "ui/palette/palette_layout.h"
#include "ui/ui_test_support.h"
#include "vars/variables.h"

using tuvik::ui::MainWindow;
namespace cmd = tuvik::cmd;

// Checks a real main window built afresh for every test row, and compares it with tables of
// expected places, hints and states. Each `_data` slot fills the rows that the slot of the same
// name fetches by column name, so names and types must agree in both. The tests reach widgets by
// object name through `child` or `findChild`, act on them, then read the result from the widgets
// or from program-wide state such as `runState()`. That state is not part of the window, so tests
// that depend on it set it before they act.
class MainFormTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 private Q_SLOTS:
  // Qt Test calls `init` and `cleanup` around each data row, not once per slot, so a button left
  // down or a moved marker in one row can't reach the next.
  void init() { createWindow(); }
  void cleanup() { destroyWindow(); }

  void caption() {
    QCOMPARE(form_->windowTitle(), QString("Tuvik: Sketchbench"));
    QCOMPARE(form_->size(), QSize(778, 536));
    // Equal minimum and maximum sizes are what fix the window at 778 x 536.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    // Not resizable; the maximize box only picks a zoom.
    QVERIFY(form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  }

  // Places are relative to each widget's own parent, so equal rectangles, as for the three palette
  // panels, need not mean that the widgets overlap on screen.
  void geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    const std::pair<const char*, QRect> fixed[] = {
        {"Panel6", {0, 0, 777, 41}},         {"Panel5", {0, 40, 353, 297}},
        {"CommandPages", {2, 0, 345, 293}},  {"SmallPanel", {352, 40, 425, 297}},
        {"SmallImage", {20, 24, 385, 245}},  {"Panel4", {0, 336, 777, 201}},
        {"LargePanel", {0, 40, 777, 497}},   {"LargeImage", {2, 2, 769, 489}},
        {"TrashBtn", {0, 0, 57, 201}},       {"Bevel8", {56, 0, 9, 201}},
        {"EasyPanel", {2, 0, 333, 265}},     {"NormalPanel", {2, 0, 333, 265}},
        {"AdvancedPanel", {2, 0, 333, 265}},
    };
    for (const auto& [name, place] : fixed) QTest::newRow(name) << QString(name) << place;
    // The six procedure rows stand 32 pixels apart. For n = 3 the border and its button share (64,
    // 72, 25, 25), and the strip starts one pixel higher at (95, 71). `addRow` takes printf
    // formats while `QString::arg` takes `%1`, hence the two spellings of one name.
    for (int n = 1; n <= 6; ++n) {
      const QRect button(64, 8 + 32 * (n - 1), 25, 25);
      QTest::addRow("Border%d", n) << QString("Border%1").arg(n) << button;
      QTest::addRow("Proc%dBtn", n) << QString("Proc%1Btn").arg(n) << button;
      QTest::addRow("ProcImg%d", n) << QString("ProcImg%1").arg(n) << QRect(95, 7 + 32 * (n - 1), 674, 26);
    }
    // Only the left edge varies here; the loop below gives each button top 8 and size 25 x 25.
    const std::pair<const char*, int> buttons[] = {
        {"NewBtn", 8},      {"LoadBtn", 40},     {"SaveBtn", 72},  {"PrintBtn", 104}, {"CursorBtn", 144},
        {"ScreenBtn", 176}, {"SlowBtn", 216},    {"FastBtn", 248}, {"StepBtn", 280},  {"PauseBtn", 312},
        {"StopBtn", 344},   {"SaveImgBtn", 664}, {"InfoBtn", 704}, {"QuitBtn", 744},
    };
    for (const auto& [name, left] : buttons) QTest::newRow(name) << QString(name) << QRect(left, 8, 25, 25);
  }
  void geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QWidget* w = child(name);
    // `QVERIFY` leaves the slot when it fails, so a missing widget is reported instead of being
    // dereferenced on the next line.
    QVERIFY(w != nullptr);
    QCOMPARE(w->geometry(), place);
  }

  // One row per icon, not per command: a command may stand on several pages, and the page title in
  // the row name keeps those rows apart.
  void paletteIcons_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("code");
    for (int page = 0; page < 3; ++page)
      for (const auto& c : tuvik::ui::paletteCells(page))
        QTest::addRow("%s %d", tuvik::ui::kPageTitles[static_cast<size_t>(page)], c.code)
            << page << c.top << c.left << c.code;
  }
  void paletteIcons() {
    QFETCH(int, page);
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, code);
    static const char* const kPanels[] = {"EasyPanel", "NormalPanel", "AdvancedPanel"};
    auto* panel = child(kPanels[page]);
    QVERIFY(panel != nullptr);
    // The icon is looked up by position, not by name. Offset 12 is the middle of a 25-pixel icon,
    // so another widget lying over the centre is found in its place and fails the cast or the
    // checks below.
    auto* icon = qobject_cast<tuvik::ui::PictureBox*>(panel->childAt(left + 12, top + 12));
    QVERIFY(icon != nullptr);
    QCOMPARE(icon->geometry(), QRect(left, top, 25, 25));
    QCOMPARE(icon->tag(), code);
    // The name may carry a suffix after the code. A prefix alone is loose, as `task12` also starts
    // with `task1`, so it is the tag comparison above that pins the code.
    QVERIFY(icon->objectName().startsWith(QString("task%1").arg(code)));
    QVERIFY(icon->pixmap() != nullptr);
    // The hint has to come from the command table; a code without a table entry must show no hint
    // at all.
    if (const tuvik::CommandInfo* info = tuvik::findCommand(code)) {
      QCOMPARE(icon->toolTip(), QString(info->hint));
    } else {
      QVERIFY(icon->toolTip().isEmpty());
    }
  }

  // The pages hold 40 + 62 + 45 = 147 icons for 83 commands, so many commands appear more than
  // once. Exactly one icon of each command has the plain name `task` plus its code; the repeats
  // must be named differently.
  void paletteCounts() {
    const int expected[] = {40, 62, 45};
    static const char* const kPanels[] = {"EasyPanel", "NormalPanel", "AdvancedPanel"};
    std::map<int, int> named;
    for (int page = 0; page < 3; ++page) {
      const auto icons = child(kPanels[page])->findChildren<tuvik::ui::PictureBox*>();
      QCOMPARE(static_cast<int>(icons.size()), expected[page]);
      for (auto* icon : icons)
        if (icon->objectName() == QString("task%1").arg(icon->tag())) ++named[icon->tag()];
    }
    // The map gets an entry only when a plain name is met, so 83 entries mean 83 codes have one,
    // and the loop below rules out a second icon with the same name.
    QCOMPARE(static_cast<int>(named.size()), 83);
    for (const auto& [code, count] : named) QCOMPARE(count, 1);
  }

  // The window's pages and the table's page bits: every command stands on
  // exactly the pages the table gives it.
  void palettePagesMatchCommandTable() {
    const auto table = tuvik::commandTable();
    QCOMPARE(static_cast<int>(table.size()), 83);
    // The order must follow the page numbers 0, 1, 2, since the array is indexed by page.
    const uint8_t bits[] = {tuvik::PageEasy, tuvik::PageNormal, tuvik::PageAdvanced};
    std::map<int, uint8_t> onPages;
    // Or-ing gathers a command's pages into one value: a code found on pages 0 and 2 ends with the
    // Easy and Advanced bits set.
    for (int page = 0; page < 3; ++page)
      for (const auto& cell : tuvik::ui::paletteCells(page)) onPages[cell.code] |= bits[page];
    // The sizes have to be compared before the loop, because `onPages[info.code]` would quietly
    // add a missing code with no bits and change the size.
    QCOMPARE(onPages.size(), table.size());
    for (const auto& info : table) QCOMPARE(int(onPages[info.code]), int(info.pages()));
  }

  void pages() {
    auto* pages = form_->findChild<QTabWidget*>("CommandPages");
    QVERIFY(pages != nullptr);
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->tabText(0), QString("Easy"));
    QCOMPARE(pages->tabText(1), QString("Normal"));
    QCOMPARE(pages->tabText(2), QString("Advanced"));
    // The window opens on the middle page, Normal, not on the first one.
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(pages->currentWidget()->objectName(), QString("NormalSheet"));
  }

  // The `down` and `enabled` columns describe a window with no run going on: Stop is the run
  // button that is down, and Single Step and Pause are disabled. A button that can't be checked
  // reports false, so plain buttons such as New fit the same column.
  void buttonHints_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("enabled");
    const std::tuple<const char*, const char*, bool, bool> rows[] = {
        {"NewBtn", "New Program", false, true},   {"LoadBtn", "Load Program", false, true},
        {"SaveBtn", "Save Program", false, true}, {"PrintBtn", "Print Program", false, true},
        {"CursorBtn", "Show Cursor", true, true}, {"ScreenBtn", "Full Screen", false, true},
        {"SlowBtn", "Run Slow", false, true},     {"FastBtn", "Run Fast", false, true},
        {"StepBtn", "Single Step", false, false}, {"PauseBtn", "Pause", false, false},
        {"StopBtn", "Stop", true, true},          {"SaveImgBtn", "Save Picture to a File", false, true},
        {"InfoBtn", "Info", false, true},         {"QuitBtn", "Quit", false, true},
    };
    for (const auto& [name, hint, down, enabled] : rows)
      QTest::newRow(name) << QString(name) << QString(hint) << down << enabled;
  }
  void buttonHints() {
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QFETCH(bool, down);
    QFETCH(bool, enabled);
    auto* button = form_->findChild<QToolButton*>(name);
    QVERIFY(button != nullptr);
    QCOMPARE(button->toolTip(), hint);
    QCOMPARE(button->isChecked(), down);
    QCOMPARE(button->isEnabled(), enabled);
  }

  // A new window has procedure 1 selected, all six procedures empty, no file name, the cursor
  // shown and the small picture current.
  void startState() {
    QCOMPARE(form_->currentProcedure(), 1);
    QVERIFY(!form_->changed());
    QVERIFY(form_->currentFileName().empty());
    QCOMPARE(form_->dragSource(), MainWindow::DragSource{});
    for (int n = 1; n <= 6; ++n) {
      // `isVisibleTo` tells whether the widget would appear once the form is shown. `isVisible`
      // would be false for everything here as long as the form itself is not on screen.
      QCOMPARE(child(QString("Border%1").arg(n))->isVisibleTo(form_.get()), n == 1);
      QCOMPARE(form_->program().procedure(n).actionCount, 0);
    }
    QVERIFY(!child("LargePanel")->isVisibleTo(form_.get()));
    QVERIFY(child("SmallPanel")->isVisibleTo(form_.get()));
    QVERIFY(tuvik::cursorVisible());
    QCOMPARE(tuvik::currentPicture(), tuvik::PictureId::Small);
    // The same spot that `stepMarker` expects for procedure 1, position 1.
    QCOMPARE(child("StepImg")->geometry(), QRect(103, 2, 25, 5));
    QVERIFY(host_->messages().empty());
  }

  // Slow and Stop release each other even when set from code. `setChecked` never emits `clicked`,
  // so code can put a run button down without its click action running; `click()` does emit it,
  // even on the button that is already down.
  void runGroupIsExclusive() {
    auto* slow = form_->findChild<QToolButton*>("SlowBtn");
    auto* stop = form_->findChild<QToolButton*>("StopBtn");
    int clicks = 0;
    connect(stop, &QToolButton::clicked, this, [&clicks] { ++clicks; });
    slow->setChecked(true);  // from code: no click reported
    QVERIFY(!stop->isChecked());
    QCOMPARE(clicks, 0);
    stop->setChecked(true);
    QVERIFY(!slow->isChecked());
    stop->click();  // the one already down stays down and still reports
    QVERIFY(stop->isChecked());
    QCOMPARE(clicks, 1);
  }

  // The rows 799 and 800 pin the limit: 800 itself is still accepted.
  void narrowScreen_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("refused");
    QTest::newRow("640") << 640 << true;
    QTest::newRow("799") << 799 << true;
    QTest::newRow("800") << 800 << false;
    QTest::newRow("1920") << 1920 << false;
  }
  void narrowScreen() {
    QFETCH(int, width);
    QFETCH(bool, refused);
    // Messages are cleared first so that only those of the second window, built below, are
    // counted. The screen width is passed in, which keeps the test independent of the real screen.
    host_->clear();
    MainWindow form(QStringList{"tuvik"}, width);
    QCOMPARE(form.startRefused(), refused);
    if (refused) {
      QCOMPARE(host_->messages(),
               std::vector<std::string>{"Screen size is too small. 800x600 is the minimum."});
    } else {
      QVERIFY(host_->messages().empty());
    }
  }

  // The marker moves 24 pixels per position and 32 per procedure from (103, 2). For 3,5 that is
  // 103 + 4 * 24 = 199 and 2 + 2 * 32 = 66. The last row shows that a position past the 28 cells
  // of a strip is not clamped: 103 + 29 * 24 = 799.
  void stepMarker_data() {
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("1,1") << 1 << 1 << QPoint(103, 2);
    QTest::newRow("3,5") << 3 << 5 << QPoint(199, 66);
    QTest::newRow("6,28") << 6 << 28 << QPoint(751, 162);
    QTest::newRow("2,30 beyond") << 2 << 30 << QPoint(799, 34);
  }
  void stepMarker() {
    QFETCH(int, procedure);
    QFETCH(int, position);
    QFETCH(QPoint, topLeft);
    form_->placeStepMarker(procedure, position);
    QCOMPARE(child("StepImg")->pos(), topLeft);
  }

  // "Idle" and "running" here mean whether Stop is down; `runState().running` starts as true in
  // every row, so a key that wrongly ends the run shows up. Only Esc with Stop up clears it.
  // `lastKey` is taken from the event's text, so Shift, which has none, leaves 0.
  void keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stopDown");
    QTest::addColumn<bool>("runningAfter");
    QTest::addColumn<int>("lastKey");
    QTest::newRow("letter while idle") << int(Qt::Key_A) << "a" << true << true << int('a');
    QTest::newRow("digit while running") << int(Qt::Key_7) << "7" << false << true << int('7');
    QTest::newRow("Esc while idle") << int(Qt::Key_Escape) << "\x1b" << true << true << 27;
    QTest::newRow("Esc while running") << int(Qt::Key_Escape) << "\x1b" << false << false << 27;
    QTest::newRow("shift only") << int(Qt::Key_Shift) << "" << true << true << 0;
  }
  void keys() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, stopDown);
    QFETCH(bool, runningAfter);
    QFETCH(int, lastKey);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // The run buttons are set with `setChecked` below, not clicked, so no run is started by the
    // setup.
    auto* stop = form_->findChild<QToolButton*>("StopBtn");
    auto* slow = form_->findChild<QToolButton*>("SlowBtn");
    auto* step = form_->findChild<QToolButton*>("StepBtn");
    (stopDown ? stop : slow)->setChecked(true);
    step->setEnabled(true);
    // Clears whatever an earlier test left in the shared state, `lastKey` above all, or the Shift
    // row could see an old key.
    tuvik::runState() = {};
    tuvik::runState().running = true;
    // The key goes through the window, as from the keyboard, to whatever
    // control has the focus.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(form_->focusWidget() ? form_->focusWidget() : form_.get(), &press);
    QCOMPARE(tuvik::runState().running, runningAfter);
    // Going through `unsigned char` keeps a character code above 127 from turning negative where
    // `char` is signed.
    QCOMPARE(int(static_cast<unsigned char>(tuvik::runState().lastKey)), lastKey);
    QCOMPARE(step->isEnabled(), runningAfter);  // Stop disables Single Step
    // Esc never puts Stop down itself: the run's end does.
    QCOMPARE(stop->isChecked(), stopDown);
    tuvik::runState() = {};
  }

  void keyFromChildSeenOnce() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    auto* pages = form_->findChild<QTabWidget*>("CommandPages");
    pages->setFocus();
    // Cleared first so that the 'b' can only come from this key press. The key is sent to the
    // native window handle, and Qt itself passes it on to the focused tab control. Without Shift
    // the text is the small letter.
    tuvik::runState().lastKey = 0;
    QTest::keyClick(form_->windowHandle(), Qt::Key_B, Qt::NoModifier);
    QCOMPARE(tuvik::runState().lastKey, 'b');
  }

  // Both rows are needed because `runStarted` always releases Full Screen, and `runEnded` has to
  // bring back the state it had before, down or up.
  void runStartAndEnd_data() {
    QTest::addColumn<bool>("screenDown");
    QTest::newRow("small picture") << false;
    QTest::newRow("full screen") << true;
  }
  void runStartAndEnd() {
    QFETCH(bool, screenDown);
    auto* screen = form_->findChild<QToolButton*>("ScreenBtn");
    screen->setChecked(screenDown);
    // Slow is put down so that the check at the end proves that `runEnded` itself moves the group
    // back to Stop.
    form_->findChild<QToolButton*>("SlowBtn")->setChecked(true);
    form_->runStarted();
    // Editing, file and info controls are locked during a run, while Pause becomes available and
    // the cursor, quit and run buttons stay usable. The name passed to `QVERIFY2` tells which
    // control failed.
    for (const char* name :
         {"NewBtn", "LoadBtn", "SaveBtn", "PrintBtn", "SaveImgBtn", "InfoBtn", "Panel4", "Panel5"})
      QVERIFY2(!child(name)->isEnabled(), name);
    QVERIFY(!screen->isEnabled());
    QVERIFY(!screen->isChecked());
    QVERIFY(child("PauseBtn")->isEnabled());
    for (const char* name : {"CursorBtn", "QuitBtn", "SlowBtn", "FastBtn", "StopBtn"})
      QVERIFY2(child(name)->isEnabled(), name);
    form_->runEnded();
    for (const char* name : {"NewBtn", "LoadBtn", "SaveBtn", "PrintBtn", "SaveImgBtn", "InfoBtn", "Panel4",
                             "Panel5", "ScreenBtn"})
      QVERIFY2(child(name)->isEnabled(), name);
    QCOMPARE(screen->isChecked(), screenDown);
    QVERIFY(!child("PauseBtn")->isEnabled());
    QVERIFY(form_->findChild<QToolButton*>("StopBtn")->isChecked());
    QVERIFY(!form_->findChild<QToolButton*>("SlowBtn")->isChecked());
  }

  // The run buttons while a run is going on (the engine's own loop is not
  // needed: a click during a run never starts another one).
  void runButtons_data() {
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("pausedAfter");
    QTest::addColumn<int>("slow");  // -1: unchanged
    QTest::addColumn<bool>("stepEnabled");
    QTest::addColumn<bool>("saveImgEnabled");
    QTest::addColumn<bool>("stepRequested");
    // Pausing is what enables Single Step and Save Picture. In the next row both stay disabled as
    // the test set them, and the run stays paused: a second Pause neither resumes nor repeats the
    // work.
    QTest::newRow("running, Pause") << false << "PauseBtn" << true << true << -1 << true << true << false;
    QTest::newRow("paused, Pause again")
        << true << "PauseBtn" << true << true << -1 << false << false << false;
    QTest::newRow("running, Fast") << false << "FastBtn" << true << false << 0 << false << false << false;
    QTest::newRow("paused, Slow") << true << "SlowBtn" << true << false << 1 << false << false << false;
    // A step leaves the run paused and only raises `stepRequested`; Slow and Fast are the buttons
    // that resume it.
    QTest::newRow("paused, Step") << true << "StepBtn" << true << true << -1 << false << false << true;
    QTest::newRow("running, Stop") << false << "StopBtn" << false << false << -1 << false << false << false;
    QTest::newRow("paused, Stop") << true << "StopBtn" << false << false << -1 << false << false << false;
  }
  void runButtons() {
    QFETCH(bool, paused);
    QFETCH(QString, button);
    QFETCH(bool, running);
    QFETCH(bool, pausedAfter);
    QFETCH(int, slow);
    QFETCH(bool, stepEnabled);
    QFETCH(bool, saveImgEnabled);
    QFETCH(bool, stepRequested);
    // Needed because `click()` does nothing on a disabled button, and Pause is enabled only by
    // `runStarted`.
    form_->runStarted();
    tuvik::runState() = {};
    tuvik::runState().running = true;
    tuvik::runState().paused = paused;
    // Slow starts as true in every row, so Fast must change it to 0, while -1 in the table means
    // that it is still true.
    tuvik::runState().slow = true;
    auto* step = form_->findChild<QToolButton*>("StepBtn");
    auto* saveImg = form_->findChild<QToolButton*>("SaveImgBtn");
    // Both start disabled, so a true in the table can only come from the click.
    step->setEnabled(false);
    saveImg->setEnabled(false);
    form_->findChild<QToolButton*>(paused ? "PauseBtn" : "SlowBtn")->setChecked(true);
    if (button == "StepBtn") step->setEnabled(true);  // enabled while paused
    form_->findChild<QToolButton*>(button)->click();
    QCOMPARE(tuvik::runState().running, running);
    QCOMPARE(tuvik::runState().paused, pausedAfter);
    QCOMPARE(tuvik::runState().slow, slow < 0 ? true : slow == 1);
    // In the Step row the test enabled this button itself, so its state says nothing about the
    // click and is not compared.
    if (button != "StepBtn") QCOMPARE(step->isEnabled(), stepEnabled);
    QCOMPARE(saveImg->isEnabled(), saveImgEnabled);
    QCOMPARE(tuvik::runState().stepRequested, stepRequested);
    tuvik::runState() = {};
  }

  // Fills procedure 3 and checks the drawn strip. Its 674 pixels are 28 cells of 24 plus a black
  // line of one pixel at each end: x = 0 and x = 673 are black, cell 1 covers 1 to 24 with grey at
  // its edges, cell 2 begins at 25 and cell 28 ends at 672.
  void stripDrawing() {
    tuvik::Action action;
    action.code = cmd::Move;
    // Insert positions count from 0, while the cells checked below count from 1.
    for (int i = 0; i < 28; ++i) QVERIFY(form_->insertActionAt(3, i, action));
    const QImage& strip = form_->stripImage(3);
    // The size is compared in logical pixels, so it holds whatever pixel ratio the image carries.
    QCOMPARE(strip.deviceIndependentSize().toSize(), QSize(674, 26));
    // Every cell's square shows the command's icon, with grey between.
    for (int i = 1; i <= 28; ++i)
      QVERIFY2(tuvik::uitest::cellShows(strip, i, cmd::Move), qPrintable(QString::number(i)));
    const QRgb gray = qRgb(128, 128, 128), black = qRgb(0, 0, 0);
    const std::tuple<int, int, QRgb> pixels[] = {
        {0, 0, black},  {673, 25, black}, {673, 12, black}, {1, 1, gray},  {1, 12, gray},
        {24, 12, gray}, {25, 12, gray},   {672, 12, gray},  {2, 24, gray},
    };
    // The mask drops the alpha byte, so only red, green and blue are compared.
    for (const auto& [x, y, color] : pixels) QCOMPARE(strip.pixel(x, y) & 0xFFFFFF, color & 0xFFFFFF);
    QVERIFY(!form_->insertActionAt(3, 0, action));  // the 29th is refused
  }

  void pictureMouse_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("quickSecond");  // the press is the second of a double click
    QTest::newRow("left") << int(Qt::LeftButton) << true << false << false;
    QTest::newRow("right") << int(Qt::RightButton) << false << true << false;
    QTest::newRow("left, second of two") << int(Qt::LeftButton) << true << false << true;
    QTest::newRow("right, second of two") << int(Qt::RightButton) << false << true << true;
  }
  void pictureMouse() {
    QFETCH(int, button);
    QFETCH(bool, left);
    QFETCH(bool, right);
    QFETCH(bool, quickSecond);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QWidget* picture = child("SmallImage");
    // A held button is also readable by name as a variable, with the value 1 while it is down. The
    // test checks the run state and the variable together, since a press and a release must update
    // both.
    const auto held = [](const char* name) { return tuvik::getVariable(name) == tuvik::Real6::from(1); };
    if (quickSecond) {
      // The desktop delivers the second press of a quick pair as a double
      // click event alone.
      QTest::mouseClick(picture, Qt::MouseButton(button), {}, {50, 60});
      // The click above ended with a release, so the button is up again and the state checked
      // below has to come from this event. A window that handled only plain presses would miss it.
      QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(50, 60), picture->mapToGlobal(QPointF(50, 60)),
                      Qt::MouseButton(button), Qt::MouseButton(button), Qt::NoModifier);
      QApplication::sendEvent(picture, &dbl);
    } else {
      QTest::mousePress(picture, Qt::MouseButton(button), {}, {50, 60});
    }
    QCOMPARE(tuvik::runState().leftButtonDown, left);
    QCOMPARE(tuvik::runState().rightButtonDown, right);
    QCOMPARE(held("lmouse"), left);
    QCOMPARE(held("rmouse"), right);
    // The release must clear both places again, also after a double click.
    QTest::mouseRelease(picture, Qt::MouseButton(button), {}, {50, 60});
    QVERIFY(!tuvik::runState().leftButtonDown && !tuvik::runState().rightButtonDown);
    QVERIFY(!held("lmouse") && !held("rmouse"));
  }

  void toggles() {
    auto* cursor = form_->findChild<QToolButton*>("CursorBtn");
    auto* screen = form_->findChild<QToolButton*>("ScreenBtn");
    // The steps build on each other, so their order matters: each row expects the state left by
    // the rows before it. Cursor and picture size are independent, so clicking one must leave the
    // other alone, and after four clicks both are back at the start state.
    const std::tuple<QToolButton*, bool, bool, tuvik::PictureId> steps[] = {
        // button clicked, then: cursor shown, large panel shown, current picture
        {cursor, false, false, tuvik::PictureId::Small},
        {screen, false, true, tuvik::PictureId::Large},
        {cursor, true, true, tuvik::PictureId::Large},
        {screen, true, false, tuvik::PictureId::Small},
    };
    for (const auto& [button, shown, large, picture] : steps) {
      button->click();
      QCOMPARE(tuvik::cursorVisible(), shown);
      QCOMPARE(cursor->isChecked(), shown);
      QCOMPARE(child("LargePanel")->isVisibleTo(form_.get()), large);
      // Exactly one of the two panels is shown at any step.
      QCOMPARE(child("SmallPanel")->isVisibleTo(form_.get()), !large);
      QCOMPARE(child("LargePanel")->pos(), QPoint(0, 40));
      QCOMPARE(tuvik::currentPicture(), picture);
    }
  }

  void infoForm() {
    tuvik::ui::InfoDialog info;
    QCOMPARE(info.windowTitle(), QString("Tuvik"));
    QCOMPARE(info.size(), QSize(290, 177));
    // A null text means that the wording is not fixed; such a label only has to be non-empty.
    const std::tuple<const char*, QRect, const char*> rows[] = {
        {"Label1", {96, 24, 169, 25}, "Tuvik"},
        {"Label3", {95, 48, 170, 17}, "version 2.0"},
        {"Label2", {103, 72, 170, 17}, nullptr},
    };
    for (const auto& [name, place, text] : rows) {
      auto* label = info.findChild<QLabel*>(name);
      QVERIFY(label != nullptr);
      QCOMPARE(label->geometry(), place);
      if (text != nullptr) QCOMPARE(label->text(), QString(text));
      QVERIFY(!label->text().isEmpty());
    }
    QCOMPARE(info.findChild<QWidget*>("Image1")->geometry(), QRect(24, 24, 68, 68));
    QCOMPARE(info.findChild<QWidget*>("BitBtn1")->geometry(), QRect(208, 112, 73, 25));
    QVERIFY(info.findChild<QLabel*>("Label3")->font().italic());
  }

  void infoButtonShowsInfoBox() {
    tuvik::ui::InfoDialog info(form_.get());
    // The window is given a pointer to a dialog that lives on this test's stack, so the pointer
    // has to be taken back at the end, before `info` is destroyed.
    form_->setDialogs(&info, nullptr, nullptr);
    QString seen;
    // The handler must be set before the click, because the click opens a modal box and returns
    // only when that box is closed. The handler notes the box's name and presses its button to
    // close it. If no box opened, `seen` would stay empty and the comparison would fail.
    tuvik::uitest::onNextModal([&seen](QWidget* modal) {
      seen = modal->objectName();
      QTest::mouseClick(modal->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    });
    form_->findChild<QToolButton*>("InfoBtn")->click();
    QCOMPARE(seen, QString("InfoForm"));
    QVERIFY(!info.isVisible());
    form_->setDialogs(nullptr, nullptr, nullptr);
  }

  void listingWindowLayout() {
    tuvik::ui::ListingWindow print;
    QCOMPARE(print.windowTitle(), QString("Printing the Program"));
    QCOMPARE(print.size(), QSize(456, 531));
    auto* text = print.findChild<QTextEdit*>("PrintText");
    QVERIFY(text != nullptr);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->geometry(), QRect(8, 8, 441, 481));
    // The main window has buttons with these same names; searching from `print` finds only the
    // listing window's own.
    const std::tuple<const char*, QRect, const char*> buttons[] = {
        {"PrintBtn", {8, 496, 25, 25}, "Print Program"},
        {"QuitBtn", {421, 496, 25, 25}, "Quit"},
    };
    for (const auto& [name, place, hint] : buttons) {
      auto* b = print.findChild<QToolButton*>(name);
      QVERIFY(b != nullptr);
      QCOMPARE(b->geometry(), place);
      QCOMPARE(b->toolTip(), QString(hint));
    }
  }
};

// Creates the application object that widgets need and runs the private slots as tests, leaving
// out `init`, `cleanup` and the `_data` slots. The `.moc` include below is required because a
// class with `Q_OBJECT` is defined in this source file and not in a header.
QTEST_MAIN(MainFormTest)
#include "main_window_test.moc"
