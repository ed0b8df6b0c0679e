#pragma once
// The info box: the program's picture, name, version and author.

#include <QDialog>

namespace tuvik::ui {

class InfoDialog : public QDialog {
  Q_OBJECT
 public:
  explicit InfoDialog(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace tuvik::ui
