#include "ui/editor/file_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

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

void rememberFolder(const QString& chosenFile) {
  QSettings().setValue(kLastFolderKey, QFileInfo(chosenFile).absolutePath());
}

}  // namespace tuvik::ui
