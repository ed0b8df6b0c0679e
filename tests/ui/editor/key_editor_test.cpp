// Editing the strips with keys, without any window: every key of the
// strips in one table (what the strips hold after it, where the place ends
// and how many steps it adds to the history), the palette's insertion with
// its value dialog, the limit of 28 actions, and the keys doing nothing
// while a program runs.

#include "ui/editor/key_editor.h"

#include <QSignalSpy>
#include <QTest>

#include "model/command_table.h"
#include "support/recording_host.h"
#include "ui/editor/drag_controller.h"
#include "ui/editor/editor.h"

using tuvik::Action;
using tuvik::ui::Editor;
using tuvik::ui::KeyEditor;
namespace cmd = tuvik::cmd;

namespace {

// Different codes, so the lists in the tables show which action went where.
constexpr int kA = cmd::Move;
constexpr int kB = cmd::DrawLine;
constexpr int kC = cmd::RotateLeft90;
// A repeat, for the rows where an action stands behind one or leaves its band.
constexpr int kR = cmd::Repeat4;

QList<int> codes(const tuvik::Procedure& proc) {
  QList<int> codes;
  for (int i = 1; i <= proc.actionCount; ++i) codes << proc.action(i).code;
  return codes;
}

// Appends the codes with their default values, the way an action looks before anyone edits it. The
// index is the current actionCount, the gap behind the last action.
void fill(Editor& editor, int n, const QList<int>& codes) {
  for (int code : codes) {
    Action a;
    a.code = code;
    tuvik::setDefaultValues(a);
    editor.insert(n, editor.procedure(n).actionCount, a);
  }
}

// Strips 1 and 2 hold these codes; the history starts empty.
void prepare(Editor& editor, const QList<int>& first, const QList<int>& second) {
  fill(editor, 1, first);
  fill(editor, 2, second);
  // Filling adds steps of its own. With them gone, count() gives just the steps of the tested key,
  // and an undo can't take the filling back.
  editor.clearHistory();
}

QList<int> fullStrip() { return QList<int>(tuvik::kMaxActions, kA); }

}  // namespace

// Each test creates a RecordingHost before its Editor and hands it to neither; the messages of the
// strips still arrive there, so it has to live as long as the keys are pressed. A place is a strip
// and a position, both counted from 1.
class KeyEditorTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void key_data() {
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("second");
    QTest::addColumn<int>("startN");
    // Positions run to one past the last action, the free cell where new actions go. Three actions
    // allow 1 to 4, while a full strip has no free cell and ends at 28.
    QTest::addColumn<int>("startP");
    QTest::addColumn<int>("keys");
    QTest::addColumn<QList<int>>("firstAfter");
    QTest::addColumn<QList<int>>("secondAfter");
    QTest::addColumn<int>("placeN");
    QTest::addColumn<int>("placeP");
    // How many steps the key adds to the history: 0 when it only moves the place or has nothing to
    // do.
    QTest::addColumn<int>("steps");
    // Whether the key is refused because the target strip is full, which must give exactly one
    // message.
    QTest::addColumn<bool>("full");

