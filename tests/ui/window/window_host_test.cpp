// The desktop's message boxes: captions, icons, buttons and answers, and
// texts shown exactly as given.

#include "ui/window/window_host.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ui/ui_test_support.h"

using tuvik::Host;

// Checks WindowHost by making it open real modal boxes and answering them from inside. Each test
// arms a callback with onNextModal, then makes the blocking host call; the callback copies what
// the box shows into locals and closes it, and the checks run once the call has returned. Texts
// holding markup must come through unchanged and in plain-text format.
class WindowHostTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void boxes_data() {
    QTest::addColumn<int>("kind");  // 0 plain, 1 error
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::newRow("plain") << 0 << "Impossible Drag"
                           << "Tuvik" << int(QMessageBox::NoIcon);
    QTest::newRow("plain markup") << 0 << "<b>hi</b>"
                                  << "Tuvik" << int(QMessageBox::NoIcon);
    QTest::newRow("error markup") << 1 << "Unknown variable <i>x</i> & y"
                                  << "Error" << int(QMessageBox::Critical);
  }
  void boxes() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, icon);
    tuvik::ui::WindowHost host;
    // Constructing a WindowHost is enough to make it the host that tuvik::host() returns.
    QCOMPARE(&tuvik::host(), static_cast<Host*>(&host));
    QString seenText, seenTitle;
    // Starts at values no row expects, as does the text format below, so a callback that never ran
    // fails the comparisons.
    int seenIcon = -1, buttons = -1;
    Qt::TextFormat format = Qt::AutoText;
    tuvik::uitest::onNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      seenText = box->text();
      seenTitle = box->windowTitle();
      seenIcon = box->icon();
      format = box->textFormat();
      buttons = static_cast<int>(box->buttons().size());
      // Comes last because the click ends the box and lets the blocked host call return.
      box->button(QMessageBox::Ok)->click();
    });
    if (kind == 0) {
      host.showMessage(text.toStdString());
    } else {
      host.showError(text.toStdString());
    }
    QCOMPARE(seenText, text);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenIcon, icon);
    QCOMPARE(buttons, 1);
  }

  void question_data() {
    QTest::addColumn<int>("button");  // -1: closed with Esc
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << int(Host::Answer::Yes);
    QTest::newRow("No") << int(QMessageBox::No) << int(Host::Answer::No);
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << int(Host::Answer::Cancel);
    // Esc must give the same answer as the Cancel button.
    QTest::newRow("Esc") << -1 << int(Host::Answer::Cancel);
  }
  void question() {
    QFETCH(int, button);
    QFETCH(int, answer);
    tuvik::ui::WindowHost host;
    QString text;
    int icon = -1;
    Qt::TextFormat format = Qt::AutoText;
    tuvik::uitest::onNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      text = box->text();
      icon = box->icon();
      format = box->textFormat();
      // QCOMPARE wants one type on both sides, hence the qsizetype.
      QCOMPARE(box->buttons().size(), qsizetype{3});
      // StandardButton values are positive, which leaves -1 free to mean the key.
      if (button < 0) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        box->button(static_cast<QMessageBox::StandardButton>(button))->click();
      }
    });
    const Host::Answer got = host.askYesNoCancel("Program has changed. <b>Save</b>?");
    QCOMPARE(int(got), answer);
    QCOMPARE(text, QString("Program has changed. <b>Save</b>?"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(icon, int(QMessageBox::Warning));
  }
};

QTEST_MAIN(WindowHostTest)
#include "window_host_test.moc"
