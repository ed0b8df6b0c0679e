// The value dialog: its three layouts with their prompts, the Absolute box,
// the file button with its filters, the colour dialog, OK and Cancel, and
// the dialog at the window's zoom.

#include "ui/dialogs/value_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

#include "model/command_table.h"
#include "ui/editor/picture_box.h"
#include "ui/palette/icons.h"
#include "ui/ui_test_support.h"
#include "ui/window/zoom.h"
#include "vars/real6.h"

using tuvik::Action;
using tuvik::ui::ValueDialog;
namespace cmd = tuvik::cmd;

namespace {

// Snapshot of the dialog taken while it is open. The checks run after editActionValues has
// returned, when the dialog is closed and its children no longer report themselves visible, so the
// state has to be copied out first. `opened` stays false if the modal handler never ran.
struct Seen {
  bool opened = false;
  QString title, prompt1, prompt2, edit1, edit2, selected;
  bool edit2Visible = false, prompt2Visible = false, absoluteVisible = false, fileVisible = false,
       ticked = false;
};

// Must run while `modal` is shown, because isVisible() is true only if the parents are visible
// too. The children are found by object name and used without a null check, so renaming one in the
// dialog crashes the test here instead of failing a comparison.
Seen look(QWidget* modal) {
  Seen s;
  s.opened = true;
  s.title = modal->windowTitle();
  auto* l1 = modal->findChild<QLabel*>("MesgLbl1");
  auto* l2 = modal->findChild<QLabel*>("MesgLbl2");
  auto* e1 = modal->findChild<QLineEdit*>("ValueEdit1");
  auto* e2 = modal->findChild<QLineEdit*>("ValueEdit2");
  auto* abs = modal->findChild<QCheckBox*>("AbsoluteCheck");
  s.prompt1 = l1->text();
  s.prompt2 = l2->text();
  s.prompt2Visible = l2->isVisible();
  s.edit1 = e1->text();
  s.edit2 = e2->text();
  s.edit2Visible = e2->isVisible();
  // An edit without focus gives an empty string, so one comparison of `selected` checks both that
  // the first edit has the focus and that its whole text is selected.
  s.selected = e1->hasFocus() ? e1->selectedText() : QString();
  s.absoluteVisible = abs->isVisible();
  s.ticked = abs->isChecked();
  s.fileVisible = modal->findChild<QPushButton*>("FileNameBtn")->isVisible();
  return s;
}

// The smallest rectangle around the pixels of `image` that `wanted` picks.
QRect boundsOf(const QImage& image, const std::function<bool(QColor)>& wanted) {
  // A null rectangle united with another gives the other, so the first hit sets the bounds and
  // later ones stretch them: hits at (3,4) and (7,6) give a 5x3 rectangle. With no hit the result
  // stays null and its size is 0x0.
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (wanted(image.pixelColor(x, y))) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// What the child sees of the dialog's marks and pictures: the inside of the
// Absolute box (its white), the green tick of OK, the red cross of Cancel.
struct Marks {
  QSize box, tick, cross;
};

// Paints each control into an image and measures the pixels of the mark's colour. The dialog must
// already be laid out at the zoom under test, so this is called from the modal handler.
Marks marksOf(QWidget* dialog) {
  const auto grabbed = [dialog](const char* name) {
    QImage image = dialog->findChild<QWidget*>(name)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
  };
  // Exactly full white, so that a light grey background does not count as part of the box.
  const auto white = [](QColor c) { return c.red() == 255 && c.green() == 255 && c.blue() == 255; };
  // Pixels smoothed into a light background fail the limits on the other two channels: a half
  // blend of (0,128,0) and (240,240,240) is (120,184,120), too much red to count. The measured
  // mark can therefore be slightly smaller than the drawn one.
  const auto green = [](QColor c) { return c.green() > 100 && c.red() < 90 && c.blue() < 90; };
  const auto red = [](QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; };
  return {boundsOf(grabbed("AbsoluteCheck"), white).size(), boundsOf(grabbed("BitBtn2"), green).size(),
          boundsOf(grabbed("BitBtn1"), red).size()};
}

// Fields not set here keep the defaults of Action, so two actions made from the same arguments can
// be compared as a whole.
Action makeAction(int code, const char* v1, const char* v2 = "", int absolute = 0) {
  Action a;
  a.code = code;
  a.value1 = v1;
  a.value2 = v2;
  a.absolute = absolute;
  return a;
}

}  // namespace

// Qt Test runs each private slot as a test, once per row of its `_data` partner. Where a dialog is
// expected, the handler for it is registered before editActionValues is called, because that call
// returns only once the dialog has been closed; the handler therefore has to accept or reject it,
// or the test hangs.
class ValueFormTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<tuvik::uitest::TestHost> host_;
  std::unique_ptr<ValueDialog> form_;

