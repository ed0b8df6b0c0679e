#pragma once
// The dialog in which a valued command gets its values: one value, two
// values, or a file name with a browse button; the colour commands use the
// desktop's colour dialog instead.

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "model/command_table.h"
#include "model/program.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tuvik::ui {

class PictureBox;

// "desc|pattern|desc|pattern" into Qt name filters "desc (p1 p2)"; a
// trailing incomplete pair is dropped.
QStringList nameFiltersFrom(const std::string& filter);

// Colour number 0x00BBGGRR <-> colour.
QColor colorFromNumber(int32_t number);
int32_t numberFromColor(const QColor& color);

class ValueDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ValueDialog(QWidget* parent = nullptr);

  // Opens the layout the command table gives the action's code; OK writes
  // the values back, Cancel changes nothing. Codes without values open
  // nothing.
  void editActionValues(Action& action);

  // The desktop dialogs behind the colour commands and the "..." button;
  // tests replace them. An empty result means the user cancelled.
  using ColorChooser = std::function<std::optional<QColor>(const QColor& initial)>;
  using FileChooser =
      std::function<std::optional<QString>(const QString& fileName, const QStringList& nameFilters)>;
  void setColorChooser(ColorChooser chooser) { chooseColor_ = std::move(chooser); }
  void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

  void onFileNameClicked();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The dialog's own words in the current language.
  void retranslateUi();
  void editOneValue(Action& action, const CommandInfo& info);
  void editTwoValues(Action& action, const CommandInfo& info);
  void editFileValue(Action& action, const CommandInfo& info);
  void editColorValue(Action& action);
  void showIcon(const Action& action);
  // Widens the dialog to the right by what the shown prompts need beyond
  // their room, so that a longer language's prompt is never cut off; the
  // English prompts fit the dialog's own size. Laid out afresh from the
  // 100% places at the zoom in use.
  void fitPrompts();
  bool runModal();

  PictureBox* iconBox_;
  QLabel* firstPrompt_;
  QLabel* secondPrompt_;
  QLineEdit* valueEdit1_;
  QLineEdit* valueEdit2_;
  QCheckBox* absoluteCheck_;
  QPushButton* fileNameBtn_;
  QPushButton* okBtn_;
  QPushButton* cancelBtn_;
  std::string filter_;
  ColorChooser chooseColor_;
  FileChooser chooseFile_;
};

}  // namespace tuvik::ui
