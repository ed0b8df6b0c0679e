// The editor's rules without any window: where a drop inserts, inserting,
// deleting, moving and copying at the edges of a procedure, the limit of
// 28 actions, the changed flag and the signals the views repaint from.

#include "ui/editor/editor.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/command_table.h"
#include "model/program_file.h"

using tuvik::Action;
using tuvik::ui::Editor;
namespace cmd = tuvik::cmd;

namespace {

// Only the code is set; the values stay as a new Action has them, which is enough for tests that
// compare the order of codes.
Action act(int code) {
  Action a;
  a.code = code;
  return a;
}

// Positions in a procedure run from 1 to actionCount inclusive. Gathering the codes lets one
// QCOMPARE check both the number of actions and their order.
QList<int> codes(const tuvik::Procedure& proc) {
  QList<int> codes;
  for (int i = 1; i <= proc.actionCount; ++i) codes << proc.action(i).code;
  return codes;
}

// Procedure n holds the codes, the editor unchanged.
void fillProcedure(Editor& editor, int n, const QList<int>& codes) {
  // An insertion index counts the actions in front of the gap, so the current actionCount appends.
  // The count is read anew for each code because it grows with every insertion.
  for (int code : codes) editor.insert(n, editor.procedure(n).actionCount, act(code));
  // The insertions above set the flag. Resetting it lets a later check of changed() speak for the
  // tested step alone; the insertions themselves stay in the history.
  editor.setChanged(false);
}

// Both ends are included: codeRange(1, 28) gives 28 different codes, just enough to fill a
// procedure.
QList<int> codeRange(int from, int to) {
  QList<int> codes;
  for (int c = from; c <= to; ++c) codes << c;
  return codes;
}

// Takes the procedure number from each recorded call in the order of emission, so a comparison
// also catches a signal sent twice or in the wrong order.
QList<int> signalled(const QSignalSpy& spy) {
  QList<int> procedures;
  for (const QList<QVariant>& call : spy) procedures << call.at(0).toInt();
  return procedures;
}

// The process's resident size, from the kernel's own count.
long residentMegabytes() {
  // The first two fields of statm are the total and the resident size, both counted in pages and
  // not in bytes.
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  // Dividing the page size first gives KB per page. With pages of 4096 bytes, 25600 resident pages
  // make 25600 * 4 / 1024 = 100 MB.
  return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

// Tells programs apart by every code and value they hold.
std::size_t fingerprint(const tuvik::Program& program) {
  std::size_t seed = 0;
  // The old seed goes into every step, so the result depends on the order of the values: two
  // swapped actions give another fingerprint.
  auto mix = [&seed](std::size_t h) { seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
  for (int n = 1; n <= tuvik::kProcedureCount; ++n) {
    const tuvik::Procedure& proc = program.procedure(n);
    // The count marks where a procedure ends. Without it, an action at the end of one procedure
    // would mix in the same way as one at the start of the next.
    mix(static_cast<std::size_t>(proc.actionCount));
    for (int i = 1; i <= proc.actionCount; ++i) {
      mix(static_cast<std::size_t>(proc.action(i).code));
      mix(std::hash<std::string>{}(proc.action(i).value1));
      mix(std::hash<std::string>{}(proc.action(i).value2));
    }
  }
  return seed;
}

}  // namespace

// Each slot is a test, and a slot ending in _data supplies the rows for the one it is named after.
// The class has no fields and each test that needs an Editor builds its own, so the tests don't
// depend on their order.
class EditorTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Every step keeps whole procedures: with long values the history is
  // bounded by its bytes, dropping its oldest steps first, and what it
  // keeps still undoes and redoes to exactly the programs it passed.
  void historyOfLongValues_data() {
    QTest::addColumn<int>("valueBytes");
    QTest::addColumn<int>("edits");
    // One program is 28 * 32 KB = 896 KB, so 350 steps of one whole copy each would take about 306
    // MB, already above the 256 MB checked below.
    QTest::newRow("pasted 32 KB values") << 32 * 1024 << 350;
    // Here one program is 28 * 290 KB, about 7.9 MB, and 350 copies would come to some 2.7 GB.
    // Only a limit in bytes keeps this row within bounds.
    QTest::newRow("8 MB program of 290 KB values") << 290 * 1024 << 350;
  }

  void historyOfLongValues() {
    QFETCH(int, valueBytes);
    QFETCH(int, edits);
    Editor editor;
    for (int i = 1; i <= tuvik::kMaxActions; ++i) {
      Action a = act(cmd::SetVariable);
      a.value1 = "v";
      a.value2 = std::string(static_cast<std::size_t>(valueBytes), static_cast<char>('0' + i % 10));
      editor.insert(1, i - 1, a);
    }
    // Measured after the filling, so the program itself and the steps of its 28 insertions don't
    // count as growth.
    const long startMegabytes = residentMegabytes();
    // states[0] is the program before the first edit and states[e + 1] the one after edit e.
    // Fingerprints are kept because copies of the programs would themselves use up the memory
    // being measured.
    std::vector<std::size_t> states = {fingerprint(editor.program())};
    for (int e = 0; e < edits; ++e) {
      // Saved two edits before the end: the history must still know it.
      if (e == edits - 2) editor.setChanged(false);
      // Walks through the positions over and over: e = 0 gives 1, e = 27 gives 28 and e = 28 gives
      // 1 again.
      const int p = e % tuvik::kMaxActions + 1;
      Action a = editor.procedure(1).action(p);
      // The edit's number makes every state unique, so an undo that lands one step off can't match
      // the expected fingerprint.
      a.value1 = "v" + std::to_string(e);
      editor.changeAction(1, p, a);
      states.push_back(fingerprint(editor.program()));
      const long grown = residentMegabytes() - startMegabytes;
#ifndef __SANITIZE_ADDRESS__
      // The address sanitizer keeps freed memory in quarantine, so only a
      // plain build measures what the history holds.
      QVERIFY2(grown < 256, qPrintable(QString("%1 MB more after %2 edits").arg(grown).arg(e + 1)));
#else
      Q_UNUSED(grown);
#endif
    }
    // The steps still held, out of 28 insertions and all the edits.
    const int kept = editor.history().count();
    // The loop below meets the saved state at its second undo, so at least two steps must be left.
    QVERIFY(kept >= 2);
    // Fewer steps than edits proves that old ones were dropped. It also means that none of the
    // filling is left, which keeps the index edits - k within states.
    QVERIFY(kept < edits);
    const std::size_t final = states.back();
    for (int k = 1; k <= kept; ++k) {
      editor.undo();
      // After k undos the program is the one before the last k edits: with 350 edits, k = 1 gives
      // states[349] and k = 2 gives states[348].
      QCOMPARE(fingerprint(editor.program()), states[static_cast<std::size_t>(edits - k)]);
      // The flag was reset just before edit number edits - 2, when the program was states[edits -
      // 2]. Only the second undo returns there, so changed() is false at k = 2 alone.
      QCOMPARE(editor.changed(), k != 2);
    }
    QVERIFY(!editor.history().canUndo());
    for (int k = 0; k < kept; ++k) editor.redo();
    QCOMPARE(fingerprint(editor.program()), final);
  }

  // Short values keep every step up to the history's count.
  void historyOfShortValuesKeepsEveryStep() {
    Editor editor;
    // The insertions go round the procedures because a hundred actions would not fit into one, and
    // a refused insertion would leave the history short of a step.
    for (int e = 0; e < 100; ++e) editor.insert(1 + e % tuvik::kProcedureCount, 0, act(cmd::Move));
    // The removals go round in the same order, so each procedure loses as many actions as it was
    // given and position 1 is always occupied.
    for (int e = 0; e < 100; ++e) editor.remove(1 + e % tuvik::kProcedureCount, 1);
    QCOMPARE(editor.history().count(), 200);
    // The saved state is now the newest one, so a single undo must leave it and set the flag
    // again.
    editor.setChanged(false);
    editor.undo();
    QVERIFY(editor.changed());
  }

  void insertionIndex_data() {
    QTest::addColumn<int>("x");
    // The number of actions in front of the gap, from 0 to 28. It changes in the middle of a cell:
    // x = 11 gives 0 and x = 12 gives 1.
    QTest::addColumn<int>("index");
    // The cell under x, counted from 1. Cells are 24 wide, so x = 23 is still in cell 1 and x = 24
    // is in cell 2. Past the last action's cell it goes on to 29, while the index stays at 28.
    QTest::addColumn<int>("cell");
    // Left half of a cell: in front of its action; right half: behind it.
    const std::tuple<int, int, int> rows[] = {{0, 0, 1},  {11, 0, 1},    {12, 1, 1},    {23, 1, 1},
                                              {24, 1, 2}, {35, 1, 2},    {36, 2, 2},    {47, 2, 2},
                                              {48, 2, 3}, {660, 28, 28}, {671, 28, 28}, {673, 28, 29}};
    for (const auto& [x, index, cell] : rows) QTest::addRow("x=%d", x) << x << index << cell;
  }
  void insertionIndex() {
    QFETCH(int, x);
    QFETCH(int, index);
    QFETCH(int, cell);
    QCOMPARE(tuvik::ui::insertionIndex(x), index);
    QCOMPARE(tuvik::ui::cellAt(x), cell);
  }

  void insert_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("into empty") << QList<int>{} << 0 << QList<int>{9};
    QTest::newRow("empty, index past end") << QList<int>{} << 5 << QList<int>{9};
    QTest::newRow("front") << QList<int>{1, 2, 3} << 0 << QList<int>{9, 1, 2, 3};
    QTest::newRow("middle") << QList<int>{1, 2, 3} << 2 << QList<int>{1, 2, 9, 3};
    QTest::newRow("end") << QList<int>{1, 2, 3} << 3 << QList<int>{1, 2, 3, 9};
    // An index beyond the actions is no error: with three actions, 27 means the same as 3.
    QTest::newRow("far past end appends") << QList<int>{1, 2, 3} << 27 << QList<int>{1, 2, 3, 9};
    QTest::newRow("27th to 28th, front") << codeRange(1, 27) << 0 << (QList<int>{9} + codeRange(1, 27));
    QTest::newRow("27th to 28th, end") << codeRange(1, 27) << 27 << (codeRange(1, 27) + QList<int>{9});
  }
  void insert() {
    QFETCH(QList<int>, before);
    QFETCH(int, index);
    QFETCH(QList<int>, after);
    Editor editor;
    fillProcedure(editor, 4, before);
    // The spy starts after the filling, whose own signals would otherwise be counted.
    QSignalSpy spy(&editor, &Editor::procedureChanged);
    QVERIFY(editor.insert(4, index, act(9)));
    QCOMPARE(codes(editor.procedure(4)), after);
    QVERIFY(editor.changed());
    QCOMPARE(signalled(spy), QList<int>{4});
  }

