#include "ui/editor/file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include "base/host.h"
#include "draw/gui/gui_drawing.h"
#include "draw/gui/picture_file.h"
#include "draw/picture.h"
#include "ui/editor/editor.h"
#include "ui/editor/file_folders.h"
#include "ui/window/error_box.h"
#include "ui/window/text.h"

namespace tuvik::ui {

void enterFolderOf(const QString& file) { QDir::setCurrent(QFileInfo(file).absolutePath()); }

FileDialogs::FileDialogs(QWidget* dialogParent, Editor& editor) : editor_(editor) {
  chooseOpen_ = [this, dialogParent](const QString&) -> std::optional<QString> {
    QFileDialog dialog(
        dialogParent, QString(), dialogFolder(),
        translatedText("FileDialogs", QT_TRANSLATE_NOOP("FileDialogs", "Tuvik Files (*.tvk)")));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("tvk");  // a name typed without ".tvk" still finds the program
    const QString examples = examplesFolder(QCoreApplication::applicationDirPath());
    if (!examples.isEmpty()) dialog.setSidebarUrls(dialog.sidebarUrls() << QUrl::fromLocalFile(examples));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  };
  chooseSave_ = [this, dialogParent](const QString& offered) -> std::optional<QString> {
    QFileDialog dialog(
        dialogParent, QString(), dialogFolder(),
        translatedText("FileDialogs", QT_TRANSLATE_NOOP("FileDialogs", "Tuvik Files (*.tvk)")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("tvk");
    if (!offered.isEmpty()) dialog.selectFile(offered);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  };
  chooseSaveImage_ = [dialogParent](const QString& offered) -> std::optional<QString> {
    const QString bitmaps =
        translatedText("FileDialogs", QT_TRANSLATE_NOOP("FileDialogs", "Bitmap files (*.bmp)"));
    const QString pngs = translatedText("FileDialogs", QT_TRANSLATE_NOOP("FileDialogs", "PNG files (*.png)"));
    QFileDialog dialog(dialogParent, QString(), QString(), bitmaps + QStringLiteral(";;") + pngs);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const bool png = offered.endsWith(".png", Qt::CaseInsensitive);
    if (png) dialog.selectNameFilter(pngs);
    dialog.setDefaultSuffix(png ? "png" : "bmp");
    // A name typed without an extension gets the one of the type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
      dialog.setDefaultSuffix(filter.contains("*.png") ? "png" : "bmp");
    });
    dialog.selectFile(offered);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  };
}

QString FileDialogs::dialogFolder() const { return tuvik::ui::dialogFolder(toQt(editor_.fileName())); }

bool FileDialogs::askToSave() {
  switch (
      host().askYesNoCancel(QT_TRANSLATE_NOOP("Messages", "Program has changed. Do you want to save it?"))) {
    case Host::Answer::Yes:
      // Only a save that took place lets the command go on: a cancelled
      // save dialog or a failed save abandons it like Cancel.
      return saveWithDialog() == SaveOutcome::Saved;
    case Host::Answer::No:
      return true;
    case Host::Answer::Cancel:
      break;
  }
  return false;
}

FileDialogs::SaveOutcome FileDialogs::saveWithDialog() {
  const std::optional<QString> name = chooseSave_(toQt(editor_.fileName()));
  if (!name || name->isEmpty()) return SaveOutcome::Cancelled;
  enterFolderOf(*name);
  rememberFolder(*name);
  if (!reportingErrors([&] { editor_.save(fromQt(*name)); })) return SaveOutcome::Failed;
  return SaveOutcome::Saved;
}

std::optional<QString> FileDialogs::chooseProgram() {
  std::optional<QString> name = chooseOpen_(QString());
  if (!name || name->isEmpty()) return std::nullopt;
  enterFolderOf(*name);
  rememberFolder(*name);
  return name;
}

void FileDialogs::savePicture() {
  const std::optional<QString> name = chooseSaveImage_(lastImageName_);
  if (!name || name->isEmpty()) return;
  enterFolderOf(*name);
  lastImageName_ = *name;
  // The picture in view: Full Screen is released during a run while the
  // large picture stays shown, so ask the pictures, not the button.
  // PNG for a name ending in ".png", a bitmap for any other; written safely.
  reportingErrors([&] { savePictureFile(pictureImage(currentPicture()), fromQt(*name)); });
}

}  // namespace tuvik::ui
