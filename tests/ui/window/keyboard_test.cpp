// The main window from the keyboard alone: Tab, Shift+Tab and F6 round the
// areas, arrows within them, a program built from the palette with Enter
// and changed on the strips with keys, the keys beside the bar's, the
// focus frame that stays away until a key moves the focus and then follows
// the zoom, and the focus back where it was when a run ends, stops or fails.

#include <QKeySequence>
#include <QTabWidget>
#include <QTest>

#include "base/run_state.h"
#include "interp/program_builder.h"
#include "model/command_table.h"
#include "ui/dialogs/guide_text.h"
#include "ui/editor/key_editor.h"
#include "ui/editor/strip_decor.h"
#include "ui/ui_test_support.h"
#include "ui/window/keyboard_focus.h"

using tuvik::ui::FocusArea;
namespace cmd = tuvik::cmd;

namespace {

QList<int> codes(const tuvik::Procedure& proc) { return tuvik::uitest::codesOf(proc); }

}  // namespace

// init() leaves each slot with a fresh, active window and the focus in the bar. The slots send
// keys with press() and read the outcome from the focus widget, the program and the key editor's
// place.
class KeyboardTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 private:
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // With no focus widget the key goes to the form, so that keys for the whole window still
    // arrive.
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : form_.get(), key, modifiers);
  }
  // An empty name stands for no focus at all, and so fails a comparison with a real object name.
  QString focusedName() const {
    const QWidget* w = QApplication::focusWidget();
    return w == nullptr ? QString() : w->objectName();
  }

 private Q_SLOTS:
  void init() {
    createWindow();
    QVERIFY(showWindow());
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // The numbers of presses in areas_data() count from here, and the arrow test expects NewBtn to
    // have the focus.
    QVERIFY(form_->keyboardFocus().enterArea(FocusArea::Bar));
  }
  void cleanup() {
    form_->setChanged(false);
    destroyWindow();
  }

  void areas_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("area");
    // The rows walk a ring of six areas: bar, pages, palette, procedures, strips, picture. The
    // sixth Tab is therefore back at the bar, and one step backwards from the bar is the picture.
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("tab: page tabs") << int(Qt::Key_Tab) << none << 1 << int(FocusArea::Pages);
    QTest::newRow("tab twice: palette") << int(Qt::Key_Tab) << none << 2 << int(FocusArea::Palette);
    QTest::newRow("tab 3: procedure buttons") << int(Qt::Key_Tab) << none << 3 << int(FocusArea::Procedures);
    QTest::newRow("tab 4: strips") << int(Qt::Key_Tab) << none << 4 << int(FocusArea::Strips);
    QTest::newRow("tab 5: picture") << int(Qt::Key_Tab) << none << 5 << int(FocusArea::Picture);
    QTest::newRow("tab 6: round to the bar") << int(Qt::Key_Tab) << none << 6 << int(FocusArea::Bar);
    // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, so these rows send that and
    // not Key_Tab.
    QTest::newRow("shift+tab: picture") << int(Qt::Key_Backtab) << shift << 1 << int(FocusArea::Picture);
    QTest::newRow("shift+tab twice: strips") << int(Qt::Key_Backtab) << shift << 2 << int(FocusArea::Strips);
    QTest::newRow("f6: page tabs") << int(Qt::Key_F6) << none << 1 << int(FocusArea::Pages);
    QTest::newRow("shift+f6: picture") << int(Qt::Key_F6) << shift << 1 << int(FocusArea::Picture);
  }
  void areas() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, presses);
    QFETCH(int, area);
    for (int i = 0; i < presses; ++i) press(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    // The area is compared and not the control, so a row does not depend on which control of the
    // area takes the focus.
    QCOMPARE(int(form_->keyboardFocus().areaOf(focused)), area);
    QVERIFY(focused->isVisible());
  }

  void arrowsMoveAlongTheBar() {
    QCOMPARE(focusedName(), QString("NewBtn"));
    press(Qt::Key_Right);
    QCOMPARE(focusedName(), QString("LoadBtn"));
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    QCOMPARE(focusedName(), QString("LoadBtn"));
    press(Qt::Key_Left);
    // The first Left came to NewBtn, the first button; this one has nowhere to go and must stay
    // there instead of going round to the far end.
    press(Qt::Key_Left);
    QCOMPARE(focusedName(), QString("NewBtn"));
  }

  void arrowsMoveDownTheProcedureButtons() {
    // Three Tabs from the bar: page tabs, palette, procedure buttons.
    for (int i = 0; i < 3; ++i) press(Qt::Key_Tab);
    QCOMPARE(focusedName(), QString("Proc1Btn"));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(focusedName(), QString("Proc3Btn"));
    // Return presses the focused button, which makes its procedure the current one.
    press(Qt::Key_Return);
    QCOMPARE(form_->currentProcedure(), 3);
  }

  void buildAndEditWithKeys() {
    // Palette icons take Enter; the command lands at the strips' place.
    const QList<int> program{cmd::Repeat4, cmd::DrawLine, cmd::RotateLeft90};
    for (int code : program) {
      tuvik::ui::PictureBox* icon = paletteIcon(code);
      QVERIFY2(icon != nullptr, qPrintable(QString::number(code)));
      // The icon gets the focus directly, without a walk through the palette by arrows. Return
      // then adds its command behind those already there, so the order of the list becomes the
      // order in the procedure.
      icon->setFocus(Qt::TabFocusReason);
      press(Qt::Key_Return);
    }
    QCOMPARE(codes(form_->program().procedure(1)), program);
    // Over to the strips: the place is on the free cell after the three.
    press(Qt::Key_Tab);
    // The first Tab came to the procedure buttons; this one goes on to the strips.
    press(Qt::Key_Tab);
    QCOMPARE(focusedName(), QString("ProcImg1"));
    QCOMPARE(form_->keyEditor().position(), 4);
    press(Qt::Key_Home);
    press(Qt::Key_Right);
    // Home and Right stand on action 2, DrawLine, so that is the one Delete takes out.
    press(Qt::Key_Delete);
    QCOMPARE(codes(form_->program().procedure(1)), (QList<int>{cmd::Repeat4, cmd::RotateLeft90}));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(codes(form_->program().procedure(1)), program);
    // After the undo the place must be on DrawLine again, since Ctrl+Right moves the action at the
    // place: it changes cells with RotateLeft90 and goes from 2 to 3.
    press(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(codes(form_->program().procedure(1)),
             (QList<int>{cmd::Repeat4, cmd::RotateLeft90, cmd::DrawLine}));
    // The focus follows the place from strip to strip.
    press(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(focusedName(), QString("ProcImg2"));
    // Ctrl+Down carries the action along. Procedure 2 was empty, so DrawLine is now all it holds.
    QCOMPARE(codes(form_->program().procedure(2)), QList<int>{cmd::DrawLine});
  }

  void keysBesideTheBar() {
    press(Qt::Key_4, Qt::AltModifier);
    QCOMPARE(form_->currentProcedure(), 4);
    // Procedure 4 is current by now, so Alt+1 has a change to make; on a fresh window this check
    // could pass without the key doing a thing.
    press(Qt::Key_1, Qt::AltModifier);
    QCOMPARE(form_->currentProcedure(), 1);
  }

  // Each key beside the bar is in the window's table for its button, and
  // the guide's first page tells it, so the two cannot drift apart.
  void guideTellsTheKeysBesideTheBar_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("button");
    QTest::newRow("single step") << "F7"
                                 << "StepBtn";
    QTest::newRow("pause") << "F9"
                           << "PauseBtn";
    QTest::newRow("run fast") << "F5"
                              << "FastBtn";
    QTest::newRow("first procedure") << "Alt+1"
                                     << "Proc1Btn";
    QTest::newRow("last procedure") << "Alt+6"
                                    << "Proc6Btn";
    QTest::newRow("keys to the variables") << "Shift+F8"
                                           << "VariablesBtn";
  }
  void guideTellsTheKeysBesideTheBar() {
    QFETCH(QString, keys);
    QFETCH(QString, button);
    // The row's text serves twice: parsed here to be compared with the shortcut table, and as
    // written to be looked for in the guide. Each row is a single combination, hence [0].
    const QKeyCombination pressed = QKeySequence::fromString(keys, QKeySequence::PortableText)[0];
    QStringList found;
    for (const tuvik::ui::Shortcut& row : form_->shortcuts())
      if (row.keys == pressed) found << QString::fromLatin1(row.what);
    // Comparing the whole list catches a key that is bound twice as well as one that is not bound.
    QCOMPARE(found, QStringList{button});
    QString page;
    // The space added after the words gives a key at the very end of a section something behind
    // it, which the check below asks for.
    for (const tuvik::ui::GuideSection& section : tuvik::ui::gettingStarted())
      page += QString::fromUtf8(section.title) + QLatin1Char(' ') + QString::fromUtf8(section.words) +
              QLatin1Char(' ');
    // A space or a comma must follow the key, so that a longer one cannot stand in for it: "Alt+1"
    // is not found in "Alt+12".
    QVERIFY2(page.contains(keys + QLatin1Char(' ')) || page.contains(keys + QLatin1Char(',')),
             qPrintable(keys + QStringLiteral(" is not on the guide's first page")));
  }

  void frameWaitsForAKeyAndFollowsTheZoom() {
    tuvik::ui::FocusFrame* frame = form_->keyboardFocus().frame();
    QVERIFY(!frame->isVisible());
    // A click moves the focus too, but the frame has to stay hidden until a key does so.
    QTest::mouseClick(child("Proc2Btn"), Qt::LeftButton);
    QVERIFY(!frame->isVisible());
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QVERIFY(frame->isVisible());
    const QWidget* focused = QApplication::focusWidget();
    // The widget's rectangle is turned into the form's coordinates, the ones the frame's geometry
    // is compared in.
    const QRect around(focused->mapTo(form_.get(), QPoint(0, 0)), focused->size());
    QVERIFY(frame->geometry().contains(around));
    // With the check above, this makes the frame truly larger than the widget; two equal
    // rectangles would contain each other.
    QVERIFY(!around.contains(frame->geometry()));
    const QSize before = frame->size();
    form_->setZoom(200);
    // The frame has to grow with the zoom, give or take 8 pixels: one 100 wide before must now be
    // wider than 192.
    QVERIFY(frame->width() > 2 * before.width() - 8);
    // The zoom moves and resizes the widget as well, so its rectangle is measured anew instead of
    // using the earlier one.
    QVERIFY(frame->geometry().contains(QRect(focused->mapTo(form_.get(), QPoint(0, 0)), focused->size())));
    form_->setZoom(100);
  }

  // A run locks the strips, the palette and the file buttons, which sends
  // the focus elsewhere; at its end, whichever way it ends, the keys are
  // back where they were, on the strip at the same place.
  void focusBackAfterARun_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("end");
    // Three places by three endings make nine rows, with names such as "strip, stopped".
    for (const char* place : {"strip", "palette", "button"})
      for (const char* end : {"ended", "stopped", "error"})
        QTest::newRow(qPrintable(QString("%1, %2").arg(place, end))) << QString(place) << QString(end);
  }
  void focusBackAfterARun() {
    QFETCH(QString, place);
    QFETCH(QString, end);
    // The run must tell the window it starts and ends: the window's own host.
    destroyWindow();
    createWindow(true);
    QVERIFY(showWindow());
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    using tuvik::testing::newAction;
    std::vector<tuvik::Action> program{newAction(cmd::DrawLine), newAction(cmd::RotateLeft90)};
    // So many repeats keep the program running until the tick presses Escape.
    if (end == "stopped") program = {newAction(cmd::RepeatTimes, "100000000"), newAction(cmd::DrawLine)};
    // The fault stands at the end, so the two actions before it run first.
    if (end == "error") program.push_back(newAction(cmd::SetVariable, "a", "1/0"));
    for (const tuvik::Action& a : program)
      form_->insertActionAt(1, form_->program().procedure(1).actionCount, a);
    form_->setChanged(false);

    if (place == "strip") {
      QVERIFY(form_->keyboardFocus().enterArea(FocusArea::Strips));
      press(Qt::Key_End);
      press(Qt::Key_Left);
    } else if (place == "palette") {
      QVERIFY(form_->keyboardFocus().enterArea(FocusArea::Palette));
      press(Qt::Key_Right);
    } else {
      QVERIFY(form_->keyboardFocus().enterArea(FocusArea::Bar));
      press(Qt::Key_Right);
      QCOMPARE(focusedName(), QString("LoadBtn"));
    }
    // Taken after the keys above and before the run: this widget, with this place, must have the
    // focus again at the end.
    QWidget* before = QApplication::focusWidget();
    const int position = form_->keyEditor().position();
    bool movedAway = false;
    std::vector<std::function<void()>> ticks;
    // Only the stopped run needs a tick. While the program runs, the tick notes whether the focus
    // has left the widget, then presses Escape, which goes to whatever has the focus by then.
    if (end == "stopped")
      ticks.emplace_back([this, before, &movedAway] {
        QVERIFY(tuvik::runState().running);
        movedAway = QApplication::focusWidget() != before;
        press(Qt::Key_Escape);
      });
    // F5 is pressed on the widget under test itself, so the run starts while the focus is still
    // there.
    QVERIFY(runWithTicks([this] { press(Qt::Key_F5); }, ticks));
    QVERIFY(!tuvik::runState().running);
    // If the run had not taken the focus away, finding it in its old place at the end would prove
    // nothing.
    if (end == "stopped") QVERIFY(movedAway);
    QCOMPARE(host_->errors().size(), size_t{end == "error" ? 1u : 0u});
    QCOMPARE(QApplication::focusWidget(), before);
    QCOMPARE(form_->keyEditor().position(), position);
    // The frame is around it again, not left where the run sent the focus.
    const QRect frame = form_->keyboardFocus().frame()->geometry();
    QVERIFY(form_->keyboardFocus().frame()->isVisible());
    // On a strip the frame goes round the cell at the place, so the middle of that cell is looked
    // for; elsewhere it is the middle of the widget.
    const QPoint middle =
        place == "strip" ? tuvik::ui::cellFrameRect(position).center() : before->rect().center();
    QVERIFY(frame.contains(before->mapTo(form_.get(), middle)));
  }

  // from and to are indices into the grid: 0, 1 and 2 along the upper row, 3 at the lower left and
  // 4 at the lower right. Where to equals from, there is no move.
  void neighbours_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("to");
    // A 3 x 2 grid of 10-pixel cells, the middle of the lower row missing.
    QTest::newRow("right in a row") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("left at the edge stays") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("down in a column") << 0 << int(Qt::Key_Down) << 3;
    // Cell 1 starts at x = 10, above the gap. Cells 3 and 4, at x = 0 and x = 20, are equally far
    // to either side, and the lower index wins.
    QTest::newRow("down over a gap takes the nearest") << 1 << int(Qt::Key_Down) << 3;
    QTest::newRow("up") << 4 << int(Qt::Key_Up) << 2;
    QTest::newRow("right across the gap") << 3 << int(Qt::Key_Right) << 4;
    QTest::newRow("not an arrow") << 1 << int(Qt::Key_Return) << 1;
  }
  void neighbours() {
    QFETCH(int, from);
    QFETCH(int, arrow);
    QFETCH(int, to);
    const std::vector<QRect> grid{QRect(0, 0, 10, 10), QRect(10, 0, 10, 10), QRect(20, 0, 10, 10),
                                  QRect(0, 10, 10, 10), QRect(20, 10, 10, 10)};
    QCOMPARE(tuvik::ui::neighbourToward(grid, from, static_cast<Qt::Key>(arrow)), to);
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
