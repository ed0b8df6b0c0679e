#include "ui/print_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>

#include "ui/icons.h"

namespace tuvik::ui {

TPrintForm::TPrintForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("PrintForm");
  setWindowTitle("Printing the Program");
  setFixedSize(456, 531);
  printText_ = new QTextEdit(this);
  printText_->setObjectName("PrintText");
  printText_->setGeometry(8, 8, 441, 481);
  printText_->setReadOnly(true);
  printText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  printBtn_ = new QToolButton(this);
  printBtn_->setObjectName("PrintBtn");
  printBtn_->setGeometry(8, 496, 25, 25);
  printBtn_->setToolTip("Print Program");
  printBtn_->setIcon(ButtonGlyph(Glyph::ListingPrint));
  quitBtn_ = new QToolButton(this);
  quitBtn_->setObjectName("QuitBtn");
  quitBtn_->setGeometry(421, 496, 25, 25);
  quitBtn_->setToolTip("Quit");
  quitBtn_->setIcon(ButtonGlyph(Glyph::ListingQuit));
  connect(quitBtn_, &QToolButton::clicked, this, &QWidget::hide);
}

void TPrintForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

}  // namespace tuvik::ui