 private Q_SLOTS:
  // Runs before every test and every data row, so a zoom, a chooser or a text left by one row
  // cannot reach the next.
  void init() {
    host_ = std::make_unique<tuvik::uitest::TestHost>();
    form_ = std::make_unique<ValueDialog>();
  }
  void cleanup() {
    // The dialog is destroyed before the host it was created under, the reverse of init().
    form_.reset();
    host_.reset();
  }

  // Both a test of the fresh dialog and a helper: promptsFitAtEveryZoom calls it to check that the
  // 100% layout has come back. It must therefore check only what holds in both situations.
  void form() {
    QCOMPARE(form_->windowTitle(), QString("Supply a value"));
    QCOMPARE(form_->size(), QSize(406, 129));
    // Each place is x, y, width and height relative to the parent, at 100%.
    const std::pair<const char*, QRect> places[] = {
        {"ActImg", {8, 8, 25, 25}},         {"MesgLbl1", {32, 12, 129, 17}},
        {"MesgLbl2", {24, 44, 137, 17}},    {"ValueEdit1", {168, 8, 201, 21}},
        {"ValueEdit2", {168, 40, 201, 21}}, {"AbsoluteCheck", {168, 72, 185, 17}},
        {"FileNameBtn", {376, 8, 25, 25}},  {"BitBtn2", {8, 96, 75, 25}},
        {"BitBtn1", {296, 96, 75, 25}},
    };
    for (const auto& [name, place] : places) QCOMPARE(form_->findChild<QWidget*>(name)->geometry(), place);
    QCOMPARE(form_->findChild<QCheckBox*>("AbsoluteCheck")->text(), QString("Absolute"));
    QCOMPARE(form_->findChild<QPushButton*>("FileNameBtn")->text(), QString("..."));
    QVERIFY(form_->findChild<QPushButton*>("BitBtn2")->isDefault());
  }