  void fullProcedureRefuses_data() {
    QTest::addColumn<int>("index");
    // 28 is the gap behind the last action and 40 lies beyond it. Neither may be taken for an
    // append when the procedure is full.
    for (int index : {0, 14, 28, 40}) QTest::addRow("index %d", index) << index;
  }
  void fullProcedureRefuses() {
    QFETCH(int, index);
    Editor editor;
    fillProcedure(editor, 2, codeRange(1, 28));
    fillProcedure(editor, 3, {50, 51});
    // A copy, not a reference, so it keeps the old actions whatever the calls below do to the
    // editor.
    const tuvik::Program before = editor.program();
    QSignalSpy spy(&editor, &Editor::procedureChanged);
    QVERIFY(editor.isFull(2));
    QVERIFY(!editor.isFull(3));
    QVERIFY(!editor.insert(2, index, act(9)));
    // Neither a move nor a copy into it, from elsewhere or within.
    QVERIFY(!editor.moveAction(3, 1, 2, index, false));
    QVERIFY(!editor.moveAction(3, 1, 2, index, true));
    // A move within the procedure would not raise its count, yet it is refused as well.
    QVERIFY(!editor.moveAction(2, 5, 2, index, false));
    QCOMPARE(codes(editor.procedure(2)), codeRange(1, 28));
    QCOMPARE(codes(editor.procedure(3)), (QList<int>{50, 51}));
    // The last action is the one an insertion would push out, so it is compared as a whole and not
    // just by its code.
    QVERIFY(editor.program().procedure(2).action(28) == before.procedure(2).action(28));
    QVERIFY(!editor.changed());
    QVERIFY(spy.isEmpty());
  }

