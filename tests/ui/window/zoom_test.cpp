// The zoomed main window: sizes and places at every step, the pictures
// enlarged pixel by pixel, the mouse over the picture in picture pixels,
// editing by drag and drop and right-click, the caret and the lit trash of
// a drag, the zoom keys, the way back to 100%, maximizing, and the zoom kept
// from one start to the next.

#include "ui/window/zoom.h"

#include <QCursor>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "base/run_state.h"
#include "draw/gui/gui_drawing.h"
#include "draw/picture.h"
#include "model/command_table.h"
#include "ui/dialogs/guide_window.h"
#include "ui/dialogs/value_dialog.h"
#include "ui/editor/editor_views.h"
#include "ui/editor/picture_box.h"
#include "ui/editor/strip_decor.h"
#include "ui/palette/icons.h"
#include "ui/ui_test_support.h"
#include "ui/window/geometry.h"
#include "ui/window/main_window.h"
#include "vars/variables.h"

using tuvik::ui::MainWindow;
using tuvik::ui::zoomed;
namespace cmd = tuvik::cmd;

namespace {

// Fills a picture with noise, so that any pixel shown in the wrong place
// shows.
void noise(QImage& image, quint32 seed) {
  // A fixed seed gives the same noise on every run, so a mismatch can be reproduced.
  QRandomGenerator random(seed);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, 0xFF000000u | (random.generate() & 0xFFFFFFu));
}

// The pixels alone, whatever device-pixel ratio the image was made for.
QImage pixels(const QImage& image) {
  // QImage equality also depends on the format, so both sides of a comparison go through this one.
  // The caller's image keeps its own format and ratio.
  QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  pixels.setDevicePixelRatio(1);
  return pixels;
}

}  // namespace

using tuvik::uitest::codesOf;

class ZoomTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 private:
  // A mouse event straight to the picture, at any point (QTest takes 0,0
  // for the middle).
  static void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    // Qt's move events name no button of their own; the buttons still down travel in held. That is
    // the state after the event, so a press passes LeftButton and a release passes NoButton.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    // Delivered before sendEvent returns, so callers can check the result on the next line.
    QApplication::sendEvent(w, &e);
  }
  // A key pressed on the window, as from the keyboard.
  void press(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    // Keys go to the widget with the focus, and from there up through its parents if not accepted.
    // The window itself gets them when nothing has the focus.
    QApplication::sendEvent(form_->focusWidget() ? form_->focusWidget() : form_.get(), &press);
  }

 private Q_SLOTS:
  void initTestCase() {
    // The zoom kept between starts goes to a settings file of the tests.
    QStandardPaths::setTestModeEnabled(true);
    // A QSettings built without arguments finds its store by these two names, so they are set
    // before the first window exists. They also confine the clear() in cleanup to the tests' own
    // settings.
    QCoreApplication::setOrganizationName("TuvikZoomTest");
    QCoreApplication::setApplicationName("TuvikZoomTest");
  }
  void init() {
    createWindow();
    QVERIFY(showWindow());
  }
  // Runs after every row, failed ones included, and uses form_ without a check, so a test that
  // resets form_ must put a new window there before anything can make it return. The run state is
  // reset because the key test leaves a program marked as running.
  void cleanup() {
    form_->setChanged(false);
    destroyWindow();
    tuvik::runState() = {};
    QSettings().clear();
  }

  void steps_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("valid");
    // Columns are from, next, previous and valid. Next and previous stop at 300 and 100. A value
    // between steps moves to its neighbours, so 160 goes to 175 or 150, but as a stored zoom it is
    // not rounded: valid gives 100.
    const int rows[][4] = {{100, 125, 100, 100}, {125, 150, 100, 125}, {175, 200, 150, 175},
                           {200, 250, 175, 200}, {250, 300, 200, 250}, {300, 300, 250, 300},
                           {160, 175, 150, 100}, {90, 100, 100, 100},  {400, 300, 300, 100}};
    for (const auto& r : rows) QTest::addRow("%d", r[0]) << r[0] << r[1] << r[2] << r[3];
  }
  void steps() {
    QFETCH(int, from);
    QFETCH(int, next);
    QFETCH(int, previous);
    QFETCH(int, valid);
    QCOMPARE(tuvik::ui::nextZoomStep(from), next);
    QCOMPARE(tuvik::ui::previousZoomStep(from), previous);
    QCOMPARE(tuvik::ui::validZoomStep(from), valid);
  }

  void largestFitting_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("zoom");
    // A 778 x 536 window with a 30-pixel title bar.
    QTest::newRow("800 x 600") << QSize(800, 600) << 100;
    // 100% is the floor, even where the window does not fit.
    QTest::newRow("too small for any") << QSize(640, 480) << 100;
    // At 125% the height is 670 + 30 = 700, which fits in 768; at 150% it would be 804 + 30.
    QTest::newRow("1366 x 768") << QSize(1366, 768) << 125;
    QTest::newRow("1920 x 1080 less a panel") << QSize(1920, 1040) << 175;
    // The title bar is added after zooming and stays 30 pixels high at every step. This row and
    // the next pin the limit: an exact fit counts, one pixel less drops a step.
    QTest::newRow("exactly 200%") << QSize(1556, 1072 + 30) << 200;
    QTest::newRow("one short of 200%") << QSize(1556, 1072 + 29) << 175;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 300;
  }
  void largestFitting() {
    QFETCH(QSize, available);
    QFETCH(int, zoom);
    QCOMPARE(tuvik::ui::largestZoomFitting(QSize(778, 536), QSize(0, 30), available), zoom);
  }

  void windowAndControls_data() {
    QTest::addColumn<int>("zoom");
    for (const int step : tuvik::ui::kZoomSteps) QTest::addRow("%d%%", step) << step;
  }
  void windowAndControls() {
    QFETCH(int, zoom);
    const double z = zoom / 100.0;
    // The places at 100%, mostly taken from the layout constants; each is multiplied by the zoom
    // below.
    const std::pair<const char*, QRect> places[] = {
        {"Panel6", tuvik::ui::kPanel6Rect},
        {"SmallPanel", tuvik::ui::kSmallPanelRect},
        {"SmallImage", tuvik::ui::kSmallImageRect},
        {"Panel4", tuvik::ui::kProceduresPanelRect},
        {"ProcImg6", tuvik::ui::stripRect(6)},
        {"Proc3Btn", tuvik::ui::procedureButtonRect(3)},
        {"QuitBtn", tuvik::ui::buttonRect(tuvik::ui::kQuitBtnLeft)},
        {"LargeImage", tuvik::ui::kLargeImageRect},
        {"task201", QRect(120, 8, 25, 25)},
    };
    form_->setZoom(zoom);
    QCOMPARE(form_->zoom(), zoom);
    // Halves round up: 778 at 125% is 972.5 and becomes 973.
    const QSize size(qRound(778 * z), qRound(536 * z));
    QCOMPARE(form_->size(), size);
    // Equal minimum and maximum sizes keep the user from resizing the window, so both must move
    // with each zoom.
    QCOMPARE(form_->minimumSize(), size);
    QCOMPARE(form_->maximumSize(), size);
    for (const auto& [name, place] : places) {
      QWidget* w = child(name);
      QVERIFY(w != nullptr);
      // Edges are zoomed, so controls that touch at 100% still touch.
      QCOMPARE(w->geometry().topLeft(), QPoint(qRound(place.left() * z), qRound(place.top() * z)));
      // QRect::right() is left + width - 1, hence the + 1 to get the edge. For task201 at 150% the
      // right edge is 145 * 1.5 = 217.5, so 218, and the left edge is 180.
      QCOMPARE(w->geometry().right() + 1, qRound((place.left() + place.width()) * z));
      QCOMPARE(w->geometry().bottom() + 1, qRound((place.top() + place.height()) * z));
    }
    auto* quit = form_->findChild<QToolButton*>("QuitBtn");
    QCOMPARE(quit->iconSize(), zoomed(tuvik::ui::kGlyphSize, z));
    QCOMPARE(form_->font().pointSizeF(), 8 * z);
    // The step marker follows its strip cell.
    form_->placeStepMarker(4, 7);
    const QRect strip = tuvik::ui::stripRect(4);
    // Actions are 24 pixels apart, so the marker for the seventh sits 24 * 7 - 16 = 152 pixels
    // into the strip and 5 above it. The sum is made at 100% and rounded once, after zooming.
    QCOMPARE(child("StepImg")->pos(),
             QPoint(qRound((strip.left() + 24 * 7 - 16) * z), qRound((strip.top() - 5) * z)));
  }

  void picturePixelsBecomeBlocks_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("large");
    QTest::newRow("small at 200%") << 200 << false;
    QTest::newRow("large at 200%") << 200 << true;
    QTest::newRow("small at 300%") << 300 << false;
    QTest::newRow("large at 300%") << 300 << true;
  }
  void picturePixelsBecomeBlocks() {
    QFETCH(int, zoom);
    QFETCH(bool, large);
    if (large) form_->findChild<QToolButton*>("ScreenBtn")->click();
    form_->setZoom(zoom);
    QImage picture = tuvik::pictureImage(large ? tuvik::PictureId::Large : tuvik::PictureId::Small);
    // The test depends on pictureImage giving access to the picture's own pixels: noise written
    // through this QImage has to turn up in the widget. Adding large to the seed gives each row
    // its own noise.
    noise(picture, static_cast<quint32>(zoom + large));
    QWidget* shown = child(large ? "LargeImage" : "SmallImage");
    const QImage grabbed = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int k = zoom / 100;
    QCOMPARE(grabbed.size(), picture.size() * k);
    for (int y = 0; y < grabbed.height(); ++y) {
      for (int x = 0; x < grabbed.width(); ++x) {
        // Integer division maps a block back to its pixel: at 300%, shown columns 3, 4 and 5 all
        // come from picture column 1. This works for whole multiples only, so the rows use just
        // 200 and 300.
        if (grabbed.pixel(x, y) != picture.pixel(x / k, y / k))
          QFAIL(qPrintable(
              QString("shown pixel %1,%2 is not picture pixel %3,%4").arg(x).arg(y).arg(x / k).arg(y / k)));
      }
    }
  }

  void iconsPaintedAtTheZoomedSize_data() {
    QTest::addColumn<int>("zoom");
    QTest::newRow("200%") << 200;
    QTest::newRow("300%") << 300;
  }
  void iconsPaintedAtTheZoomedSize() {
    QFETCH(int, zoom);
    const int k = zoom / 100;
    // Filled before zooming, so the strip has to be painted again for the new size.
    fill(2, {cmd::DrawSquare, cmd::RepeatTimes, cmd::CallProcedure4});
    form_->setZoom(zoom);
    // The strip and the palette show each command painted for this size,
    // not its 100% picture enlarged.
    const QImage strip = pixels(form_->stripImage(2));
    for (int position = 1; position <= 3; ++position) {
      const int code = form_->program().procedure(2).action(position).code;
      const QImage painted = pixels(tuvik::ui::renderCommandIcon(code, k));
      // The inside of the first strip cell. The icon lies one 100% pixel into its cell, so strip
      // point 2k,2k is icon point k,k, which is what the translation by -k accounts for. At 200%
      // the second cell's square starts at 4 + 48 = 52.
      const QRect square(2 * k, 2 * k, 22 * k, 22 * k);
      const QRect cell = square.translated(24 * (position - 1) * k, 0);
      QCOMPARE(strip.copy(cell), painted.copy(square.translated(-k, -k)));
      const QImage enlarged = pixels(tuvik::ui::renderCommandIcon(code, 1).scaled(32 * k, 32 * k));
      // Proves the comparison above can tell the two apart; if enlarging gave the same pixels, it
      // would show nothing.
      QVERIFY(strip.copy(cell) != enlarged.copy(square.translated(-k, -k)));
    }
    auto* icon = paletteIcon(cmd::Repeat2);
    QVERIFY(icon != nullptr);
    const QImage shown = pixels(icon->grab().toImage());
    const QImage painted = pixels(tuvik::ui::renderCommandIcon(cmd::Repeat2, k));
    // The palette widget and the painted icon share their origin, so one square serves both.
    const QRect square(k, k, 22 * k, 22 * k);
    QCOMPARE(shown.copy(square), painted.copy(square));
  }

  void mouseInPicturePixels_data() {
    QTest::addColumn<bool>("large");
    QTest::addColumn<QPoint>("pixel");
    const QPoint points[] = {{0, 0}, {192, 122}, {50, 60}, {384, 244}, {191, 121}};
    for (const QPoint& p : points) {
      QTest::addRow("small %d,%d", p.x(), p.y()) << false << p;
      QTest::addRow("large %d,%d", p.x(), p.y()) << true << p;
    }
    // Only the large picture is tried this far out; the other points are used for both pictures.
    QTest::newRow("large far corner") << true << QPoint(768, 488);
  }
  void mouseInPicturePixels() {
    QFETCH(bool, large);
    QFETCH(QPoint, pixel);
    if (large) form_->findChild<QToolButton*>("ScreenBtn")->click();
    QWidget* picture = child(large ? "LargeImage" : "SmallImage");
    const auto reported = [] {
      return std::pair{tuvik::getVariable("xmouse"), tuvik::getVariable("ymouse")};
    };
    // What the unzoomed window reports for that pixel...
    mouse(picture, QEvent::MouseButtonPress, pixel, Qt::LeftButton);
    // Taken from the unzoomed window rather than calculated, so the test holds no formula of its
    // own for the mouse variables.
    const auto expected = reported();
    QCOMPARE(tuvik::getVariable("lmouse"), tuvik::Real6::from(1));
    mouse(picture, QEvent::MouseButtonRelease, pixel, Qt::NoButton);
    // Moves to another pixel so that the variables change. Without this, a zoomed press that
    // reported nothing would still find the expected values in place.
    mouse(picture, QEvent::MouseMove, QPoint(pixel.x() == 0 ? 1 : 0, 0), Qt::NoButton);
    QVERIFY(reported() != expected);
    // ... it reports for every point of the pixel's block at 200%.
    form_->setZoom(200);
    // Pixel 50,60 covers 100 to 101 by 120 to 121 at 200%; these offsets give 100,120, then
    // 101,121 and 101,120.
    for (const QPoint& inBlock : {QPoint(0, 0), QPoint(1, 1), QPoint(1, 0)}) {
      mouse(picture, QEvent::MouseButtonPress, pixel * 2 + inBlock, Qt::LeftButton);
      QCOMPARE(reported(), expected);
      QCOMPARE(tuvik::getVariable("lmouse"), tuvik::Real6::from(1));
      mouse(picture, QEvent::MouseButtonRelease, pixel * 2 + inBlock, Qt::NoButton);
      QCOMPARE(tuvik::getVariable("lmouse"), tuvik::Real6::from(0));
    }
    // The next block is the next pixel.
    mouse(picture, QEvent::MouseMove, pixel * 2 + QPoint(2, 2), Qt::NoButton);
    QVERIFY(reported() != expected);
  }

  void dropsAndClicksZoomed_data() {
    QTest::addColumn<int>("x");  // in the 100% strip's pixels
    QTest::addColumn<QList<int>>("order");
    // Drops go to the nearest gap between 24-pixel cells, so the place changes at the middle of a
    // cell: 11 is before the first action, 12 to 35 after it, and 36 after the second.
    QTest::newRow("x=11") << 11 << QList<int>{cmd::Move, 1, 2, 3};
    QTest::newRow("x=12") << 12 << QList<int>{1, cmd::Move, 2, 3};
    QTest::newRow("x=35") << 35 << QList<int>{1, cmd::Move, 2, 3};
    QTest::newRow("x=36") << 36 << QList<int>{1, 2, cmd::Move, 3};
  }
  void dropsAndClicksZoomed() {
    QFETCH(int, x);
    QFETCH(QList<int>, order);
    form_->setZoom(200);
    fill(1, {1, 2, 3});
    auto* icon = paletteIcon(cmd::Move);
    QWidget* strip = child("ProcImg1");
    QVERIFY(icon != nullptr);
    // Both pixels of a zoomed column land where the 100% column does.
    tuvik::uitest::drag(icon, {24, 24}, strip, {2 * x + 1, 26});
    QCOMPARE(codesOf(form_->program().procedure(1)), order);
    // Cleared after the drop, so that a mark found later can only come from the right-click.
    form_->setChanged(false);
    // A right-click on the new action marks the program changed; one past
    // the last action does nothing.
    const int at = static_cast<int>(order.indexOf(cmd::Move)) + 1;
    // Four actions take up 96 columns at 100%, so column 97 is just past the last.
    QTest::mouseClick(strip, Qt::RightButton, {}, QPoint(2 * (24 * 4 + 1), 26));
    QVERIFY(!form_->changed());
    // Near the right edge of the new action's cell: for position 2 that is column 47, or 94 when
    // zoomed.
    QTest::mouseClick(strip, Qt::RightButton, {}, QPoint(2 * (24 * at - 1), 26));
    QVERIFY(form_->changed());
    // Dragged to the trash, it is gone again.
    tuvik::uitest::drag(strip, QPoint(2 * (24 * at - 12), 26), child("TrashBtn"), QPoint(57, 200));
    QCOMPARE(codesOf(form_->program().procedure(1)), (QList<int>{1, 2, 3}));
    QVERIFY(host_->messages().empty());
  }

  // The caret and the lit trash are drawn at the zoom, over exactly their
  // zoomed places: every other pixel is as at rest, and so is the whole
  // window once Esc has let go of the drag.
  void dragMarksFollowTheZoom_data() {
    QTest::addColumn<int>("zoom");
    for (const int step : {100, 175, 200, 300}) QTest::addRow("%d%%", step) << step;
  }
  void dragMarksFollowTheZoom() {
    QFETCH(int, zoom);
    const double z = zoom / 100.0;
    form_->setZoom(zoom);
    fill(1, {1, 2});
    fill(3, {3});
    QWidget* strip1 = child("ProcImg1");
    QWidget* panel = child("Panel4");
    const QImage stripAtRest = pixels(strip1->grab().toImage());
    const QImage panelAtRest = pixels(panel->grab().toImage());
    const QImage windowAtRest = pixels(form_->grab().toImage());
    QWidget* from = child("ProcImg3");
    const QPoint cell1(zoomed(12, z), zoomed(12, z));
    // x = 60 asks for index 3, behind the last of the two actions: gap 2.
    tuvik::uitest::holdDrag(from, cell1, strip1, {zoomed(60, z), zoomed(13, z)});
    QCOMPARE(static_cast<tuvik::ui::StripView*>(strip1)->dropCaret(), 2);
    const QImage withCaret = pixels(strip1->grab().toImage());
    const QRect caret = zoomed(tuvik::ui::dropCaretRect(2), z);
    const auto colorIn = [](const QImage& image, QRect logical, double at) {
      QList<QColor> colors;
      const QRect r = zoomed(logical, at);
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if (!colors.contains(image.pixelColor(x, y))) colors << image.pixelColor(x, y);
      return colors;
    };
    // Gap 2 is the grey columns 48 and 49; the caret's upright bar spans 46
    // to 51, its inside 47 to 50, between the bars across (rows 0 to 3 and
    // 22 to 25).
    QCOMPARE(colorIn(withCaret, QRect(47, 4, 4, 18), z), QList<QColor>{tuvik::ui::kDropCaretColor});
    QCOMPARE(colorIn(withCaret, QRect(46, 4, 1, 18), z), QList<QColor>{tuvik::ui::kDropCaretEdge});
    QCOMPARE(colorIn(withCaret, QRect(44, 1, 10, 2), z), QList<QColor>{tuvik::ui::kDropCaretColor});
    for (int y = 0; y < withCaret.height(); ++y)
      for (int x = 0; x < withCaret.width(); ++x)
        if (!caret.contains(x, y) && withCaret.pixel(x, y) != stripAtRest.pixel(x, y))
          QFAIL(qPrintable(QString("pixel %1,%2 outside the caret changed").arg(x).arg(y)));

    tuvik::uitest::moveHeldDrag(from, child("TrashBtn"), {zoomed(28, z), zoomed(100, z)});
    QCOMPARE(static_cast<tuvik::ui::StripView*>(strip1)->dropCaret(), tuvik::ui::StripView::kNoDropCaret);
    const QImage lit = pixels(panel->grab().toImage());
    // Inside the panel's frame and left of the separator: x 1 to 55, y 1 to
    // 199, with an edge three pixels wide.
    const QRect glow(1, 1, tuvik::ui::kTrashWidth - 2, tuvik::ui::kProceduresPanelHeight - 2);
    QCOMPARE(colorIn(lit, QRect(1, 1, 3, 60), z).size(), 1);
    QCOMPARE(colorIn(lit, QRect(4, 4, 20, 20), z).size(), 1);
    QVERIFY(colorIn(lit, QRect(1, 1, 3, 60), z) != colorIn(lit, QRect(4, 4, 20, 20), z));
    QVERIFY(colorIn(lit, QRect(4, 4, 20, 20), z) != colorIn(panelAtRest, QRect(4, 4, 20, 20), z));
    const QRect zoomedGlow = zoomed(glow, z);
    for (int y = 0; y < lit.height(); ++y)
      for (int x = 0; x < lit.width(); ++x)
        if (!zoomedGlow.contains(x, y) && lit.pixel(x, y) != panelAtRest.pixel(x, y))
          QFAIL(qPrintable(QString("pixel %1,%2 outside the lit trash changed").arg(x).arg(y)));

    QTest::keyClick(form_.get(), Qt::Key_Escape);
    QCOMPARE(pixels(form_->grab().toImage()), windowAtRest);
    QVERIFY(!form_->changed());
  }

  // F1 over a zoomed strip finds the action under the mouse in the strip's
  // own pixels.
  void f1OverAZoomedStrip_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("code");  // 0: the first page
    for (const int step : {100, 200, 300}) {
      QTest::addRow("%d%%, cell 1", step) << step << 1 << int{cmd::DrawSquare};
      QTest::addRow("%d%%, cell 3", step) << step << 3 << int{cmd::Sleep};
      QTest::addRow("%d%%, behind the last", step) << step << 4 << 0;
    }
  }
  void f1OverAZoomedStrip() {
    QFETCH(int, zoom);
    QFETCH(int, cell);
    QFETCH(int, code);
    const double z = zoom / 100.0;
    form_->setZoom(zoom);
    fill(2, {cmd::DrawSquare, cmd::DrawCircle, cmd::Sleep});
    // Another entry first, so that the one asked for is really chosen.
    form_->showGuide(cmd::Move);
    // The right edge of the cell's icon, where an unzoomed reading of the
    // point would already be cells further on.
    QCursor::setPos(child("ProcImg2")->mapToGlobal(QPoint(zoomed(24 * cell - 2, z), zoomed(13, z))));
    QTest::keyClick(form_.get(), Qt::Key_F1);
    QVERIFY(form_->guideWindow()->isVisible());
    QCOMPARE(form_->guideWindow()->currentCode(), code);
  }

  void keysZoomWithoutReachingTheProgram_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("after");
    const int ctrl = int(Qt::ControlModifier);
    const int shift = int(Qt::ShiftModifier);
    const int keypad = int(Qt::KeypadModifier);
    QTest::newRow("Ctrl+plus") << 100 << int(Qt::Key_Plus) << (ctrl | shift) << "+" << 125;
    QTest::newRow("Ctrl+=") << 150 << int(Qt::Key_Equal) << ctrl << "=" << 175;
    // At either end of the range the key leaves the zoom as it is, and the program still must not
    // receive it.
    QTest::newRow("Ctrl+plus at 300%") << 300 << int(Qt::Key_Plus) << ctrl << "+" << 300;
    QTest::newRow("keypad Ctrl+plus") << 200 << int(Qt::Key_Plus) << (ctrl | keypad) << "+" << 250;
    QTest::newRow("Ctrl+minus") << 250 << int(Qt::Key_Minus) << ctrl << "-" << 200;
    QTest::newRow("Ctrl+minus at 100%") << 100 << int(Qt::Key_Minus) << ctrl << "-" << 100;
    QTest::newRow("Ctrl+0") << 300 << int(Qt::Key_0) << ctrl << "0" << 100;
  }
  void keysZoomWithoutReachingTheProgram() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, after);
    form_->setZoom(start);
    tuvik::runState().running = true;
    form_->findChild<QToolButton*>("FastBtn")->setChecked(true);
    // A letter that no row types, so any key that gets through to the program overwrites it.
    tuvik::runState().lastKey = 'q';
    press(key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(form_->zoom(), after);
    QCOMPARE(form_->size(), zoomed(QSize(778, 536), after / 100.0));
    QCOMPARE(tuvik::runState().lastKey, 'q');
    // Without Ctrl the same key is typed for the program and zooms nothing.
    press(key, Qt::KeyboardModifiers(modifiers) & ~Qt::ControlModifier, text);
    QCOMPARE(form_->zoom(), after);
    QCOMPARE(tuvik::runState().lastKey, text.toLatin1().at(0));
  }

  void backToFullSizeLooksAsNeverZoomed() {
    fill(1, {cmd::DrawSquare, 1, cmd::RepeatTimes});
    fill(5, {cmd::CallProcedure6, cmd::BeginBlock, cmd::ChangeSize, cmd::EndBlock});
    form_->placeStepMarker(5, 3);
    QImage small = tuvik::pictureImage(tuvik::PictureId::Small);
    noise(small, 7);
    // Grabbed before the first zoom, with filled strips, a step marker and a noisy picture, so
    // that all of them take part in the final comparison.
    const QImage never = form_->grab().toImage();
    // Five presses pass 125, 150, 175 and 200 to reach 250. Sizes derived from the previous step
    // instead of the 100% layout would gather rounding errors and fail the last comparison.
    for (int i = 0; i < 5; ++i) QTest::keyClick(form_->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form_->zoom(), 250);
    QVERIFY(form_->grab().toImage() != never);
    QTest::keyClick(form_->windowHandle(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form_->zoom(), 100);
    QCOMPARE(form_->grab().toImage(), never);
  }

  // The value dialog opens at the window's zoom, also when given to an
  // already zoomed window, and goes back to its own size at 100%.
  void valueDialogFollows() {
    tuvik::ui::ValueDialog dialog(form_.get());
    const QSize own = dialog.size();
    // Zoomed before the dialog is handed over, so setDialogs itself has to bring it to 150%; the
    // later steps test a dialog the window already knows.
    form_->setZoom(150);
    form_->setDialogs(nullptr, &dialog, nullptr);
    QCOMPARE(dialog.size(), zoomed(own, 1.5));
    form_->setZoom(200);
    QCOMPARE(dialog.size(), zoomed(own, 2));
    auto* ok = dialog.findChild<QWidget*>("BitBtn2");
    QVERIFY(ok != nullptr);
    QCOMPARE(ok->geometry(), zoomed(QRect(8, 96, 75, 25), 2));
    form_->setZoom(100);
    QCOMPARE(dialog.size(), own);
    // The dialog is a local and ends before the window does, so the window must let go of its
    // pointer here.
    form_->setDialogs(nullptr, nullptr, nullptr);
  }

  void maximizePicksTheLargestFittingStep() {
    // Starts from the largest step, so the result has to come from the screen's size and not from
    // the current zoom.
    form_->setZoom(300);
    form_->showMaximized();
    // Maximizing only picks a zoom; the window then leaves the maximized state. That may take some
    // turns of the event loop, so the check is repeated until it holds.
    QTRY_VERIFY(!form_->windowState().testFlag(Qt::WindowMaximized));
    // What the title bar and borders add around the window; largestZoomFitting takes it apart from
    // the window size because it does not zoom.
    const QSize frame = form_->frameGeometry().size() - form_->size();
    const QSize available = form_->screen()->availableGeometry().size();
    QCOMPARE(form_->zoom(), tuvik::ui::largestZoomFitting(QSize(778, 536), frame, available));
    // The button has to survive the fixed size, so that the window can be maximized again.
    QVERIFY(form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
  }

  void keptAcrossStarts_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("started");
    // Roomy enough for 300%, which needs 2334 x 1608 plus the frame, so only the stored value
    // decides in the rows using it.
    const QSize projector(4000, 3000);
    QTest::newRow("nothing kept") << QVariant() << projector << 100;
    QTest::newRow("175 kept") << QVariant(175) << projector << 175;
    // 150% needs 1167 x 804 plus the frame; 175% would be 938 high, over the 900 available.
    QTest::newRow("300 kept, small screen") << QVariant(300) << QSize(1400, 900) << 150;
    QTest::newRow("no step") << QVariant(137) << projector << 100;
    QTest::newRow("no number") << QVariant("big") << projector << 100;
  }
  void keptAcrossStarts() {
    QFETCH(QVariant, stored);
    QFETCH(QSize, available);
    QFETCH(int, started);
    // The window from init goes first, so none is alive while the settings are prepared.
    form_.reset();
    {
      // The inner scope ends this QSettings, which writes its values out before the next window
      // reads them.
      QSettings settings;
      settings.clear();
      if (stored.isValid()) settings.setValue(tuvik::ui::kZoomSettingsKey, stored);
    }
    form_ = std::make_unique<MainWindow>(QStringList{"tuvik"});
    // Restores the kept zoom and from then on stores changes. The size passed in stands for the
    // screen, so the rows do not depend on the real one.
    form_->rememberZoomAcrossStarts(available);
    QCOMPARE(form_->zoom(), started);
    // A change is kept for the next start.
    form_->setZoom(250);
    // Released separately, since make_unique alone would build the new window while the old one
    // still existed.
    form_.reset();
    form_ = std::make_unique<MainWindow>(QStringList{"tuvik"});
    QCOMPARE(form_->zoom(), 100);  // a window that does not ask starts at 100%
    form_->rememberZoomAcrossStarts(QSize(4000, 3000));
    QCOMPARE(form_->zoom(), 250);
    QCOMPARE(QSettings().value(tuvik::ui::kZoomSettingsKey).toInt(), 250);
  }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
