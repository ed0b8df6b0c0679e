/*
 * Shows one picture in a widget, taken from an image, a pixmap or a source function called with
 * the box's tag and the zoom. The setters store what they are given and call update, which only
 * schedules a repaint; paintEvent then hands over to Paint, which branches to PaintZoomed when the
 * zoom is not 1. An image takes precedence over the other two. Images and pixmaps are held as bare
 * pointers and read again at each paint, so they must outlive their use here.
 */
#include "ui/picture_box.h"

#include <QPainter>
#include <cmath>

#include "ui/zoom.h"

namespace tuvik::ui {

PictureBox::PictureBox(QWidget* parent, const QString& name, QRect place, int tag)
    : QWidget(parent), tag_(tag) {
  setObjectName(name);
  setGeometry(place);
  setAttribute(Qt::WA_NoSystemBackground);
}

void PictureBox::SetPixmap(const QPixmap* pixmap) {
  pixmap_ = pixmap;
  update();
}

void PictureBox::SetPicture(PictureSource source) {
  source_ = source;
  // Paint looks at the pixmap before the source, so an old one would hide the new source.
  pixmap_ = nullptr;
  update();
}

const QPixmap* PictureBox::pixmap() const { return source_ != nullptr ? &source_(tag_, 1) : pixmap_; }

void PictureBox::SetImage(const QImage* image) {
  image_ = image;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter);
}

void PictureBox::Paint(QPainter& painter) const {
  const double zoom = ZoomOf(this);
  if (zoom != 1) {
    PaintZoomed(painter, zoom);
    return;
  }
  if (image_ != nullptr) {
    painter.drawImage(0, 0, *image_);
  } else if (pixmap_ != nullptr && !pixmap_->isNull()) {
    const QSize size = pixmap_->deviceIndependentSize().toSize();
    // A 48 x 64 picture in a 57 x 201 box lands at (4, 68).
    const QPoint at =
        centred_ ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) : QPoint(0, 0);
    painter.drawPixmap(at, *pixmap_);
  } else if (source_ != nullptr) {
    const QPixmap& pixmap = source_(tag_, 1);
    const QSize size = pixmap.deviceIndependentSize().toSize();
    const QPoint at =
        centred_ ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) : QPoint(0, 0);
    painter.drawPixmap(at, pixmap);
  }
}

void PictureBox::PaintZoomed(QPainter& painter, double zoom) const {
  // Targets in the control's pixels, so that a picture painted for this
  // zoom lands pixel on pixel and an image is enlarged without smoothing.
  if (image_ != nullptr) {
    const QSizeF logical = image_->deviceIndependentSize();
    painter.drawImage(QRectF(QPointF(0, 0), logical * zoom), *image_, QRectF(image_->rect()));
    return;
  }
  const QPixmap* pixmap = source_ != nullptr ? &source_(tag_, zoom) : pixmap_;
  if (pixmap == nullptr || pixmap->isNull()) return;
  const QSizeF size = pixmap->deviceIndependentSize() * zoom;
  QPointF at(0, 0);
  // Rounding down keeps the picture on whole pixels: 72 wide in 85 starts at 6, not 6.5.
  if (centred_) at = QPointF(std::floor((width() - size.width()) / 2), std::floor((height() - size.height()) / 2));
  painter.drawPixmap(QRectF(at, size), *pixmap, QRectF(pixmap->rect()));
}

}  // namespace tuvik::ui