  void layouts_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("prompt1");
    QTest::addColumn<QString>("prompt2");  // empty: second value hidden
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<bool>("file");
    const std::tuple<int, const char*, const char*, bool, bool> rows[] = {
        {cmd::SaveEnvironment, "Environment name:", "", false, false},
        {cmd::RestoreEnvironment, "Environment name:", "", false, false},
        {cmd::ChangeLineWidth, "Line Width:", "", false, false},
        {cmd::RepeatTimes, "Number of Repeats:", "", false, false},
        {cmd::Sleep, "Sleep Time (ms):", "", false, false},
        {cmd::CheckKey, "Character:", "", false, false},
        {cmd::ChangeSize, "Size Increase (%):", "", true, false},
        {cmd::ChangeAngle, "Rotation (degrees):", "", true, false},
        {cmd::Text, "Text:", "", true, false},
        {cmd::RotatedText, "Text:", "", true, false},
        {cmd::CompareValues, "Condition:", "", false, false},
        {cmd::MoveToPlace, "Amount along angle:", "Amount perpendicular:", true, false},
        {cmd::LineToPlace, "Amount along angle:", "Amount perpendicular:", true, false},
        {cmd::SetVariable, "Variable name:", "Value:", false, false},
        {cmd::PlaySound, "Sound filename:", "", false, true},
        {cmd::ExecuteProgramFile, "Program filename:", "", false, true},
        {cmd::LoadImage, "Image filename:", "", true, true},
        {cmd::SaveImage, "Image filename:", "", false, true},
    };
    // The rows are named by command code, so a failure report shows which command's layout is
    // wrong.
    for (const auto& [code, p1, p2, abs, file] : rows)
      QTest::addRow("%d", code) << code << QString(p1) << QString(p2) << abs << file;
  }
  // Opens the same dialog three times: once to leave another layout behind, once to look and
  // cancel, once to change everything and press OK.
  void layouts() {
    QFETCH(int, code);
    QFETCH(QString, prompt1);
    QFETCH(QString, prompt2);
    QFETCH(bool, absolute);
    QFETCH(bool, file);
    // Leave the previous layout's state behind to see that every shown
    // control is set again.
    Action before = makeAction(cmd::MoveToPlace, "left", "over", 1);
    tuvik::uitest::onNextModal([](QWidget* m) { static_cast<QDialog*>(m)->reject(); });
    form_->editActionValues(before);

    // Both values and the flag are set for every command, even where the layout hides their
    // controls, so that the checks below can tell what happens to hidden ones.
    Action action = makeAction(code, "first", "second", 1);
    const Action original = action;
    Seen seen;
    tuvik::uitest::onNextModal([&seen](QWidget* m) {
      seen = look(m);
      // Every control is changed before the rejection, hidden ones included, so an edit that
      // leaked into the action despite Cancel would show up in the comparison with `original`.
      m->findChild<QLineEdit*>("ValueEdit1")->setText("typed");
      m->findChild<QLineEdit*>("ValueEdit2")->setText("typed2");
      m->findChild<QCheckBox*>("AbsoluteCheck")->setChecked(false);
      static_cast<QDialog*>(m)->reject();
    });
    form_->editActionValues(action);
    QVERIFY(seen.opened);
    QCOMPARE(seen.title, QString("Supply a value"));
    QCOMPARE(seen.prompt1, prompt1);
    QCOMPARE(seen.edit1, QString("first"));
    QCOMPARE(seen.selected, QString("first"));  // typing replaces it
    QCOMPARE(seen.edit2Visible, !prompt2.isEmpty());
    QCOMPARE(seen.prompt2Visible, !prompt2.isEmpty());
    // The text of a hidden second prompt and edit is not checked; only their invisibility is
    // required.
    if (!prompt2.isEmpty()) {
      QCOMPARE(seen.prompt2, prompt2);
      QCOMPARE(seen.edit2, QString("second"));
    }
    QCOMPARE(seen.absoluteVisible, absolute);
    // Checked for every row: the box carries the action's flag even in layouts that do not show
    // it.
    QVERIFY(seen.ticked);
    QCOMPARE(seen.fileVisible, file);
    QCOMPARE(action, original);  // Cancel changes nothing

    tuvik::uitest::onNextModal([](QWidget* m) {
      m->findChild<QLineEdit*>("ValueEdit1")->setText("new one");
      m->findChild<QLineEdit*>("ValueEdit2")->setText("new two");
      m->findChild<QCheckBox*>("AbsoluteCheck")->setChecked(false);
      // A real click on the button, so its connection to accepting the dialog is tested as well,
      // which calling accept() would bypass.
      QTest::mouseClick(m->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    });
    form_->editActionValues(action);
    QCOMPARE(action.value1, std::string("new one"));
    // A hidden second edit is not read back: "new two" was typed into it, yet the action keeps
    // "second".
    QCOMPARE(action.value2, std::string(prompt2.isEmpty() ? "second" : "new two"));
    // Unlike the second edit, the Absolute box is read back even when hidden, so unticking it
    // clears the flag for every command in the table.
    QCOMPARE(action.absolute, 0);
  }

  void hiddenAbsoluteKeepsFlag_data() {
    QTest::addColumn<int>("absolute");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
  }
  // Sleep hides the Absolute box. Accepting untouched must give back the flag it came with, which
  // requires the hidden box to be loaded from the action first; a box left in a fixed state would
  // fail one of the two rows.
  void hiddenAbsoluteKeepsFlag() {
    QFETCH(int, absolute);
    Action action = makeAction(cmd::Sleep, "200", "", absolute);
    tuvik::uitest::onNextModal([](QWidget* m) { static_cast<QDialog*>(m)->accept(); });
    form_->editActionValues(action);
    QCOMPARE(action.absolute, absolute);
  }

  void valueBytes_data() {
    // Qt Test checks the type of each streamed value against its column, hence the int{} around
    // the command constants in the rows.
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("stored");  // value1 before the dialog
    QTest::addColumn<QString>("typed");      // empty: left as shown
    QTest::addColumn<QByteArray>("expected");
    // Texts, keys and names are one byte per character, as the picture
    // draws them and as a typed key arrives; file names stay UTF-8.
    QTest::newRow("text with an accent")
        << int{cmd::Text} << QByteArray("Hi") << QString::fromUtf8("Café") << QByteArray("Caf\xe9");
    QTest::newRow("key with an umlaut")
        << int{cmd::CheckKey} << QByteArray("a") << QString::fromUtf8("ö") << QByteArray("\xf6");
    // These letters lie above U+00FF, so the text is stored as UTF-8 instead, two bytes a letter:
    // U+0416 becomes D0 96.
    QTest::newRow("text beyond one byte")
        << int{cmd::RotatedText} << QByteArray("Hi") << QString::fromUtf8("Жук")
        << QByteArray("\xd0\x96\xd1\x83\xd0\xba");
    // The same kind of letter as in the rows above, but in a file name: U+00FC is stored as C3 BC,
    // not as the single byte FC.
    QTest::newRow("file name") << int{cmd::LoadImage} << QByteArray("a.bmp") << QString::fromUtf8("ü.bmp")
                               << QByteArray("\xc3\xbc.bmp");
    // The bytes FC DF are not valid UTF-8. Opening and accepting without typing must neither lose
    // them nor turn them into longer sequences.
    QTest::newRow("one-byte text kept")
        << int{cmd::Text} << QByteArray("Gr\xfc\xdf") << QString() << QByteArray("Gr\xfc\xdf");
    // The opposite case: stored UTF-8 that is accepted unchanged must not shrink to the single
    // byte FC.
    QTest::newRow("UTF-8 text kept") << int{cmd::Text} << QByteArray("Gr\xc3\xbc") << QString()
                                     << QByteArray("Gr\xc3\xbc");
  }
  void valueBytes() {
    QFETCH(int, code);
    QFETCH(QByteArray, stored);
    QFETCH(QString, typed);
    QFETCH(QByteArray, expected);
    Action action = makeAction(code, stored.constData());
    tuvik::uitest::onNextModal([&typed](QWidget* m) {
      if (!typed.isEmpty()) m->findChild<QLineEdit*>("ValueEdit1")->setText(typed);
      static_cast<QDialog*>(m)->accept();
    });
    form_->editActionValues(action);
    // Compared as raw bytes, since decoding to QString first could hide a wrong encoding.
    QCOMPARE(QByteArray::fromStdString(action.value1), expected);
  }

  void valuelessOpensNothing_data() {
    QTest::addColumn<int>("code");
    for (int code : {cmd::Move, cmd::DrawSquare, cmd::Repeat2, cmd::BeginBlock, cmd::CallProcedure1,
                     cmd::ExitProcedure, cmd::StopProgram})
      QTest::addRow("%d", code) << code;
  }
  void valuelessOpensNothing() {
    QFETCH(int, code);
    Action action = makeAction(code, "", "");
    bool opened = false;
    form_->setColorChooser([&opened](const QColor&) -> std::optional<QColor> {
      opened = true;
      return std::nullopt;
    });
    form_->editActionValues(action);
    QVERIFY(!opened);
    QVERIFY(!form_->isVisible());
    QCOMPARE(action, makeAction(code, "", ""));
  }

  void fileButton_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("filters");
    // The parentheses appear twice where the label already names its patterns: the label "Wave
    // files (*.wav)" is followed by the pattern part "(*.wav)". A label without patterns, as in
    // the next row, gets just one pair.
    QTest::newRow("5051") << int{cmd::PlaySound}
                          << QStringList{"All (*.wav, *.mid) (*.wav *.mid)", "Wave files (*.wav) (*.wav)",
                                         "Midi files (*.mid) (*.mid)"};
    QTest::newRow("5101") << int{cmd::ExecuteProgramFile} << QStringList{"Tuvik Files (*.tvk)"};
    QTest::newRow("6031")
        << int{cmd::LoadImage}
        << QStringList{QString("All (*.bmp, *.ico, *.wmf, *.emf, *.png, *.jpg, *.gif) (*.bmp *.ico *.wmf ") +
                           "*.emf *.png *.jpg *.jpeg *.gif)",
                       "Bitmaps (*.bmp) (*.bmp)",
                       "Icons (*.ico) (*.ico)",
                       "Metafiles (*.wmf) (*.wmf)",
                       "Enhanced Metafiles (*.emf) (*.emf)",
                       "PNG pictures (*.png) (*.png)",
                       "JPEG pictures (*.jpg, *.jpeg) (*.jpg *.jpeg)",
                       "GIF pictures (*.gif) (*.gif)"};
    QTest::newRow("6032") << int{cmd::SaveImage}
                          << QStringList{"Bitmaps (*.bmp) (*.bmp)", "PNG pictures (*.png) (*.png)"};
  }
  void fileButton() {
    QFETCH(int, code);
    QFETCH(QStringList, filters);
    QTemporaryDir dir;
    // The folder must exist because choosing a file makes its folder the current one. The file
    // itself is never created; only its name is used.
    QVERIFY(QDir().mkpath(dir.filePath("sub folder")));
    const QString chosen = dir.filePath("sub folder/picked file.bin");
    // The current directory belongs to the whole process, so it is saved here to be put back after
    // the dialog has changed it.
    const QString before = QDir::currentPath();
    QString offered;
    QStringList offeredFilters;
    bool cancel = true;
    // One chooser plays both roles: `cancel` is captured by reference and switched between the two
    // clicks. The second click overwrites `offered`, which still is "old.name" because the
    // cancelled first click left the edit alone.
    form_->setFileChooser([&](const QString& name, const QStringList& f) -> std::optional<QString> {
      offered = name;
      offeredFilters = f;
      if (cancel) return std::nullopt;
      return chosen;
    });
    Action action = makeAction(code, "old.name");
    QString afterCancel, afterChoice;
    tuvik::uitest::onNextModal([&](QWidget* m) {
      auto* edit = m->findChild<QLineEdit*>("ValueEdit1");
      auto* button = m->findChild<QPushButton*>("FileNameBtn");
      QTest::mouseClick(button, Qt::LeftButton);
      afterCancel = edit->text();
      cancel = false;
      QTest::mouseClick(button, Qt::LeftButton);
      afterChoice = edit->text();
      static_cast<QDialog*>(m)->accept();
    });
    form_->editActionValues(action);
    const QString current = QDir::currentPath();
    // Restored before any comparison, because a failing QCOMPARE returns at once and would leave
    // the process inside a temporary folder that is about to be deleted.
    QDir::setCurrent(before);
    QCOMPARE(offered, QString("old.name"));
    QCOMPARE(offeredFilters, filters);
    QCOMPARE(afterCancel, QString("old.name"));
    // Only the name goes into the edit, without its folder; the folder is kept as the current
    // directory, which the last check verifies.
    QCOMPARE(afterChoice, QString("picked file.bin"));
    QCOMPARE(action.value1, std::string("picked file.bin"));
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, giving two spellings of the same place.
    QCOMPARE(QDir(current).canonicalPath(), QDir(dir.filePath("sub folder")).canonicalPath());
  }

  // At a zoom the Absolute box's mark and the OK and Cancel pictures grow
  // with the dialog, and the command's icon is painted for it.
  void marksFollowTheZoom_data() {
    QTest::addColumn<int>("zoom");
    QTest::newRow("200%") << 200;
    QTest::newRow("300%") << 300;
  }
  void marksFollowTheZoom() {
    QFETCH(int, zoom);
    const double z = zoom / 100.0;
    // Measures inside the handler, while the dialog is shown, then cancels. LoadImage is used
    // because its layout shows the Absolute box, whose inside is one of the marks.
    const auto open = [this](Marks& marks, const QPixmap*& icon) {
      tuvik::uitest::onNextModal([&marks, &icon](QWidget* m) {
        marks = marksOf(m);
        icon = m->findChild<tuvik::ui::PictureBox*>("ActImg")->pixmap();
        static_cast<QDialog*>(m)->reject();
      });
      Action action = makeAction(cmd::LoadImage, "a.bmp");
      form_->editActionValues(action);
    };
    Marks at100, atZoom;
    const QPixmap* icon100 = nullptr;
    const QPixmap* iconZoomed = nullptr;
    open(at100, icon100);
    tuvik::ui::applyZoom(form_.get(), zoom);
    open(atZoom, iconZoomed);
    for (const auto& [name, small, large] :
         {std::tuple{"box", at100.box, atZoom.box}, std::tuple{"tick", at100.tick, atZoom.tick},
          std::tuple{"cross", at100.cross, atZoom.cross}}) {
      const QString sizes = QString("%1: %2x%3 at 100%, %4x%5 zoomed")
                                .arg(name)
                                .arg(small.width())
                                .arg(small.height())
                                .arg(large.width())
                                .arg(large.height());
      // Guards the comparison below: a mark not found at either zoom measures 0x0 both times and
      // would otherwise count as correctly scaled.
      QVERIFY2(small.width() >= 5 && small.height() >= 5, qPrintable(sizes));
      // The 100% size times the zoom, give or take what the smoothing of
      // small pictures takes from their edges.
      const auto near = [z](int zoomedLength, int length) {
        // For a 10 pixel mark at 200% the target is 20 and the tolerance 2 + 3 = 5, so 15 to 25
        // pass, while a mark that did not grow fails.
        return std::abs(zoomedLength - length * z) <= 2 + 0.15 * length * z;
      };
      QVERIFY2(near(large.width(), small.width()), qPrintable(sizes));
      QVERIFY2(near(large.height(), small.height()), qPrintable(sizes));
    }
    // Addresses are compared, not pixels: the box must show the very pixmap that commandIcon hands
    // out for this command and zoom, and repeated calls must return the same object.
    QCOMPARE(icon100, &tuvik::ui::commandIcon(cmd::LoadImage));
    QCOMPARE(iconZoomed, &tuvik::ui::commandIcon(cmd::LoadImage, z));
  }

  // A prompt that needs more room widens the dialog at any zoom, by what
  // it needs at that zoom; back at 100% every control is where it was.
  void promptsFitAtEveryZoom() {
    // The QVERIFYs inside return only from this lambda, so after a failure the remaining zooms are
    // still tried, though the test is already marked as failed.
    const auto open = [this](int code) {
      QRect cancel, label;
      int needed = 0;
      QSize size;
      tuvik::uitest::onNextModal([&](QWidget* m) {
        cancel = m->findChild<QWidget*>("BitBtn1")->geometry();
        auto* prompt = m->findChild<QLabel*>("MesgLbl2");
        label = prompt->geometry();
        // Measured with the label's own font while the dialog is open, so the needed width is that
        // of the current zoom.
        needed = prompt->fontMetrics().horizontalAdvance(prompt->text());
        size = m->size();
        static_cast<QDialog*>(m)->reject();
      });
      Action action = makeAction(code, "1", "2");
      form_->editActionValues(action);
      QVERIFY2(label.width() >= needed, qPrintable(QString("%1 < %2").arg(label.width()).arg(needed)));
      // right() is the last pixel column inside the button: at 100%, x 296 and width 75 give 370,
      // within the dialog's 406.
      QVERIFY(cancel.right() < size.width());
    };
    // The same dialog goes up and down through the zooms, so widening left over from one would
    // disturb the next. 100 has to come last, because form() expects the 100% geometry.
    for (const int zoom : {200, 300, 125, 100}) {
      tuvik::ui::applyZoom(form_.get(), zoom);
      open(cmd::SetVariable);
      open(cmd::MoveToPlace);
    }
    form();
  }

  void nameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one pair") << "Tuvik Files|*.tvk" << QStringList{"Tuvik Files (*.tvk)"};
    // A closing bar ends the last pair and must not add an empty filter.
    QTest::newRow("trailing bar") << "Bitmaps (*.bmp)|*.bmp|" << QStringList{"Bitmaps (*.bmp) (*.bmp)"};
    // Semicolons between patterns become spaces, the separator Qt uses in name filters.
    QTest::newRow("pattern list") << "A|*.a;*.b|B|*.b" << QStringList{"A (*.a *.b)", "B (*.b)"};
    QTest::newRow("empty") << "" << QStringList{};
  }
  void nameFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(tuvik::ui::nameFiltersFrom(filter.toStdString()), expected);
  }

  // Colours are stored as decimal text with red in the lowest byte, then green, then blue. Blue
  // 255 is 255 * 65536 = 16711680, and (1,2,3) is 1 + 2 * 256 + 3 * 65536 = 197121.
  void colors_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QColor>("initial");
    QTest::addColumn<QColor>("picked");  // invalid: cancelled
    QTest::addColumn<QString>("stored");
    QTest::newRow("red to blue") << int{cmd::ChangeColor} << "255" << QColor(255, 0, 0) << QColor(0, 0, 255)
                                 << "16711680";
    QTest::newRow("check, mixed") << int{cmd::CheckColor} << "0" << QColor(0, 0, 0) << QColor(1, 2, 3)
                                  << "197121";
    QTest::newRow("cancel keeps") << int{cmd::ChangeColor} << "65280" << QColor(0, 255, 0) << QColor()
                                  << "65280";
    // A leading space and a plus sign are accepted on reading; the picked colour is written back
    // as plain digits.
    QTest::newRow("spaces and sign") << int{cmd::CheckColor} << " +255" << QColor(255, 0, 0)
                                     << QColor(255, 255, 255) << "16777215";
  }
  void colors() {
    QFETCH(int, code);
    QFETCH(QString, value);
    QFETCH(QColor, initial);
    QFETCH(QColor, picked);
    QFETCH(QString, stored);
    QColor offered;
    form_->setColorChooser([&](const QColor& c) -> std::optional<QColor> {
      offered = c;
      // An invalid colour in the row stands for a cancelled choice, after which the stored text
      // must stay as it was.
      if (!picked.isValid()) return std::nullopt;
      return picked;
    });
    Action action = makeAction(code, value.toStdString().c_str(), "", 1);
    form_->editActionValues(action);
    QCOMPARE(offered, initial);
    QCOMPARE(QString::fromStdString(action.value1), stored);
    // Picking a colour rewrites only the value; the flag, set to 1 above, must survive.
    QCOMPARE(action.absolute, 1);
  }

  void colorNotInteger_data() {
    QTest::addColumn<QString>("value");
    // The last value is well formed but exceeds 2147483647, the largest 32-bit signed integer, so
    // it has to be refused like the malformed ones.
    for (const char* v : {"abc", "", "12x", "1.5", "99999999999"}) QTest::newRow(v) << QString(v);
  }
  void colorNotInteger() {
    QFETCH(QString, value);
    bool opened = false;
    form_->setColorChooser([&opened](const QColor&) -> std::optional<QColor> {
      opened = true;
      return std::nullopt;
    });
    Action action = makeAction(cmd::ChangeColor, value.toStdString().c_str());
    try {
      form_->editActionValues(action);
      // Reached only if nothing was thrown; it records the failure and leaves the test.
      QFAIL("no error raised");
    } catch (const tuvik::RunError& e) {
      QCOMPARE(QString(e.what()), QString("'%1' is not a valid integer value").arg(value));
    }
    // The value must be parsed before the chooser is called, so a bad one raises the error without
    // the user being asked for a colour.
    QVERIFY(!opened);
  }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(ValueFormTest)
#include "value_dialog_test.moc"
