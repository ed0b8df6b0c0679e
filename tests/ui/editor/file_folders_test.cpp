// The examples the Load dialog offers in its sidebar: found beside an
// installed program or in the build folder, never in another program's
// folder, and shown in the real dialog.

#include "ui/editor/file_folders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "ui/ui_test_support.h"
#include "ui/window/main_window.h"

using tuvik::ui::examplesFolder;

class FileFoldersTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 private Q_SLOTS:
  void findsTheExamples_data();
  void findsTheExamples();
  void loadDialogOffersTheExamples();
};

// Each row lays out a tree under a scratch folder: folders to make, files
// to make, the program's folder, and where the examples are found ("" for
// nowhere).
void FileFoldersTest::findsTheExamples_data() {
  QTest::addColumn<QStringList>("folders");
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QString>("programFolder");
  QTest::addColumn<QString>("found");
  QTest::newRow("installed") << QStringList{"usr/bin", "usr/share/tuvik/examples"} << QStringList{}
                             << "usr/bin"
                             << "usr/share/tuvik/examples";
  QTest::newRow("build folder") << QStringList{"build/examples"} << QStringList{"build/CMakeCache.txt"}
                                << "build"
                                << "build/examples";
  QTest::newRow("installed wins over a build folder")
      << QStringList{"p/bin/examples", "p/share/tuvik/examples"} << QStringList{"p/bin/CMakeCache.txt"}
      << "p/bin"
      << "p/share/tuvik/examples";
  QTest::newRow("examples beside an installed program are not looked at")
      << QStringList{"usr/bin/examples"} << QStringList{} << "usr/bin"
      << "";
  QTest::newRow("a build folder without examples")
      << QStringList{"build"} << QStringList{"build/CMakeCache.txt"} << "build"
      << "";
  QTest::newRow("nothing installed") << QStringList{"usr/bin", "usr/share/tuvik"} << QStringList{}
                                     << "usr/bin"
                                     << "";
}

void FileFoldersTest::findsTheExamples() {
  QFETCH(QStringList, folders);
  QFETCH(QStringList, files);
  QFETCH(QString, programFolder);
  QFETCH(QString, found);
  QTemporaryDir scratch;
  QVERIFY(scratch.isValid());
  const QDir root(scratch.path());
  for (const QString& folder : folders) QVERIFY(root.mkpath(folder));
  for (const QString& file : files) {
    QFile made(root.filePath(file));
    QVERIFY(made.open(QIODevice::WriteOnly));
  }
  const QString expected = found.isEmpty() ? QString() : QFileInfo(root.filePath(found)).canonicalFilePath();
  QCOMPARE(examplesFolder(root.filePath(programFolder)), expected);
}

// The window's Load dialog, opened as the Load button does, lists the
// build tree's examples (this test runs from the build folder) among its
// sidebar's places.
void FileFoldersTest::loadDialogOffersTheExamples() {
  const QString examples = QFileInfo(QStringLiteral(TUVIK_EXAMPLES)).canonicalFilePath();
  QCOMPARE(examplesFolder(QCoreApplication::applicationDirPath()), examples);
  createWindow();
  QList<QUrl> places;
  bool seen = false;
  // Looks until the dialog is up, then cancels it.
  QTimer watch;
  connect(&watch, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    watch.stop();
    seen = true;
    places = dialog->sidebarUrls();
    dialog->reject();
  });
  watch.start(20);
  form_->onLoadClicked();
  QVERIFY(seen);
  QVERIFY2(places.contains(QUrl::fromLocalFile(examples)), qPrintable(examples));
  destroyWindow();
}

QTEST_MAIN(FileFoldersTest)
#include "file_folders_test.moc"
