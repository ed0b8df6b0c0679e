#pragma once
// The file side of the main window: the Load, Save and Save Picture
// dialogs, the question about unsaved changes, and the folders they use.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tuvik::ui {

class Editor;

// A file chosen in a dialog leaves its folder as the current one: the bare
// file names in a program's commands are looked up there when it runs.
void enterFolderOf(const QString& file);

class FileDialogs {
 public:
  // The file dialogs; tests replace them. An empty result is a cancel.
  using FileChooser = std::function<std::optional<QString>(const QString& offered)>;
  enum class SaveOutcome { Saved, Cancelled, Failed };

  // The dialogs open over `dialogParent`.
  FileDialogs(QWidget* dialogParent, Editor& editor);

  void setOpenChooser(FileChooser chooser) { chooseOpen_ = std::move(chooser); }
  void setSaveChooser(FileChooser chooser) { chooseSave_ = std::move(chooser); }
  void setSaveImageChooser(FileChooser chooser) { chooseSaveImage_ = std::move(chooser); }

  // The folder the Load and Save dialogs open in.
  QString dialogFolder() const;
  // Asks whether to save the changed program; true when the command that
  // asked may go on.
  bool askToSave();
  SaveOutcome saveWithDialog();
  // The program chosen to load, its folder entered and remembered; nothing
  // when the dialog was cancelled.
  std::optional<QString> chooseProgram();
  // Saves the picture in view to a file chosen in a dialog.
  void savePicture();

 private:
  Editor& editor_;
  QString lastImageName_ = QStringLiteral("example.bmp");
  FileChooser chooseOpen_;
  FileChooser chooseSave_;
  FileChooser chooseSaveImage_;
};

}  // namespace tuvik::ui
