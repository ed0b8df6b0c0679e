// The run buttons with the real engine: control states before, during,
// paused and after a run and after an error; speed changes, pausing,
// single steps and stopping; Esc, typed keys and the mouse reaching a
// running program; the full-screen switch; and the screen showing the
// picture whenever a run holds.

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "base/run_state.h"
#include "draw/drawing_actions.h"
#include "draw/gui/gui_drawing.h"
#include "draw/picture.h"
#include "draw/turtle.h"
#include "model/command_table.h"
#include "model/program_file.h"
#include "ui/editor/picture_box.h"
#include "ui/palette/icons.h"
#include "ui/ui_test_support.h"
#include "ui/window/main_window.h"
#include "ui/window/window_host.h"
#include "vars/variables.h"

using tuvik::Action;
using tuvik::ui::MainWindow;
namespace cmd = tuvik::cmd;

namespace {

using tuvik::testing::newAction;

// Counts its actions in n: every action after the first adds one.
std::vector<Action> counter(const char* times) {
  return {newAction(cmd::SetVariable, "n", "0"), newAction(cmd::RepeatTimes, times),
          newAction(cmd::SetVariable, "n", "n+1")};
}

double n() {
  const tuvik::Real6* n = tuvik::findVariable("n");
  return n != nullptr ? static_cast<double>(n->value()) : -1;
}

// Control states, written as the buttons that are down and the controls
// that are disabled, in the order of the button bar.
const char* const kControls[] = {"NewBtn",  "LoadBtn", "SaveBtn", "PrintBtn", "CursorBtn", "ScreenBtn",
                                 "SlowBtn", "FastBtn", "StepBtn", "PauseBtn", "StopBtn",   "SaveImgBtn",
                                 "InfoBtn", "QuitBtn", "Panel4",  "Panel5"};
const char* const kIdle = "down: CursorBtn StopBtn; off: StepBtn PauseBtn";
const char* const kIdleFull = "down: CursorBtn ScreenBtn StopBtn; off: StepBtn PauseBtn";
const char* const kFast =
    "down: CursorBtn FastBtn; off: NewBtn LoadBtn SaveBtn PrintBtn ScreenBtn StepBtn SaveImgBtn InfoBtn "
    "Panel4 Panel5";
const char* const kSlow =
    "down: CursorBtn SlowBtn; off: NewBtn LoadBtn SaveBtn PrintBtn ScreenBtn StepBtn SaveImgBtn InfoBtn "
    "Panel4 Panel5";
const char* const kPaused =
    "down: CursorBtn PauseBtn; off: NewBtn LoadBtn SaveBtn PrintBtn ScreenBtn InfoBtn Panel4 Panel5";

constexpr int kGrows = -1;  // the counter went up by some amount
constexpr int kAny = -2;    // not checked

struct Step {
  const char* click;  // a button, "Esc", or "" to only look
  const char* state;  // right after the click; nullptr: not checked
  int counted;        // actions counted by the next look, or kGrows / kAny
};

struct Scenario {
  const char* name;
  std::vector<Action> program;
  bool fullScreen;
  const char* start;
  std::vector<Step> steps;
  const char* endState;
  int countedAtEnd;   // after the last step, or kAny
  const char* error;  // the box shown after the run, or nullptr
};

const char* const kLong = "100000000";

std::vector<Scenario> scenarios() {
  std::vector<Action> failing = counter("3");
  failing.push_back(newAction(cmd::ChangeColor, "abc"));
  return {
      {"fast: pause twice, steps, slow, fast again, stop",
       counter(kLong),
       false,
       "FastBtn",
       {{"", kFast, kGrows},
        {"PauseBtn", kPaused, 0},
        {"PauseBtn", kPaused, 0},
        {"StepBtn", kPaused, 1},
        {"StepBtn", kPaused, 1},
        {"SlowBtn", kSlow, kGrows},
        {"FastBtn", kFast, kGrows},
        {"StopBtn", nullptr, kAny}},
       kIdle,
       0,
       nullptr},
      {"slow: fast without restarting",
       counter(kLong),
       false,
       "SlowBtn",
       {{"", kSlow, kAny},
        {"", kSlow, kGrows},
        {"FastBtn", kFast, kGrows},
        {"PauseBtn", kPaused, 0},
        {"FastBtn", kFast, kGrows},
        {"StopBtn", nullptr, kAny}},
       kIdle,
       0,
       nullptr},
      {"stop while paused runs the waiting action once",
       counter(kLong),
       false,
       "SlowBtn",
       {{"", kSlow, kAny}, {"", kSlow, kGrows}, {"PauseBtn", kPaused, 0}, {"StopBtn", nullptr, kAny}},
       kIdle,
       1,
       nullptr},
      {"Esc stops",
       counter(kLong),
       false,
       "FastBtn",
       {{"", kFast, kGrows}, {"Esc", nullptr, kAny}},
       kIdle,
       0,
       nullptr},
      {"Esc stops a paused run",
       counter(kLong),
       false,
       "FastBtn",
       {{"", kFast, kGrows}, {"PauseBtn", kPaused, 0}, {"Esc", nullptr, kAny}},
       kIdle,
       1,
       nullptr},
      {"full screen is released during the run and restored after",
       counter(kLong),
       true,
       "FastBtn",
       {{"", kFast, kGrows}, {"PauseBtn", kPaused, 0}, {"StopBtn", nullptr, kAny}},
       kIdleFull,
       kAny,
       nullptr},
      {"a program that ends by itself", counter("5"), false, "FastBtn", {}, kIdle, kAny, nullptr},
      {"a slow program that ends by itself", counter("2"), true, "SlowBtn", {}, kIdleFull, kAny, nullptr},
      {"an error ends the run",
       failing,
       false,
       "FastBtn",
       {},
       kIdle,
       kAny,
       "'abc' is not a valid integer value"},
  };
}

}  // namespace

class RunControlsTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 private:
  QString startFolder_;

  QToolButton* buttonNamed(const char* name) { return form_->findChild<QToolButton*>(name); }

  QString state() {
    QStringList down, off;
    for (const char* name : kControls) {
      QWidget* w = child(name);
      if (auto* b = qobject_cast<QToolButton*>(w); b != nullptr && b->isChecked()) down << name;
      if (!w->isEnabled()) off << name;
    }
    return "down: " + down.join(' ') + "; off: " + off.join(' ');
  }

  void setProgram(int n, const std::vector<Action>& actions) {
    for (const Action& a : actions) form_->insertActionAt(n, form_->program().procedure(n).actionCount, a);
    form_->setChanged(false);
  }

  // Clicks the button named `start`; see runWithTicks.
  bool run(const char* start, const std::vector<std::function<void()>>& ticks) {
    return runWithTicks([this, start] { buttonNamed(start)->click(); }, ticks);
  }

 private Q_SLOTS:
  void initTestCase() { startFolder_ = QDir::currentPath(); }
  void init() {
    // The window's host behind a recording one: boxes are recorded instead
    // of shown, after the picture has reached the screen as for a real box.
    createWindow(true);
    host_->onBox = [this](const tuvik::testing::Box&) { window_->flushScreen(); };
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    tuvik::runState() = {};
  }
  void cleanup() {
    // Confirmed file dialogs move into the chosen file's folder.
    QDir::setCurrent(startFolder_);
    form_->setChanged(false);
    destroyWindow();
    tuvik::runState() = {};
  }

  void stateTable_data() {
    QTest::addColumn<int>("row");
    const std::vector<Scenario> rows = scenarios();
    for (size_t i = 0; i < rows.size(); ++i) QTest::newRow(rows[i].name) << static_cast<int>(i);
  }
  void stateTable() {
    QFETCH(int, row);
    const Scenario s = scenarios()[static_cast<size_t>(row)];
    setProgram(1, s.program);
    if (s.fullScreen) buttonNamed("ScreenBtn")->click();
    QCOMPARE(state(), QString(s.fullScreen ? kIdleFull : kIdle));

    std::vector<std::function<void()>> ticks;
    auto before = std::make_shared<double>(0);
    auto pending = std::make_shared<int>(kAny);
    const auto checkCounted = [before, pending]() {
      const double now = n();
      if (*pending == kGrows) QVERIFY2(now > *before, qPrintable(QString("n stayed at %1").arg(now)));
      if (*pending >= 0) QCOMPARE(now - *before, double(*pending));
    };
    for (const Step& step : s.steps) {
      ticks.emplace_back([this, step, before, pending, checkCounted]() {
        checkCounted();
        QVERIFY(tuvik::runState().running);
        *before = n();
        *pending = step.counted;
        const QString click = step.click;
        if (click == "Esc") {
          QTest::keyClick(form_->windowHandle(), Qt::Key_Escape);
        } else if (!click.isEmpty()) {
          buttonNamed(step.click)->click();
        }
        if (step.state != nullptr) QCOMPARE(state(), QString(step.state));
      });
    }
    QVERIFY(run(s.start, ticks));
    if (QTest::currentTestFailed()) return;
    QVERIFY(!tuvik::runState().running);
    QVERIFY(!tuvik::runState().paused);
    *pending = s.countedAtEnd;
    checkCounted();
    QCOMPARE(state(), QString(s.endState));
    QCOMPARE(host_->errors().size(), size_t{s.error != nullptr ? 1u : 0u});
    if (s.error != nullptr) QCOMPARE(host_->errors().front(), std::string(s.error));
    QCOMPARE(tuvik::currentPicture(), s.fullScreen ? tuvik::PictureId::Large : tuvik::PictureId::Small);
  }

  // Stop without a run: flags cleared, nothing visible changes.
  void stopWhenIdle() {
    const QString before = state();
    tuvik::runState().paused = true;
    buttonNamed("StopBtn")->click();
    QCOMPARE(state(), before);
    QVERIFY(!tuvik::runState().running && !tuvik::runState().paused);
  }

  // The run starts at the procedure shown, not at procedure 1.
  void startsAtCurrentProcedure() {
    setProgram(1, {newAction(cmd::SetVariable, "p", "1")});
    setProgram(3, {newAction(cmd::SetVariable, "p", "3")});
    QTest::mouseClick(child("Proc3Btn"), Qt::LeftButton);
    QVERIFY(run("SlowBtn", {}));
    QCOMPARE(tuvik::getVariable("p").value(), 3.0L);
  }

  // Typed keys and the mouse over the picture reach the running program.
  void liveInput_data() {
    QTest::addColumn<int>("condition");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("inputs");  // the last one ends the run
    QTest::newRow("key q") << int{cmd::CheckKey} << "q" << QStringList{"key x", "key Q", "key q"};
    QTest::newRow("first character only") << int{cmd::CheckKey} << "zebra" << QStringList{"key e", "key z"};
    QTest::newRow("left button") << int{cmd::IfLeftMouseButton} << ""
                                 << QStringList{"move", "right press", "right release", "left press"};
    QTest::newRow("right button") << int{cmd::IfRightMouseButton} << ""
                                  << QStringList{"move", "left press", "left release", "right press"};
    QTest::newRow("no button") << int{cmd::IfNoMouseButton} << ""
                               << QStringList{"left press", "left release"};
  }
  void liveInput() {
    QFETCH(int, condition);
    QFETCH(QString, value);
    QFETCH(QStringList, inputs);
    setProgram(1, {newAction(cmd::RepeatTimes, kLong),
                   newAction(condition, value.isEmpty() ? nullptr : qPrintable(value)),
                   newAction(cmd::StopProgram)});
    if (condition == cmd::IfNoMouseButton) {
      // Held from before the run: the flags are not reset by a run.
      QTest::mousePress(child("SmallImage"), Qt::LeftButton, {}, {10, 10});
    }
    QWidget* picture = child("SmallImage");
    std::vector<std::function<void()>> ticks;
    for (int i = 0; i < inputs.size(); ++i) {
      const QString input = inputs[i];
      ticks.emplace_back([this, picture, input, i]() {
        QVERIFY2(tuvik::runState().running, "the run ended too early");
        const QStringList words = input.split(' ');
        const Qt::MouseButton button = words[0] == "left" ? Qt::LeftButton : Qt::RightButton;
        if (words[0] == "key") {
          for (const QChar c : words[1]) QTest::keyClick(form_->windowHandle(), c.toLatin1());
        } else if (words[0] == "move") {
          QTest::mouseMove(picture, {100 + i, 50});
        } else if (words[1] == "press") {
          QTest::mousePress(picture, button, {}, {100, 50});
        } else {
          QTest::mouseRelease(picture, button, {}, {100, 50});
        }
      });
    }
    QVERIFY(run("FastBtn", ticks));
    QVERIFY(!tuvik::runState().running);
    if (condition == cmd::CheckKey) {
      QCOMPARE(tuvik::runState().lastKey, '\0');  // a match consumes the key
    } else {
      const bool left = condition == cmd::IfLeftMouseButton, right = condition == cmd::IfRightMouseButton;
      QCOMPARE(tuvik::runState().leftButtonDown, left);
      QCOMPARE(tuvik::runState().rightButtonDown, right);
      QCOMPARE(tuvik::getVariable("lmouse").value(), left ? 1.0L : 0.0L);
      QCOMPARE(tuvik::getVariable("rmouse").value(), right ? 1.0L : 0.0L);
      QTest::mouseRelease(picture, left ? Qt::LeftButton : Qt::RightButton, {}, {100, 50});
      QCOMPARE(tuvik::getVariable("lmouse").value(), 0.0L);
      QCOMPARE(tuvik::getVariable("rmouse").value(), 0.0L);
    }
  }

  // Switching the picture in either direction leaves it white with the
  // turtle at its start, whatever was drawn before.
  void fullScreenClears_data() {
    QTest::addColumn<int>("switches");
    QTest::newRow("to full screen") << 1;
    QTest::newRow("and back") << 2;
  }
  void fullScreenClears() {
    QFETCH(int, switches);
    const tuvik::TurtleState start = tuvik::turtle();
    buttonNamed("CursorBtn")->click();  // hidden, so that white means all of it
    for (int i = 0; i < switches; ++i) {
      form_->onNewClicked();
      setProgram(1, {newAction(cmd::ChangeColor, "$FF0000"), newAction(cmd::ChangeSize, "300"),
                     newAction(cmd::LineToPlace, "40", "25"), newAction(cmd::ChangeAngle, "30"),
                     newAction(cmd::DrawSquare)});
      QVERIFY(run("FastBtn", {}));
      const QImage& drawn = tuvik::pictureImage(tuvik::currentPicture());
      QVERIFY(drawn.pixel(drawn.width() / 2, drawn.height() / 2) != qRgb(255, 255, 255));
      buttonNamed("ScreenBtn")->click();
      const QImage& image = tuvik::pictureImage(tuvik::currentPicture());
      QCOMPARE(image.size(), i == 0 ? QSize(769, 489) : QSize(385, 245));
      QImage white(image.size(), image.format());
      white.fill(Qt::white);
      QCOMPARE(image, white);
      const tuvik::TurtleState now = tuvik::turtle();
      QVERIFY(now.x == start.x && now.y == start.y && now.angle == start.angle && now.size == start.size);
      QCOMPARE(now.color, start.color);
      QCOMPARE(now.linewidth, start.linewidth);
    }
  }

  // Save Picture while paused writes the picture in view at its size.
  void savePictureWhilePaused_data() {
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << false << QSize(385, 245);
    QTest::newRow("full screen") << true << QSize(769, 489);
  }
  void savePictureWhilePaused() {
    QFETCH(bool, fullScreen);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString name = dir.filePath("paused.bmp");
    form_->setSaveImageChooser([&](const QString&) -> std::optional<QString> { return name; });
    if (fullScreen) buttonNamed("ScreenBtn")->click();
    setProgram(1, counter(kLong));
    QVERIFY(run("FastBtn", {[this]() { buttonNamed("PauseBtn")->click(); },
                            [this]() {
                              QVERIFY(child("SaveImgBtn")->isEnabled());
                              buttonNamed("SaveImgBtn")->click();
                            },
                            [this]() { buttonNamed("StopBtn")->click(); }}));
    QCOMPARE(QImage(name, "BMP").size(), size);
  }

  // During a run, running or paused, the strips, the trash, the procedure
  // buttons and the palette are out of reach and look greyed; after the
  // run they work and look as before.
  void editingOutOfReachDuringRun_data() {
    QTest::addColumn<bool>("paused");
    QTest::newRow("running") << false;
    QTest::newRow("paused") << true;
  }
  void editingOutOfReachDuringRun() {
    QFETCH(bool, paused);
    setProgram(1, counter(kLong));
    setProgram(2, {newAction(cmd::DrawSquare), newAction(cmd::Move)});
    const tuvik::Program before = form_->program();
    auto* strip1 = form_->findChild<tuvik::ui::PictureBox*>("ProcImg1");
    auto* strip2 = form_->findChild<tuvik::ui::PictureBox*>("ProcImg2");
    auto* icon = form_->findChild<tuvik::ui::PictureBox*>("task101");
    const QImage idleStrip = strip2->grab().toImage();
    const QImage idleIcon = icon->grab().toImage();
    QImage runStrip, runIcon;
    const QPoint cell1(12, 12), cell2(36, 12);
    std::vector<std::function<void()>> ticks;
    if (paused) ticks.emplace_back([this]() { buttonNamed("PauseBtn")->click(); });
    ticks.emplace_back([&]() {
      runStrip = strip2->grab().toImage();
      runIcon = icon->grab().toImage();
      QTest::mouseClick(strip2, Qt::RightButton, {}, cell1);
      tuvik::uitest::drag(strip2, cell1, child("TrashBtn"), {20, 20});
      tuvik::uitest::drag(strip2, cell1, strip1, {12, 12});
      tuvik::uitest::drag(strip2, cell2, strip2, {2, 12}, Qt::ControlModifier);
      tuvik::uitest::drag(icon, {12, 12}, strip2, {12, 12});
      QTest::mouseClick(child("Proc3Btn"), Qt::LeftButton);
    });
    ticks.emplace_back([this]() { buttonNamed("StopBtn")->click(); });
    QVERIFY(run("FastBtn", ticks));
    for (int n = 1; n <= 6; ++n) {
      QCOMPARE(form_->program().procedure(n).actionCount, before.procedure(n).actionCount);
      for (int i = 1; i <= before.procedure(n).actionCount; ++i)
        QVERIFY(form_->program().procedure(n).action(i) == before.procedure(n).action(i));
    }
    QVERIFY(!form_->changed());
    QCOMPARE(form_->currentProcedure(), 1);
    QVERIFY(host_->boxes.empty());
    QVERIFY(runStrip != idleStrip);
    QVERIFY(runIcon != idleIcon);
    QCOMPARE(strip2->grab().toImage(), idleStrip);
    QCOMPARE(icon->grab().toImage(), idleIcon);
    // And within reach again.
    tuvik::uitest::drag(strip2, cell1, child("TrashBtn"), {20, 20});
    QCOMPARE(form_->program().procedure(2).actionCount, 1);
    QTest::mouseClick(child("Proc3Btn"), Qt::LeftButton);
    QCOMPARE(form_->currentProcedure(), 3);
  }

  // New, Load and Quit ask the save question about a changed program; a
  // Cancel keeps everything, a No goes on without saving, a Yes goes on
  // only once the program is saved: a cancelled or failed save is a Cancel.
  void saveQuestion_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("save");  // Yes: 0 dialog cancelled, 1 saved, 2 save failed
    QTest::addColumn<bool>("goesOn");
    const int yes = int(tuvik::Host::Answer::Yes);
    for (const char* b : {"NewBtn", "LoadBtn", "QuitBtn"}) {
      QTest::addRow("%s, Cancel", b) << b << int(tuvik::Host::Answer::Cancel) << 0 << false;
      QTest::addRow("%s, No", b) << b << int(tuvik::Host::Answer::No) << 0 << true;
      QTest::addRow("%s, Yes, save cancelled", b) << b << yes << 0 << false;
      QTest::addRow("%s, Yes, saved", b) << b << yes << 1 << true;
      QTest::addRow("%s, Yes, save failed", b) << b << yes << 2 << false;
    }
  }
  void saveQuestion() {
    QFETCH(QString, button);
    QFETCH(int, answer);
    QFETCH(int, save);
    QFETCH(bool, goesOn);
    QTemporaryDir dir;
    const QString loaded = dir.filePath("other.tvk");
    const QString saved = dir.filePath("saved.tvk");
    int saveDialogs = 0;
    form_->setSaveChooser([&](const QString&) -> std::optional<QString> {
      ++saveDialogs;
      if (save == 0) return std::nullopt;
      return save == 1 ? saved : dir.filePath("missing/saved.tvk");
    });
    {
      tuvik::Program other;
      other.procedure(2).actionCount = 1;
      other.procedure(2).action(1) = newAction(cmd::DrawLine);
      QVERIFY_THROWS_NO_EXCEPTION(tuvik::saveProgram(loaded.toStdString(), other));
    }
    QStringList offered;
    form_->setOpenChooser([&](const QString& name) -> std::optional<QString> {
      offered << name;
      return loaded;
    });
    setProgram(1, {newAction(cmd::DrawSquare)});
    form_->setChanged(true);
    host_->answers = {static_cast<tuvik::Host::Answer>(answer)};
    buttonNamed(qPrintable(button))->click();
    QCOMPARE(host_->questions(), std::vector<std::string>{"Program has changed. Do you want to save it?"});
    const bool kept = form_->program().procedure(1).actionCount == 1;
    QCOMPARE(kept, !goesOn || button == "QuitBtn");  // Quit leaves the program as it is
    QCOMPARE(form_->isVisible(), !(goesOn && button == "QuitBtn"));
    QCOMPARE(saveDialogs, answer == int(tuvik::Host::Answer::Yes) ? 1 : 0);
    QCOMPARE(QFileInfo::exists(saved), answer == int(tuvik::Host::Answer::Yes) && save == 1);
    QCOMPARE(host_->errors().size(), size_t{save == 2 ? 1u : 0u});
    if (button == "LoadBtn") {
      QCOMPARE(offered, goesOn ? QStringList{QString()} : QStringList{});
      QCOMPARE(form_->program().procedure(2).actionCount, goesOn ? 1 : 0);
    }
  }

  // Quit during a run stops it first; a Cancel keeps the window, the run
  // stays stopped.
  void quitDuringRun() {
    setProgram(1, counter(kLong));
    form_->setChanged(true);
    host_->answers = {tuvik::Host::Answer::Cancel};
    QVERIFY(run("FastBtn", {[this]() { buttonNamed("QuitBtn")->click(); }}));
    QCOMPARE(host_->questions().size(), size_t{1});
    QVERIFY(form_->isVisible());
    QCOMPARE(state(), QString(kIdle));
  }
};

