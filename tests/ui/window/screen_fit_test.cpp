// The zoomed window on screens of three sizes (1024 x 768, 1600 x 1000 and
// 2560 x 1440, side by side): it never grows past its screen, a zoom that
// does not fit scrolls the contents, every control can be scrolled into
// view, the mouse wheel gets there, and a drop lands on a strip reached
// that way.

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "ui/dialogs/guide_window.h"
#include "ui/dialogs/variables_window.h"
#include "ui/ui_test_support.h"
#include "ui/window/geometry.h"
#include "ui/window/main_window.h"
#include "ui/window/window_placement.h"
#include "ui/window/zoom.h"

using tuvik::ui::zoomed;

class ScreenFitTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 private:
  QScreen* screenSized(QSize size) const {
    for (QScreen* s : QGuiApplication::screens())
      if (s->geometry().size() == size) return s;
    return nullptr;
  }
  // The window made afresh on `screen`, shown at `zoom`.
  bool showOn(QScreen* screen, int zoom) {
    destroyWindow();
    createWindow();
    form_->winId();
    form_->windowHandle()->setScreen(screen);
    form_->move(screen->availableGeometry().topLeft() + QPoint(10, 10));
    if (!showWindow()) return false;
    form_->setZoom(zoom);
    return true;
  }
  // Puts the shown window in the middle of `screen`, as a start does.
  void centerOn(QScreen* screen) {
    form_->move(screen->availableGeometry().center() - form_->rect().center());
  }
  QScrollArea* scroll() const { return form_->findChild<QScrollArea*>("WindowScroll"); }
  // Whether the top-left `side` x `side` square of `control` shows in the
  // scrolled view.
  bool inView(QWidget* control, int side) const {
    QWidget* view = scroll()->viewport();
    const QRect square(control->mapTo(view, QPoint(0, 0)), QSize(side, side));
    return view->rect().contains(square);
  }

 private Q_SLOTS:
  void init() { createWindow(); }
  void cleanup() {
    if (form_) form_->setChanged(false);
    destroyWindow();
  }

  void sizeWithin_data() {
    QTest::addColumn<QSize>("contents");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("window");
    QTest::newRow("fits") << QSize(778, 536) << QSize(1024, 740) << QSize(778, 536);
    QTest::newRow("exactly") << QSize(1000, 700) << QSize(1000, 700) << QSize(1000, 700);
    QTest::newRow("too high") << QSize(1556, 1072) << QSize(1600, 970) << QSize(1572, 970);
    QTest::newRow("too high, no room for the bar")
        << QSize(1590, 1072) << QSize(1600, 970) << QSize(1600, 970);
    QTest::newRow("too wide") << QSize(1167, 600) << QSize(1024, 740) << QSize(1024, 616);
    QTest::newRow("too wide, the bar makes it too high")
        << QSize(1167, 730) << QSize(1024, 740) << QSize(1024, 740);
    QTest::newRow("both") << QSize(2334, 1608) << QSize(1600, 970) << QSize(1600, 970);
    QTest::newRow("no bound") << QSize(2334, 1608) << QSize() << QSize(2334, 1608);
  }
  void sizeWithin() {
    QFETCH(QSize, contents);
    QFETCH(QSize, room);
    QFETCH(QSize, window);
    QCOMPARE(tuvik::ui::sizeWithin(contents, room, 16), window);
  }

  void staysOnItsScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("scrolls");
    const QSize small(1024, 768);
    const QSize medium(1600, 1000);
    const QSize large(2560, 1440);
    QTest::newRow("1024x768 at 100%") << small << 100 << false;
    QTest::newRow("1024x768 at 125%") << small << 125 << false;
    QTest::newRow("1024x768 at 150%") << small << 150 << true;
    QTest::newRow("1024x768 at 300%") << small << 300 << true;
    QTest::newRow("1600x1000 at 175%") << medium << 175 << false;
    QTest::newRow("1600x1000 at 200%") << medium << 200 << true;
    QTest::newRow("1600x1000 at 250%") << medium << 250 << true;
    QTest::newRow("1600x1000 at 300%") << medium << 300 << true;
    QTest::newRow("2560x1440 at 250%") << large << 250 << false;
    QTest::newRow("2560x1440 at 300%") << large << 300 << true;
  }
  void staysOnItsScreen() {
    QFETCH(QSize, screen);
    QFETCH(int, zoom);
    QFETCH(bool, scrolls);
    QScreen* shown = screenSized(screen);
    QVERIFY(shown != nullptr);
    QVERIFY(showOn(shown, zoom));
    const double z = zoom / 100.0;
    const QSize full = zoomed(QSize(tuvik::ui::kWindowWidth, tuvik::ui::kWindowHeight), z);
    QCOMPARE(form_->findChild<QWidget*>("WindowContents")->size(), full);
    QVERIFY2(shown->availableGeometry().contains(form_->frameGeometry()),
             qPrintable(QString("window %1,%2 %3x%4")
                            .arg(form_->x())
                            .arg(form_->y())
                            .arg(form_->width())
                            .arg(form_->height())));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QCOMPARE(form_->size() != full, scrolls);
    QCOMPARE(scroll()->geometry(), form_->rect());
    // Every control can be brought into view: the whole of a small one, the
    // first cell's worth of a strip or a panel.
    const char* const controls[] = {"NewBtn",   "QuitBtn",    "task201",  "TrashBtn", "Proc6Btn",
                                    "ProcImg6", "SmallImage", "ProcImg1", "HelpBtn"};
    for (const char* name : controls) {
      QWidget* w = child(name);
      QVERIFY(w != nullptr);
      form_->revealControl(w);
      const int side = std::min({w->width(), w->height(), zoomed(tuvik::ui::kStripHeight, z)});
      QVERIFY2(inView(w, side), qPrintable(QString("%1 at %2,%3 in a view of %4x%5")
                                               .arg(name)
                                               .arg(w->mapTo(scroll()->viewport(), QPoint(0, 0)).x())
                                               .arg(w->mapTo(scroll()->viewport(), QPoint(0, 0)).y())
                                               .arg(scroll()->viewport()->width())
                                               .arg(scroll()->viewport()->height())));
    }
  }

  // At 300% on 1600 x 1000, the wheel over the procedures scrolls down to
  // strip 6, and an action dragged from the palette lands there.
  void wheelToStripSixAndDrop() {
    QVERIFY(showOn(screenSized(QSize(1600, 1000)), 300));
    QWidget* strip6 = child("ProcImg6");
    QVERIFY(!inView(strip6, 78));
    QWidget* view = scroll()->viewport();
    for (int turn = 0; turn < 40 && !inView(strip6, 78); ++turn) {
      const QPointF at(200, view->height() - 40);
      QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(view, &wheel);
    }
    QVERIFY(inView(strip6, 78));
    QVERIFY(scroll()->verticalScrollBar()->value() > 0);
    // The lowest icon of the page shown is in view together with the strip.
    tuvik::ui::PictureBox* icon = nullptr;
    for (auto* box : form_->findChildren<tuvik::ui::PictureBox*>())
      if (box->objectName().startsWith("task") && box->isVisible() &&
          (icon == nullptr || box->y() > icon->y()))
        icon = box;
    QVERIFY(icon != nullptr);
    QVERIFY(inView(icon, 75));
    tuvik::uitest::drag(icon, {36, 36}, strip6, {36, 39});
    QCOMPARE(tuvik::uitest::codesOf(form_->program().procedure(6)), QList<int>{icon->tag()});
  }

  void placeBeside_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("room on the right") << QRect(100, 50, 778, 566) << QRect(886, 50, 340, 480);
    QTest::newRow("room on the left only") << QRect(700, 50, 778, 566) << QRect(352, 50, 340, 480);
    QTest::newRow("level with the top where the screen allows")
        << QRect(100, 700, 778, 290) << QRect(886, 520, 340, 480);
    QTest::newRow("below only") << QRect(300, 10, 1200, 400) << QRect(300, 418, 340, 480);
    QTest::newRow("above only") << QRect(300, 500, 1200, 490) << QRect(300, 12, 340, 480);
    // No side has room: over the picture's lower edge, as far right as the
    // screen goes, shrunk to the picture's height.
    QTest::newRow("no room") << QRect(0, 0, 1600, 1000) << QRect(1260, 337 - 297, 340, 297);
  }
  void placeBeside() {
    QFETCH(QRect, main);
    QFETCH(QRect, expected);
    const QRect picture(main.left() + 352, 40, 425, 297);
    QCOMPARE(tuvik::ui::placeBeside(main, QSize(340, 480), QRect(0, 0, 1600, 1000), picture), expected);
  }

  // The Variables window and the guide beside the window on each screen
  // and at each size, never over the button bar or the strips, and moved
  // along when the window grows.
  void extraWindowsBeside_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("room");  // for the Variables window beside the window, not over it
    QTest::newRow("1024x768") << QSize(1024, 768) << 100 << false;
    QTest::newRow("1600x1000") << QSize(1600, 1000) << 100 << true;
    QTest::newRow("1600x1000 at 150%") << QSize(1600, 1000) << 150 << true;
    QTest::newRow("1600x1000 at 175%") << QSize(1600, 1000) << 175 << false;
    QTest::newRow("2560x1440 at 150%") << QSize(2560, 1440) << 150 << true;
    QTest::newRow("2560x1440 at 300%") << QSize(2560, 1440) << 300 << false;
  }
  void extraWindowsBeside() {
    QFETCH(QSize, screen);
    QFETCH(int, zoom);
    QFETCH(bool, room);
    QScreen* shown = screenSized(screen);
    QVERIFY(showOn(shown, 100));
    centerOn(shown);
    form_->onVariablesClicked();
    form_->showGuide(0);
    const qreal variablesFont = form_->variablesWindow()->font().pointSizeF();
    const qreal guideFont = form_->guideWindow()->font().pointSizeF();
    // Opened at 100%, then the window grows.
    form_->setZoom(zoom);
    const double z = zoom / 100.0;
    const auto global = [this](const char* name) {
      QWidget* w = child(name);
      return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    const QRect bar = global("Panel6");
    const QRect strips = global("Panel4").intersected(QRect(form_->mapToGlobal(QPoint(0, 0)), form_->size()));
    for (QWidget* extra :
         {static_cast<QWidget*>(form_->variablesWindow()), static_cast<QWidget*>(form_->guideWindow())}) {
      QVERIFY(extra->isVisible());
      const QRect place = extra->frameGeometry();
      const QString where = QString("%1 at %2,%3 %4x%5")
                                .arg(extra->objectName())
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height());
      QVERIFY2(shown->availableGeometry().contains(place), qPrintable(where));
      QVERIFY2(!place.intersects(bar), qPrintable(where));
      QVERIFY2(!place.intersects(strips), qPrintable(where));
      // Where it covers the window at all, it covers the picture, not the
      // palette.
      const QRect covered = place.intersected(form_->frameGeometry());
      QVERIFY2(!covered.intersects(global("Panel5")), qPrintable(where));
      if (extra == form_->variablesWindow()) QCOMPARE(covered.isEmpty(), room);
      QCOMPARE(extra->font().pointSizeF(),
               (extra == form_->variablesWindow() ? variablesFont : guideFont) * z);
    }
  }

  // F8 and F1 put away what they opened; Esc puts away either.
  void keysPutThemAway() {
    QVERIFY(showOn(screenSized(QSize(1600, 1000)), 100));
    const auto key = [](QWidget* to, int k) { QTest::keyClick(to, Qt::Key(k)); };
    key(form_.get(), Qt::Key_F8);
    QVERIFY(form_->variablesWindow() != nullptr && form_->variablesWindow()->isVisible());
    key(form_.get(), Qt::Key_F8);
    QVERIFY(!form_->variablesWindow()->isVisible());
    key(form_.get(), Qt::Key_F8);
    // The Variables window leaves the keys to the main window, where Esc
    // puts it away when no program runs.
    key(form_.get(), Qt::Key_Escape);
    QVERIFY(!form_->variablesWindow()->isVisible());
    key(form_.get(), Qt::Key_F1);
    QVERIFY(form_->guideWindow() != nullptr && form_->guideWindow()->isVisible());
    key(form_.get(), Qt::Key_F1);
    QVERIFY(!form_->guideWindow()->isVisible());
    key(form_.get(), Qt::Key_F1);
    QVERIFY(form_->guideWindow()->isVisible());
    key(form_->guideWindow(), Qt::Key_Escape);
    QVERIFY(!form_->guideWindow()->isVisible());
  }

  // At a size that fits, the window looks as it did before it could scroll:
  // no scroll bar, the contents at the window's corner.
  void noBarsWhereItFits() {
    QVERIFY(showOn(screenSized(QSize(1600, 1000)), 100));
    QVERIFY(!scroll()->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll()->verticalScrollBar()->isVisible());
    QCOMPARE(child("Panel6")->mapTo(form_.get(), QPoint(0, 0)), QPoint(0, 0));
    QCOMPARE(form_->size(), QSize(tuvik::ui::kWindowWidth, tuvik::ui::kWindowHeight));
  }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
