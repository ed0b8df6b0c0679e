// The history of the editor in the window: every kind of edit undone and
// redone with the program, its file name and the changed flag; the close
// question after undoing; the Undo and Redo buttons around a run; the
// keyboard shortcuts idle and during a run; the caption; the folders the
// file dialogs open in.

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "base/run_state.h"
#include "model/command_table.h"
#include "model/program_file.h"
#include "ui/dialogs/listing_window.h"
#include "ui/dialogs/value_dialog.h"
#include "ui/editor/file_folders.h"
#include "ui/editor/picture_box.h"
#include "ui/ui_test_support.h"
#include "ui/window/geometry.h"
#include "ui/window/main_window.h"
#include "ui/window/window_caption.h"
#include "ui/window/window_host.h"
#include "vars/variables.h"

using tuvik::Action;
using tuvik::Host;
using tuvik::Program;
using tuvik::ui::MainWindow;
using tuvik::ui::PictureBox;
namespace cmd = tuvik::cmd;

namespace {

using tuvik::testing::newAction;
using tuvik::uitest::codesOf;

// Equal in every shown action and its values.
bool samePrograms(const Program& a, const Program& b) {
  // Procedures and actions are both numbered from 1. The counts are compared first, so the inner
  // loop reads only positions that both programs fill. Whatever lies behind actionCount is
  // ignored.
  for (int n = 1; n <= tuvik::kProcedureCount; ++n) {
    if (a.procedure(n).actionCount != b.procedure(n).actionCount) return false;
    for (int i = 1; i <= a.procedure(n).actionCount; ++i)
      if (!(a.procedure(n).action(i) == b.procedure(n).action(i))) return false;
  }
  return true;
}

// Centre of a cell, with positions from 1: position 3 gives two whole cell widths plus half of
// one. The gestures use it to grab an action in a strip.
QPoint cell(int position) { return {tuvik::ui::kCellWidth * (position - 1) + tuvik::ui::kCellWidth / 2, 12}; }

double counted() {
  // A variable that does not exist gives -1, so a failed comparison tells a missing n from an n
  // that is 0.
  const tuvik::Real6* n = tuvik::findVariable("n");
  return n != nullptr ? static_cast<double>(n->value()) : -1;
}

// Counts its actions in n for a long time.
const char* const kLong = "100000000";

}  // namespace

class UndoTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 public:
  // One row of the undo table: a gesture and the state it must leave. Only procedures 1 and 2 are
  // described. What New and Load do with procedure 3 is checked in editUndoRedo itself.
  struct Edit {
    const char* name;
    // Takes the test as an argument because edits() is static and its lambdas have no object to
    // capture.
    std::function<void(UndoTest&)> gesture;
    QList<int> codes1;  // procedure 1 after the edit
    QList<int> codes2;  // procedure 2 after the edit
    // Read only when keepsName is false.
    bool newName;       // the edit gives the program the name of b.tvk (true) or none
    bool keepsName;     // the edit leaves the file name as it was
  };

 private:
  // The current folder is a property of the whole process and foldersRemembered changes it, so
  // cleanup puts this one back.
  QString startFolder_;
  // A new folder for every test row, so a saved.tvk written by one row is not there for the next.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<tuvik::ui::ValueDialog> valueForm_;
  std::unique_ptr<tuvik::ui::ListingWindow> listingWindow_;
  // Calls of the open chooser. Files loaded directly with loadIntoEditor do not count here.
  int opened_ = 0;
  // The paths the window proposed when saving, in order, not the path the chooser answered.
  std::vector<QString> offeredToSave_;

  PictureBox* trash() { return form_->findChild<PictureBox*>("TrashBtn"); }
  QToolButton* button(const char* name) { return form_->findChild<QToolButton*>(name); }
  QString filePath(const char* name) const { return dir_->filePath(name); }

  // Writes a program file of these procedures.
  void writeProgram(const char* name, const std::vector<std::vector<Action>>& procedures) {
    Program program;
    // The outer vector counts from 0 and procedures from 1, so its first entry becomes procedure
    // 1. An empty inner list leaves that procedure without actions.
    for (size_t n = 0; n < procedures.size(); ++n)
      for (const Action& a : procedures[n]) {
        tuvik::Procedure& proc = program.procedure(static_cast<int>(n + 1));
        // The count is raised before it serves as the position, so the first action lands at 1 and
        // the count always names the last one filled.
        proc.action(++proc.actionCount) = a;
      }
    tuvik::saveProgram(filePath(name).toStdString(), program);
  }

  // The forms made with the window go before it.
  void closeWindow() {
    // Nothing is left to count as unsaved when the window goes. The null check and the resets of
    // empty pointers make a second call harmless, as when cleanup follows a test that has closed
    // the window itself.
    if (form_ != nullptr) form_->setChanged(false);
    listingWindow_.reset();
    valueForm_.reset();
    form_.reset();
  }

  void makeWindow() {
    // Needs window_ to exist already. Besides init, foldersRemembered calls this to imitate
    // another start of the program with the same settings.
    form_ = std::make_unique<MainWindow>(QStringList{"tuvik"});
    window_->setMainWindow(form_.get());
    valueForm_ = std::make_unique<tuvik::ui::ValueDialog>(form_.get());
    listingWindow_ = std::make_unique<tuvik::ui::ListingWindow>(form_.get());
    form_->setDialogs(nullptr, valueForm_.get(), listingWindow_.get());
    // Stands in for the file dialog: it ignores its argument and picks b.tvk, so every Load by
    // button or shortcut gives that program until a test sets another chooser.
    form_->setOpenChooser([this](const QString&) -> std::optional<QString> {
      ++opened_;
      return filePath("b.tvk");
    });
    // Notes the proposed path but answers saved.tvk whatever was proposed, so a program saved this
    // way goes on under that name.
    form_->setSaveChooser([this](const QString& offered) -> std::optional<QString> {
      offeredToSave_.push_back(offered);
      return filePath("saved.tvk");
    });
    form_->show();
    form_->activateWindow();
  }

  // Procedure 1: Draw Square, Draw Square?, Sleep 300; procedure 2: one
  // action; loaded from a.tvk, so named and unchanged.
  void loadStart() {
    // Loads past the chooser, so opened_ stays 0 and the tests can still count later uses of Load.
    form_->loadIntoEditor(filePath("a.tvk").toStdString());
    QCOMPARE(codesOf(form_->program().procedure(1)),
             (QList<int>{cmd::DrawSquare, cmd::DrawCircle, cmd::Sleep}));
    QVERIFY(!form_->changed());
  }

  void pressKey(int key, Qt::KeyboardModifiers modifiers = {}) {
    // The key goes to the native window rather than to a widget, so it takes the road of a real
    // key press and shortcuts get their chance at it.
    QTest::keyClick(form_->windowHandle(), static_cast<Qt::Key>(key), modifiers);
  }

  void checkStrips() {
    // Compares the picture in each filled cell with the action stored there, for the two
    // procedures the edit table describes. Cells behind the last action are not looked at.
    for (int n = 1; n <= 2; ++n) {
      const tuvik::Procedure& proc = form_->program().procedure(n);
      for (int i = 1; i <= proc.actionCount; ++i)
        QVERIFY2(tuvik::uitest::cellShows(form_->stripImage(n), i, proc.action(i).code),
                 qPrintable(QString("strip %1 cell %2").arg(n).arg(i)));
    }
  }

  void setCounter() {
    // The current count as the position appends, while 0 inserts in front. Procedure 1 thus ends
    // with n = 0, a repeat of 100000000 and n = n+1, which keeps a run going until a test stops
    // it. The three inserts are also three steps to undo.
    for (const Action& a : {newAction(cmd::SetVariable, "n", "0"), newAction(cmd::RepeatTimes, kLong),
                            newAction(cmd::SetVariable, "n", "n+1")})
      form_->insertActionAt(1, form_->program().procedure(1).actionCount, a);
  }

 public:
  // Built anew on every call, once for the row names and again for each row. The expected lists
  // hold for the program of loadStart, so the gestures must start from that.
  static std::vector<Edit> edits() {
    return {
        {"palette drop",
         [](UndoTest& t) {
           // Procedure 2 has one action, and x = 40 in its strip puts the new one behind it.
           tuvik::uitest::drag(t.paletteIcon(cmd::DrawFlatRectangle), {12, 12}, t.strip(2), {40, 12});
         },
         {cmd::DrawSquare, cmd::DrawCircle, cmd::Sleep},
         {cmd::DrawFlatTriangle, cmd::DrawFlatRectangle},
         false,
         true},
        {"move along a strip",
         [](UndoTest& t) {
           // Lifts the first of three actions and drops it behind the other two, so 1, 2, 3
           // becomes 2, 3, 1.
           tuvik::uitest::drag(t.strip(1), cell(1), t.strip(1), {70, 12});
         },
         {cmd::DrawCircle, cmd::Sleep, cmd::DrawSquare},
         {cmd::DrawFlatTriangle},
         false,
         true},
        {"move to another strip",
         [](UndoTest& t) {
           // x = 5 lies in the left part of the first cell, so the action goes in front of the one
           // already there.
           tuvik::uitest::drag(t.strip(1), cell(2), t.strip(2), {5, 12});
         },
         {cmd::DrawSquare, cmd::Sleep},
         {cmd::DrawCircle, cmd::DrawFlatTriangle},
         false,
         true},
        {"Ctrl-copy",
         [](UndoTest& t) {
           // With Ctrl held the original stays, so the Sleep from position 3 also appears in front
           // and the strip grows from three actions to four.
           tuvik::uitest::drag(t.strip(1), cell(3), t.strip(1), {5, 12}, Qt::ControlModifier);
         },
         {cmd::Sleep, cmd::DrawSquare, cmd::DrawCircle, cmd::Sleep},
         {cmd::DrawFlatTriangle},
         false,
         true},
        {"drop on the trash",
         [](UndoTest& t) {
           tuvik::uitest::drag(t.strip(1), cell(1), t.trash(), {28, 100});
         },
         {cmd::DrawCircle, cmd::Sleep},
         {cmd::DrawFlatTriangle},
         false,
         true},
        {"value changed by right-click",
         [](UndoTest& t) {
           // Must be set up before the click: the value form is modal, and the click does not
           // return until it is closed. Return in the field accepts the new value and lets the
           // test go on.
           tuvik::uitest::onNextModal([](QWidget* modal) {
             auto* edit = modal->findChild<QLineEdit*>("ValueEdit1");
             edit->setText("750");
             QTest::keyClick(edit, Qt::Key_Return);
           });
           QTest::mouseClick(t.strip(1), Qt::RightButton, {}, cell(3));
           // The codes are the same before and after this edit, so only the value, 300 before and
           // 750 now, shows that it happened.
           QCOMPARE(t.form_->program().procedure(1).action(3).value1, std::string("750"));
         },
         {cmd::DrawSquare, cmd::DrawCircle, cmd::Sleep},
         {cmd::DrawFlatTriangle},
         false,
         true},
        {"New",
         [](UndoTest& t) {
           // This insert makes the program changed, so New has to ask. It is a history step of its
           // own, and undoing New must come back to the state after it, not before it.
           t.form_->insertActionAt(3, 0, newAction(cmd::DrawSquare));
           // The answer must be waiting before the click, because the question comes up while the
           // click is handled. No gives up the change without saving.
           t.host_->answers.push_back(Host::Answer::No);
           t.button("NewBtn")->click();
         },
         {},
         {},
         false,
         false},
        {"Load",
         [](UndoTest& t) {
           // The same preparation as for New: an unsaved action in procedure 3 and a No ready for
           // the question. The chooser then picks b.tvk, whose two procedures are the lists
           // expected below.
           t.form_->insertActionAt(3, 0, newAction(cmd::DrawSquare));
           t.host_->answers.push_back(Host::Answer::No);
           t.button("LoadBtn")->click();
         },
         {cmd::Move},
         {cmd::Sleep, cmd::DrawSquare},
         true,
         false},
    };
  }

 private Q_SLOTS:
  void initTestCase() {
    startFolder_ = QDir::currentPath();
    // Settings outlive the process, so a folder remembered by an earlier run could otherwise
    // decide what the first test sees.
    QSettings().remove(tuvik::ui::kLastFolderKey);
  }
  // Runs before every row, not just every test function. The files come first because the choosers
  // hand out their paths.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    writeProgram("a.tvk",
                 {{newAction(cmd::DrawSquare), newAction(cmd::DrawCircle), newAction(cmd::Sleep, "300")},
                  {newAction(cmd::DrawFlatTriangle)}});
    writeProgram("b.tvk",
                 {{newAction(cmd::Move, "40")}, {newAction(cmd::Sleep, "9"), newAction(cmd::DrawSquare)}});
    // Order matters: the test host is built on the window host, and makeWindow puts the main
    // window into it.
    window_ = std::make_unique<tuvik::ui::WindowHost>();
    host_ = std::make_unique<tuvik::uitest::TestHost>(window_.get());
    opened_ = 0;
    offeredToSave_.clear();
    makeWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // The run state is shared by the whole process, so paused, slow or lastKey from an earlier
    // test would leak into this one.
    tuvik::runState() = {};
  }
  // Undoes init from the top down: the forms, the test host, then the window host they use. The
  // current folder is moved back first, so the temporary folder is not in use when it is deleted.
  void cleanup() {
    QDir::setCurrent(startFolder_);
    closeWindow();
    host_.reset();
    window_.reset();
    dir_.reset();
    QSettings().remove(tuvik::ui::kLastFolderKey);
    tuvik::runState() = {};
  }

  void startsWithNothingToUndo() {
    QVERIFY(!button("UndoBtn")->isEnabled());
    QVERIFY(!button("RedoBtn")->isEnabled());
    QVERIFY(!form_->changed());
  }

  void editUndoRedo_data() {
    QTest::addColumn<int>("row");
    const std::vector<Edit> all = edits();
    // The column carries only the index. The test builds the table again and picks its row, so
    // functions need not pass through the test data.
    for (size_t i = 0; i < all.size(); ++i) QTest::newRow(all[i].name) << static_cast<int>(i);
  }
  void editUndoRedo() {
    QFETCH(int, row);
    const Edit edit = edits()[static_cast<size_t>(row)];
    loadStart();
    // A copy taken before the gesture, since the program in the window changes in place.
    const Program loaded = form_->program();
    const std::string aName = filePath("a.tvk").toStdString();
    // What the gesture starts from (New and Load first change procedure 3).
    edit.gesture(*this);
    // A failed check inside a gesture leaves only its lambda, so the test has to ask here whether
    // to go on.
    if (QTest::currentTestFailed()) return;
    QCOMPARE(codesOf(form_->program().procedure(1)), edit.codes1);
    QCOMPARE(codesOf(form_->program().procedure(2)), edit.codes2);
    const Program after = form_->program();
    const std::string afterName = form_->currentFileName();
    QCOMPARE(afterName, edit.keepsName ? aName
                        : edit.newName ? filePath("b.tvk").toStdString()
                                       : std::string());
    // New and Load leave a program as it is on disk; the other edits change it.
    const bool replaces = !edit.keepsName;
    QCOMPARE(form_->changed(), !replaces);
    QVERIFY(button("UndoBtn")->isEnabled());
    QVERIFY(!button("RedoBtn")->isEnabled());

    button("UndoBtn")->click();
    if (replaces) {
      // Back to the program that was being edited, procedure 3 and all,
      // under its own name; it is not the one last loaded, so changed.
      Program edited = loaded;
      // a.tvk fills only two procedures, so procedure 3 was empty when loaded and now holds the
      // single action the gesture put there. One Undo takes back the whole New or Load but not
      // that insert.
      edited.procedure(3).actionCount = 1;
      edited.procedure(3).action(1) = newAction(cmd::DrawSquare);
      QVERIFY(samePrograms(form_->program(), edited));
      QVERIFY(form_->changed());
    } else {
      QVERIFY(samePrograms(form_->program(), loaded));
      // Going back to the loaded state also clears the changed flag; it is not enough that the
      // actions match.
      QVERIFY(!form_->changed());
    }
    QCOMPARE(form_->currentFileName(), aName);
    QVERIFY(button("RedoBtn")->isEnabled());
    checkStrips();

    button("RedoBtn")->click();
    QVERIFY(samePrograms(form_->program(), after));
    QCOMPARE(form_->currentFileName(), afterName);
    // Redo brings the flag back along with the program: clear again after New or Load, set after
    // the other edits.
    QCOMPARE(form_->changed(), !replaces);
    QVERIFY(!button("RedoBtn")->isEnabled());
    checkStrips();
  }

  // Undo and Redo walk many steps back and forth exactly.
  void longHistory() {
    // states[0] is the empty program and states[i] the program after i edits, so undoing edit i
    // must show states[i - 1].
    std::vector<Program> states{form_->program()};
    for (int i = 0; i < 250; ++i) {
      // Goes round procedures 1 to 6, so neighbouring steps in the history belong to different
      // procedures.
      const int n = 1 + i % 6;
      const int count = form_->program().procedure(n).actionCount;
      // Deletes when the procedure is full and on every seventh step if it has an action. At i =
      // 6, for example, n is 1 and the action inserted at i = 0 goes.
      if (count == tuvik::kMaxActions || (i % 7 == 6 && count > 0)) {
        form_->deleteAction(n, 1);
      } else {
        // The position runs through 0, 1 and 2 and may exceed the count: i = 1 asks for position 1
        // in an empty procedure. The expected state is read back from the window, so the test does
        // not assume where the action lands.
        form_->insertActionAt(
            n, i % 3, newAction(i % 2 == 0 ? cmd::DrawSquare : cmd::Sleep, i % 2 == 0 ? nullptr : "5"));
      }
      states.push_back(form_->program());
    }
    for (int i = 250; i > 0; --i) {
      QVERIFY(button("UndoBtn")->isEnabled());
      button("UndoBtn")->click();
      QVERIFY2(samePrograms(form_->program(), states[static_cast<size_t>(i - 1)]),
               qPrintable(QString::number(i)));
    }
    // Exactly 250 undos empty the history, so every edit made one step and none was dropped for
    // age.
    QVERIFY(!button("UndoBtn")->isEnabled());
    QVERIFY(!form_->changed());
    for (int i = 1; i <= 250; ++i) button("RedoBtn")->click();
    QVERIFY(samePrograms(form_->program(), states.back()));
  }

  // In these rows asks stands for three things at once: the changed flag, the question on closing,
  // and the window staying open after Cancel.
  void closeAfterUndo_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("asks");
    QTest::newRow("edit, undo") << "edit undo" << false;
    QTest::newRow("edit, edit, undo") << "edit edit undo" << true;
    QTest::newRow("edit, undo, redo") << "edit undo redo" << true;
    // Saving moves the point that counts as unchanged. Undo back to it leaves nothing to ask
    // about, while the next row goes back past it and differs from the file again.
    QTest::newRow("edit, save, edit, undo") << "edit save edit undo" << false;
    QTest::newRow("edit, save, undo") << "edit save undo" << true;
    QTest::newRow("edit, undo, other edit") << "edit undo edit" << true;
    QTest::newRow("edit, undo, other edit, undo") << "edit undo edit undo" << false;
  }
  void closeAfterUndo() {
    QFETCH(QString, steps);
    QFETCH(bool, asks);
    loadStart();
    for (const QString& step : steps.split(' ')) {
      // Inserts the same action every time, so the "other edit" after an undo rebuilds an equal
      // program and still counts as a change.
      if (step == "edit") form_->insertActionAt(1, 0, newAction(cmd::DrawFlatRectangle));
      if (step == "undo") pressKey(Qt::Key_Z, Qt::ControlModifier);
      if (step == "redo") pressKey(Qt::Key_Y, Qt::ControlModifier);
      if (step == "save") button("SaveBtn")->click();
    }
    QCOMPARE(form_->changed(), asks);
    // Queued in every row, though only used if the question comes. Cancel keeps the window open,
    // which is why visibility must equal asks.
    host_->answers.push_back(Host::Answer::Cancel);
    form_->close();
    QCOMPARE(host_->questions().size(), size_t{asks ? 1u : 0u});
    QCOMPARE(form_->isVisible(), asks);
  }

  void buttons() {
    for (const auto& [name, left, tip] : {std::tuple{"UndoBtn", tuvik::ui::kUndoBtnLeft, "Undo"},
                                          std::tuple{"RedoBtn", tuvik::ui::kRedoBtnLeft, "Redo"}}) {
      QToolButton* b = button(name);
      QVERIFY(b != nullptr);
      QCOMPARE(b->geometry(), tuvik::ui::buttonRect(left));
      QCOMPARE(b->toolTip(), QString(tip));
      QVERIFY(!b->icon().isNull());
    }
    // The free space between Stop and Save Picture holds them.
    QCOMPARE(tuvik::ui::kUndoBtnLeft, 384);
    QCOMPARE(tuvik::ui::kRedoBtnLeft, 416);
    // Stop must end left of 376, that is, more than 8 pixels before Undo begins at 384.
    QVERIFY(tuvik::ui::kStopBtnLeft + tuvik::ui::kButtonSize < tuvik::ui::kUndoBtnLeft - 8);
    QVERIFY(tuvik::ui::kRedoBtnLeft + tuvik::ui::kButtonSize < tuvik::ui::kSaveImgBtnLeft);
  }

  // Disabled through a run and a pause even with steps to undo and redo.
  void buttonsDuringRun() {
    setCounter();
    // Undone at once, which leaves something to redo, while the three inserts of setCounter remain
    // to be undone. Without both, a disabled button would prove nothing about the run.
    form_->insertActionAt(2, 0, newAction(cmd::DrawSquare));
    button("UndoBtn")->click();
    QVERIFY(button("UndoBtn")->isEnabled());
    QVERIFY(button("RedoBtn")->isEnabled());
    std::vector<std::pair<bool, bool>> seen;
    const auto look = [this, &seen] {
      seen.emplace_back(button("UndoBtn")->isEnabled(), button("RedoBtn")->isEnabled());
    };
    // The steps look while running, pause, look while paused, then stop. The pairs gathered are
    // compared after the run.
    QVERIFY(runWithTicks(
        [this] { button("FastBtn")->click(); },
        {look, [this] { button("PauseBtn")->click(); }, look, [this] { button("StopBtn")->click(); }}));
    QCOMPARE(seen, (std::vector<std::pair<bool, bool>>{{false, false}, {false, false}}));
    // The run leaves the history as it was, so both buttons come back.
    QVERIFY(button("UndoBtn")->isEnabled());
    QVERIFY(button("RedoBtn")->isEnabled());
    QVERIFY(!tuvik::runState().running);
  }

  void shortcutsWhileIdle_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("effect");
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier) << "new";
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier) << "load";
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier) << "save";
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier) << "print";
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "undo";
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << "redo";
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier) << "redo";
    QTest::newRow("F5") << int(Qt::Key_F5) << 0 << "fast";
    QTest::newRow("Shift+F5") << int(Qt::Key_F5) << int(Qt::ShiftModifier) << "slow";
    // The counterpart of Ctrl+Z: without the modifier the letter must edit nothing and arrive as a
    // typed key.
    QTest::newRow("Z alone") << int(Qt::Key_Z) << 0 << "none";
  }
  void shortcutsWhileIdle() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, effect);
    loadStart();
    // Procedure 1 counts to 3; procedure 3 holds an action that Undo can
    // take back and Redo bring again.
    form_->insertActionAt(1, 0, newAction(cmd::SetVariable, "n", "1"));
    // Two inserts and one undo leave one rectangle in procedure 3, with a step on either side.
    // Undo then gives none and Redo gives two, so the two effects cannot be confused.
    form_->insertActionAt(3, 0, newAction(cmd::DrawFlatRectangle));
    form_->insertActionAt(3, 0, newAction(cmd::DrawFlatRectangle));
    button("UndoBtn")->click();
    // No answer is queued in this test, so New and Load must find an unchanged program and ask
    // nothing.
    form_->setChanged(false);
    const Program before = form_->program();
    // A marker to tell three cases apart afterwards: 'q' if no key was recorded, 'z' if the plain
    // letter was, and the zero character if a run started and cleared it.
    tuvik::runState().lastKey = 'q';
    // n starts at 0 so that the 1 set by procedure 1 shows whether it ran.
    tuvik::setVariable("n", tuvik::Real6::from(0));

    pressKey(key, static_cast<Qt::KeyboardModifiers>(modifiers));

    // Load also replaces the program, but b.tvk has an action in procedure 1, so only New leaves
    // it empty.
    QCOMPARE(codesOf(form_->program().procedure(1)).isEmpty(), effect == "new");
    QCOMPARE(opened_, effect == "load" ? 1 : 0);
    // The window proposes the file being edited. That the chooser then answers saved.tvk plays no
    // part here.
    QCOMPARE(offeredToSave_,
             effect == "save" ? std::vector<QString>{filePath("a.tvk")} : std::vector<QString>{});
    QCOMPARE(listingWindow_->isVisible(), effect == "print");
    if (effect == "undo") QCOMPARE(codesOf(form_->program().procedure(3)), QList<int>{});
    if (effect == "redo")
      QCOMPARE(codesOf(form_->program().procedure(3)),
               (QList<int>{cmd::DrawFlatRectangle, cmd::DrawFlatRectangle}));
    if (effect == "none" || effect == "fast" || effect == "slow")
      QVERIFY(samePrograms(form_->program(), before));
    const bool ran = effect == "fast" || effect == "slow";
    // New and Load start the variables afresh; only a run sets n to 1.
    if (ran) QCOMPARE(counted(), 1.0);
    if (!ran && effect != "new" && effect != "load") QCOMPARE(counted(), 0.0);
    if (ran) QCOMPARE(tuvik::runState().slow, effect == "slow");
    // A shortcut is no typed key; a plain letter is one.
    QCOMPARE(tuvik::runState().lastKey, effect == "none" ? 'z' : ran ? '\0' : 'q');
  }

  // During a run F5 and Shift+F5 change the speed, the editing and file
  // shortcuts do nothing, and none of them reaches the program as a key.
  void shortcutsDuringRun() {
    setCounter();
    form_->setChanged(false);
    const Program before = form_->program();
    std::vector<bool> slow;
    std::vector<char> keys;
    // Notes the speed and the last key together, so the two lists compared at the end have one
    // entry for each look.
    const auto look = [&] {
      slow.push_back(tuvik::runState().slow);
      keys.push_back(tuvik::runState().lastKey);
    };
    // Starts slow, then acts in one step and looks in the next, so a key has taken effect before
    // it is judged. A failed check in a step leaves only that step.
    QVERIFY(runWithTicks(
        [this] { button("SlowBtn")->click(); },
        {
            [&] { pressKey(Qt::Key_F5); },
            [&] {
              look();
              QVERIFY(button("FastBtn")->isChecked());
              // An ordinary letter does reach the program. Its 'a' then stays as lastKey in every
              // later look, which shows that no shortcut overwrote it.
              pressKey(Qt::Key_A);
            },
            [&] {
              look();
              pressKey(Qt::Key_F5, Qt::ShiftModifier);
            },
            [&] {
              look();
              QVERIFY(button("SlowBtn")->isChecked());
              // The file and editing shortcuts are pressed in a pause, where the program stands
              // still but the run is not over.
              button("PauseBtn")->click();
              for (const auto& [k, m] :
                   {std::pair{Qt::Key_N, Qt::ControlModifier}, std::pair{Qt::Key_O, Qt::ControlModifier},
                    std::pair{Qt::Key_S, Qt::ControlModifier}, std::pair{Qt::Key_P, Qt::ControlModifier},
                    std::pair{Qt::Key_Z, Qt::ControlModifier}, std::pair{Qt::Key_Y, Qt::ControlModifier}})
                pressKey(k, m);
            },
            [&] {
              look();
              QVERIFY(tuvik::runState().paused);
              // F5 in a pause does two things: the next look finds the run going on and at fast
              // speed.
              pressKey(Qt::Key_F5);
            },
            [&] {
              look();
              QVERIFY(!tuvik::runState().paused);
              // Ends the run, which would otherwise go on through its 100000000 repeats.
              pressKey(Qt::Key_Escape);
            },
        }));
    // The five looks in order: after F5, after the letter, after Shift+F5, after the shortcuts in
    // the pause, and after F5 resumed the run.
    QCOMPARE(slow, (std::vector<bool>{false, false, true, true, false}));
    QCOMPARE(keys, (std::vector<char>{'\0', 'a', 'a', 'a', 'a'}));
    QVERIFY(!tuvik::runState().running);
    QVERIFY(samePrograms(form_->program(), before));
    QCOMPARE(opened_, 0);
    QVERIFY(offeredToSave_.empty());
    QVERIFY(!listingWindow_->isVisible());
  }

  void captionText_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("caption");
    QTest::newRow("new") << "" << false << "Tuvik: Sketchbench";
    QTest::newRow("new, changed") << "" << true << "Tuvik: Sketchbench *";
    QTest::newRow("saved") << "/home/kid/flower.tvk" << false << "Tuvik: Sketchbench - flower.tvk";
    QTest::newRow("changed") << "/home/kid/flower.tvk" << true << "Tuvik: Sketchbench - flower.tvk *";
    // A name without a slash must be shown whole, not cut or dropped.
    QTest::newRow("no folder") << "flower.tvk" << true << "Tuvik: Sketchbench - flower.tvk *";
  }
  void captionText() {
    QFETCH(QString, file);
    QFETCH(bool, changed);
    QFETCH(QString, caption);
    QCOMPARE(tuvik::ui::windowCaption(file.toStdString(), changed), caption);
  }

  void captionFollows() {
    const QString plain = "Tuvik: Sketchbench";
    QCOMPARE(form_->windowTitle(), plain);
    // The steps share one window and one history, so each title depends on the steps before it and
    // the order cannot be changed.
    std::vector<std::pair<std::function<void()>, QString>> steps = {
        {[&] { form_->insertActionAt(1, 0, newAction(cmd::DrawSquare)); }, plain + " *"},
        {[&] { pressKey(Qt::Key_Z, Qt::ControlModifier); }, plain},
        {[&] { pressKey(Qt::Key_Y, Qt::ControlModifier); }, plain + " *"},
        {[&] { pressKey(Qt::Key_S, Qt::ControlModifier); }, plain + " - saved.tvk"},
        {[&] { form_->insertActionAt(1, 0, newAction(cmd::DrawCircle)); }, plain + " - saved.tvk *"},
        {[&] {
           // The circle just inserted is unsaved, so Load asks first. Undoing the Load brings that
           // circle back, hence the star after saved.tvk in the next step.
           host_->answers.push_back(Host::Answer::No);
           pressKey(Qt::Key_O, Qt::ControlModifier);
         },
         plain + " - b.tvk"},
        {[&] { pressKey(Qt::Key_Z, Qt::ControlModifier); }, plain + " - saved.tvk *"},
        {[&] {
           // The undo before this left saved.tvk changed again, so New asks as well and needs its
           // own answer.
           host_->answers.push_back(Host::Answer::No);
           pressKey(Qt::Key_N, Qt::ControlModifier);
         },
         plain},
        {[&] { pressKey(Qt::Key_Z, Qt::ControlModifier); }, plain + " - saved.tvk *"},
        {[&] { pressKey(Qt::Key_Y, Qt::ControlModifier); }, plain},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
      steps[i].first();
      QVERIFY2(form_->windowTitle() == steps[i].second,
               qPrintable(QString("step %1: %2").arg(i + 1).arg(form_->windowTitle())));
    }
  }

  void foldersRemembered() {
    QTemporaryDir other;
    // Nothing remembered yet: the current folder.
    QDir::setCurrent(other.path());
    // Compared with what the system reports rather than with other.path(), since the two can be
    // spelled differently where the temporary folder is reached through a link.
    QCOMPARE(form_->dialogFolder(), QDir::currentPath());
    // Moves away again, so that a later match with dir_ or other cannot come from the current
    // folder.
    QDir::setCurrent(startFolder_);

    // A program loaded through the dialog: its folder, and remembered.
    pressKey(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(form_->dialogFolder(), dir_->path());
    QCOMPARE(QSettings().value(tuvik::ui::kLastFolderKey).toString(), dir_->path());

    // Another start, with a new program: the remembered folder.
    closeWindow();
    QDir::setCurrent(startFolder_);
    makeWindow();
    // The new window holds a program without a file, so only the settings can supply this folder.
    QCOMPARE(form_->dialogFolder(), dir_->path());

    // A program from elsewhere: its own folder, though another is remembered.
    QVERIFY(QFile::copy(filePath("b.tvk"), other.filePath("c.tvk")));
    // Loaded directly, so the settings still name dir_ when the program's own folder is expected
    // to win.
    form_->loadIntoEditor(other.filePath("c.tvk").toStdString());
    QCOMPARE(form_->dialogFolder(), other.path());

    // Saving remembers the folder saved in.
    form_->setSaveChooser([&](const QString&) -> std::optional<QString> { return other.filePath("d.tvk"); });
    // The chooser set just above answers with a path in other, so the remembered folder must move
    // there from dir_.
    pressKey(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(QSettings().value(tuvik::ui::kLastFolderKey).toString(), other.path());

    // A remembered folder that is gone is passed over.
    QSettings().setValue(tuvik::ui::kLastFolderKey, dir_->filePath("gone"));
    // New drops the file name, and with it the program's own folder, so the remembered one is
    // tried. It was saved just before, so no question comes. The folder "gone" does not exist,
    // which leaves the current folder.
    pressKey(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(form_->dialogFolder(), QDir::currentPath());
  }

  // The real dialogs open in that folder.
  void dialogsOpenThere_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("Load") << "LoadBtn";
    QTest::newRow("Save") << "SaveBtn";
  }
  void dialogsOpenThere() {
    QFETCH(QString, control);
    // The window from init has choosers that answer for the dialogs. A new one without them has to
    // open the real dialog.
    closeWindow();
    form_ = std::make_unique<MainWindow>(QStringList{"tuvik"});
    window_->setMainWindow(form_.get());
    form_->show();
    form_->loadIntoEditor(filePath("a.tvk").toStdString());
    QString shown;
    // Set up before the click, which does not return while the dialog is open. Rejecting it ends
    // the click without loading or saving. If something other than a file dialog came up, shown
    // would stay empty and the comparison would fail.
    tuvik::uitest::onNextModal([&](QWidget* modal) {
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) shown = dialog->directory().absolutePath();
      static_cast<QDialog*>(modal)->reject();
    });
    button(control.toLatin1().constData())->click();
    QCOMPARE(shown, QDir(dir_->path()).absolutePath());
  }
};

// Supplies main with an application object for the widgets and runs the slots. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(UndoTest)
#include "undo_test.moc"
