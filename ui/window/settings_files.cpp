#include "ui/window/settings_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace tuvik::ui {

namespace {

// The first file below `folders` that exists and is not a regular file
// (links are followed), or an empty string.
QString unreadableSettings(const QStringList& folders) {
  const QString organization = QCoreApplication::organizationName();
  const QString application = QCoreApplication::applicationName();
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;
    for (const QString& name : {organization + '/' + application + ".conf", organization + ".conf"}) {
      const QFileInfo file(QDir(folder).filePath(name));
      if (file.exists() && !file.isFile()) return file.filePath();
    }
  }
  return {};
}

QStringList systemFolders() {
  QStringList folders = {QLibraryInfo::path(QLibraryInfo::SettingsPath), QStringLiteral("/etc/xdg")};
  folders += qEnvironmentVariable("XDG_CONFIG_DIRS").split(':', Qt::SkipEmptyParts);
  return folders;
}

// Where the scopes that cannot be read keep their settings for this run;
// fresh on each check, so that they start from the defaults.
std::unique_ptr<QTemporaryDir> privateFolder;

void keepScope(QSettings::Scope scope, const QString& folder, const QStringList& readFrom) {
  const QString unreadable = unreadableSettings(readFrom);
  if (unreadable.isEmpty()) {
    if (!folder.isEmpty()) QSettings::setPath(QSettings::NativeFormat, scope, folder);
    return;
  }
  std::fprintf(stderr,
               "Tuvik: the settings file %s is not a regular file; starting with the default settings\n",
               qPrintable(QDir::toNativeSeparators(unreadable)));
  if (!privateFolder) privateFolder = std::make_unique<QTemporaryDir>();
  QSettings::setPath(QSettings::NativeFormat, scope, privateFolder->path());
}

}  // namespace

void keepSettingsToRegularFiles() {
  privateFolder.reset();
  // The user's folder is named here, so that QSettings reads where this
  // looked whatever it found at its own first use.
  const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  keepScope(QSettings::UserScope, user, {user});
  keepScope(QSettings::SystemScope, {}, systemFolders());
}

}  // namespace tuvik::ui
