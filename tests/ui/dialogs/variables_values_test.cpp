// Values as a child reads them in the Variables window: remnants below 1E-9
// of a whole number go, at most ten significant digits stay, a rounded value
// is marked, and the exact value is in the row's tooltip and in the exact
// values view, ready to copy.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include "ui/dialogs/variables_window.h"
#include "ui/ui_test_support.h"
#include "vars/variables.h"

using tuvik::Extended;

// Checks how variable values are rounded for reading and that the exact value stays reachable.
// QtTest calls readable_data first, then runs readable once per row, feeding each number to the
// formatting functions without a window. rowsAndExactView goes the whole way instead: it fills the
// global variable store, refreshes a window from it, and compares the row text, the tooltip and
// the exact values view with what the store holds.
class VariablesValuesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void readable_data() {
    QTest::addColumn<QString>("value");  // read with strtold
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rounded");
    QTest::newRow("whole") << "42"
                           << "42" << false;
    QTest::newRow("zero") << "0"
                          << "0" << false;
    QTest::newRow("half") << "0.5"
                          << "0.5" << false;
    QTest::newRow("remnant above zero") << "2.39575428529044E-12"
                                        << "0" << true;
    QTest::newRow("remnant below zero") << "-3.63797880709171E-12"
                                        << "0" << true;
    // 4E-10 away from 100, so within the 1E-9 limit; the dropped part still counts as rounding.
    QTest::newRow("remnant above a whole") << "100.0000000004"
                                           << "100" << true;
    QTest::newRow("remnant below a whole") << "-6.9999999999"
                                           << "-7" << true;
    // 2E-9 from zero is outside the limit, so the value stays, and its single digit needs no
    // rounding.
    QTest::newRow("just more than a remnant") << "0.000000002"
                                              << "2E-9" << false;
    QTest::newRow("a third") << "0.333333333333333"
                             << "0.3333333333" << true;
    QTest::newRow("ten digits stay") << "1234.567891"
                                     << "1234.567891" << false;
    // The tenth digit is the final 1 of 1234.567891; the 51 after it rounds it up to 2.
    QTest::newRow("eleventh digit rounds") << "1234.56789151"
                                           << "1234.567892" << true;
    QTest::newRow("negative tenth digit") << "-2.71828182845905"
                                          << "-2.718281828" << true;
    // Fourteen digits, yet unmarked: the ten-digit limit does not apply to whole numbers.
    QTest::newRow("large whole number stays whole") << "12345678901234"
                                                    << "12345678901234" << false;
    // The added .5 brings the limit back: 1234567890 stays and zeros fill the places up to the
    // point.
    QTest::newRow("large") << "12345678901234.5"
                           << "12345678900000" << true;
  }
  void readable() {
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(bool, rounded);
    const Extended v = std::strtold(value.toLatin1().constData(), nullptr);
    const tuvik::ui::ReadableValue shown = tuvik::ui::readableValue(v);
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.rounded, rounded);
    QCOMPARE(tuvik::ui::shownValue(v), rounded ? QString("\u2248 ") + text : text);
  }

  // The row shows the rounded value, the tooltip and the exact view the
  // exact one, as --variables prints it.
  void rowsAndExactView() {
    tuvik::resetVariables();
    tuvik::setVariable("tiny", tuvik::Real6::from(2.39575428529044E-12L));
    tuvik::setVariable("third", tuvik::Real6::from(1.0L / 3));
    tuvik::ui::VariablesWindow w;
    w.refreshNow();
    QList<QTreeWidgetItem*> rows;
    // Slots decide the section, so variables set just after a reset can land among the built-in
    // ones; both sections are searched.
    for (QTreeWidgetItem* section : {w.builtinSection(), w.programSection()})
      for (int i = 0; i < section->childCount(); ++i)
        if (section->child(i)->text(0) == "tiny" || section->child(i)->text(0) == "third")
          rows << section->child(i);
    // Without this count, a missing row would let the loop below pass unchecked.
    QCOMPARE(rows.size(), 2);
    for (QTreeWidgetItem* row : rows) {
      const tuvik::Real6* exact = tuvik::findVariable(row->text(0).toStdString());
      QVERIFY(exact != nullptr);
      QCOMPARE(row->toolTip(1), QString::fromStdString(tuvik::formatReal(*exact)));
      QCOMPARE(row->text(1), tuvik::ui::shownValue(*exact));
      QVERIFY(row->text(1).startsWith(QString("\u2248 ")));
      // The closing newline pins the end of the value, so a longer number starting with the same
      // digits does not match.
      QVERIFY2(w.exactValues().contains(row->text(0) + " = " + row->toolTip(1) + "\n"),
               qPrintable(w.exactValues()));
    }
    auto* button = w.findChild<QPushButton*>("ExactValuesBtn");
    QVERIFY(button != nullptr);
    button->click();
    QVERIFY(w.exactValuesView() != nullptr && w.exactValuesView()->isVisible());
    auto* text = w.exactValuesView()->findChild<QPlainTextEdit*>("ExactValuesText");
    QVERIFY(text != nullptr && text->isReadOnly());
    const QStringList shown = text->toPlainText().split('\n');
    for (const QString& line : w.exactValues().split('\n', Qt::SkipEmptyParts))
      QVERIFY2(shown.contains(line), qPrintable(line));
    // Only the leading digits are fixed, since storing as Real6 can alter the last ones;
    // MultilineOption makes ^ and $ match at each line.
    QVERIFY(text->toPlainText().contains(
        QRegularExpression("^tiny = 2\\.39575428[0-9]*E-12$", QRegularExpression::MultilineOption)));
  }
};

QTEST_MAIN(VariablesValuesTest)
#include "variables_values_test.moc"
