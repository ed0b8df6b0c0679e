#include "ui/editor/file_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "base/build_info.h"

namespace tuvik::ui {

QString dialogFolder(const QString& programFile) {
  if (!programFile.isEmpty()) {
    QString folder = QFileInfo(programFile).absolutePath();
    if (QFileInfo(folder).isDir()) return folder;
  }
  QString remembered = QSettings().value(kLastFolderKey).toString();
  if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
  return QDir::currentPath();
}

QString examplesFolder(const QString& programFolder) {
  const QDir folder(programFolder);
  const QFileInfo installed(folder.filePath(QString::fromUtf8(kInstalledExamplesFolder)));
  if (installed.isDir()) return installed.canonicalFilePath();
  // Only a build folder has examples beside the program: an installed
  // program's own folder (bin/) is no place to look for them.
  const QFileInfo built(folder.filePath(QStringLiteral("examples")));
  if (folder.exists(QStringLiteral("CMakeCache.txt")) && built.isDir()) return built.canonicalFilePath();
  return {};
}

void rememberFolder(const QString& chosenFile) {
  QSettings().setValue(kLastFolderKey, QFileInfo(chosenFile).absolutePath());
}

}  // namespace tuvik::ui
