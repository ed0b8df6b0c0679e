#pragma once
// The listing window: the program as indented English text, to read and
// print.

#include <QWidget>

class QTextEdit;
class QToolButton;

namespace tuvik::ui {

class TPrintForm : public QWidget {
  Q_OBJECT
 public:
  explicit TPrintForm(QWidget* parent = nullptr);

  QTextEdit* printText() const { return printText_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QTextEdit* printText_;
  QToolButton* printBtn_;
  QToolButton* quitBtn_;
};

}  // namespace tuvik::ui