    const QList<int> abc{kA, kB, kC};
    const QList<int> none;
    // Packs the key and its modifiers into one int, so that both fit into a single column; the
    // test unpacks them with fromCombined.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
      return QKeyCombination(m, k).toCombined();
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // clang-format off
    QTest::newRow("left") << abc << none << 1 << 2 << key(Qt::Key_Left) << abc << none << 1 << 1 << 0 << false;
    QTest::newRow("left stops at the first") << abc << none << 1 << 1 << key(Qt::Key_Left) << abc << none << 1 << 1 << 0 << false;
    QTest::newRow("right") << abc << none << 1 << 2 << key(Qt::Key_Right) << abc << none << 1 << 3 << 0 << false;
    QTest::newRow("right reaches the free cell") << abc << none << 1 << 3 << key(Qt::Key_Right) << abc << none << 1 << 4 << 0 << false;
    QTest::newRow("right stops at the free cell") << abc << none << 1 << 4 << key(Qt::Key_Right) << abc << none << 1 << 4 << 0 << false;
    QTest::newRow("right stops on a full strip") << fullStrip() << none << 1 << 28 << key(Qt::Key_Right) << fullStrip() << none << 1 << 28 << 0 << false;
    QTest::newRow("down keeps the cell") << abc << abc << 1 << 3 << key(Qt::Key_Down) << abc << abc << 2 << 3 << 0 << false;
    // Position 3 doesn't exist on a strip with one action, so the place goes to that strip's free
    // cell, 2.
    QTest::newRow("down onto a shorter strip") << abc << QList<int>{kA} << 1 << 3 << key(Qt::Key_Down) << abc << QList<int>{kA} << 2 << 2 << 0 << false;
    QTest::newRow("up") << abc << abc << 2 << 2 << key(Qt::Key_Up) << abc << abc << 1 << 2 << 0 << false;
    QTest::newRow("up stops at the first strip") << abc << none << 1 << 2 << key(Qt::Key_Up) << abc << none << 1 << 2 << 0 << false;
    QTest::newRow("home") << abc << none << 1 << 3 << key(Qt::Key_Home) << abc << none << 1 << 1 << 0 << false;
    QTest::newRow("end") << abc << none << 1 << 1 << key(Qt::Key_End) << abc << none << 1 << 4 << 0 << false;
    QTest::newRow("delete") << abc << none << 1 << 2 << key(Qt::Key_Delete) << QList<int>{kA, kC} << none << 1 << 2 << 1 << false;
    // Position 3 stays valid after the removal: it was the last action and is now the free cell.
    QTest::newRow("delete the last keeps the place on the strip") << abc << none << 1 << 3 << key(Qt::Key_Delete) << QList<int>{kA, kB} << none << 1 << 3 << 1 << false;
    // Backspace removes the action at the place, as Delete does, and not the one in front of it.
    // So it works at position 1 too.
    QTest::newRow("backspace") << abc << none << 1 << 1 << key(Qt::Key_Backspace) << QList<int>{kB, kC} << none << 1 << 1 << 1 << false;
    QTest::newRow("delete on the free cell") << abc << none << 1 << 4 << key(Qt::Key_Delete) << abc << none << 1 << 4 << 0 << false;
    // The place goes along with the action, so pressing the key again carries the same action
    // further.
    QTest::newRow("ctrl+left") << abc << none << 1 << 3 << key(Qt::Key_Left, ctrl) << QList<int>{kA, kC, kB} << none << 1 << 2 << 1 << false;
    QTest::newRow("ctrl+left at the first") << abc << none << 1 << 1 << key(Qt::Key_Left, ctrl) << abc << none << 1 << 1 << 0 << false;
    QTest::newRow("ctrl+right") << abc << none << 1 << 1 << key(Qt::Key_Right, ctrl) << QList<int>{kB, kA, kC} << none << 1 << 2 << 1 << false;
    QTest::newRow("ctrl+right at the last") << abc << none << 1 << 3 << key(Qt::Key_Right, ctrl) << abc << none << 1 << 3 << 0 << false;
    // The repeat is not moved along: kA only changes places with kB, which then stands directly
    // behind the repeat.
    QTest::newRow("ctrl+right out of a repeat's band") << QList<int>{kR, kA, kB} << none << 1 << 2 << key(Qt::Key_Right, ctrl) << QList<int>{kR, kB, kA} << none << 1 << 3 << 1 << false;
    // The action leaves one strip and enters the other in a single step, so one undo restores
    // both.
    QTest::newRow("ctrl+down") << abc << QList<int>{kR} << 1 << 2 << key(Qt::Key_Down, ctrl) << QList<int>{kA, kC} << QList<int>{kR, kB} << 2 << 2 << 1 << false;
    // The second strip is empty, so an action from position 3 lands at position 1, the nearest one
    // there is.
    QTest::newRow("ctrl+down past a shorter strip's end") << abc << none << 1 << 3 << key(Qt::Key_Down, ctrl) << QList<int>{kA, kB} << QList<int>{kC} << 2 << 1 << 1 << false;
    QTest::newRow("ctrl+up") << none << abc << 2 << 1 << key(Qt::Key_Up, ctrl) << QList<int>{kA} << QList<int>{kB, kC} << 1 << 1 << 1 << false;
    QTest::newRow("ctrl+up at the first strip") << abc << none << 1 << 1 << key(Qt::Key_Up, ctrl) << abc << none << 1 << 1 << 0 << false;
    // The action must stay on its own strip when the other refuses it, and the place stays with
    // it.
    QTest::newRow("ctrl+down onto a full strip") << abc << fullStrip() << 1 << 1 << key(Qt::Key_Down, ctrl) << abc << fullStrip() << 1 << 1 << 0 << true;
    QTest::newRow("ctrl+down from the free cell") << abc << none << 1 << 4 << key(Qt::Key_Down, ctrl) << abc << none << 1 << 4 << 0 << false;
    // Copying leaves the program alone and therefore adds no step.
    QTest::newRow("ctrl+c changes nothing") << abc << none << 1 << 2 << key(Qt::Key_C, ctrl) << abc << none << 1 << 2 << 0 << false;
    QTest::newRow("ctrl+v without a copy") << abc << none << 1 << 2 << key(Qt::Key_V, ctrl) << abc << none << 1 << 2 << 0 << false;
    QTest::newRow("other keys are not the strips'") << abc << none << 1 << 2 << key(Qt::Key_A) << abc << none << 1 << 2 << 0 << false;
    // clang-format on
  }
  void key() {
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    QFETCH(int, startN);
    QFETCH(int, startP);
    QFETCH(int, keys);
    QFETCH(QList<int>, firstAfter);
    QFETCH(QList<int>, secondAfter);
    QFETCH(int, placeN);
    QFETCH(int, placeP);
    QFETCH(int, steps);
    QFETCH(bool, full);
    tuvik::testing::RecordingHost host;
    Editor editor;
    prepare(editor, first, second);
    KeyEditor keyEditor(editor);
    keyEditor.setPlace(startN, startP);
    // Shows that the starting place was accepted as given. A start beyond the strip would make the
    // rest of the row meaningless.
    QCOMPARE(keyEditor.position(), startP);

    const QKeyCombination combination = QKeyCombination::fromCombined(keys);
    // The result tells whether the key belongs to the strips, not whether it changed something. It
    // is true even for Left at the first action, and false in this table for the plain A key
    // alone.
    QCOMPARE(keyEditor.stripKey(combination), combination.key() != Qt::Key_A);
    QCOMPARE(codes(editor.procedure(1)), firstAfter);
    QCOMPARE(codes(editor.procedure(2)), secondAfter);
    QCOMPARE(keyEditor.procedure(), placeN);
    QCOMPARE(keyEditor.position(), placeP);
    QCOMPARE(editor.history().count(), steps);
    QCOMPARE(host.messages().size(), full ? size_t{1} : size_t{0});
    if (full) QCOMPARE(host.messages().front(), std::string(tuvik::ui::kProcedureFullMessage));
    // One undo takes the whole key back.
    editor.undo();
    // In rows with 0 steps the history is empty, so the undo has nothing to take back and the
    // strips must equal their start anyway.
    QCOMPARE(codes(editor.procedure(1)), first);
    QCOMPARE(codes(editor.procedure(2)), second);
  }

  void copyAndPaste_data() {
    QTest::addColumn<int>("copyAt");
    // The copy goes in front of the action at this place. Copying 3 and pasting at 1 turns kA, kB,
    // kC into kC, kA, kB, kC.
    QTest::addColumn<int>("pasteAt");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("in front") << 3 << 1 << QList<int>{kC, kA, kB, kC};
    QTest::newRow("onto itself") << 2 << 2 << QList<int>{kA, kB, kB, kC};
    QTest::newRow("at the end") << 1 << 4 << QList<int>{kA, kB, kC, kA};
  }
  void copyAndPaste() {
    QFETCH(int, copyAt);
    QFETCH(int, pasteAt);
    QFETCH(QList<int>, after);
    tuvik::testing::RecordingHost host;
    Editor editor;
    prepare(editor, {kA, kB, kC}, {});
    // Set directly in the program, without a step in the history, so that the count at the end
    // covers only the keys.
    editor.program().procedure(1).action(copyAt).value1 = "77";
    KeyEditor keyEditor(editor);
    int asked = 0;
    // Counts the calls and always agrees, so a dialog opened by mistake would show in the count
    // and not stop the paste.
    keyEditor.setValueAsker([&asked](Action&) { return ++asked > 0; });
    keyEditor.setPlace(1, copyAt);
    QVERIFY(keyEditor.stripKey(QKeyCombination(Qt::ControlModifier, Qt::Key_C)));
    keyEditor.setPlace(1, pasteAt);
    QVERIFY(keyEditor.stripKey(QKeyCombination(Qt::ControlModifier, Qt::Key_V)));
    QCOMPARE(codes(editor.procedure(1)), after);
    // The copy keeps its values, as a Ctrl-drag does, and asks for none.
    QCOMPARE(editor.procedure(1).action(pasteAt).value1, std::string("77"));
    QCOMPARE(asked, 0);
    // The place moves on behind the pasted action, so several pastes in a row follow one another.
    QCOMPARE(keyEditor.position(), pasteAt + 1);
    // The one step is the paste; the copy before it added none.
    QCOMPARE(editor.history().count(), 1);
  }

  void pasteIntoFullStripIsRefused() {
    tuvik::testing::RecordingHost host;
    Editor editor;
    prepare(editor, fullStrip(), {kB});
    KeyEditor keyEditor(editor);
    // The copy is taken from the other strip, so a wrongly accepted paste would show as a kB among
    // the kA.
    keyEditor.setPlace(2, 1);
    keyEditor.stripKey(QKeyCombination(Qt::ControlModifier, Qt::Key_C));
    keyEditor.setPlace(1, 5);
    keyEditor.stripKey(QKeyCombination(Qt::ControlModifier, Qt::Key_V));
    QCOMPARE(codes(editor.procedure(1)), fullStrip());
    QCOMPARE(host.messages(), std::vector<std::string>{tuvik::ui::kProcedureFullMessage});
    // A refused paste leaves no empty step that the user would have to undo.
    QCOMPARE(editor.history().count(), 0);
  }

  void insertCommand_data() {
    QTest::addColumn<int>("place");
    // Makes the asker return false, after which nothing may be inserted and the place must not
    // move.
    QTest::addColumn<bool>("dialogFails");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<int>("placeAfter");
    QTest::newRow("in front of the first") << 1 << false << QList<int>{kR, kA, kB} << 2;
    QTest::newRow("between") << 2 << false << QList<int>{kA, kR, kB} << 3;
    QTest::newRow("on the free cell") << 3 << false << QList<int>{kA, kB, kR} << 4;
    QTest::newRow("an error in the dialog inserts nothing") << 2 << true << QList<int>{kA, kB} << 2;
  }
  void insertCommand() {
    QFETCH(int, place);
    QFETCH(bool, dialogFails);
    QFETCH(QList<int>, after);
    QFETCH(int, placeAfter);
    tuvik::testing::RecordingHost host;
    Editor editor;
    prepare(editor, {kA, kB}, {});
    KeyEditor keyEditor(editor);
    QList<int> askedFor;
    // The asker gets the action by reference before it is on the strip. What it writes there
    // becomes part of the inserted action, and its result decides whether there is an insertion at
    // all.
    keyEditor.setValueAsker([&](Action& action) {
      askedFor << action.code;
      action.value1 = "9";
      return !dialogFails;
    });
    keyEditor.setPlace(1, place);
    // True even in the row where the dialog fails: the command was handled, although nothing was
    // inserted.
    QVERIFY(keyEditor.insertCommand(kR));
    QCOMPARE(askedFor, QList<int>{kR});
    QCOMPARE(codes(editor.procedure(1)), after);
    QCOMPARE(keyEditor.position(), placeAfter);
    // The insertion and the value from the dialog make one step together, so a single undo removes
    // both.
    QCOMPARE(editor.history().count(), dialogFails ? 0 : 1);
    if (!dialogFails) QCOMPARE(editor.procedure(1).action(place).value1, std::string("9"));
  }

  void insertIntoFullStripAsksNothing() {
    tuvik::testing::RecordingHost host;
    Editor editor;
    prepare(editor, fullStrip(), {});
    KeyEditor keyEditor(editor);
    bool asked = false;
    // The assignment is also the result, so the asker notes the call and agrees to it.
    keyEditor.setValueAsker([&asked](Action&) { return asked = true; });
    // The full strip is noticed before the dialog opens, so nobody fills in values for an action
    // that is then refused. The call still returns true, and the message tells the user why
    // nothing came.
    QVERIFY(keyEditor.insertCommand(kB));
    QVERIFY(!asked);
    QCOMPARE(codes(editor.procedure(1)), fullStrip());
    QCOMPARE(host.messages(), std::vector<std::string>{tuvik::ui::kProcedureFullMessage});
  }

  void valueKeys_data() {
    // Each of these keys opens the value dialog for the action at the place.
    QTest::addColumn<int>("keys");
    QTest::newRow("return") << QKeyCombination(Qt::Key_Return).toCombined();
    QTest::newRow("keypad enter") << QKeyCombination(Qt::Key_Enter).toCombined();
    QTest::newRow("menu") << QKeyCombination(Qt::Key_Menu).toCombined();
    QTest::newRow("shift+f10") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10).toCombined();
  }
  void valueKeys() {
    QFETCH(int, keys);
    tuvik::testing::RecordingHost host;
    Editor editor;
    // The action to edit is the second one, so a dialog for the wrong position would be noticed.
    prepare(editor, {kA, cmd::RepeatTimes}, {});
    KeyEditor keyEditor(editor);
    // Stands in for the dialog: it changes the value and confirms.
    keyEditor.setValueAsker([](Action& action) {
      action.value1 = "12";
      return true;
    });
    keyEditor.setPlace(1, 2);
    QVERIFY(keyEditor.stripKey(QKeyCombination::fromCombined(keys)));
    QCOMPARE(editor.procedure(1).action(2).value1, std::string("12"));
    QVERIFY(editor.changed());
    QCOMPARE(editor.history().count(), 1);
    editor.undo();
    // The undo brings back the value from before the dialog and not just the code.
    QVERIFY(editor.procedure(1).action(2).value1 != "12");
    // On the free cell there is nothing to edit.
    keyEditor.setPlace(1, 3);
    QVERIFY(keyEditor.stripKey(QKeyCombination::fromCombined(keys)));
    // The undone step is still there to be redone, so the index is 0 and the count 1. Had the key
    // recorded an edit, even one without effect, the index would now be 1.
    QCOMPARE(editor.history().index(), 0);
    QCOMPARE(editor.history().count(), 1);
  }

  void keysDoNothingDuringARun_data() {
    QTest::addColumn<int>("keys");
    // A plain key converts to a QKeyCombination without modifiers, so both kinds fit into one
    // list.
    for (const auto& [name, keys] : std::initializer_list<std::pair<const char*, QKeyCombination>>{
             {"right", Qt::Key_Right},
             {"down", Qt::Key_Down},
             {"end", Qt::Key_End},
             {"delete", Qt::Key_Delete},
             {"return", Qt::Key_Return},
             {"ctrl+right", QKeyCombination(Qt::ControlModifier, Qt::Key_Right)},
             {"ctrl+down", QKeyCombination(Qt::ControlModifier, Qt::Key_Down)},
             {"ctrl+v", QKeyCombination(Qt::ControlModifier, Qt::Key_V)}})
      QTest::newRow(name) << keys.toCombined();
  }
  void keysDoNothingDuringARun() {
    QFETCH(int, keys);
    tuvik::testing::RecordingHost host;
    Editor editor;
    prepare(editor, {kA, kB}, {kC});
    KeyEditor keyEditor(editor);
    keyEditor.setPlace(1, 1);
    // Copied before the run starts, so that the Ctrl+V row has something to paste and fails only
    // because of the run.
    keyEditor.stripKey(QKeyCombination(Qt::ControlModifier, Qt::Key_C));
    bool asked = false;
    keyEditor.setValueAsker([&asked](Action&) { return asked = true; });
    keyEditor.setRunning(true);
    // During a run even the strips' own keys return false, unlike a key that merely has nothing to
    // do.
    QVERIFY(!keyEditor.stripKey(QKeyCombination::fromCombined(keys)));
    QVERIFY(!keyEditor.insertCommand(kC));
    QCOMPARE(codes(editor.procedure(1)), (QList<int>{kA, kB}));
    QCOMPARE(codes(editor.procedure(2)), QList<int>{kC});
    // The place stays put as well: moving it counts as doing something, even though the program
    // would be the same.
    QCOMPARE(keyEditor.procedure(), 1);
    QCOMPARE(keyEditor.position(), 1);
    QVERIFY(!asked);
    QCOMPARE(editor.history().count(), 0);
  }

  void placeFollowsAShorterStrip() {
    tuvik::testing::RecordingHost host;
    Editor editor;
    prepare(editor, {}, {});
    KeyEditor keyEditor(editor);
    // Connected before the first insertion, so it records every move of the place from position 1
    // on.
    QSignalSpy moves(&keyEditor, &KeyEditor::placeChanged);
    // No asker is set here, and the commands are inserted all the same. Each one moves the place
    // one further, from 1 to 4.
    for (int code : {kA, kB, kC}) keyEditor.insertCommand(code);
    QCOMPARE(codes(editor.procedure(1)), (QList<int>{kA, kB, kC}));
    QCOMPARE(keyEditor.position(), 4);
    // Undo takes the last action away: the free cell moves back with it.
    editor.undo();
    // With two actions left, the free cell is 3. Position 4 would lie beyond the strip, so the
    // place has to follow an undo that no key of the strips caused.
    QCOMPARE(keyEditor.position(), 3);
    // Three moves come from the insertions and one from the undo.
    QCOMPARE(moves.size(), 4);
    // The signal carries the strip first and then the position.
    QCOMPARE(moves.last(), (QList<QVariant>{1, 3}));
  }
};

// Runs with a core application and no display, which is enough because the value dialog is
// replaced by a function.
QTEST_GUILESS_MAIN(KeyEditorTest)
#include "key_editor_test.moc"
