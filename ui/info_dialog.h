#pragma once
// The info box: the program's picture, name, version and author.

#include <QDialog>

namespace tuvik::ui {

class TInfoForm : public QDialog {
  Q_OBJECT
 public:
  explicit TInfoForm(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace tuvik::ui
