#include "ui/picture_box.h"

#include <QPainter>

namespace tuvik::ui {

PictureBox::PictureBox(QWidget* parent, const QString& name, QRect place, int tag)
    : QWidget(parent), tag_(tag) {
  setObjectName(name);
  setGeometry(place);
  setAttribute(Qt::WA_NoSystemBackground);
}

void PictureBox::setPixmap(const QPixmap* pixmap) {
  pixmap_ = pixmap;
  update();
}

void PictureBox::setImage(const QImage* image) {
  image_ = image;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint(painter);
}

void PictureBox::paint(QPainter& painter) const {
  if (image_ != nullptr) {
    painter.drawImage(0, 0, *image_);
  } else if (pixmap_ != nullptr && !pixmap_->isNull()) {
    const QSize size = pixmap_->deviceIndependentSize().toSize();
    const QPoint at =
        centred_ ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) : QPoint(0, 0);
    painter.drawPixmap(at, *pixmap_);
  }
}

}  // namespace tuvik::ui
