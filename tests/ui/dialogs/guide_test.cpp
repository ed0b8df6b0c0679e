// The command guide: one entry per command with the picture its example
// program really draws, F1 over the palette and the strips, F1 again that
// puts it away, the search, the Help button, and a guide that leaves the
// child's work alone.

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "base/run_state.h"
#include "draw/gui/gui_drawing.h"
#include "draw/picture.h"
#include "model/command_table.h"
#include "model/program_file.h"
#include "ui/dialogs/guide_text.h"
#include "ui/dialogs/guide_window.h"
#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/variables_window.h"
#include "ui/editor/picture_box.h"
#include "ui/ui_test_support.h"
#include "ui/window/geometry.h"
#include "ui/window/main_window.h"
#include "vars/variables.h"

using tuvik::CommandInfo;
using tuvik::findCommand;
using tuvik::ui::GuideWindow;
using tuvik::ui::MainWindow;
namespace cmd = tuvik::cmd;

namespace {

// Gives the codes in the table's own order. Tests compare this list with sorted ones, so it also
// has to run upwards by code; a code missing or listed twice on either side makes the lists
// differ.
QList<int> allCodes() {
  QList<int> codes;
  for (const CommandInfo& c : tuvik::commandTable()) codes << c.code;
  return codes;
}

// Works on its own copy, so the caller's list keeps its order. Duplicates stay in, so an entry
// listed twice still shows up as a difference from allCodes().
QList<int> sorted(QList<int> codes) {
  std::sort(codes.begin(), codes.end());
  return codes;
}

// Sentences end with ".", "!" or "?" before a blank or the end.
int sentences(const QString& text) {
  // "Draw it. Done!" counts 2. The dot in "0.5" counts nothing, since a digit follows it, and
  // "..." at the end counts once, for its last dot. A text without an end mark gives 0.
  int count = 0;
  for (int i = 0; i < text.size(); ++i)
    if (QStringLiteral(".!?").contains(text[i]) && (i + 1 == text.size() || text[i + 1] == ' ')) ++count;
  return count;
}

// Ignores case, so "REPEAT" is found in "Repeat". An empty `part` is held by every text.
bool holds(const QString& text, const QString& part) { return text.contains(part, Qt::CaseInsensitive); }

}  // namespace