  void remove_data() {
    QTest::addColumn<QList<int>>("before");
    // A position names an action and starts at 1, unlike the index of an insertion, which names a
    // gap and starts at 0.
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<bool>("changes");
    QTest::newRow("first") << QList<int>{1, 2, 3} << 1 << QList<int>{2, 3} << true;
    QTest::newRow("middle") << QList<int>{1, 2, 3} << 2 << QList<int>{1, 3} << true;
    QTest::newRow("last") << QList<int>{1, 2, 3} << 3 << QList<int>{1, 2} << true;
    QTest::newRow("only") << QList<int>{7} << 1 << QList<int>{} << true;
    QTest::newRow("28th of 28") << codeRange(1, 28) << 28 << codeRange(1, 27) << true;
    // A position without an action is ignored quietly: no change, no flag and no signal.
    QTest::newRow("beyond the last") << QList<int>{1, 2, 3} << 4 << QList<int>{1, 2, 3} << false;
    QTest::newRow("position 0") << QList<int>{1, 2, 3} << 0 << QList<int>{1, 2, 3} << false;
  }
  void remove() {
    QFETCH(QList<int>, before);
    QFETCH(int, position);
    QFETCH(QList<int>, after);
    QFETCH(bool, changes);
    Editor editor;
    fillProcedure(editor, 6, before);
    QSignalSpy spy(&editor, &Editor::procedureChanged);
    editor.remove(6, position);
    QCOMPARE(codes(editor.procedure(6)), after);
    QCOMPARE(editor.changed(), changes);
    QCOMPARE(spy.size(), changes ? 1 : 0);
  }