// What the screen shows when a run holds: exactly the picture.
class ScreenTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 private:
  QImage onScreen() {
    QWidget* picture = form_->findChild<QWidget*>("SmallImage");
    const QPoint at = picture->mapTo(form_.get(), QPoint(0, 0));
    return form_->screen()
        ->grabWindow(form_->winId(), at.x(), at.y(), picture->width(), picture->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  QImage picture() {
    return tuvik::pictureImage(tuvik::PictureId::Small).convertToFormat(QImage::Format_RGB32);
  }

  void setProgram(const std::vector<Action>& actions) {
    for (const Action& a : actions) form_->insertActionAt(1, form_->program().procedure(1).actionCount, a);
    form_->setChanged(false);
  }

 private Q_SLOTS:
  void init() {
    createWindowWithRealBoxes();
    QVERIFY(showWindow());
    tuvik::runState() = {};
  }
  void cleanup() {
    destroyWindow();
    tuvik::runState() = {};
  }

  void moments_data() {
    QTest::addColumn<QString>("moment");
    QTest::newRow("run end") << "end";
    QTest::newRow("pause") << "pause";
    QTest::newRow("single step") << "step";
    QTest::newRow("message box") << "box";
  }
  void moments() {
    QFETCH(QString, moment);
    // Many short lines: the screen would lag behind without the holds.
    setProgram({newAction(cmd::RepeatTimes, moment == "end" ? "400" : "100000000"),
                newAction(cmd::BeginBlock), newAction(cmd::DrawLine), newAction(cmd::RotateRight6),
                newAction(cmd::EndBlock)});
    if (moment == "box") {
      form_->program().procedure(1).action(1).value1 = "300";
      setProgram({newAction(cmd::PlaySound, "no such sound.wav")});
    }
    bool seen = false;
    const auto look = [this, &seen]() {
      QCOMPARE(onScreen(), picture());
      seen = true;
    };
    if (moment == "box") {
      tuvik::uitest::onNextModal([this, look](QWidget* box) {
        look();
        if (auto* mb = qobject_cast<QMessageBox*>(box)) mb->button(QMessageBox::Ok)->click();
        form_->onStopClicked();
      });
    } else if (moment != "end") {
      QTimer::singleShot(50, form_.get(), [this, moment, look]() {
        form_->findChild<QToolButton*>("PauseBtn")->click();
        QTimer::singleShot(30, form_.get(), [this, moment, look]() {
          look();
          if (moment == "step") {
            form_->findChild<QToolButton*>("StepBtn")->click();
            QTimer::singleShot(30, form_.get(), [this, look]() {
              look();
              form_->onStopClicked();
            });
          } else {
            form_->onStopClicked();
          }
        });
      });
    }
    form_->findChild<QToolButton*>("FastBtn")->click();
    if (moment == "end") look();
    QVERIFY(seen);
  }

  // While commands keep drawing, the picture is painted at most once per
  // frame, and events are looked at no more than once per millisecond; a
  // wait brings the picture to the screen at once.
  void throttle() {
    tuvik::ui::WindowHost& h = *window_;
    constexpr qint64 kMs = 1'000'000;
    constexpr qint64 kFrame = tuvik::ui::WindowHost::kFrameMilliseconds * kMs;
    auto now = std::make_shared<qint64>(100 * kMs);
    h.setClock([now] { return *now; });
    h.flushScreen();  // painted now
    h.updateScreen();
    *now += 2 * kMs;
    h.processEvents();  // within the frame of the flush: left for later
    QVERIFY(h.pictureDirty());
    *now = 100 * kMs + kFrame - kMs / 2;
    h.processEvents();  // half a millisecond short of a frame
    QVERIFY(h.pictureDirty());
    *now = 100 * kMs + kFrame;
    h.processEvents();  // a frame has passed, but events were looked at 0.5 ms ago
    QVERIFY(h.pictureDirty());
    *now = 100 * kMs + kFrame + kMs / 2;
    h.processEvents();
    QVERIFY(!h.pictureDirty());
    h.updateScreen();
    *now += kFrame;  // exactly a frame since that paint
    h.processEvents();
    QVERIFY(!h.pictureDirty());
    tuvik::executeDrawingCommand(newAction(cmd::DrawLine));
    QVERIFY(h.pictureDirty());
    h.wait(1);
    QVERIFY(!h.pictureDirty());
    QCOMPARE(onScreen(), picture());
  }

  // A picture that is slow to paint (a large one, zoomed) is painted less
  // often: the next paint waits that many times as long as the last took,
  // and a quick paint brings the frame back.
  void slowPaintsSpaceOut() {
    tuvik::ui::WindowHost& h = *window_;
    constexpr qint64 kMs = 1'000'000;
    constexpr qint64 kFrame = tuvik::ui::WindowHost::kFrameMilliseconds * kMs;
    constexpr qint64 kCost = 5 * kMs;
    constexpr qint64 kSpacing = tuvik::ui::WindowHost::kRepaintSpacing * kCost;
    static_assert(kSpacing > 2 * kFrame);
    auto now = std::make_shared<qint64>(100 * kMs);
    h.setClock([now] { return *now; });
    // Each paint of the picture takes `paintCost` on the test's clock.
    struct PaintClock : QObject {
      std::shared_ptr<qint64> now;
      qint64 paintCost = 0;
      int paints = 0;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
          ++paints;
          *now += paintCost;
        }
        return false;
      }
    } clock;
    clock.now = now;
    clock.paintCost = kCost;
    form_->findChild<QWidget*>("SmallImage")->installEventFilter(&clock);
    h.flushScreen();
    const auto paintAt = [&](qint64 at) {
      *now = at;
      h.updateScreen();
      h.processEvents();
      return !h.pictureDirty();
    };
    const qint64 first = *now + kFrame + kMs;
    QVERIFY(paintAt(first));  // a frame after the flush: painted, slowly
    const int paints = clock.paints;
    QVERIFY(paints > 0);
    const qint64 paintedAt = first;
    QVERIFY(!paintAt(paintedAt + 2 * kFrame));
    QVERIFY(!paintAt(paintedAt + kSpacing - 2 * kMs));
    clock.paintCost = 0;
    QVERIFY(paintAt(paintedAt + kSpacing));
    QVERIFY(clock.paints > paints);
    QVERIFY(paintAt(*now + kFrame));  // quick again: once per frame
  }

  // The marker is on the screen as soon as it is placed: slow mode waits
  // right after placing it, without processing events.
  void markerShowsAtOnce() {
    QWidget* marker = form_->findChild<QWidget*>("StepImg");
    for (const auto& [n, a] : {std::pair{2, 5}, std::pair{6, 28}, std::pair{1, 1}}) {
      form_->placeStepMarker(n, a);
      const QPoint at = marker->mapTo(form_.get(), QPoint(0, 0));
      const QImage shot = form_->screen()->grabWindow(form_->winId(), at.x(), at.y(), 9, 5).toImage();
      QCOMPARE(shot.pixelColor(4, 1), QColor(255, 0, 0));
      QCOMPARE(shot.pixelColor(4, 4), QColor(0, 0, 0));
    }
  }

  // A program that froze the screen waits with it: a slow-mode wait or a
  // Sleep does not bring what it drew onto the screen.
  void frozenWait() {
    tuvik::ui::WindowHost& h = *window_;
    h.flushScreen();
    const QImage before = onScreen();
    tuvik::setVariable("frozen", tuvik::Real6::from(1));
    tuvik::executeDrawingCommand(newAction(cmd::DrawSquare));
    h.wait(1);
    QCOMPARE(onScreen(), before);
    QVERIFY(picture() != before);
    tuvik::setVariable("frozen", tuvik::Real6::from(0));
    tuvik::executeDrawingCommand(newAction(cmd::Move));
    h.wait(1);
    QCOMPARE(onScreen(), picture());
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int status = 0;
  {
    RunControlsTest controls;
    status |= QTest::qExec(&controls, argc, argv);
  }
  {
    ScreenTest screen;
    status |= QTest::qExec(&screen, argc, argv);
  }
  return status;
}

#include "run_controls_test.moc"
