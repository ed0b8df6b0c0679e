// What the strips show besides the icons: the bands under what repeats and
// conditions govern, colour swatches, tooltips, the frame of the action a
// run is at, and the red frame and marker of an action that failed.

#include <QHelpEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <functional>
#include <memory>
#include <vector>

#include "base/run_state.h"
#include "model/command_table.h"
#include "ui/editor/editor_views.h"
#include "ui/ui_test_support.h"
#include "ui/window/geometry.h"
#include "ui/window/main_window.h"
#include "ui/window/window_host.h"

using tuvik::Action;
using tuvik::ui::MainWindow;
using tuvik::ui::StripView;
namespace cmd = tuvik::cmd;

namespace {

struct Row {
  int code;
  const char* value1 = nullptr;
  const char* value2 = nullptr;
  int absolute = 0;
};

Action makeAction(const Row& row) {
  Action a;
  a.code = row.code;
  tuvik::setDefaultValues(a);
  if (row.value1 != nullptr) a.value1 = row.value1;
  if (row.value2 != nullptr) a.value2 = row.value2;
  a.absolute = row.absolute;
  return a;
}

const QColor kGray(128, 128, 128);
const QColor kBlack(0, 0, 0);
const QColor kRepeat(255, 140, 0);
const QColor kCondition(0, 200, 0);
const QColor kStepBlue(0, 80, 255);
const QColor kRed(255, 0, 0);

// stripView columns: action i's cell runs from 1 + 24 (i - 1) to 24 i.
int cellMiddle(int i) { return 13 + 24 * (i - 1); }
int cellEnd(int i) { return 24 * i; }

// A band as a child sees it: on strip rows 24 and 25 when outermost, on
// row 26 (under the strip) when nested; from under the middle of the
// controlling action to the end of the last action it governs (or to the
// strip's inner edge, for a block that is never closed).
struct Band {
  bool nested;
  int owner;
  int last;  // 0: to the strip's end
  QColor color;
};

// A picture of one program drawn by the window, as the tests read it.
struct Shot {
  QImage panel;  // the procedures panel
  QPoint strip;  // the strip's top left in it
  QColor at(int x, int row) const { return panel.pixelColor(strip + QPoint(x, row)); }
};

using Frame = std::pair<int, int>;  // procedure, position; {0, 0} for none

}  // namespace

Q_DECLARE_METATYPE(Row)
Q_DECLARE_METATYPE(std::vector<Row>)
Q_DECLARE_METATYPE(std::vector<Band>)

class StripsTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 private:
  StripView* stripView(int n) { return form_->findChild<StripView*>(QString("ProcImg%1").arg(n)); }
  QWidget* marker() { return child("StepImg"); }

  void setProgram(int n, const std::vector<Row>& rows) {
    while (form_->program().procedure(n).actionCount > 0) form_->deleteAction(n, 1);
    for (const Row& r : rows)
      form_->insertActionAt(n, form_->program().procedure(n).actionCount, makeAction(r));
    form_->setChanged(false);
  }

  Shot take(int n) {
    QWidget* panel = child("Panel4");
    return {panel->grab().toImage(), stripView(n)->geometry().topLeft()};
  }

  // The cell the marker's tip stands over, or {0, 0} while it is hidden.
  Frame markerCell() {
    if (!marker()->isVisible()) return {0, 0};
    const QPoint tip = marker()->geometry().topLeft() + QPoint(4, 0);
    for (int n = 1; n <= 6; ++n) {
      const QRect strip = stripView(n)->geometry();
      if (tip.y() == strip.top() - 5) return {n, (tip.x() - strip.left()) / 24 + 1};
    }
    return {-1, -1};
  }

  // Which strip cells carry a frame of `color`, read from the pixels: the
  // two-pixel edges in the grey around the icon.
  std::vector<Frame> framedCells(const QColor& color) {
    std::vector<Frame> cells;
    for (int n = 1; n <= 6; ++n) {
      const QImage strip = stripView(n)->grab().toImage();
      for (int p = 1; p <= tuvik::kMaxActions; ++p) {
        const int left = 24 * (p - 1), right = 24 * p + 1;
        bool all = true;
        for (const QPoint at :
             {QPoint(left, 12), QPoint(left + 1, 3), QPoint(right, 20), QPoint(right - 1, 12),
              QPoint(left + 12, 0), QPoint(left + 5, 1), QPoint(left + 12, 25), QPoint(left + 20, 24)})
          all = all && strip.pixelColor(at) == color;
        if (all) cells.emplace_back(n, p);
      }
    }
    return cells;
  }

  // Clicks `start` and, from inside the run, performs one tick every 30 ms.
  void run(const char* start, const std::vector<std::function<void()>>& ticks) {
    auto index = std::make_shared<size_t>(0);
    auto timer = std::make_shared<QTimer>();
    timer->setInterval(30);
    QObject::connect(timer.get(), &QTimer::timeout, [this, index, ticks]() {
      if (*index >= ticks.size()) return;
      ticks[(*index)++]();
      if (QTest::currentTestFailed()) form_->onStopClicked();
    });
    QTimer::singleShot(20000, form_.get(), [this]() {
      if (tuvik::runState().running) form_->onStopClicked();
    });
    timer->start();
    form_->findChild<QToolButton*>(start)->click();
    timer->stop();
    QCOMPARE(*index, ticks.size());
  }

 private Q_SLOTS:
  void init() {
    createWindow(true);
    QVERIFY(showWindow());
    tuvik::runState() = {};
  }
  void cleanup() {
    form_->setChanged(false);
    destroyWindow();
    tuvik::runState() = {};
  }

  // The rows under the icons, whole: bands where the program has them, the
  // strip's grey, its black frame and the panel's background elsewhere; the
  // icons and the marker's rows untouched.
  void bands_data() {
    QTest::addColumn<int>("strip");
    QTest::addColumn<std::vector<Row>>("program");
    QTest::addColumn<std::vector<Band>>("bands");
    QTest::newRow("repeat before two actions covers one")
        << 1 << std::vector<Row>{{cmd::Repeat4}, {cmd::DrawLine}, {cmd::RotateRight90}}
        << std::vector<Band>{{false, 1, 2, kRepeat}};
    QTest::newRow("nested repeats stack")
        << 2 << std::vector<Row>{{cmd::Move}, {cmd::Repeat2}, {cmd::Repeat3}, {cmd::DrawSquare}, {cmd::Move}}
        << std::vector<Band>{{false, 2, 4, kRepeat}, {true, 3, 4, kRepeat}};
    QTest::newRow("repeat before a block")
        << 3 << std::vector<Row>{{cmd::Repeat4},       {cmd::BeginBlock}, {cmd::DrawLine},
                                 {cmd::RotateRight90}, {cmd::EndBlock},   {cmd::DrawCircle}}
        << std::vector<Band>{{false, 1, 5, kRepeat}};
    QTest::newRow("conditions, one inside a block of another")
        << 6 << std::vector<Row>{{cmd::IfRed},      {cmd::Move},
                                 {cmd::Move},       {cmd::CompareValues, "x>1"},
                                 {cmd::BeginBlock}, {cmd::IfLeftMouseButton},
                                 {cmd::DrawLine},   {cmd::EndBlock}}
        << std::vector<Band>{{false, 1, 2, kCondition}, {false, 4, 8, kCondition}, {true, 6, 7, kCondition}};
    QTest::newRow("deeper levels share the row under the strip")
        << 4
        << std::vector<Row>{{cmd::Repeat2},
                            {cmd::IfBlue},
                            {cmd::RepeatTimes, "3"},
                            {cmd::Repeat5},
                            {cmd::Move}}
        << std::vector<Band>{{false, 1, 5, kRepeat},
                             {true, 2, 5, kCondition},
                             {true, 3, 5, kRepeat},
                             {true, 4, 5, kRepeat}};
    QTest::newRow("block never closed runs to the strip's end")
        << 5 << std::vector<Row>{{cmd::Move}, {cmd::Repeat3}, {cmd::BeginBlock}, {cmd::DrawLine}, {cmd::Move}}
        << std::vector<Band>{{false, 2, 0, kRepeat}};
    QTest::newRow("controlling action at the end has none")
        << 1 << std::vector<Row>{{cmd::Move}, {cmd::IfRed}} << std::vector<Band>{};
  }
  void bands() {
    QFETCH(int, strip);
    QFETCH(std::vector<Row>, program);
    QFETCH(std::vector<Band>, bands);
    const QColor background = take(strip).at(-2, 26);  // left of the strip, under its edge
    setProgram(strip, program);
    const Shot shot = take(strip);
    // Expected rows 24 to 31 of the strip, column by column.
    std::vector<std::vector<QColor>> rows(8, std::vector<QColor>(tuvik::ui::kStripWidth, background));
    for (int x = 0; x < tuvik::ui::kStripWidth; ++x) {
      rows[0][static_cast<size_t>(x)] = x == 0 || x == tuvik::ui::kStripWidth - 1 ? kBlack : kGray;
      rows[1][static_cast<size_t>(x)] = kBlack;
    }
    for (const Band& b : bands) {
      const int end = b.last == 0 ? tuvik::ui::kStripWidth - 2 : cellEnd(b.last);
      for (int x = cellMiddle(b.owner); x <= end; ++x)
        for (const int row : b.nested ? std::vector<int>{26} : std::vector<int>{24, 25})
          rows[static_cast<size_t>(row - 24)][static_cast<size_t>(x)] = b.color;
    }
    for (int r = 0; r < 8; ++r)
      for (int x = 0; x < tuvik::ui::kStripWidth; ++x)
        if (shot.at(x, 24 + r) != rows[static_cast<size_t>(r)][static_cast<size_t>(x)])
          QFAIL(qPrintable(QString("row %1, x %2: %3 instead of %4")
                               .arg(24 + r)
                               .arg(x)
                               .arg(shot.at(x, 24 + r).name(),
                                    rows[static_cast<size_t>(r)][static_cast<size_t>(x)].name())));
    const QImage image = stripView(strip)->image();
    for (size_t i = 0; i < program.size(); ++i)
      QVERIFY(tuvik::uitest::cellShows(image, static_cast<int>(i) + 1, program[i].code));
  }

  // Every edit repaints the bands from the program.
  void bandsFollowEdits() {
    setProgram(1, {{cmd::Repeat4}, {cmd::DrawLine}});
    const auto bandAt = [this](int x) { return take(1).at(x, 24); };
    QCOMPARE(bandAt(cellEnd(2)), kRepeat);
    form_->insertActionAt(1, 1, makeAction({cmd::RotateLeft90}));
    QCOMPARE(bandAt(cellEnd(2)), kRepeat);
    QCOMPARE(bandAt(cellEnd(2) + 1), kGray);
    form_->insertActionAt(1, 0, makeAction({cmd::IfRed}));
    QCOMPARE(bandAt(cellMiddle(1)), kCondition);
    QCOMPARE(take(1).at(cellMiddle(2), 26), kRepeat);
    form_->deleteAction(1, 2);
    QCOMPARE(bandAt(cellEnd(2)), kCondition);
    QCOMPARE(bandAt(cellEnd(2) + 1), kGray);
    QCOMPARE(take(1).at(cellMiddle(2), 26), take(1).at(-2, 26));
  }

  void toolTips_data() {
    QTest::addColumn<Row>("action");
    QTest::addColumn<QString>("text");
    QTest::newRow("palette red") << Row{cmd::ChangeColor, "255"} << "Change Color\nset color to 255 (red)";
    QTest::newRow("palette green") << Row{cmd::ChangeColor, "65280"}
                                   << "Change Color\nset color to 65280 (green)";
    QTest::newRow("palette black") << Row{cmd::ChangeColor, "0"} << "Change Color\nset color to 0 (black)";
    QTest::newRow("check palette yellow")
        << Row{cmd::CheckColor, "65535"} << "Check for a Color\nif color at cursor is 65535 (yellow) then";
    QTest::newRow("no palette colour")
        << Row{cmd::ChangeColor, "8388736"} << "Change Color\nset color to 8388736";
    QTest::newRow("colour expression") << Row{cmd::ChangeColor, "red"} << "Change Color\nset color to red";
    QTest::newRow("place, absolute") << Row{cmd::MoveToPlace, "10", "x*2", 1}
                                     << "Move to a Place\nmove absolutely to (10 , x*2)";
    QTest::newRow("place, relative") << Row{cmd::LineToPlace, "5", "0"}
                                     << "Line to a Place\ndraw a line relative to (5 , 0)";
    QTest::newRow("key") << Row{cmd::CheckKey, "abc"}
                         << "Check for pressed key\nif last key pressed is \"a\" then";
    QTest::newRow("repeat") << Row{cmd::RepeatTimes, "n+1"} << "Repeat some Times\nrepeat n+1 times";
    QTest::newRow("no values") << Row{cmd::DrawTriangle} << "Draw Trangle\ndraw a filled flat triangle";
    QTest::newRow("no command") << Row{4711} << "UNKNOWN COMMAND";
  }
  void toolTips() {
    QFETCH(Row, action);
    QFETCH(QString, text);
    setProgram(2, {{cmd::Move}, action});
    StripView* strip = stripView(2);
    const QPoint cell(cellMiddle(2), 12);
    QHelpEvent help(QEvent::ToolTip, cell, strip->mapToGlobal(cell));
    QApplication::sendEvent(strip, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), text);
    // Beyond the last action there is nothing to tell.
    const QPoint empty(cellMiddle(3), 12);
    QHelpEvent none(QEvent::ToolTip, empty, strip->mapToGlobal(empty));
    QApplication::sendEvent(strip, &none);
    QTRY_VERIFY(!QToolTip::isVisible());
  }

  // A colour action shows its colour number's colour on its icon, in a
  // black-edged square at the icon's lower right.
  void swatches_data() {
    QTest::addColumn<Row>("action");
    QTest::addColumn<QColor>("color");  // invalid: no swatch
    QTest::newRow("red") << Row{cmd::ChangeColor, "255"} << QColor(255, 0, 0);
    QTest::newRow("blue, blue in the high byte") << Row{cmd::ChangeColor, "16711680"} << QColor(0, 0, 255);
    QTest::newRow("mixed") << Row{cmd::ChangeColor, "4227327"} << QColor(255, 128, 64);
    QTest::newRow("hexadecimal, check for a colour") << Row{cmd::CheckColor, "$00FF00"} << QColor(0, 255, 0);
    QTest::newRow("top byte ignored") << Row{cmd::ChangeColor, "-1"} << QColor(255, 255, 255);
    QTest::newRow("black default") << Row{cmd::ChangeColor} << QColor(0, 0, 0);
    QTest::newRow("not a number") << Row{cmd::ChangeColor, "abc"} << QColor();
    QTest::newRow("a colour in another action") << Row{cmd::ChangeLineWidth, "255"} << QColor();
  }
  void swatches() {
    QFETCH(Row, action);
    QFETCH(QColor, color);
    setProgram(3, {{cmd::Move}, {cmd::Move}, action});
    const QImage strip = stripView(3)->image();
    if (!color.isValid()) {
      QVERIFY(tuvik::uitest::cellShows(strip, 3, action.code));
      return;
    }
    const int left = 1 + 24 * 2;  // cell 3
    QCOMPARE(strip.pixelColor(left + 17, 18), color);
    QCOMPARE(strip.pixelColor(left + 13, 14), color);
    QCOMPARE(strip.pixelColor(left + 21, 22), color);
    QCOMPARE(strip.pixelColor(left + 12, 18), kBlack);
    QCOMPARE(strip.pixelColor(left + 22, 18), kBlack);
    QCOMPARE(strip.pixelColor(left + 17, 23), kBlack);
    QVERIFY(tuvik::uitest::cellShows(strip, 2, cmd::Move));
    // The rest of the icon stays as it was.
    QImage plain(22, 22, QImage::Format_RGB32);
    plain.fill(kGray);
    {
      QPainter p(&plain);
      p.drawPixmap(-1, -1, tuvik::ui::commandIcon(action.code));
    }
    QCOMPARE(strip.copy(left + 1, 2, 22, 11).convertToFormat(QImage::Format_RGB32), plain.copy(0, 0, 22, 11));
  }

  // A division by zero in fast mode: the marker goes to the action that
  // raised it, in a called procedure, and its cell is framed in red while
  // the box is up and after, until the next run or an edit.
  void errorInFastMode() {
    setProgram(1, {{cmd::Move}, {cmd::CallProcedure3}, {cmd::Move}});
    setProgram(2, {{cmd::Move}, {cmd::CallProcedure2}});
    setProgram(3, {{cmd::DrawLine}, {cmd::DrawLine}, {cmd::RepeatTimes, "1/0"}, {cmd::Move}});
    std::vector<Frame> atBox, framesAtBox;
    host_->onBox = [&](const tuvik::testing::Box&) {
      atBox.push_back(markerCell());
      framesAtBox = framedCells(kRed);
    };
    const auto failingRun = [&]() {
      atBox.clear();
      QTest::mouseClick(child("Proc1Btn"), Qt::LeftButton);
      form_->findChild<QToolButton*>("FastBtn")->click();
      QCOMPARE(atBox, (std::vector<Frame>{{3, 3}}));
      QCOMPARE(framesAtBox, (std::vector<Frame>{{3, 3}}));
      QCOMPARE(markerCell(), Frame(3, 3));
      QCOMPARE(framedCells(kRed), (std::vector<Frame>{{3, 3}}));
      QVERIFY(framedCells(kStepBlue).empty());
    };
    failingRun();
    QCOMPARE(host_->errors(), std::vector<std::string>{"Floating point division by zero"});

    // The next run starts without it (procedure 2 loops until stopped).
    QTest::mouseClick(child("Proc2Btn"), Qt::LeftButton);
    run("FastBtn", {[&]() {
          QVERIFY(framedCells(kRed).empty());
          QCOMPARE(markerCell(), Frame(0, 0));
          form_->findChild<QToolButton*>("StopBtn")->click();
        }});
    QVERIFY(framedCells(kRed).empty());
    QCOMPARE(markerCell(), Frame(0, 0));

    // An edit takes frame and marker away.
    failingRun();
    form_->insertActionAt(5, 0, makeAction({cmd::Move}));
    QVERIFY(framedCells(kRed).empty());
    QCOMPARE(markerCell(), Frame(0, 0));
  }

  // Boxes that let the run go on point at their action too; after the run
  // the marker stays at the last of them, framed.
  void errorBoxesDuringTheRun() {
    tuvik::setHost(window_.get());  // real boxes, closed from inside
    setProgram(2, {{cmd::Move},
                   {cmd::SetVariable, "x", "1+"},
                   {cmd::Move},
                   {cmd::ExecuteProgramFile, "none.tvk"},
                   {cmd::Move}});
    QTest::mouseClick(child("Proc2Btn"), Qt::LeftButton);
    std::vector<Frame> markers, frames;
    std::function<void()> closeNext = [&]() {
      tuvik::uitest::onNextModal([&](QWidget* box) {
        markers.push_back(markerCell());
        const std::vector<Frame> red = framedCells(kRed);
        frames.insert(frames.end(), red.begin(), red.end());
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        if (markers.size() < 2) closeNext();
      });
    };
    closeNext();
    form_->findChild<QToolButton*>("FastBtn")->click();
    tuvik::setHost(host_.get());
    QCOMPARE(markers, (std::vector<Frame>{{2, 2}, {2, 4}}));
    QCOMPARE(frames, (std::vector<Frame>{{2, 2}, {2, 4}}));
    QCOMPARE(markerCell(), Frame(2, 4));
    QCOMPARE(framedCells(kRed), (std::vector<Frame>{{2, 4}}));
    QVERIFY(framedCells(kStepBlue).empty());
  }

  // A box of a handler that runs inside the run's pass over events (a
  // picture that cannot be saved while paused, say) is not the program's:
  // the marker stays. A box of the run itself points.
  void onlyTheRunsBoxesPoint() {
    tuvik::setHost(window_.get());
    const auto closeBox = []() {
      tuvik::uitest::onNextModal(
          [](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); });
    };
    form_->placeStepMarker(1, 1);
    window_->runStarted();
    window_->actionReached(2, 3);
    closeBox();
    QTimer::singleShot(0, form_.get(), [this]() { window_->showError("Cannot write the picture"); });
    window_->processEvents();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(markerCell(), Frame(1, 1));
    QVERIFY(framedCells(kRed).empty());
    closeBox();
    window_->showMessage("Too many nested programs.");
    QCOMPARE(markerCell(), Frame(2, 3));
    QCOMPARE(framedCells(kRed), (std::vector<Frame>{{2, 3}}));
    window_->runEnded();
    tuvik::setHost(host_.get());
    QCOMPARE(markerCell(), Frame(2, 3));
    QCOMPARE(framedCells(kRed), (std::vector<Frame>{{2, 3}}));
  }

  // Paused, the action about to run is framed; a single step runs it and
  // frames the next, while the marker stands over the one that ran.
  void frameWhilePaused() {
    setProgram(1, {{cmd::Move}, {cmd::Move}, {cmd::RotateLeft6}, {cmd::CallProcedure1}});
    std::vector<Frame> framed, marked;
    const auto look = [&]() {
      const std::vector<Frame> white = framedCells(kStepBlue);
      QCOMPARE(white.size(), size_t{1});
      framed.push_back(white.front());
      marked.push_back(markerCell());
    };
    run("FastBtn", {[&]() { form_->findChild<QToolButton*>("PauseBtn")->click(); }, look,
                    [&]() { form_->findChild<QToolButton*>("StepBtn")->click(); }, look,
                    [&]() { form_->findChild<QToolButton*>("StepBtn")->click(); }, look,
                    [&]() { form_->findChild<QToolButton*>("FastBtn")->click(); },
                    [&]() {
                      QVERIFY(framedCells(kStepBlue).empty());
                      form_->findChild<QToolButton*>("StopBtn")->click();
                    }});
    QCOMPARE(framed.size(), size_t{3});
    // Each step moved the frame one action on, around the loop.
    for (size_t i = 1; i < framed.size(); ++i) {
      QCOMPARE(marked[i], framed[i - 1]);
      QCOMPARE(framed[i].second, framed[i - 1].second % 4 + 1);
    }
    QVERIFY(framedCells(kStepBlue).empty());
    QCOMPARE(markerCell(), Frame(0, 0));
  }

  // In slow mode the frame goes with the marker; when the run ends both
  // leave the strips, in either mode, and New puts the marker back.
  void slowFrameAndMarkerGoneAfterTheRun() {
    setProgram(4, {{cmd::Move}, {cmd::Move}, {cmd::Move}, {cmd::Move}});
    QTest::mouseClick(child("Proc4Btn"), Qt::LeftButton);
    std::vector<Frame> framed, marked;
    const auto look = [&]() {
      // Events are seen before each action; the first may come before the
      // run has placed the marker.
      if (markerCell().first != 4) return;
      const std::vector<Frame> white = framedCells(kStepBlue);
      framed.push_back(white.size() == 1 ? white.front() : Frame(-1, -1));
      marked.push_back(markerCell());
    };
    run("SlowBtn", {look, look});
    QVERIFY(!marked.empty());
    QCOMPARE(framed, marked);
    QVERIFY(framedCells(kStepBlue).empty());
    QCOMPARE(markerCell(), Frame(0, 0));
    form_->placeStepMarker(1, 1);
    form_->findChild<QToolButton*>("FastBtn")->click();
    QCOMPARE(markerCell(), Frame(0, 0));
    form_->onNewClicked();
    QCOMPARE(markerCell(), Frame(1, 1));
  }
};

QTEST_MAIN(StripsTest)
#include "strips_test.moc"