// Each test function, and each row of its data, runs between its own init() and cleanup() and so
// has a window of its own; the run folder is shared by them all. Tests that need the guide in the
// window go through form_, those about its list and search build a GuideWindow alone.
class GuideTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 private:
  // Lasts as long as the test object and is deleted with it. The example programs run with this
  // folder as their working directory, so a file one row leaves there is still there for the next.
  QTemporaryDir runFolder_;

  // The guide's parts are found by object name, so these names must stay the same in the guide and
  // here; findChild gives null for a name it doesn't find.
  QTreeWidget* treeOf(GuideWindow* guide) { return guide->findChild<QTreeWidget*>("GuideList"); }
  QString pageText(GuideWindow* guide) { return guide->findChild<QTextBrowser*>("GuidePage")->toPlainText(); }

  // The icon of `code` on palette page `page`, after showing that page.
  QWidget* shownIcon(int page, int code) {
    // A tab widget shows one page at a time. The page has to be in front before the icon's
    // position is used, or the mouse would point at something else.
    form_->findChild<QTabWidget*>("CommandPages")->setCurrentIndex(page);
    return paletteIcon(code);
  }

  // The key goes to the window and not to `widget`, so the mouse position alone tells which
  // command is meant. The cursor must therefore be moved before the key is sent.
  void pressF1Over(QWidget* widget, QPoint local) {
    QCursor::setPos(widget->mapToGlobal(local));
    QTest::keyClick(form_.get(), Qt::Key_F1);
  }

 private Q_SLOTS:
  void initTestCase() {
    // The examples run among copies of the files beside them, as at build
    // time, so that what they save lands here.
    QVERIFY(runFolder_.isValid());
    // Takes the files directly in the folder, not those in its subfolders; the guide's own
    // programs are later run from where they are. QFile::copy refuses to overwrite, which is no
    // trouble in a new folder.
    for (const QFileInfo& file : QDir(TUVIK_EXAMPLES).entryInfoList(QDir::Files))
      QVERIFY(QFile::copy(file.absoluteFilePath(), runFolder_.filePath(file.fileName())));
  }
  void init() {
    createWindow();
    QVERIFY(showWindow());
  }
  void cleanup() {
    // Undoes what a test set in the shared run state, such as a last key or the running flag. It
    // belongs here and not at the end of a test, because a failed check returns from the test
    // function at once while cleanup() still runs.
    tuvik::runState() = {};
    destroyWindow();
  }

  void everyCommandHasOneEntry() {
    // Grouped by the first palette page that shows the command.
    QList<int> grouped;
    // Stands in the order of the guide's groups: bits[page] is the palette page that belongs to
    // groups[page].
    const uint8_t bits[] = {tuvik::PageEasy, tuvik::PageNormal, tuvik::PageAdvanced};
    const auto& groups = tuvik::ui::guideGroups();
    // Has to come before the loop, which uses the group's index in `bits` too.
    QCOMPARE(groups.size(), size_t{3});
    for (size_t page = 0; page < groups.size(); ++page) {
      for (int code : groups[page].codes) {
        const uint8_t pages = findCommand(code)->pages();
        QVERIFY2((pages & bits[page]) != 0, qPrintable(QString::number(code)));
        // A command on both the Easy and the Normal page belongs to group 0. If group 1 listed it
        // as well, `earlier` = 0 would find the Easy bit set and fail.
        for (size_t earlier = 0; earlier < page; ++earlier) QVERIFY((pages & bits[earlier]) == 0);
        grouped << code;
      }
    }
    // The groups together must give each code of the table exactly once; the loop above can't
    // notice a command that no group lists.
    QCOMPARE(sorted(grouped), allCodes());

    GuideWindow guide;
    QCOMPARE(sorted(guide.listedCodes()), allCodes());
    QStringList names;
    // The iterator visits items at every level of the tree, so a command placed under two groups
    // would be counted twice below.
    for (QTreeWidgetItemIterator it(treeOf(&guide)); *it != nullptr; ++it) names << (*it)->text(0);
    for (const CommandInfo& c : tuvik::commandTable()) {
      const QString name = QString::fromLatin1(c.hint);
      QCOMPARE(names.count(name), 1);
      const tuvik::ui::GuideText* text = tuvik::ui::findGuideText(c.code);
      QVERIFY(text != nullptr);
      const int sentenceCount = sentences(QString::fromUtf8(text->words));
      QVERIFY2(sentenceCount >= 1 && sentenceCount <= 3, c.hint);
      // Values are explained exactly for the commands that have them.
      QCOMPARE(*text->values != '\0', c.valued());
      // Turns one guide through all entries in a row, so the code, the page and the title must
      // each follow every change.
      guide.showCommand(c.code);
      QCOMPARE(guide.currentCode(), c.code);
      const QString page = pageText(&guide);
      QVERIFY2(page.contains(name) && page.contains(QString::fromUtf8(text->words)), c.hint);
      QCOMPARE(guide.windowTitle(), "Tuvik: Guide - " + name);
    }
    // A code without an entry leads to the first page, which reports itself as code 0.
    guide.showCommand(9999);
    QCOMPARE(guide.currentCode(), 0);
    QVERIFY(pageText(&guide).contains(tuvik::ui::kGettingStartedTitle));

    // One example program per command, no more.
    QList<int> examples;
    // The file's name is the code: "201.tvk" gives 201. A name that is no number gives 0. A
    // program too many or too few makes the lists differ.
    for (const QString& file : QDir(QString(TUVIK_EXAMPLES) + "/guide").entryList({"*.tvk"}, QDir::Files))
      examples << QFileInfo(file).baseName().toInt();
    QCOMPARE(sorted(examples), allCodes());
  }

  void examplePictureIsWhatTheRunnerDraws_data() {
    QTest::addColumn<int>("code");
    // One row per command, named by its code, so a failure tells which example is wrong and the
    // other rows still run.
    for (int code : allCodes()) QTest::addRow("%d", code) << code;
  }
  void examplePictureIsWhatTheRunnerDraws() {
    QFETCH(int, code);
    const QString program = QString("%1/guide/%2.tvk").arg(TUVIK_EXAMPLES).arg(code);
    // The example uses the command it shows.
    tuvik::Program loaded;
    QVERIFY(tuvik::loadProgram(QFile::encodeName(program).toStdString(), loaded));
    // Ends up at the first use, by procedure and then by position, both counted from 1. Once set
    // it isn't replaced, so the value checked below is that of the first use. It points into
    // `loaded`, which has to outlive it.
    const tuvik::Action* use = nullptr;
    for (int n = 1; n <= tuvik::kProcedureCount; ++n)
      for (int p = 1; p <= loaded.procedure(n).actionCount; ++p)
        if (use == nullptr && loaded.procedure(n).action(p).code == code)
          use = &loaded.procedure(n).action(p);
    QVERIFY(use != nullptr);
    // The words' example value is the one the example program uses.
    if (findCommand(code)->valued())
      QVERIFY2(QString::fromUtf8(tuvik::ui::findGuideText(code)->values)
                   .contains(QString::fromStdString(use->value1)),
               use->value1.c_str());

    // Path of the runner, handed in through the environment. Without it the row fails instead of
    // being skipped, so a wrong setup can't pass for a success.
    const QString cli = qEnvironmentVariable("TUVIK_CLI");
    QVERIFY2(!cli.isEmpty(), "TUVIK_CLI is not set");
    // The code in the name keeps the rows apart: a picture left by an earlier command can't be
    // taken for this one's.
    const QString out = runFolder_.filePath(QString("drawn-%1.png").arg(code));
    QProcess run;
    // Must be set before start(). Relative file names in the program then lead to the copies in
    // the run folder and not to the originals.
    run.setWorkingDirectory(runFolder_.path());
    // The fixed seed lets an example with random commands draw the same picture again, which the
    // comparison below depends on.
    run.start(cli, {"run", "--seed", QString::number(TUVIK_GUIDE_SEED), "--timeout", "30", "--report-timeout",
                    "--picture", out, program});
    // Waits at most 60 seconds. False means that the program didn't start or is still running, and
    // then its exit code would say nothing.
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    // No message, no error, and the run ended by itself.
    QCOMPARE(QString::fromLocal8Bit(run.readAllStandardError()), QString());

    // A file that is missing or can't be read gives a null image, which differs from the shown
    // one. Both sides get the same format because QImage's == also tells images of different
    // formats apart.
    const QImage drawn = QImage(out).convertToFormat(QImage::Format_RGB32);
    const QImage shown = tuvik::ui::guideExamplePicture(code).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.size(), QSize(385, 245));
    QVERIFY(shown == drawn);
    // Something was drawn.
    QImage white(shown.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled. Without this comparison, two blank
    // pictures that agree would pass.
    white.fill(Qt::white);
    QVERIFY(shown != white);
  }

  void f1OverPaletteIconOpensItsEntry_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("code");
    // `page` is the index of the palette's tab. The braces make each command constant an int,
    // since a value put in a row must have exactly the type of its column.
    QTest::newRow("Easy: Red") << 0 << 1;
    QTest::newRow("Easy: Call Procedure 3") << 0 << int{cmd::CallProcedure3};
    QTest::newRow("Normal: If White") << 1 << int{cmd::IfWhite};
    QTest::newRow("Advanced: Change Color") << 2 << int{cmd::ChangeColor};
    QTest::newRow("Advanced: Draw Square") << 2 << int{cmd::DrawSquare};
  }
  void f1OverPaletteIconOpensItsEntry() {
    QFETCH(int, page);
    QFETCH(int, code);
    QWidget* icon = shownIcon(page, code);
    QVERIFY(icon != nullptr);
    // A key set beforehand: if F1 were stored as a typed key, the 'q' would be gone at the end.
    tuvik::runState().lastKey = 'q';
    pressF1Over(icon, QPoint(12, 12));
    GuideWindow* guide = form_->guideWindow();
    QVERIFY(guide != nullptr && guide->isVisible());
    QCOMPARE(guide->currentCode(), code);
    QCOMPARE(tuvik::runState().lastKey, 'q');
  }

  void f1OverStripAction_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("code");
    // Cells count from 1. The test inserts two actions, so cell 3 is the first place behind them
    // and stands for no command, code 0.
    QTest::newRow("first action") << 1 << int{cmd::Move};
    QTest::newRow("second action") << 2 << int{cmd::DrawCircle};
    QTest::newRow("behind the last action: first page") << 3 << 0;
  }
  void f1OverStripAction() {
    QFETCH(int, cell);
    QFETCH(int, code);
    // Each action goes in at the current count, that is behind the last one, so Move comes to
    // stand in cell 1 and DrawCircle in cell 2.
    for (int c : {cmd::Move, cmd::DrawCircle}) {
      tuvik::Action action;
      action.code = c;
      form_->insertActionAt(2, form_->program().procedure(2).actionCount, action);
    }
    form_->setChanged(false);
    // Another entry first, so that the first page is really chosen again.
    form_->showGuide(cmd::Sleep);
    auto* strip = form_->findChild<QWidget*>("ProcImg2");
    // Aims 12 pixels into the cell: for cell 2 that is x = kCellWidth * 1 + 12.
    pressF1Over(strip, QPoint(tuvik::ui::kCellWidth * (cell - 1) + 12, 13));
    QCOMPARE(form_->guideWindow()->currentCode(), code);
  }

  // F1 again: over another command it turns to that entry; where it would
  // show what the guide already shows (the same command, the first page
  // over no command, or the guide itself) it puts the guide away, from the
  // window or from the guide, which has the focus after F1 opened it.
  void f1AgainPutsTheGuideAway_data() {
    QTest::addColumn<QString>("first");   // where the mouse is at the first F1
    QTest::addColumn<QString>("second");  // and at the second
    QTest::addColumn<bool>("inGuide");    // the second F1 pressed in the guide
    QTest::addColumn<int>("code");        // shown after the second; -1: put away
    // 0 is already taken by the first page, so a guide that is put away needs a value below it;
    // the test asks for code >= 0 to tell the two apart.
    const int away = -1;
    QTest::newRow("same icon") << "icon 201"
                               << "icon 201" << false << away;
    QTest::newRow("same icon, in the guide") << "icon 201"
                                             << "icon 201" << true << away;
    QTest::newRow("another icon") << "icon 201"
                                  << "icon 202" << false << 202;
    QTest::newRow("another icon, in the guide") << "icon 201"
                                                << "icon 202" << true << 202;
    // Cell 1 holds DrawSquare, whose icon is 201. The second F1 asks for the entry already shown
    // although the mouse is elsewhere: the command decides, not the place.
    QTest::newRow("strip action, then its icon") << "cell 1"
                                                 << "icon 201" << false << away;
    QTest::newRow("strip action, then the next") << "cell 1"
                                                 << "cell 2" << false << int{cmd::DrawCircle};
    // Two actions are filled in, so cell 3 holds none and the guide turns from DrawCircle to the
    // first page.
    QTest::newRow("strip action, then behind the last") << "cell 2"
                                                        << "cell 3" << false << 0;
    QTest::newRow("no command twice") << "none"
                                      << "none" << false << away;
    QTest::newRow("no command twice, in the guide") << "none"
                                                    << "none" << true << away;
    QTest::newRow("icon, then no command: first page") << "icon 202"
                                                       << "none" << false << 0;
    QTest::newRow("no command, then an icon") << "none"
                                              << "icon 202" << true << 202;
    QTest::newRow("icon, then over the guide") << "icon 201"
                                               << "guide" << true << away;
    // A message's page isn't the first page, so F1 over no command still has somewhere to turn and
    // the guide stays open.
    QTest::newRow("a message's page, then no command") << "message"
                                                       << "none" << false << 0;
  }
  void f1AgainPutsTheGuideAway() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, inGuide);
    QFETCH(int, code);
    fill(2, {cmd::DrawSquare, cmd::DrawCircle});
    // Turns a row's words into a mouse position: "icon 201" and "cell 2" carry a number as second
    // word, "guide" has none, and "none" keeps the starting point on Panel6, where there is no
    // command. "guide" needs the guide window to exist, so it can stand for the second place but
    // not for the first.
    const auto pointAt = [this](const QString& where) {
      const QStringList words = where.split(' ');
      QPoint at = child("Panel6")->mapToGlobal(QPoint(600, 20));
      if (words[0] == "icon") at = shownIcon(1, words[1].toInt())->mapToGlobal(QPoint(12, 12));
      if (words[0] == "cell")
        at = child("ProcImg2")->mapToGlobal(QPoint(tuvik::ui::kCellWidth * (words[1].toInt() - 1) + 12, 13));
      if (words[0] == "guide") at = form_->guideWindow()->geometry().center();
      QCursor::setPos(at);
    };
    if (first == "message") {
      // This page is opened by a call and not by F1, so the mouse plays no part in the first step.
      QVERIFY(form_->showMessageHelp("Floating point division by zero"));
    } else {
      pointAt(first);
      QTest::keyClick(form_.get(), Qt::Key_F1);
    }
    GuideWindow* guide = form_->guideWindow();
    QVERIFY(guide != nullptr && guide->isVisible());
    pointAt(second);
    // The guide is a window of its own that gets its keys itself, so F1 has to work the same from
    // either window.
    QTest::keyClick(inGuide ? guide->findChild<QWidget*>("GuideList") : static_cast<QWidget*>(form_.get()),
                    Qt::Key_F1);
    QCOMPARE(guide->isVisible(), code >= 0);
    if (code >= 0) {
      QCOMPARE(guide->currentCode(), code);
      return;
    }
    // Put away, the next F1 brings it back at what the mouse is over.
    QTest::keyClick(form_.get(), Qt::Key_F1);
    QVERIFY(guide->isVisible());
    // For "guide" the mouse is in the middle of where the guide stands, so its return is checked
    // but not its entry.
    if (second != "guide") QCOMPARE(guide->currentCode(), form_->commandAt(QCursor::pos()));
  }

  // Esc in the window with no run to stop puts the guide away too, and
  // then the Variables window, one a press.
  void escInTheWindowPutsTheExtraWindowsAway() {
    // Both extra windows have to be open before the first Esc, or it couldn't be seen that a press
    // closes one and leaves the other.
    form_->onVariablesClicked();
    form_->showGuide(cmd::DrawCircle);
    GuideWindow* guide = form_->guideWindow();
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    QVERIFY(!guide->isVisible());
    QWidget* variables = form_->variablesWindow();
    // The first press must not have closed both.
    QVERIFY(variables->isVisible());
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    QVERIFY(!variables->isVisible());
  }

  void f1DuringARunIsNoTypedKey() {
    // No program really runs here: the window is told of a start, and the running flag is set by
    // hand. cleanup() takes the flag back.
    form_->runStarted();
    tuvik::runState().running = true;
    // Cleared first, so that anything F1 stored would be seen.
    tuvik::runState().lastKey = 0;
    QWidget* icon = shownIcon(1, cmd::RandomLine);
    QVERIFY(icon != nullptr);
    pressF1Over(icon, QPoint(12, 12));
    QCOMPARE(form_->guideWindow()->currentCode(), cmd::RandomLine);
    QCOMPARE(tuvik::runState().lastKey, '\0');
    // An ordinary key still reaches the program.
    QTest::keyClick(form_.get(), Qt::Key_A);
    // A click on Key_A without Shift types a small 'a'. This shows that keys do arrive during the
    // run and that F1 alone was held back.
    QCOMPARE(tuvik::runState().lastKey, 'a');
    form_->runEnded();
  }

  void helpButton() {
    auto* button = form_->findChild<QToolButton*>("HelpBtn");
    QVERIFY(button != nullptr);
    QCOMPARE(button->geometry(), tuvik::ui::buttonRect(488));
    QCOMPARE(button->toolTip(), QString("Help"));
    QVERIFY(!button->icon().isNull());
    // Opens another entry first, so that code 0 after the click proves the button turned the page.
    form_->showGuide(cmd::DrawSquare);
    // Usable during a run: it edits nothing.
    form_->runStarted();
    // Checked before the click because a disabled button ignores the mouse.
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(form_->guideWindow()->currentCode(), 0);
    form_->runEnded();
  }

  // From the keyboard alone: Tab goes search, list, page; the arrows walk
  // the list and the page follows; Esc puts the guide away from each part.
  void guideByKeys_data() {
    QTest::addColumn<QString>("part");
    QTest::newRow("search") << "GuideSearch";
    QTest::newRow("list") << "GuideList";
    QTest::newRow("page") << "GuidePage";
  }
  void guideByKeys() {
    QFETCH(QString, part);
    form_->showGuide(0);
    GuideWindow* guide = form_->guideWindow();
    // Focus follows the active window, so the focus checks below mean nothing until the guide is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(guide));
    auto* search = guide->findChild<QLineEdit*>("GuideSearch");
    auto* list = guide->findChild<QTreeWidget*>("GuideList");
    auto* page = guide->findChild<QTextBrowser*>("GuidePage");
    // The list's type is written out because the three pointers have different types, from which
    // the braces alone couldn't settle on one.
    for (QWidget* w : std::initializer_list<QWidget*>{search, list, page})
      QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    guide->activateWindow();
    search->setFocus();
    // The focus may arrive a little later through the event loop, so this check is repeated until
    // it holds or time runs out.
    QTRY_COMPARE(QApplication::focusWidget(), search);
    QTest::keyClick(search, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    // A code above 0 means that the arrows reached a command's entry and the page went along; the
    // first page would give 0.
    QVERIFY(guide->currentCode() > 0);
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page);
    // Starts again from the part the row names, so that each part has to handle Esc itself and not
    // just the one the Tab keys ended on.
    QWidget* from = guide->findChild<QWidget*>(part);
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Escape);
    QVERIFY(!guide->isVisible());
  }

  void escPutsTheGuideAway() {
    form_->showGuide(cmd::DrawCircle);
    GuideWindow* guide = form_->guideWindow();
    QVERIFY(QTest::qWaitForWindowActive(guide));
    QTest::keyClick(guide->findChild<QLineEdit*>("GuideSearch"), Qt::Key_Escape);
    QVERIFY(!guide->isVisible());
    // F1 brings it back.
    pressF1Over(form_->findChild<QWidget*>("Panel6"), QPoint(600, 20));
    QVERIFY(guide->isVisible());
    // The guide was hidden at DrawCircle. Over no command it must come back at the first page and
    // not at the entry it had before.
    QCOMPARE(guide->currentCode(), 0);
  }

  void searchFilters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("listed");     // a command that must be listed, 0 for none
    QTest::addColumn<int>("notListed");  // a command that must not be
    QTest::newRow("a name") << "circle" << int{cmd::DrawCircle} << int{cmd::DrawSquare};
    QTest::newRow("any case") << "REPEAT" << int{cmd::RepeatTimes} << int{cmd::StopProgram};
    QTest::newRow("the words") << "pours" << int{cmd::FillArea} << int{cmd::ClearImage};
    QTest::newRow("the values") << "thousandths" << int{cmd::Sleep} << int{cmd::RepeatTimes};
    // The 0 leaves out the check for a listed command, as nothing is to be found; command 1 serves
    // as one that must be missing.
    QTest::newRow("nothing") << "zzzz" << 0 << 1;
    QTest::newRow("blanks around") << "  Rotated Text " << int{cmd::RotatedText} << int{cmd::Text};
  }
  void searchFilters() {
    QFETCH(QString, text);
    QFETCH(int, listed);
    QFETCH(int, notListed);
    GuideWindow guide;
    guide.setSearchText(text);
    const QList<int> codes = guide.listedCodes();
    if (listed != 0) QVERIFY(codes.contains(listed));
    QVERIFY(!codes.contains(notListed));
    // The rule is worked out again here and compared for every command: the text without its outer
    // blanks, in any case, must be in the name, the words or the values. "  Rotated Text "
    // therefore searches for "Rotated Text". The list must hold all matches and nothing else.
    const QString wanted = text.trimmed();
    for (const CommandInfo& c : tuvik::commandTable()) {
      const tuvik::ui::GuideText* words = tuvik::ui::findGuideText(c.code);
      const bool matches = holds(QString::fromLatin1(c.hint), wanted) ||
                           holds(QString::fromUtf8(words->words), wanted) ||
                           holds(QString::fromUtf8(words->values), wanted);
      QCOMPARE(codes.contains(c.code), matches);
    }
    guide.setSearchText(QString());
    QCOMPARE(sorted(guide.listedCodes()), allCodes());
  }

  void searchListsNameMatchesFirst_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("othersToo");  // whether entries match by their words only
    QTest::newRow("circle") << "circle" << true;
    QTest::newRow("any case") << "CIRCLE" << true;
    // The common beginning of "color" and "colour", so it finds either spelling.
    QTest::newRow("colour") << "colo" << true;
    QTest::newRow("repeat") << "repeat" << true;
  }
  void searchListsNameMatchesFirst() {
    QFETCH(QString, text);
    QFETCH(bool, othersToo);
    GuideWindow guide;
    // An entry is chosen before the search, so that it can be seen afterwards whether the search
    // changed the page.
    guide.showCommand(cmd::DrawSquare);
    guide.setSearchText(text);
    const QList<int> codes = guide.listedCodes();
    int named = 0;
    // Becomes true at the first entry that matches by its words alone; a name match after that
    // fails. Name, name, words passes, while name, words, name fails at the third.
    bool wordsSeen = false;
    for (int code : codes) {
      const bool byName = holds(QString::fromLatin1(findCommand(code)->hint), text);
      if (byName) {
        QVERIFY2(!wordsSeen, qPrintable(QString::fromLatin1(findCommand(code)->hint)));
        ++named;
      }
      wordsSeen = wordsSeen || !byName;
    }
    // Without a single name match the order would hold for no reason.
    QVERIFY(named > 0);
    QCOMPARE(wordsSeen, othersToo);
    // A search only reorders: the page shown stays, and an empty search
    // gives back the palette's order.
    QCOMPARE(guide.currentCode(), int{cmd::DrawSquare});
    guide.setSearchText(QString());
    QList<int> grouped;
    for (const tuvik::ui::GuideGroup& group : tuvik::ui::guideGroups())
      for (int code : group.codes) grouped << code;
    // Compared unsorted, unlike elsewhere, because here the order itself is what counts.
    QCOMPARE(guide.listedCodes(), grouped);
  }

  void searchWithoutHitSaysSo_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no hit") << "zzzz" << true;
    QTest::newRow("no hit, blanks around") << "  qqxq " << true;
    QTest::newRow("a hit") << "circle" << false;
    QTest::newRow("empty") << "" << false;
  }
  void searchWithoutHitSaysSo() {
    QFETCH(QString, text);
    QFETCH(bool, shown);
    GuideWindow guide;
    // The label's isVisible() is false as long as its window is hidden, so the guide has to be
    // shown for this test.
    guide.show();
    guide.setSearchText(text);
    auto* label = guide.findChild<QLabel*>("GuideNoMatch");
    QVERIFY(label != nullptr);
    QCOMPARE(label->isVisible(), shown);
    // The message quotes the text without its outer blanks: "  qqxq " gives No command matches
    // "qqxq".
    if (shown) QCOMPARE(label->text(), QStringLiteral("No command matches \"%1\".").arg(text.trimmed()));
    // A screen reader hears it where the keys are: in the search field.
    auto* search = guide.findChild<QLineEdit*>("GuideSearch");
    const QString help("Type a word to find the commands that have it; Tab goes on to the list");
    QCOMPARE(search->accessibleDescription(), shown ? label->text() : help);
    // An emptied search has to take back both signs, the label and the spoken description, or a
    // screen reader would go on telling of a failed search.
    guide.setSearchText(QString());
    QVERIFY(!label->isVisible());
    QCOMPARE(search->accessibleDescription(), help);
  }

  // The page takes a caret that walks its lines when the keys bring the
  // focus (a screen reader reads along), and none from a click, as before.
  void pageCaretComesWithTheKeys() {
    form_->showGuide(cmd::DrawCircle);
    GuideWindow* guide = form_->guideWindow();
    QVERIFY(QTest::qWaitForWindowActive(guide));
    auto* list = guide->findChild<QTreeWidget*>("GuideList");
    auto* page = guide->findChild<QTextBrowser*>("GuidePage");
    for (QWidget* w : std::initializer_list<QWidget*>{list, page})
      QVERIFY2(!w->accessibleDescription().isEmpty(), qPrintable(w->objectName()));
    // The text area gets its mouse events through its viewport, so the click goes there and not to
    // the browser itself.
    QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTRY_COMPARE(QApplication::focusWidget(), page);
    QVERIFY(!page->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    // Takes the focus off the page without a key, so that the Tab after it is the first key to
    // bring the focus there.
    list->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page);
    QVERIFY(page->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    // The caret moves down the lines.
    const int before = page->textCursor().position();
    QTest::keyClick(page, Qt::Key_Down);
    QTest::keyClick(page, Qt::Key_Down);
    QVERIFY(page->textCursor().position() > before);
    QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    // The page still has the focus from before. It must lose it first, or the next click would
    // bring no change of focus and the caret from the keys would stay.
    list->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTRY_COMPARE(QApplication::focusWidget(), page);
    QVERIFY(!page->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
  }

  void guideLeavesTheChildsWorkAlone() {
    // Gives the store something to lose; an empty one could hardly show a change.
    tuvik::setVariable("steps", tuvik::Real6::from(7));
    QImage picture = tuvik::pictureImage(tuvik::currentPicture());
    picture.fill(Qt::yellow);
    // copy() duplicates the pixels, so later drawing on the picture can't reach `before` and hide
    // a difference.
    const QImage before = picture.copy();
    // A copy: the store as it was before the guide opened.
    const std::vector<tuvik::Variable> variables(tuvik::allVariables().begin(), tuvik::allVariables().end());
    // Showing an entry must not carry out its command, so the picture stays plain yellow and the
    // variables keep their values.
    for (int code : {cmd::SaveImage, cmd::ExecuteProgramFile, cmd::CallProcedure1, cmd::DrawSquare})
      form_->showGuide(code);
    QVERIFY(tuvik::pictureImage(tuvik::currentPicture()) == before);
    const std::vector<tuvik::Variable>& after = tuvik::allVariables();
    // Comes before the loop, which uses one index for both lists. The loop compares place by
    // place, so a changed order fails too.
    QCOMPARE(after.size(), variables.size());
    for (size_t i = 0; i < after.size(); ++i) {
      QCOMPARE(after[i].name, variables[i].name);
      QVERIFY(after[i].value == variables[i].value);
    }
  }

  void infoBoxPointsToF1() {
    tuvik::ui::InfoDialog info;
    QStringList lines;
    for (auto* label : info.findChildren<QLabel*>())
      if (label->text().contains("F1")) lines << label->text();
    // Exactly one label may name F1: none would leave the key untold, two would say it twice.
    QCOMPARE(lines.size(), 1);
    // Fixes the dialog's size, so a text that makes it grow is noticed here.
    QCOMPARE(info.size(), QSize(290, 177));
  }
};

// Supplies main() with an application object and runs the private slots as tests. The include
// after it is needed because a class with Q_OBJECT defined in a .cpp file has its moc code
// compiled in the same file.
QTEST_MAIN(GuideTest)
#include "guide_test.moc"
