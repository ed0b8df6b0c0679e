// The window's settings come only from regular files: a FIFO, a folder or a
// link to one where the settings file belongs starts the window with the
// default settings and says so on stderr, instead of never appearing.

#include "ui/window/settings_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "ui/window/zoom.h"

namespace {

// What stands where QSettings looks, in the user's configuration folder.
enum class Stand { RegularFile, LinkToRegularFile, Fifo, LinkToFifo, Folder, OrganizationFifo };

// Makes `what` at `path`; the regular file holds a zoom of 150 %.
void make(Stand what, const QString& folder) {
  const QString settings = folder + "/Tuvik/Tuvik.conf";
  const QString real = folder + "/real";
  switch (what) {
    case Stand::RegularFile:
    case Stand::LinkToRegularFile: {
      QFile file(what == Stand::RegularFile ? settings : real);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("[view]\nzoom=150\n");
      file.close();
      if (what == Stand::LinkToRegularFile) QVERIFY(QFile::link(real, settings));
      break;
    }
    case Stand::Fifo:
      QCOMPARE(mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
      break;
    case Stand::LinkToFifo:
      QCOMPARE(mkfifo(QFile::encodeName(real).constData(), 0600), 0);
      QVERIFY(QFile::link(real, settings));
      break;
    case Stand::Folder:
      QVERIFY(QDir().mkpath(settings));
      break;
    case Stand::OrganizationFifo:
      QCOMPARE(mkfifo(QFile::encodeName(folder + "/Tuvik.conf").constData(), 0600), 0);
      break;
  }
}

// Runs `read` with stderr going to a file; returns what it wrote there.
template <typename F>
QByteArray withStderrCaptured(const QString& file, F read) {
  std::fflush(stderr);
  const int saved = dup(2);
  const int into = open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(into, 2);
  close(into);
  read();
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  QFile captured(file);
  if (!captured.open(QIODevice::ReadOnly)) return {};
  return captured.readAll();
}

}  // namespace

class SettingsFilesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void readOnlyFromRegularFiles_data() {
    QTest::addColumn<int>("stand");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("said");  // the file named on stderr, under the folder
    QTest::newRow("regular file") << static_cast<int>(Stand::RegularFile) << 150 << QString();
    QTest::newRow("link to a regular file") << static_cast<int>(Stand::LinkToRegularFile) << 150 << QString();
    QTest::newRow("FIFO") << static_cast<int>(Stand::Fifo) << tuvik::ui::kNoZoom
                          << QString("Tuvik/Tuvik.conf");
    QTest::newRow("link to a FIFO") << static_cast<int>(Stand::LinkToFifo) << tuvik::ui::kNoZoom
                                    << QString("Tuvik/Tuvik.conf");
    QTest::newRow("folder") << static_cast<int>(Stand::Folder) << tuvik::ui::kNoZoom
                            << QString("Tuvik/Tuvik.conf");
    QTest::newRow("organization's FIFO")
        << static_cast<int>(Stand::OrganizationFifo) << tuvik::ui::kNoZoom << QString("Tuvik.conf");
  }

  void readOnlyFromRegularFiles() {
    QFETCH(int, stand);
    QFETCH(int, zoom);
    QFETCH(QString, said);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir().mkpath(home.path() + "/config/Tuvik"));
    const QString folder = home.path() + "/config";
    make(static_cast<Stand>(stand), folder);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));

    // A reader stuck on a FIFO is let go after a while, and the row fails.
    std::atomic<bool> done{false}, stuck{false};
    std::thread watchdog([&] {
      for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      for (const QString& fifo : {folder + "/Tuvik/Tuvik.conf", folder + "/real", folder + "/Tuvik.conf"}) {
        struct stat info {};
        if (stat(QFile::encodeName(fifo).constData(), &info) != 0 || !S_ISFIFO(info.st_mode)) continue;
        // Opens only while a reader waits on the other end.
        const int writer = open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
          stuck = true;
          close(writer);
        }
      }
    });
    int read = -1;
    const QByteArray err = withStderrCaptured(home.path() + "/stderr.txt", [&] {
      tuvik::ui::keepSettingsToRegularFiles();
      QSettings settings;
      read = tuvik::ui::storedZoom(settings);
      // What the window writes on a change of zoom goes somewhere too.
      QSettings kept;
      tuvik::ui::storeZoom(kept, 200);
      kept.sync();
    });
    done = true;
    watchdog.join();
    qunsetenv("XDG_CONFIG_HOME");
    QVERIFY2(!stuck, "reading the settings waited on a FIFO");
    QCOMPARE(read, zoom);
    const QString expected = said.isEmpty()
                                 ? QString()
                                 : "Tuvik: the settings file " + folder + '/' + said +
                                       " is not a regular file; starting with the default settings\n";
    QCOMPARE(QString::fromLocal8Bit(err), expected);
    if (said.isEmpty()) QCOMPARE(QSettings().value(tuvik::ui::kZoomSettingsKey).toInt(), 200);
  }
};

int main(int argc, char** argv) {
  QCoreApplication::setOrganizationName("Tuvik");
  QCoreApplication::setApplicationName("Tuvik");
  QCoreApplication app(argc, argv);
  SettingsFilesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "settings_files_test.moc"
