#include "ui/editor/picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ui/window/zoom.h"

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

void PictureBox::setPicture(PictureSource source) {
  source_ = source;
  pixmap_ = nullptr;
  update();
}

const QPixmap* PictureBox::pixmap() const { return source_ != nullptr ? &source_(tag_, 1) : pixmap_; }

void PictureBox::setImage(const QImage* image) {
  image_ = image;
  update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paint(painter, event->rect());
}

void PictureBox::paint(QPainter& painter) const { paint(painter, rect()); }

void PictureBox::paint(QPainter& painter, const QRect& exposed) const {
  const double zoom = zoomOf(this);
  if (zoom != 1) {
    paintZoomed(painter, exposed, zoom);
    return;
  }
  if (image_ != nullptr) {
    painter.drawImage(0, 0, *image_);
  } else if (pixmap_ != nullptr && !pixmap_->isNull()) {
    const QSize size = pixmap_->deviceIndependentSize().toSize();
    const QPoint at =
        centered_ ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) : QPoint(0, 0);
    painter.drawPixmap(at, *pixmap_);
  } else if (source_ != nullptr) {
    const QPixmap& pixmap = source_(tag_, 1);
    const QSize size = pixmap.deviceIndependentSize().toSize();
    const QPoint at =
        centered_ ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) : QPoint(0, 0);
    painter.drawPixmap(at, pixmap);
  }
}

void PictureBox::paintZoomed(QPainter& painter, const QRect& exposed, double zoom) const {
  // A live picture is enlarged here, pixel by pixel: the painter's own
  // scaling is several times slower, and a fast run repaints it every frame.
  if (image_ != nullptr && image_->devicePixelRatio() == 1 && image_->depth() == 32) {
    paintEnlarged(painter, exposed, zoom);
    return;
  }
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
  if (centered_)
    at = QPointF(std::floor((width() - size.width()) / 2), std::floor((height() - size.height()) / 2));
  painter.drawPixmap(QRectF(at, size), *pixmap, QRectF(pixmap->rect()));
}

void PictureBox::paintEnlarged(QPainter& painter, const QRect& exposed, double zoom) const {
  // zoomed pixel (x, y) shows image pixel (floor(x / zoom), floor(y / zoom)),
  // the one the mouse reports there.
  const QImage& image = *image_;
  const QRect area =
      exposed & QRect(0, 0, static_cast<int>(image.width() * zoom), static_cast<int>(image.height() * zoom));
  if (area.isEmpty()) return;
  if (enlarged_.size() != area.size() || enlarged_.format() != image.format())
    enlarged_ = QImage(area.size(), image.format());
  columns_.resize(static_cast<size_t>(area.width()));
  for (int i = 0; i < area.width(); ++i)
    columns_[static_cast<size_t>(i)] =
        std::min(image.width() - 1, static_cast<int>((area.left() + i) / zoom));
  const auto rowBytes = static_cast<size_t>(area.width()) * sizeof(quint32);
  int lastRow = -1;
  for (int j = 0; j < area.height(); ++j) {
    const int row = std::min(image.height() - 1, static_cast<int>((area.top() + j) / zoom));
    auto* out = reinterpret_cast<quint32*>(enlarged_.scanLine(j));
    if (row == lastRow) {
      std::memcpy(out, enlarged_.constScanLine(j - 1), rowBytes);
      continue;
    }
    const auto* in = reinterpret_cast<const quint32*>(image.constScanLine(row));
    for (size_t i = 0; i < columns_.size(); ++i) out[i] = in[columns_[i]];
    lastRow = row;
  }
  painter.drawImage(area.topLeft(), enlarged_);
}

}  // namespace tuvik::ui
