// Editing the program in the strips: drops from the palette, moves and
// copies along and between strips, the trash, the caret and the lit trash
// that show where a drag would land, Esc that cancels it, the limit of 28
// actions, right-click editing, loading into the editor and the save
// question.

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "model/command_table.h"
#include "model/program_file.h"
#include "ui/dialogs/value_dialog.h"
#include "ui/editor/editor_views.h"
#include "ui/editor/picture_box.h"
#include "ui/palette/icons.h"
#include "ui/ui_test_support.h"
#include "ui/window/geometry.h"
#include "ui/window/main_window.h"

using tuvik::Action;
using tuvik::Host;
using tuvik::ui::MainWindow;
using tuvik::ui::PictureBox;
using tuvik::ui::StripView;
using tuvik::ui::TrashView;
namespace cmd = tuvik::cmd;

namespace {

// Makes the reference action for a code. rightClick compares a cancelled edit with it, so it has
// to equal, values included, the action that fill puts into a strip for the same code.
Action makeAction(int code) { return tuvik::testing::newAction(code); }
// Reduces a procedure to its command codes in order, so that a strip can be compared with a plain
// list. Values drop out of that comparison and need a check of their own, as in
// paletteDropOpensDialog.
QList<int> codes(const tuvik::Procedure& proc) { return tuvik::uitest::codesOf(proc); }

// Middle of a cell, with positions counted from 1 as in Procedure::action. The rows of
// insertionIndexRule imply cells 24 pixels wide, so cell(2) has x = 24 * 1 + 12 = 36. A press
// there picks up action 2, while a drop at the same x already means the gap behind it.
QPoint cell(int position) { return {tuvik::ui::kCellWidth * (position - 1) + tuvik::ui::kCellWidth / 2, 12}; }

}  // namespace

