// The window's own arguments: --help and --version before any display,
// options only before the file name, `--`, and one clear error for an
// unknown option; a second file is ignored.

#include "ui/window/window_arguments.h"

#include <QTest>

#include "base/build_info.h"

using tuvik::ui::readWindowArguments;

// Checks how the window's arguments are read, with one table for each value of the second argument
// of readWindowArguments. Qt Test runs a slot once for each row that its _data partner adds, and
// QFETCH picks the row's values by column name. With false the reader gives its full verdict: an
// exit status with text for stdout or stderr, or the file to open. With true it may settle only a
// leading --help or --version. The rows share no state, so their order does not matter.
class WindowArgumentsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void readsArguments_data();
  void readsArguments();
  void qtOptionsWaitForTheApplication_data();
  void qtOptionsWaitForTheApplication();
};

void WindowArgumentsTest::readsArguments_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");  // -1: the window starts
  QTest::addColumn<QString>("out");
  QTest::addColumn<QString>("err");
  QTest::addColumn<QString>("file");
  // The expected texts come from the program's own constants, so a new version or a reworded help
  // does not break the rows.
  const QString version = QStringLiteral("tuvik %1\n").arg(tuvik::kVersion);
  const QString usage = QString::fromUtf8(tuvik::ui::kWindowUsage);
  const QString help = QString::fromUtf8(tuvik::ui::kWindowHelp);
  // Values must follow the order and types of the columns above; a plain "" goes in as an empty
  // QString.
  QTest::newRow("nothing") << QStringList{} << -1 << ""
                           << ""
                           << "";
  QTest::newRow("file") << QStringList{"a.tvk"} << -1 << ""
                        << ""
                        << "a.tvk";
  QTest::newRow("help") << QStringList{"--help"} << 0 << help << ""
                        << "";
  QTest::newRow("short help") << QStringList{"-h"} << 0 << help << ""
                              << "";
  QTest::newRow("version") << QStringList{"--version"} << 0 << version << ""
                           << "";
  QTest::newRow("help before a file") << QStringList{"--help", "a.tvk"} << 0 << help << ""
                                      << "";
  // The first file name ends the options, so --help behind it counts as a second file and the
  // window still starts.
  QTest::newRow("help after a file is a file, and ignored") << QStringList{"a.tvk", "--help"} << -1 << ""
                                                            << ""
                                                            << "a.tvk";
  QTest::newRow("dash dash before a dash file") << QStringList{"--", "-x.tvk"} << -1 << ""
                                                << ""
                                                << "-x.tvk";
  QTest::newRow("dash dash before --help") << QStringList{"--", "--help"} << -1 << ""
                                           << ""
                                           << "--help";
  // An error leaves the file empty even though a.tvk was given, and the usage follows the message
  // on stderr.
  QTest::newRow("unknown option") << QStringList{"--fast", "a.tvk"} << 2 << ""
                                  << "tuvik: unknown option --fast\n" + usage << "";
  QTest::newRow("dash file without dash dash") << QStringList{"-x.tvk"} << 2 << ""
                                               << "tuvik: unknown option -x.tvk\n" + usage << "";
  QTest::newRow("a second file is ignored") << QStringList{"a.tvk", "b.tvk"} << -1 << ""
                                            << ""
                                            << "a.tvk";
  QTest::newRow("value given to help") << QStringList{"--help=x"} << 2 << ""
                                       << "tuvik: Unexpected value after '--help'.\n" + usage << "";
}

void WindowArgumentsTest::readsArguments() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(QString, out);
  QFETCH(QString, err);
  QFETCH(QString, file);
  // The first element stands for the program's name, as in argv; the "nothing" row shows that it
  // is not taken for a file.
  arguments.prepend("tuvik");
  const tuvik::ui::WindowArguments read = readWindowArguments(arguments, false);
  // An empty exitStatus becomes -1, the table's mark for no exit.
  QCOMPARE(read.exitStatus.value_or(-1), status);
  QCOMPARE(QString::fromStdString(read.out), out);
  QCOMPARE(QString::fromStdString(read.err), err);
  QCOMPARE(read.file, file);
}

// Before the application object takes Qt's options out, an option the
// window does not know may be one of Qt's: nothing is decided but --help
// and --version ahead of it.
void WindowArgumentsTest::qtOptionsWaitForTheApplication_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");
  QTest::newRow("help") << QStringList{"--help"} << 0;
  QTest::newRow("version before a Qt option") << QStringList{"--version", "-platform", "offscreen"} << 0;
  // Here -1 means undecided: --help stands behind an option that the window does not know, so it
  // has to wait.
  QTest::newRow("Qt option then help") << QStringList{"-platform", "offscreen", "--help"} << -1;
  QTest::newRow("Qt option and a file") << QStringList{"-style", "fusion", "a.tvk"} << -1;
  QTest::newRow("two files") << QStringList{"a.tvk", "b.tvk"} << -1;
}

void WindowArgumentsTest::qtOptionsWaitForTheApplication() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  arguments.prepend("tuvik");
  const tuvik::ui::WindowArguments read = readWindowArguments(arguments, true);
  QCOMPARE(read.exitStatus.value_or(-1), status);
  // No row may report an error or a file at this stage, not even those that name a.tvk.
  QVERIFY(read.err.empty());
  QVERIFY(read.file.isEmpty());
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(WindowArgumentsTest)
#include "window_arguments_test.moc"
