#pragma once
// The info box: the program's picture, name, version and author, and the
// list that chooses the window's language.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace tuvik::ui {

class InfoDialog : public QDialog {
  Q_OBJECT
 public:
  explicit InfoDialog(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslateUi();
  // Takes the language of row `index` of the list, saves the choice and
  // tells every window.
  void onLanguageChosen(int index);

  QLabel* version_;
  QLabel* author_;
  QLabel* guideHint_;
  QLabel* languageLabel_;
  QComboBox* languages_;
  QPushButton* ok_;
};

}  // namespace tuvik::ui