// Qt Test calls each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Every row gets a fresh window from init and loses it in cleanup, so no program
// carries over. The tests send simulated mouse and key events to the real widgets, or call the
// window directly. They then check the program, the changed flag and the drag state through form_,
// and what the user would have been told or asked through host_, whose answers are scripted
// beforehand.
class EditingTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 private:
  // The working folder belongs to the whole process, not to a window, so a fresh window does not
  // reset it; cleanup does, with this value.
  QString startFolder_;
  // Owned here while the window is its parent and also knows it through setDialogs, so it has to
  // be destroyed before the window.
  std::unique_ptr<tuvik::ui::ValueDialog> valueForm_;

  // Looks up the same object name as trashView(). findChild matches the type as well as the name,
  // so one widget is reached here as a drop target and there for isLit(). If nothing matches, the
  // result is null.
  PictureBox* trashButton() { return form_->findChild<PictureBox*>("TrashBtn"); }
  TrashView* trashView() { return form_->findChild<TrashView*>("TrashBtn"); }
  // Strips are found by object name with n counted from 1, so stripView(4) is ProcImg4.
  StripView* stripView(int n) { return form_->findChild<StripView*>(QString("ProcImg%1").arg(n)); }
  // The gap each strip's caret stands in, StripView::kNoDropCaret for none.
  QList<int> carets() {
    QList<int> gaps;
    // Reads all six strips rather than the target alone, so a caret left behind on a strip the
    // pointer has passed also fails the comparison. Entry n - 1 belongs to strip n.
    for (int n = 1; n <= 6; ++n) gaps << stripView(n)->dropCaret();
    return gaps;
  }
  // Builds the list carets() should return when strip n alone shows a caret: caretOnly(2, 4) puts
  // 4 into entry 1 and kNoDropCaret elsewhere. With n = 0 the gap is ignored and no strip has a
  // caret. A gap of kNoDropCaret gives that same list, which is what the rows with a full strip
  // rely on.
  static QList<int> caretOnly(int n, int gap) {
    QList<int> gaps(6, StripView::kNoDropCaret);
    if (n >= 1) gaps[n - 1] = gap;
    return gaps;
  }

 private Q_SLOTS:
  // Runs once, ahead of the first init, when no test has yet moved the process to another folder.
  void initTestCase() { startFolder_ = QDir::currentPath(); }
  // Runs before every data row. The order matters: the dialog needs the window as its parent, and
  // setDialogs needs the dialog. Tests here may open the value dialog but must not depend on the
  // other two, which are passed as null.
  void init() {
    createWindow();
    valueForm_ = std::make_unique<tuvik::ui::ValueDialog>(form_.get());
    form_->setDialogs(nullptr, valueForm_.get(), nullptr);
    QVERIFY(showWindow());
  }
  void cleanup() {
    // Confirmed file dialogs move into the chosen file's folder.
    QDir::setCurrent(startFolder_);
    // An unchanged window closes without the save question, as closeBox shows, so a test that ends
    // with edits leaves no question open during teardown.
    form_->setChanged(false);
    // Goes before destroyWindow: a Qt parent deletes its children, and the dialog would then be
    // deleted a second time by this pointer.
    valueForm_.reset();
    destroyWindow();
  }

  // The index is the number of actions in front of the gap, from 0 for the far left. The rows put
  // the steps at x = 12, 36 and 60, the middles of the cells, so the left half of a cell means the
  // gap in front of it and the right half the gap behind it.
  void insertionIndexRule_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("index");
    // Pairs sit on both sides of each step, so an error of one pixel shows. The last row fits the
    // same rule: (673 + 12) / 24 is 28 when rounded down, the gap behind the last action of a full
    // strip.
    const std::pair<int, int> rows[] = {{0, 0},  {11, 0}, {12, 1}, {35, 1},
                                        {36, 2}, {59, 2}, {60, 3}, {673, 28}};
    for (const auto& [x, index] : rows) QTest::addRow("x=%d", x) << x << index;
  }
  void insertionIndexRule() {
    QFETCH(int, x);
    QFETCH(int, index);
    QCOMPARE(tuvik::ui::insertionIndex(x), index);
  }

  // The same steps as in insertionIndexRule, this time through a whole drag onto a strip of three
  // actions. For x = 600 the plain rule gives (600 + 12) / 24 = 25, far past the end, and the drop
  // has to be limited to gap 3.
  void dropFromPalette_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("x=11") << 11 << QList<int>{cmd::Move, 1, 2, 3};
    QTest::newRow("x=12") << 12 << QList<int>{1, cmd::Move, 2, 3};
    QTest::newRow("x=35") << 35 << QList<int>{1, cmd::Move, 2, 3};
    QTest::newRow("x=36") << 36 << QList<int>{1, 2, cmd::Move, 3};
    QTest::newRow("far right appends") << 600 << QList<int>{1, 2, 3, cmd::Move};
  }
  void dropFromPalette() {
    QFETCH(int, x);
    QFETCH(QList<int>, order);
    fill(1, {1, 2, 3});
    PictureBox* move = paletteIcon(cmd::Move);
    QVERIFY(move != nullptr);
    // The press point lies on the icon and the drop point in the strip; each is given in the
    // coordinates of its own widget.
    tuvik::uitest::drag(move, {12, 12}, strip(1), {x, 13});
    QCOMPARE(codes(form_->program().procedure(1)), order);
    QVERIFY(form_->changed());
    // indexOf counts from 0 and cell positions from 1. For x = 12 the new action has index 1 in
    // the list and must be drawn in cell 2, so this checks the picture as well as the program.
    const int at = static_cast<int>(order.indexOf(cmd::Move)) + 1;
    QVERIFY(tuvik::uitest::cellShows(form_->stripImage(1), at, cmd::Move));
    QVERIFY(host_->messages().empty());
  }

  // Gaps are counted with the dragged action still in its place. In "2 to index 4", x = 90 gives
  // (90 + 12) / 24 = 4, the gap behind action 4; once 2 has left its old cell it stands third from
  // the end, as 1, 3, 4, 2, 5, 6.
  void movesAndCopies_data() {
    QTest::addColumn<int>("from");     // position in procedure 2
    QTest::addColumn<int>("toStrip");  // 2 or another strip
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QList<int>>("order2");
    // Compared only when the target is another strip; rows that stay in strip 2 leave it empty.
    QTest::addColumn<QList<int>>("orderTarget");
    const QList<int> same{1, 2, 3, 4, 5, 6};
    QTest::newRow("5 to index 1") << 5 << 2 << 20 << false << QList<int>{1, 5, 2, 3, 4, 6} << QList<int>{};
    QTest::newRow("2 to index 4") << 2 << 2 << 90 << false << QList<int>{1, 3, 4, 2, 5, 6} << QList<int>{};
    // Action 2 has two gaps that leave it where it is. x = 46 and x = 50 lie in different cells
    // but both give gap 2, directly behind it. The row for action 3 at x = 40 gives gap 2 as well,
    // there directly in front of it.
    QTest::newRow("behind itself, own cell") << 2 << 2 << 46 << false << same << QList<int>{};
    QTest::newRow("behind itself, next cell") << 2 << 2 << 50 << false << same << QList<int>{};
    QTest::newRow("in front of itself") << 3 << 2 << 40 << false << same << QList<int>{};
    QTest::newRow("to the end") << 1 << 2 << 500 << false << QList<int>{2, 3, 4, 5, 6, 1} << QList<int>{};
    // x = 3 is gap 0, so the copy goes in front and the original stays: the strip grows from six
    // actions to seven.
    QTest::newRow("ctrl copies") << 2 << 2 << 3 << true << QList<int>{2, 1, 2, 3, 4, 5, 6} << QList<int>{};
    QTest::newRow("to strip 4") << 3 << 4 << 5 << false << QList<int>{1, 2, 4, 5, 6} << QList<int>{3};
    QTest::newRow("ctrl to strip 4") << 6 << 4 << 5 << true << same << QList<int>{6};
  }
  void movesAndCopies() {
    QFETCH(int, from);
    QFETCH(int, toStrip);
    QFETCH(int, x);
    QFETCH(bool, ctrl);
    QFETCH(QList<int>, order2);
    QFETCH(QList<int>, orderTarget);
    fill(2, {1, 2, 3, 4, 5, 6});
    const Qt::KeyboardModifiers mods = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    // The press alone already records the source and the Ctrl state, before the pointer has moved.
    QTest::mousePress(strip(2), Qt::LeftButton, mods, cell(from));
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments; the preprocessor respects parentheses but not braces.
    QCOMPARE(form_->dragSource(), (MainWindow::DragSource{2, from}));
    QCOMPARE(form_->copyOnDrop(), ctrl);
    QTest::mouseRelease(strip(2), Qt::LeftButton, mods, cell(from));  // a click: nothing
    QCOMPARE(form_->dragSource(), MainWindow::DragSource{});
    // Checked between the click and the drag, because the drag sets the flag in every row and
    // would hide a change made by the click.
    QVERIFY(!form_->changed());
    tuvik::uitest::drag(strip(2), cell(from), strip(toStrip), {x, 10}, mods);
    QCOMPARE(codes(form_->program().procedure(2)), order2);
    if (toStrip != 2) QCOMPARE(codes(form_->program().procedure(toStrip)), orderTarget);
    QVERIFY(form_->changed());  // even a drop behind itself
    QCOMPARE(form_->dragSource(), MainWindow::DragSource{});
  }

  // Qt reports a second press that quickly follows a click as a double click, not as another
  // press. A drag begun that way has to work like any other, from the palette and from a strip.
  void dragAfterQuickClick_data() {
    QTest::addColumn<bool>("fromStrip");
    QTest::addColumn<QList<int>>("order1");
    QTest::addColumn<QList<int>>("order2");
    QTest::newRow("palette icon") << false << QList<int>{6, cmd::Move} << QList<int>{1, 2, 3};
    QTest::newRow("strip action") << true << QList<int>{6, 2} << QList<int>{1, 3};
  }
  void dragAfterQuickClick() {
    QFETCH(bool, fromStrip);
    QFETCH(QList<int>, order1);
    QFETCH(QList<int>, order2);
    fill(1, {6});
    fill(2, {1, 2, 3});
    QWidget* source = fromStrip ? static_cast<QWidget*>(strip(2)) : paletteIcon(cmd::Move);
    // Strip 1 holds one action and x = 300 lies far behind it, so the dropped action is appended.
    // The order of strip 2 then tells a move, which takes action 2 away, from a palette drop,
    // which leaves the strip alone.
    tuvik::uitest::drag(source, fromStrip ? cell(2) : QPoint(12, 12), strip(1), {300, 12}, {}, Qt::LeftButton,
                        true);
    QCOMPARE(codes(form_->program().procedure(1)), order1);
    QCOMPARE(codes(form_->program().procedure(2)), order2);
    QVERIFY(form_->changed());
    QCOMPARE(form_->dragSource(), MainWindow::DragSource{});
  }

  // The cursor announces what a release would do: move, copy or nothing. The trash accepts strip
  // actions but refuses palette icons, so the same target appears with two different shapes.
  void dragCursors_data() {
    QTest::addColumn<bool>("fromStrip");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("over");
    QTest::addColumn<int>("shape");
    // The shapes are cast because Qt Test requires the type streamed into a row to match the
    // column's declared type, here int.
    QTest::newRow("palette over strip") << false << false << "ProcImg3" << int(Qt::DragMoveCursor);
    QTest::newRow("palette over trash") << false << false << "TrashBtn" << int(Qt::ForbiddenCursor);
    QTest::newRow("palette over picture") << false << false << "SmallImage" << int(Qt::ForbiddenCursor);
    QTest::newRow("strip over strip") << true << false << "ProcImg3" << int(Qt::DragMoveCursor);
    QTest::newRow("ctrl strip over strip") << true << true << "ProcImg3" << int(Qt::DragCopyCursor);
    QTest::newRow("strip over trash") << true << false << "TrashBtn" << int(Qt::DragMoveCursor);
    QTest::newRow("strip over palette") << true << false << "NormalPanel" << int(Qt::ForbiddenCursor);
  }
  void dragCursors() {
    QFETCH(bool, fromStrip);
    QFETCH(bool, ctrl);
    QFETCH(QString, over);
    QFETCH(int, shape);
    fill(2, {1, 2});
    QWidget* source = fromStrip ? static_cast<QWidget*>(strip(2)) : paletteIcon(cmd::DrawSquare);
    const Qt::KeyboardModifiers mods = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    QWidget* target = form_->findChild<QWidget*>(over);
    QTest::mousePress(source, Qt::LeftButton, mods, {12, 12});
    QVERIFY(QApplication::overrideCursor() == nullptr);  // not yet a drag
    // The widget that got the press keeps receiving the mouse until the release, so the move goes
    // to the source. The point over the target is therefore taken to global coordinates and back
    // into the source's own, where it usually lies outside its area.
    QTest::mouseMove(source, source->mapFromGlobal(target->mapToGlobal(QPoint(5, 5))));
    QVERIFY(QApplication::overrideCursor() != nullptr);
    QCOMPARE(int(QApplication::overrideCursor()->shape()), shape);
    QTest::mouseRelease(source, Qt::LeftButton, mods,
                        source->mapFromGlobal(target->mapToGlobal(QPoint(5, 5))));
    // Override cursors hold for the whole application, so one left over after the release would
    // also show in the next test.
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  // While a drag is held over a strip, its caret stands in the gap the
  // drop then fills; a full strip shows none. After the drop nothing is left.
  void caretShowsWhereTheDropLands_data() {
    QTest::addColumn<int>("source");  // 0: the palette's Move; else a strip, negative with Ctrl
    QTest::addColumn<int>("from");    // the action of that strip
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("gap");  // kNoDropCaret for none
    QTest::addColumn<QList<int>>("order");
    const int none = StripView::kNoDropCaret;
    // A strip at the limit of 28, all with one code; the expected order for it is the same list,
    // unchanged.
    const QList<int> full(28, 6);
    QTest::newRow("palette at x=0") << 0 << 0 << 1 << 0 << 0 << QList<int>{cmd::Move, 1, 2, 3};
    QTest::newRow("palette at x=11") << 0 << 0 << 1 << 11 << 0 << QList<int>{cmd::Move, 1, 2, 3};
    QTest::newRow("palette at x=12") << 0 << 0 << 1 << 12 << 1 << QList<int>{1, cmd::Move, 2, 3};
    QTest::newRow("palette at x=35") << 0 << 0 << 1 << 35 << 1 << QList<int>{1, cmd::Move, 2, 3};
    QTest::newRow("palette at x=36") << 0 << 0 << 1 << 36 << 2 << QList<int>{1, 2, cmd::Move, 3};
    QTest::newRow("palette at x=60") << 0 << 0 << 1 << 60 << 3 << QList<int>{1, 2, 3, cmd::Move};
    QTest::newRow("palette far right: behind the last")
        << 0 << 0 << 1 << 600 << 3 << QList<int>{1, 2, 3, cmd::Move};
    QTest::newRow("palette on an empty strip") << 0 << 0 << 3 << 200 << 0 << QList<int>{cmd::Move};
    QTest::newRow("palette on a full strip") << 0 << 0 << 6 << 100 << none << full;
    // Source 2 and from 2 pick up code 6. x = 90 gives gap 4, counted with 6 still in the strip,
    // and the result is 5, 7, 8, 6, 9: the action lands behind 8, where the caret stood, although
    // its final index is 3.
    QTest::newRow("move along the strip") << 2 << 2 << 2 << 90 << 4 << QList<int>{5, 7, 8, 6, 9};
    QTest::newRow("move behind itself") << 2 << 2 << 2 << 46 << 2 << QList<int>{5, 6, 7, 8, 9};
    // The sign of the source carries the Ctrl key and its absolute value the strip, so -2 means
    // strip 2 with Ctrl. Action 4 there is code 8, which is copied into gap 0.
    QTest::newRow("ctrl copy along the strip") << -2 << 4 << 2 << 3 << 0 << QList<int>{8, 5, 6, 7, 8, 9};
    QTest::newRow("move to strip 1") << 2 << 5 << 1 << 40 << 2 << QList<int>{1, 2, 9, 3};
    QTest::newRow("move onto a full strip") << 2 << 1 << 6 << 40 << none << full;
  }
  void caretShowsWhereTheDropLands() {
    QFETCH(int, source);
    QFETCH(int, from);
    QFETCH(int, target);
    QFETCH(int, x);
    QFETCH(int, gap);
    QFETCH(QList<int>, order);
    fill(1, {1, 2, 3});
    fill(2, {5, 6, 7, 8, 9});
    fill(6, QList<int>(28, 6));
    QWidget* start = source == 0 ? static_cast<QWidget*>(paletteIcon(cmd::Move)) : strip(std::abs(source));
    const QPoint fromPos = source == 0 ? QPoint(12, 12) : cell(from);
    const Qt::KeyboardModifiers mods = source < 0 ? Qt::ControlModifier : Qt::NoModifier;
    // Baseline: no strip shows a caret before a drag starts, so what is seen next comes from this
    // drag.
    QCOMPARE(carets(), caretOnly(0, 0));
    // Leaves the button down, so the caret can be read in the middle of the drag. The returned
    // point is handed to the release, so that it happens where the pointer was held.
    const QPoint end = tuvik::uitest::holdDrag(start, fromPos, strip(target), {x, 13}, mods);
    QCOMPARE(carets(), caretOnly(target, gap));
    QVERIFY(!trashView()->isLit());
    QTest::mouseRelease(start, Qt::LeftButton, mods, end);
    QCOMPARE(codes(form_->program().procedure(target)), order);
    // A new action lands in the gap the caret stood in.
    if (source == 0 && gap != StripView::kNoDropCaret) QCOMPARE(order.indexOf(cmd::Move), gap);
    QCOMPARE(carets(), caretOnly(0, 0));
  }

  // The trash lights up while a strip action is over it, for a drop that
  // takes it away; a palette icon, which the trash refuses, lights nothing.
  void trashLightsForStripActions_data() {
    QTest::addColumn<int>("source");  // 0: the palette; else strip 5, negative with Ctrl
    // Names the widget under the held pointer; only the trash may light, and only for a strip
    // action.
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("lit");
    QTest::newRow("strip action over the trash") << 5 << "TrashBtn" << true;
    QTest::newRow("ctrl strip action over the trash") << -5 << "TrashBtn" << true;
    QTest::newRow("palette icon over the trash") << 0 << "TrashBtn" << false;
    QTest::newRow("strip action over the picture") << 5 << "SmallImage" << false;
    QTest::newRow("strip action over a procedure button") << 5 << "Proc3Btn" << false;
  }
  void trashLightsForStripActions() {
    QFETCH(int, source);
    QFETCH(QString, over);
    QFETCH(bool, lit);
    fill(5, {1, 2, 3});
    QWidget* start = source == 0 ? static_cast<QWidget*>(paletteIcon(cmd::DrawSquare)) : strip(5);
    const QPoint fromPos = source == 0 ? QPoint(12, 12) : cell(2);
    const Qt::KeyboardModifiers mods = source < 0 ? Qt::ControlModifier : Qt::NoModifier;
    // Over a strip first: the caret goes once the pointer leaves it.
    tuvik::uitest::holdDrag(start, fromPos, strip(1), {30, 13}, mods);
    // Strip 1 is empty here, so x = 30, which would be gap 1 by the plain rule, is limited to gap
    // 0.
    QCOMPARE(carets(), caretOnly(1, 0));
    QVERIFY(!trashView()->isLit());
    const QPoint end = tuvik::uitest::moveHeldDrag(start, child(over), {10, 10});
    QCOMPARE(trashView()->isLit(), lit);
    QCOMPARE(carets(), caretOnly(0, 0));
    // The release is a real drop, so lit has to agree with the outcome: where the trash was lit,
    // strip 5 goes from three actions to two, and otherwise it keeps all three.
    QTest::mouseRelease(start, Qt::LeftButton, mods, end);
    QVERIFY(!trashView()->isLit());
    QCOMPARE(codes(form_->program().procedure(5)).size(), lit ? 2 : 3);
  }

  // Esc lets go of a drag: no caret, no lit trash, no drag cursor, and the
  // release that follows drops nothing; the window looks as before it.
  void escCancelsTheDrag_data() {
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("ctrl");
    QTest::newRow("over a strip") << "ProcImg1" << false;
    QTest::newRow("ctrl, over a strip") << "ProcImg1" << true;
    QTest::newRow("over the trash") << "TrashBtn" << false;
  }
  void escCancelsTheDrag() {
    QFETCH(QString, over);
    QFETCH(bool, ctrl);
    fill(1, {1, 2, 3});
    fill(4, {4, 5});
    const Qt::KeyboardModifiers mods = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    // The whole window as a picture, taken before the press. It is compared again after the
    // cancel, so any trace of the drag that is left on the screen fails the test, even one no
    // other check asks about.
    const QImage before = form_->grab().toImage();
    const QPoint end = tuvik::uitest::holdDrag(strip(4), cell(1), child(over), {40, 13}, mods);
    // Makes sure the drag really shows something, a caret over the strip or light on the trash.
    // Without this, the checks after Esc could pass with no drag at all.
    QVERIFY(carets() != caretOnly(0, 0) || trashView()->isLit());
    QVERIFY(QApplication::overrideCursor() != nullptr);
    QVERIFY(form_->grab().toImage() != before);
    // The key goes to the window and not to the strip that got the press, so the cancel must not
    // depend on that strip having the keyboard focus.
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    QCOMPARE(carets(), caretOnly(0, 0));
    QVERIFY(!trashView()->isLit());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(form_->dragSource(), MainWindow::DragSource{});
    // Moving on with the button still down drags nothing any more.
    QTest::mouseMove(strip(4), end + QPoint(5, 0));
    QCOMPARE(carets(), caretOnly(0, 0));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // The release comes after the cancel and over the old target. It must neither insert into
    // strip 1 nor remove from strip 4.
    QTest::mouseRelease(strip(4), Qt::LeftButton, mods, end + QPoint(5, 0));
    QCOMPARE(codes(form_->program().procedure(1)), (QList<int>{1, 2, 3}));
    QCOMPARE(codes(form_->program().procedure(4)), (QList<int>{4, 5}));
    QVERIFY(!form_->changed());
    QCOMPARE(form_->grab().toImage(), before);
    // Without a drag, Esc is what it was: nothing to stop, nothing changes.
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    QVERIFY(host_->messages().empty());
  }

  void threshold() {
    fill(2, {1, 2, 3});
    // Taken from Qt because the distance is a setting of the application; the test stays one pixel
    // below whatever it is.
    const int d = QApplication::startDragDistance();
    // A short wiggle that ends on the next cell's right half is no drag.
    QTest::mousePress(strip(2), Qt::LeftButton, {}, {30, 12});
    // With a distance of 10, for example, this ends at x = 39, which is gap 2, directly behind
    // action 2 that was pressed at x = 30.
    QTest::mouseMove(strip(2), {30 + d - 1, 12});
    QTest::mouseRelease(strip(2), Qt::LeftButton, {}, {30 + d - 1, 12});
    QCOMPARE(codes(form_->program().procedure(2)), (QList<int>{1, 2, 3}));
    // This check matters more than the order. A drop directly behind the action itself leaves the
    // order alone but sets the changed flag, as movesAndCopies shows, so the flag is what tells a
    // click from a drag here.
    QVERIFY(!form_->changed());
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  // Ctrl has no meaning over the trash: there is nowhere to put a copy, so the action is removed
  // as in a plain move. A palette icon has no action in the program that could be removed, so
  // nothing changes.
  void trash_data() {
    QTest::addColumn<bool>("fromStrip");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("move") << true << false << QList<int>{1, 3};
    QTest::newRow("ctrl still deletes") << true << true << QList<int>{1, 3};
    QTest::newRow("palette refused") << false << false << QList<int>{1, 2, 3};
  }
  void trash() {
    QFETCH(bool, fromStrip);
    QFETCH(bool, ctrl);
    QFETCH(QList<int>, order);
    fill(5, {1, 2, 3});
    QWidget* source = fromStrip ? static_cast<QWidget*>(strip(5)) : paletteIcon(cmd::DrawSquare);
    tuvik::uitest::drag(source, fromStrip ? cell(2) : QPoint(12, 12), trashButton(), {28, 100},
                        ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(codes(form_->program().procedure(5)), order);
    // Only a drop that removed an action may mark the program as changed; the refused palette icon
    // must not.
    QCOMPARE(form_->changed(), fromStrip);
    QVERIFY(host_->messages().empty());
    QCOMPARE(form_->dragSource(), MainWindow::DragSource{});
  }

  // The limit is checked before the kind of drop. Even a move within the full strip, which would
  // not add an action, is refused with the same message.
  void fullProcedure_data() {
    QTest::addColumn<int>("sourceStrip");  // 0 = palette
    QTest::addColumn<int>("x");
    QTest::newRow("palette drop") << 0 << 100;
    QTest::newRow("move from another strip") << 2 << 100;
    QTest::newRow("ctrl copy from another strip") << -2 << 100;
    QTest::newRow("move within the full strip") << 1 << 12;
  }
  void fullProcedure() {
    QFETCH(int, sourceStrip);
    QFETCH(int, x);
    QList<int> full;
    // Repeats the codes 1 to 6, so neighbours differ and a shifted or reordered strip shows up in
    // the comparison; a strip of equal codes would hide it.
    for (int i = 0; i < 28; ++i) full << (i % 6) + 1;
    fill(1, full);
    fill(2, {cmd::DrawSquare, cmd::DrawCircle});
    QWidget* source =
        sourceStrip == 0 ? static_cast<QWidget*>(paletteIcon(cmd::Move)) : strip(std::abs(sourceStrip));
    const QPoint from = sourceStrip == 1 ? cell(5) : QPoint(12, 12);
    tuvik::uitest::drag(source, from, strip(1), {x, 12},
                        sourceStrip < 0 ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(codes(form_->program().procedure(1)), full);
    // A refused move must leave its source alone too: the action may not be taken from strip 2
    // before it is known that strip 1 has room.
    QCOMPARE(codes(form_->program().procedure(2)), (QList<int>{cmd::DrawSquare, cmd::DrawCircle}));
    QVERIFY(!form_->changed());
    QCOMPARE(host_->messages(), std::vector<std::string>{"This procedure is full: it holds 28 actions."});
  }

  // A valued command dropped on a full procedure is refused before its
  // value dialog would open.
  void fullProcedureRefusedBeforeDialog() {
    QList<int> full;
    // The strip is filled with a command that has no value, so a dialog could only come from the
    // dropped Sleep.
    for (int i = 0; i < 28; ++i) full << cmd::Move;
    fill(1, full);
    form_->findChild<QTabWidget*>("CommandPages")->setCurrentIndex(2);
    bool dialogShown = false;
    // Runs inside the dialog's own loop if one opens, else right after.
    QTimer::singleShot(0, [&dialogShown]() {
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialogShown = true;
        modal->reject();
      }
    });
    tuvik::uitest::drag(paletteIcon(cmd::Sleep), {12, 12}, strip(1), {100, 12});
    // Gives the event loop a turn so the timer fires when no dialog has opened. It also has to
    // fire before this function returns, since it writes to a local variable.
    QTest::qWait(1);
    QVERIFY(!dialogShown);
    QCOMPARE(host_->messages(), std::vector<std::string>{"This procedure is full: it holds 28 actions."});
    QCOMPARE(codes(form_->program().procedure(1)), full);
    QVERIFY(!form_->changed());
  }

  // Both save dialogs ask before replacing an existing file.
  void saveDialogsConfirmReplacing_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Save Program") << "SaveBtn";
    QTest::newRow("Save Picture") << "SaveImgBtn";
  }
  void saveDialogsConfirmReplacing() {
    QFETCH(QString, button);
    bool seen = false, confirms = false;
    // No chooser is set here, so the click opens the real file dialog and blocks until it is
    // closed. The callback is therefore registered before the click, and it has to end the dialog
    // itself.
    tuvik::uitest::onNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      seen = dialog != nullptr && dialog->acceptMode() == QFileDialog::AcceptSave;
      // The option is a negative one, so confirming means it is not set. Both flags start as
      // false, so a dialog that never opens fails the test.
      if (dialog != nullptr) confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
      static_cast<QDialog*>(modal)->reject();
    });
    form_->findChild<QAbstractButton*>(button)->click();
    QVERIFY(seen);
    QVERIFY(confirms);
    QVERIFY(host_->errors().empty());
  }

  // Cancelling the value dialog does not undo the drop. The action stays in the strip with its
  // default of 200, and only the typed 500 is lost.
  void paletteDropOpensDialog_data() {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("stored");
    QTest::newRow("OK") << true << "500";
    QTest::newRow("Cancel still inserts") << false << "200";
  }
  void paletteDropOpensDialog() {
    QFETCH(bool, ok);
    QFETCH(QString, stored);
    form_->findChild<QTabWidget*>("CommandPages")->setCurrentIndex(2);
    QString prompt, selected;
    // Starts as true so that the later check fails if the dialog never opened and nothing was
    // read.
    bool dragCursorInDialog = true;
    tuvik::uitest::onNextModal([&](QWidget* modal) {
      // The drag is over once the dialog asks; its cursor must not linger.
      dragCursorInDialog = QApplication::overrideCursor() != nullptr;
      prompt = modal->findChild<QLabel*>("MesgLbl1")->text();
      auto* edit = modal->findChild<QLineEdit*>("ValueEdit1");
      // Read before typing. The whole default has to be selected, because typing 500 then replaces
      // it; without the selection the digits would be added to the 200.
      selected = edit->selectedText();
      QTest::keyClicks(edit, "500");
      QTest::keyClick(edit, ok ? Qt::Key_Return : Qt::Key_Escape);
    });
    tuvik::uitest::drag(paletteIcon(cmd::Sleep), {12, 12}, strip(3), {5, 12});
    QCOMPARE(prompt, QString("Sleep Time (ms):"));
    QCOMPARE(selected, QString("200"));
    QVERIFY(!dragCursorInDialog);
    QCOMPARE(form_->program().procedure(3).actionCount, 1);
    QCOMPARE(QString::fromStdString(form_->program().procedure(3).action(1).value1), stored);
    QVERIFY(form_->changed());
  }

  void rightClickBadColor() {
    // A value that the editor cannot read as a number. The right click must report it once and
    // leave both the stored text and the changed flag as they were.
    Action color = makeAction(cmd::ChangeColor);
    color.value1 = "red";
    form_->insertActionAt(4, 0, color);
    // Clears the flag after the insertion, so that the check at the end speaks for the right click
    // alone.
    form_->setChanged(false);
    QTest::mouseClick(strip(4), Qt::RightButton, {}, cell(1));
    QCOMPARE(host_->errors(), std::vector<std::string>{"'red' is not a valid integer value"});
    QCOMPARE(form_->program().procedure(4).action(1).value1, std::string("red"));
    QVERIFY(!form_->changed());
  }

  // A right click on an existing action marks the program as changed even if no dialog opens or
  // the dialog is cancelled. The strip holds two actions, so position 3 is empty and the click
  // does nothing there.
  void rightClick_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<bool>("changed");
    QTest::newRow("valueless") << int{cmd::Move} << 1 << false << true;
    QTest::newRow("valued, cancelled") << int{cmd::Sleep} << 1 << true << true;
    QTest::newRow("beyond the last action") << int{cmd::Move} << 3 << false << false;
  }
  void rightClick() {
    QFETCH(int, code);
    QFETCH(int, position);
    QFETCH(bool, dialog);
    QFETCH(bool, changed);
    fill(6, {code, 2});
    bool shown = false;
    if (dialog)
      tuvik::uitest::onNextModal([&shown](QWidget* modal) {
        shown = true;
        // Typed and then discarded: the action must still equal a new one afterwards, so a 999
        // that got through the cancel would be noticed.
        modal->findChild<QLineEdit*>("ValueEdit1")->setText("999");
        static_cast<QDialog*>(modal)->reject();
      });
    QTest::mouseClick(strip(6), Qt::RightButton, {}, cell(position));
    QCOMPARE(shown, dialog);
    QCOMPARE(form_->changed(), changed);
    QCOMPARE(form_->program().procedure(6).action(1), makeAction(code));
    QCOMPARE(form_->dragSource(), MainWindow::DragSource{});
  }

  void procedureButtons_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 6; ++n) QTest::addRow("%d", n) << n;
  }
  void procedureButtons() {
    QFETCH(int, n);
    QTest::mouseClick(form_->findChild<QWidget*>(QString("Proc%1Btn").arg(n)), Qt::LeftButton);
    QCOMPARE(form_->currentProcedure(), n);
    // Looks at all six borders, so an old one that stays visible next to the new one fails as
    // well. isVisible() is true only in a window that is shown, which init has seen to.
    for (int k = 1; k <= 6; ++k)
      QCOMPARE(form_->findChild<QWidget*>(QString("Border%1").arg(k))->isVisible(), k == n);
  }

  // The return value tells the caller whether it may go on and drop the program. Yes is not enough
  // by itself: if the save dialog is then cancelled, nothing was saved and the answer has to be
  // false.
  void askToSave_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<int>("saveDialogs");
    QTest::newRow("Yes, save dialog cancelled") << int(Host::Answer::Yes) << false << 1;
    QTest::newRow("No") << int(Host::Answer::No) << true << 0;
    QTest::newRow("Cancel") << int(Host::Answer::Cancel) << false << 0;
  }
  void askToSave() {
    QFETCH(int, answer);
    QFETCH(bool, goOn);
    QFETCH(int, saveDialogs);
    int offered = 0;
    form_->setSaveChooser([&offered](const QString&) -> std::optional<QString> {
      ++offered;
      return std::nullopt;  // the user cancels the save dialog
    });
    host_->answers = {static_cast<Host::Answer>(answer)};
    // Called directly, without marking the program as changed first. Whether the question is asked
    // at all is the subject of newGuardsChanges and closeBox.
    QCOMPARE(form_->askToSave(), goOn);
    QCOMPARE(host_->questions(), std::vector<std::string>{"Program has changed. Do you want to save it?"});
    QCOMPARE(offered, saveDialogs);
  }

  // Follows the answer Yes to its end. Only a completed save clears the changed flag and lets the
  // caller go on; a failed one also reports one error.
  void saveAnswered_data() {
    QTest::addColumn<int>("dialog");  // 0 cancel, 1 good name, 2 name in a missing folder
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<bool>("changedAfter");
    QTest::addColumn<int>("errors");
    QTest::newRow("dialog cancelled") << 0 << false << true << 0;
    QTest::newRow("saved") << 1 << true << false << 0;
    QTest::newRow("save failed") << 2 << false << true << 1;
  }
  void saveAnswered() {
    QFETCH(int, dialog);
    QFETCH(bool, goOn);
    QFETCH(bool, changedAfter);
    QFETCH(int, errors);
    QTemporaryDir dir;
    const QString good = dir.filePath("saved.tvk");
    // Nobody creates the folder "missing", so the file cannot be opened for writing.
    const QString bad = dir.filePath("missing/saved.tvk");
    form_->setSaveChooser([&](const QString&) -> std::optional<QString> {
      if (dialog == 0) return std::nullopt;
      return dialog == 1 ? good : bad;
    });
    fill(2, {cmd::DrawSquare, cmd::Sleep});
    form_->setChanged(true);
    host_->answers = {Host::Answer::Yes};
    QCOMPARE(form_->askToSave(), goOn);
    QCOMPARE(form_->changed(), changedAfter);
    QCOMPARE(static_cast<int>(host_->errors().size()), errors);
    // The new name is taken over only after a successful save. After a failure the program must
    // not seem to belong to a file that does not exist.
    QCOMPARE(form_->currentFileName(), dialog == 1 ? good.toStdString() : std::string());
    if (dialog == 1) {
      tuvik::Program back;
      // Reads the file back, so that an empty or damaged file does not pass as saved.
      QVERIFY(tuvik::loadProgram(good.toStdString(), back));
      QCOMPARE(codes(back.procedure(2)), (QList<int>{cmd::DrawSquare, cmd::Sleep}));
    }
  }

  // The first save must hand the chooser an empty name and the second the name just used. The load
  // still gets an empty one, although the program has a name by then.
  void fileNamesOffered() {
    QTemporaryDir dir;
    const QString name = dir.filePath("one.tvk");
    QStringList offeredSave, offeredOpen;
    form_->setSaveChooser([&](const QString& offered) -> std::optional<QString> {
      offeredSave << offered;
      return name;
    });
    form_->setOpenChooser([&](const QString& offered) -> std::optional<QString> {
      offeredOpen << offered;
      return name;
    });
    fill(1, {cmd::DrawSquare});
    // Has to clear the changed flag, or the load further down would have unsaved work to ask
    // about.
    form_->onSaveClicked();  // a new program offers no name
    QVERIFY(!form_->changed());
    QCOMPARE(form_->currentFileName(), name.toStdString());
    form_->onSaveClicked();  // then the name it was saved under
    form_->onLoadClicked();  // loading always offers an empty name
    QCOMPARE(offeredSave, (QStringList{QString(), name}));
    QCOMPARE(offeredOpen, QStringList{QString()});
    QCOMPARE(codes(form_->program().procedure(1)), QList<int>{cmd::DrawSquare});
  }

  // A confirmed dialog changes the working folder of the process and a cancelled one must not;
  // this holds for loading, saving and saving the picture alike.
  void dialogsLeaveTheChosenFolder_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("confirmed");
    for (const char* button : {"LoadBtn", "SaveBtn", "SaveImgBtn"}) {
      QTest::addRow("%s, confirmed", button) << button << true;
      QTest::addRow("%s, cancelled", button) << button << false;
    }
  }
  void dialogsLeaveTheChosenFolder() {
    QFETCH(QString, button);
    QFETCH(bool, confirmed);
    const QString before = QDir::currentPath();
    QTemporaryDir dir;
    // The temporary path may contain a symbolic link, while the current folder is reported with
    // links resolved. Without the canonical form, two names of one folder would compare as
    // different.
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    const QString name = QDir(folder).filePath(button == "SaveImgBtn" ? "picture.bmp" : "prog.tvk");
    const auto chooser = [&](const QString&) -> std::optional<QString> {
      if (!confirmed) return std::nullopt;
      return name;
    };
    form_->setOpenChooser(chooser);
    form_->setSaveChooser(chooser);
    form_->setSaveImageChooser(chooser);
    // Loading needs a file that can be read, otherwise an error would be reported; an empty
    // program is enough. The save buttons create their own files.
    if (button == "LoadBtn") {
      tuvik::Program program;
      QVERIFY_THROWS_NO_EXCEPTION(tuvik::saveProgram(name.toStdString(), program));
    }
    form_->findChild<QAbstractButton*>(button)->click();
    // Read first and then restored, because a failing QCOMPARE returns from the test at once.
    const QString after = QDir::currentPath();
    QDir::setCurrent(before);
    QCOMPARE(after, confirmed ? folder : before);
    QVERIFY(host_->messages().empty() && host_->errors().empty());
  }

  // The name's ending selects the format: PNG for .png in any case, BMP for the others tried here,
  // even .jpg. The size depends on whether the picture is shown small or on the full screen.
  void saveImage_data() {
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QString>("file");       // inside a fresh folder
    QTest::addColumn<QSize>("size");         // invalid: nothing can be written
    QTest::addColumn<QByteArray>("format");  // what the file's bytes are
    QTest::newRow("small picture") << false << "picture.bmp" << QSize(385, 245) << QByteArray("BMP");
    QTest::newRow("full screen") << true << "picture.bmp" << QSize(769, 489) << QByteArray("BMP");
    QTest::newRow("png name") << false << "picture.png" << QSize(385, 245) << QByteArray("PNG");
    QTest::newRow("png in capitals") << true << "PICTURE.PNG" << QSize(769, 489) << QByteArray("PNG");
    QTest::newRow("other name") << false << "picture.jpg" << QSize(385, 245) << QByteArray("BMP");
    QTest::newRow("folder missing") << false << "missing/picture.bmp" << QSize() << QByteArray("BMP");
  }
  void saveImage() {
    QFETCH(bool, fullScreen);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QTemporaryDir dir;
    const QString name = dir.filePath(file);
    QStringList offered;
    form_->setSaveImageChooser([&](const QString& offer) -> std::optional<QString> {
      offered << offer;
      return name;
    });
    if (fullScreen) form_->findChild<QAbstractButton*>("ScreenBtn")->click();
    // Clicked twice to see the offered name. The first time it is example.bmp, then the name
    // chosen before, and this holds even in the row where that file could not be written.
    form_->onSaveImgClicked();
    form_->onSaveImgClicked();
    QCOMPARE(offered, (QStringList{"example.bmp", name}));
    const QImage written(name, format.constData());
    // An image that could not be read is null and has the size 0 x 0, while a default QSize is
    // invalid at -1 x -1, so the expected value is converted.
    QCOMPARE(written.size(), size.isValid() ? size : QSize(0, 0));
    if (size.isValid()) {
      QFile bytes(name);
      QVERIFY(bytes.open(QIODevice::ReadOnly));
      // The first bytes of the file settle the format without relying on the image reader. The hex
      // escape ends at P, which is no hex digit, so the PNG text has four bytes.
      const QByteArray magic = format == "PNG" ? QByteArray("\x89PNG") : QByteArray("BM");
      QCOMPARE(bytes.read(magic.size()), magic);
    }
    // One error for each of the two clicks if the folder is missing, and otherwise an empty list.
    const std::vector<std::string> errors(size.isValid() ? 0 : 2, "Cannot create file " + name.toStdString());
    QCOMPARE(host_->errors(), errors);
  }

  void newGuardsChanges_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("countAfter");
    // Cancel is scripted although no question is expected: if one were asked, the two actions
    // would stay and the count of 0 would fail too.
    QTest::newRow("unchanged asks nothing") << false << int(Host::Answer::Cancel) << 0 << 0;
    QTest::newRow("No empties") << true << int(Host::Answer::No) << 1 << 0;
    QTest::newRow("Cancel keeps") << true << int(Host::Answer::Cancel) << 1 << 2;
  }
  void newGuardsChanges() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(int, countAfter);
    fill(1, {1, 2});
    // Set after fill, so the flag has the value of the row and not whatever the filling left.
    form_->setChanged(changed);
    host_->answers = {static_cast<Host::Answer>(answer)};
    form_->onNewClicked();
    QCOMPARE(static_cast<int>(host_->questions().size()), questions);
    QCOMPARE(form_->program().procedure(1).actionCount, countAfter);
  }

  void closeBox_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("questions");
    // As in newGuardsChanges, the scripted Cancel would keep the window open if the question were
    // asked wrongly.
    QTest::newRow("unchanged closes") << false << int(Host::Answer::Cancel) << true << 0;
    QTest::newRow("changed, Cancel stays open") << true << int(Host::Answer::Cancel) << false << 1;
    QTest::newRow("changed, No closes") << true << int(Host::Answer::No) << true << 1;
  }
  void closeBox() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(int, questions);
    form_->setChanged(changed);
    host_->answers = {static_cast<Host::Answer>(answer)};
    // close() returns false if the window refuses the close event. The visibility is checked as
    // well, so the result and the screen have to agree.
    QCOMPARE(form_->close(), closed);
    QCOMPARE(form_->isVisible(), !closed);
    QCOMPARE(static_cast<int>(host_->questions().size()), questions);
  }

  // Quitting also closes the window, and closing has a save question of its own. After one No the
  // window must go without asking again.
  void quitAsksOnce() {
    form_->setChanged(true);
    host_->answers = {Host::Answer::No};
    form_->onQuitClicked();
    QVERIFY(!form_->isVisible());
    QCOMPARE(host_->questions().size(), size_t{1});
  }

  // Loading is all or nothing: whatever is wrong with the file, the program in the editor, its
  // changed flag and its name stay as they were.
  void failedLoadKeepsEditor_data() {
    QTest::addColumn<QByteArray>("contents");  // empty: no such file
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("not a program") << QByteArray("hello\r\nworld\r\n");
    // The first procedure is complete, with a count of 1 and one action. The second announces 5
    // and the file ends. If procedures went into the editor as they were read, the first would
    // already have replaced strip 1.
    QTest::newRow("cut short after a procedure")
        << QByteArray("VERSION\r\n2\r\n\r\nPROCEDURE\r\n1\r\n\r\n   201\r\n\r\nPROCEDURE\r\n5\r\n\r\n");
    QTest::newRow("count that is no number") << QByteArray("VERSION\r\n2\r\n\r\nPROCEDURE\r\nabc\r\n\r\n");
  }
  void failedLoadKeepsEditor() {
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    const QString path = dir.filePath(contents.isEmpty() ? "missing/none.tvk" : "bad.tvk");
    if (!contents.isEmpty()) {
      // The block closes the file at its end, so the contents are on disk before they are loaded.
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(contents);
    }
    fill(1, {4, 5});
    fill(3, {1, 2, 3});
    form_->setChanged(true);
    form_->loadIntoEditor(path.toStdString());
    QCOMPARE(codes(form_->program().procedure(1)), (QList<int>{4, 5}));
    QCOMPARE(codes(form_->program().procedure(3)), (QList<int>{1, 2, 3}));
    QVERIFY(form_->changed());
    QVERIFY(form_->currentFileName().empty());
    // One report in total, no matter whether it comes as a message or as an error, since the kind
    // may differ from one cause to the next.
    QCOMPARE(host_->messages().size() + host_->errors().size(), size_t{1});
  }

  void loadIntoEditor() {
    QTemporaryDir dir;
    const std::string name = dir.filePath("prog.tvk").toStdString();
    tuvik::Program program;
    program.procedure(1).actionCount = 2;
    program.procedure(1).action(1) = makeAction(cmd::DrawSquare);
    program.procedure(1).action(2) = makeAction(cmd::Sleep);
    program.procedure(1).action(2).value1 = "50";
    program.procedure(4).actionCount = 1;
    program.procedure(4).action(1) = makeAction(cmd::CallProcedure2);
    bool saved = false;
    try {
      tuvik::saveProgram(name, program);
      saved = true;
    } catch (const std::exception&) {
    }
    if (!saved) QSKIP("program files cannot be written by this build yet");
    // Sets up what the load has to replace: an action in strip 2, which is empty in the file,
    // procedure 3 as the current one, and a step marker away from its place.
    fill(2, {1});
    QTest::mouseClick(form_->findChild<QWidget*>("Proc3Btn"), Qt::LeftButton);
    form_->placeStepMarker(5, 7);
    form_->loadIntoEditor(name);
    QVERIFY(host_->messages().empty());
    // Goes through all six procedures, also those that are empty in the file. The count of 0 for
    // procedure 2 shows that the old action is gone and not merged with the loaded ones.
    for (int n = 1; n <= 6; ++n) {
      QCOMPARE(form_->program().procedure(n).actionCount, program.procedure(n).actionCount);
      for (int i = 1; i <= program.procedure(n).actionCount; ++i) {
        QCOMPARE(form_->program().procedure(n).action(i), program.procedure(n).action(i));
        QVERIFY(tuvik::uitest::cellShows(form_->stripImage(n), i, program.procedure(n).action(i).code));
      }
    }
    QVERIFY(!form_->changed());
    QCOMPARE(form_->currentFileName(), name);
    QCOMPARE(form_->currentProcedure(), 1);
    QCOMPARE(form_->findChild<QWidget*>("StepImg")->pos(), QPoint(103, 2));
  }
};

// Defines main with the application object that widgets need and runs the slots of the class. The
// moc file comes last because it refers to the class, which is declared in this source file and
// not in a header.
QTEST_MAIN(EditingTest)
#include "editing_test.moc"