  void move_data() {
    QTest::addColumn<int>("from");  // position in procedure 2
    QTest::addColumn<int>("to");    // procedure 2 or 3
    // The gap is counted in the order before the action is taken out. Moving 2 to index 4 puts it
    // behind 4, giving 1, 3, 4, 2, 5, 6, although the gap shifts left once 2 is gone.
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QList<int>>("order2");
    QTest::addColumn<QList<int>>("order3");
    const QList<int> six{1, 2, 3, 4, 5, 6};
    const QList<int> other{7, 8};
    QTest::newRow("5 to index 1") << 5 << 2 << 1 << false << QList<int>{1, 5, 2, 3, 4, 6} << other;
    QTest::newRow("2 to index 4") << 2 << 2 << 4 << false << QList<int>{1, 3, 4, 2, 5, 6} << other;
    QTest::newRow("first to front") << 1 << 2 << 0 << false << six << other;
    QTest::newRow("first to end") << 1 << 2 << 6 << false << QList<int>{2, 3, 4, 5, 6, 1} << other;
    QTest::newRow("last to front") << 6 << 2 << 0 << false << QList<int>{6, 1, 2, 3, 4, 5} << other;
    QTest::newRow("last to end") << 6 << 2 << 6 << false << six << other;
    // The gaps on both sides of an action, index 2 and index 3 for the third one, leave it where
    // it is.
    QTest::newRow("behind itself") << 3 << 2 << 3 << false << six << other;
    QTest::newRow("in front of itself") << 3 << 2 << 2 << false << six << other;
    QTest::newRow("copy behind itself") << 3 << 2 << 3 << true << QList<int>{1, 2, 3, 3, 4, 5, 6} << other;
    QTest::newRow("copy to front") << 6 << 2 << 0 << true << QList<int>{6, 1, 2, 3, 4, 5, 6} << other;
    QTest::newRow("across, front") << 1 << 3 << 0 << false << QList<int>{2, 3, 4, 5, 6}
                                   << QList<int>{1, 7, 8};
    QTest::newRow("across, end") << 6 << 3 << 2 << false << QList<int>{1, 2, 3, 4, 5} << QList<int>{7, 8, 6};
    QTest::newRow("across, past end")
        << 4 << 3 << 20 << false << QList<int>{1, 2, 3, 5, 6} << QList<int>{7, 8, 4};
    QTest::newRow("across, copy") << 2 << 3 << 1 << true << six << QList<int>{7, 2, 8};
  }
  void move() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, index);
    QFETCH(bool, copy);
    QFETCH(QList<int>, order2);
    QFETCH(QList<int>, order3);
    Editor editor;
    fillProcedure(editor, 2, {1, 2, 3, 4, 5, 6});
    fillProcedure(editor, 3, {7, 8});
    // Written straight into the program, this marks the one action that is moved, so it can be
    // recognised in its new place.
    editor.program().procedure(2).action(from).value1 = "moved";
    QVERIFY(editor.moveAction(2, from, to, index, copy));
    QCOMPARE(codes(editor.procedure(2)), order2);
    QCOMPARE(codes(editor.procedure(3)), order3);
    // The action travels with its values.
    const tuvik::Procedure& target = editor.procedure(to);
    // The codes of procedure 2 equal their positions and procedure 3 holds only 7 and 8, so the
    // code from belongs to the marked action alone. A copy behind itself must show the mark on
    // both.
    for (int i = 1; i <= target.actionCount; ++i)
      QCOMPARE(target.action(i).value1 == "moved", target.action(i).code == from);
    // Even a move that keeps the order counts as a change.
    QVERIFY(editor.changed());
  }

  void actionEdited() {
    Editor editor;
    fillProcedure(editor, 5, {1, 2});
    QSignalSpy spy(&editor, &Editor::procedureChanged);
    // Changing a value in place bypasses the editor; the call to actionEdited afterwards is what
    // sets the flag and sends the signal.
    editor.program().procedure(5).action(2).value1 = "12";
    editor.actionEdited(5, 2);
    QVERIFY(editor.changed());
    QCOMPARE(signalled(spy), QList<int>{5});
  }

  void currentProcedure() {
    Editor editor;
    QCOMPARE(editor.currentProcedure(), 1);
    QSignalSpy spy(&editor, &Editor::currentProcedureChanged);
    editor.setCurrentProcedure(4);
    QCOMPARE(editor.currentProcedure(), 4);
    QCOMPARE(signalled(spy), QList<int>{4});
    // Choosing another procedure changes the view and not the program, so there is nothing to
    // save.
    QVERIFY(!editor.changed());
  }

  void clear() {
    Editor editor;
    fillProcedure(editor, 1, {1, 2});
    fillProcedure(editor, 6, {3});
    // Filling left the flag reset, so it is set here to make sure that clear() is what resets it.
    editor.setChanged(true);
    QSignalSpy spy(&editor, &Editor::procedureChanged);
    editor.clear();
    for (int n = 1; n <= 6; ++n) QCOMPARE(editor.procedure(n).actionCount, 0);
    QVERIFY(!editor.changed());
    QVERIFY(editor.fileName().empty());
    // The procedures that were already empty are signalled too, each once and in order.
    QCOMPARE(signalled(spy), (QList<int>{1, 2, 3, 4, 5, 6}));
  }

  void saveAndLoad() {
    QTemporaryDir dir;
    const std::string name = dir.filePath("p.tvk").toStdString();
    Editor editor;
    fillProcedure(editor, 2, {cmd::Move, cmd::Sleep});
    editor.program().procedure(2).action(2).value1 = "x";
    // Set by hand so that the check after save() shows the flag being reset.
    editor.setChanged(true);
    editor.save(name);
    QVERIFY(!editor.changed());
    QCOMPARE(editor.fileName(), name);

    Editor other;
    // Something for load() to replace: the file's procedure 1 is empty, so this action must be
    // gone afterwards.
    fillProcedure(other, 1, {5});
    other.setChanged(true);
    QSignalSpy spy(&other, &Editor::procedureChanged);
    QVERIFY(other.load(name));
    QCOMPARE(codes(other.procedure(1)), QList<int>{});
    QCOMPARE(codes(other.procedure(2)), (QList<int>{cmd::Move, cmd::Sleep}));
    QVERIFY(other.procedure(2).action(2) == editor.procedure(2).action(2));
    QVERIFY(!other.changed());
    QCOMPARE(other.fileName(), name);
    QCOMPARE(signalled(spy), (QList<int>{1, 2, 3, 4, 5, 6}));
  }

  void failedSaveKeepsState() {
    QTemporaryDir dir;
    Editor editor;
    fillProcedure(editor, 1, {1});
    editor.setChanged(true);
    // The folder doesn't exist, so the file can't be created and save() has to throw. The work
    // then still counts as unsaved and no file name is taken over.
    QVERIFY_THROWS_EXCEPTION(std::exception, editor.save(dir.filePath("no folder/p.tvk").toStdString()));
    QVERIFY(editor.changed());
    QVERIFY(editor.fileName().empty());
  }
};

QTEST_GUILESS_MAIN(EditorTest)
#include "editor_test.moc"
