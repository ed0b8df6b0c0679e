// The boxes of a run in the real window: the message exactly as before,
// the failing action's listing line below it, the error icon, a button that
// opens the guide at the page about that message, and a Stop button (or
// Esc) on every box raised while the program runs, after which the run
// ends and shows no more boxes.

#include "ui/window/run_box.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "interp/program_builder.h"
#include "listing/listing.h"
#include "model/command_table.h"
#include "ui/dialogs/error_pages.h"
#include "ui/dialogs/guide_window.h"
#include "ui/ui_test_support.h"
#include "ui/window/main_window.h"
#include "ui/window/text.h"
#include "vars/variables.h"

using tuvik::Action;
using tuvik::testing::act;
using tuvik::testing::setVar;
namespace cmd = tuvik::cmd;

Q_DECLARE_METATYPE(tuvik::Action)

namespace {

struct SeenBox {
  QString text;
  QString informative;
  QString caption;
  int icon = -1;
  QStringList buttons;  // the texts, in the box's order
  bool helpButton = false;
  bool stopButton = false;
};

SeenBox look(QMessageBox* box) {
  SeenBox seen;
  seen.text = box->text();
  seen.informative = box->informativeText();
  seen.caption = box->windowTitle();
  seen.icon = box->icon();
  for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
  seen.helpButton = box->findChild<QAbstractButton*>(tuvik::ui::kHelpButtonName) != nullptr;
  seen.stopButton = box->findChild<QAbstractButton*>(tuvik::ui::kStopButtonName) != nullptr;
  return seen;
}

}  // namespace

class RunBoxTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 private:
  // Runs procedure 1 = `actions` fast; every box is looked at and answered
  // by `answer`. The boxes seen, in order.
  QList<SeenBox> run(const QList<Action>& actions, const std::function<void(QMessageBox*)>& answer) {
    tuvik::Procedure& proc = form_->program().procedure(1);
    proc.actionCount = 0;
    for (const Action& a : actions) proc.action(++proc.actionCount) = a;
    form_->setChanged(false);
    auto seen = std::make_shared<QList<SeenBox>>();
    // Boxes come one after another from inside the run; look every 5 ms.
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [seen, &answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible() || box->property("seen").toBool()) return;
      box->setProperty("seen", true);
      *seen << look(box);
      if (seen->size() > 50) {
        box->reject();  // a runaway: the check below fails
        return;
      }
      answer(box);
    });
    watch.start();
    form_->onFastClicked();
    watch.stop();
    return *seen;
  }
  static void click(QMessageBox* box, const char* name) {
    auto* button = box->findChild<QAbstractButton*>(name);
    if (button != nullptr) {
      button->click();
    } else {
      box->button(QMessageBox::Ok)->click();
    }
  }

 private Q_SLOTS:
  void init() {
    createWindowWithRealBoxes();
    QVERIFY(showWindow());
  }
  void cleanup() {
    form_->setChanged(false);
    destroyWindow();
    tuvik::runState() = {};
  }

  void boxOfTheFailingAction_data() {
    QTest::addColumn<QList<Action>>("actions");
    QTest::addColumn<int>("position");  // of the failing action
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("duringRun");  // the run goes on after the box
    const Action init = setVar("n", "1");
    QTest::newRow("division by zero")
        << QList<Action>{init, setVar("x", "10/0")} << 2 << "Floating point division by zero"
        << "Error"
        << "divide-by-zero" << false;
    QTest::newRow("expression") << QList<Action>{setVar("x", "(3+*2"), init} << 1
                                << "Error in expression \"(3+*2\" at position 4."
                                << "Error"
                                << "expression" << true;
    QTest::newRow("unknown variable")
        << QList<Action>{init, init, setVar("x", "count+1")} << 3 << "variable count  does not exist."
        << "Error"
        << "unknown-variable" << true;
    QTest::newRow("missing picture file")
        << QList<Action>{act(cmd::LoadImage, "no such picture <1>.bmp"), init} << 1
        << "Cannot find image file: no such picture <1>.bmp"
        << "Tuvik"
        << "image-missing" << true;
  }
  void boxOfTheFailingAction() {
    QFETCH(QList<Action>, actions);
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QString, page);
    QFETCH(bool, duringRun);
    const QList<SeenBox> boxes =
        run(actions, [](QMessageBox* box) { click(box, tuvik::ui::kHelpButtonName); });
    QCOMPARE(boxes.size(), 1);
    const SeenBox& box = boxes.front();
    QCOMPARE(box.text, text);
    QCOMPARE(box.caption, caption);
    QCOMPARE(box.icon, int(QMessageBox::Critical));
    const QString listing =
        tuvik::ui::toQt(tuvik::actionListingLine(actions.at(static_cast<qsizetype>(position - 1))).text);
    QCOMPARE(box.informative, QString("In procedure 1, action %1: %2").arg(position).arg(listing));
    QVERIFY(box.helpButton);
    QVERIFY(box.buttons.contains("What does this mean?"));
    QCOMPARE(box.stopButton, duringRun);
    // The guide opened at the page about this message, which shows the
    // message and points at the red frame.
    QVERIFY(form_->guideWindow() != nullptr);
    QVERIFY(form_->guideWindow()->isVisible());
    QCOMPARE(form_->guideWindow()->currentMessagePage(), page);
    const QString shown =
        form_->guideWindow()->findChild<QWidget*>("GuidePage")->property("plainText").toString();
    QVERIFY2(shown.contains(text), qPrintable(shown));
    QVERIFY(shown.contains("red frame"));
  }

  // Each listing line is shown as typed, markup and all.
  void listingLineIsPlainText() {
    const QList<SeenBox> boxes = run({setVar("x", "1<2 & 10/0")}, [](QMessageBox* box) {
      auto* label = box->findChild<QLabel*>("qt_msgbox_informativelabel");
      QVERIFY(label != nullptr);
      QCOMPARE(label->textFormat(), Qt::PlainText);
      box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.front().informative.contains("1<2 & 10/0"));
  }

  // A program that asks for an unknown variable ten thousand times raises a
  // box each time; Stop on the box, or Esc, ends the run at the first.
  void stopFromTheBox_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Stop button") << false;
    QTest::newRow("Esc") << true;
  }
  void stopFromTheBox() {
    QFETCH(bool, escape);
    const QList<Action> program{setVar("n", "0"),   tuvik::testing::repeatN("10000"), act(cmd::BeginBlock),
                                setVar("n", "n+1"), setVar("x", "nothing"),           act(cmd::EndBlock)};
    const QList<SeenBox> boxes = run(program, [escape](QMessageBox* box) {
      if (escape) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        click(box, tuvik::ui::kStopButtonName);
      }
    });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().text, QString("variable nothing  does not exist."));
    QVERIFY(boxes.front().stopButton);
    QVERIFY(!tuvik::runState().running);
    // The run ended within a few actions of the box.
    QVERIFY(tuvik::getVariable("n") < tuvik::Real6::from(3));
  }

  // OK lets the run go on, box after box, as before.
  void okLetsTheRunGoOn() {
    const QList<Action> program{setVar("n", "0"),   tuvik::testing::repeatN("3"), act(cmd::BeginBlock),
                                setVar("n", "n+1"), setVar("x", "nothing"),       act(cmd::EndBlock)};
    const QList<SeenBox> boxes =
        run(program, [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(tuvik::getVariable("n"), tuvik::Real6::from(3));
  }

  // Boxes outside a run are as they were: one OK, no line, no guide.
  void boxesOutsideARunUnchanged() {
    QString informative;
    int buttons = -1;
    int icon = -1;
    tuvik::uitest::onNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      informative = box->informativeText();
      buttons = static_cast<int>(box->buttons().size());
      icon = box->icon();
      QTest::keyClick(box, Qt::Key_Escape);
    });
    tuvik::host().showMessage("Impossible Drag");
    QCOMPARE(informative, QString());
    QCOMPARE(buttons, 1);
    QCOMPARE(icon, int(QMessageBox::NoIcon));
  }

  // Every message a run can show has a page, and its words are for children:
  // short sentences, the red frame pointed out where an action is to blame.
  void everyPageIsFound_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("page");
    const std::pair<const char*, const char*> rows[] = {
        {"Floating point division by zero", "divide-by-zero"},
        {"Floating point overflow", "overflow"},
        {"Invalid floating point operation", "invalid-operation"},
        {"Stack overflow", "stack-overflow"},
        {"Error in expression \"(3+*2\" at position 4.", "expression"},
        {"variable count  does not exist.", "unknown-variable"},
        {"Cannot create variable v1001. Too many variable.", "too-many-variables"},
        {"Procedures are nested too deep.", "procedures-too-deep"},
        {"Too many nested programs.", "programs-too-deep"},
        {"Cannot find image file: cat.bmp", "image-missing"},
        {"Cannot find sound file: moo.wav", "sound-missing"},
        {"Cannot find program file: other.tvk", "program-missing"},
        {"Error readin file.", "program-unreadable"},
        {"Unknown file type.", "unknown-file-type"},
        {"Invalid numeric input", "number-unreadable"},
        {"'x' is not a valid integer value", "not-whole-number"},
        {"Error: Too many different saved environments.", "too-many-environments"},
        {"Unknown picture file extension (.xyz)", "picture-extension"},
        {"Bitmap image is not valid", "picture-unreadable-bitmap"},
        {"Icon image is not valid", "picture-unreadable-icon"},
        {"Metafile is not valid", "picture-unreadable-metafile"},
        {"Cannot open file cat.png", "file-unopened"},
        {"Cannot create file /x/y.bmp", "file-uncreated"},
        {"Cannot play song.mid: not a valid MIDI file", "midi-unplayable"},
        {"Floating point division by zero!", ""},
        {"variable count does not exist.", ""},
        {"Impossible Drag", ""},
    };
    for (const auto& [message, page] : rows) QTest::newRow(message) << message << page;
  }
  void everyPageIsFound() {
    QFETCH(QString, message);
    QFETCH(QString, page);
    const tuvik::ui::ErrorPage* found = tuvik::ui::findErrorPage(message.toStdString());
    QCOMPARE(found != nullptr ? QString(found->key) : QString(), page);
    if (found == nullptr) return;
    for (const char* words : {found->happened, found->toTry}) {
      const QStringList sentences = QString(words).split(". ");
      QVERIFY2(sentences.size() <= 4, words);
      for (const QString& s : sentences) QVERIFY2(s.split(' ').size() <= 32, qPrintable(s));
    }
  }
};

QTEST_MAIN(RunBoxTest)
#include "run_box_test.moc"
