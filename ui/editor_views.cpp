#include "ui/editor_views.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "ui/editor.h"
#include "ui/geometry.h"
#include "ui/icons.h"
#include "ui/zoom.h"

namespace tuvik::ui {

namespace {
const QColor kStripGrey(128, 128, 128);
}  // namespace

void DragSourceView::mousePressEvent(QMouseEvent* event) {
  pressed(unzoomed(event->position(), zoomOf(this)), event->globalPosition().toPoint(), event->button(),
          event->modifiers());
}

void DragSourceView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void DragSourceView::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT pointerMoved(event->globalPosition().toPoint(), event->buttons());
}

void DragSourceView::mouseReleaseEvent(QMouseEvent* event) {
  Q_EMIT pointerReleased(event->globalPosition().toPoint());
}

void DragSourceView::paintEvent(QPaintEvent* event) {
  if (isEnabled()) {
    PictureBox::paintEvent(event);
    return;
  }
  const qreal density = devicePixelRatioF();
  QPixmap content((QSizeF(size()) * density).toSize());
  content.setDevicePixelRatio(density);
  content.fill(Qt::transparent);
  {
    QPainter painter(&content);
    paint(painter);
  }
  QStyleOption option;
  option.initFrom(this);
  QPainter(this).drawPixmap(0, 0, style()->generatedIconPixmap(QIcon::Disabled, content, &option));
}

PaletteIcon::PaletteIcon(QWidget* parent, const QString& name, QRect place, int code)
    : DragSourceView(parent, name, place, code) {
  setPicture([](int tag, double zoom) -> const QPixmap& { return commandIcon(tag, zoom); });
}

void PaletteIcon::pressed(QPoint, QPoint global, Qt::MouseButton, Qt::KeyboardModifiers) {
  Q_EMIT iconPressed(tag(), global);
}

StripView::StripView(QWidget* parent, const QString& name, QRect place, int procedure)
    : DragSourceView(parent, name, place, procedure), logicalSize_(place.size()) {
  makeImage(1);
  image_.fill(kStripGrey);
  setImage(&image_);
}

void StripView::makeImage(double zoom) {
  // Drawn at the screen's density, and the window's zoom, so that the icons
  // stay sharp; all drawing is in logical pixels.
  const qreal density = qApp->devicePixelRatio() * zoom;
  image_ = QImage(qRound(logicalSize_.width() * density), qRound(logicalSize_.height() * density),
                  QImage::Format_RGB32);
  image_.setDevicePixelRatio(density);
  zoom_ = zoom;
}

void StripView::redraw(const Procedure& proc) {
  const double zoom = zoomOf(this);
  if (zoom != zoom_) makeImage(zoom);
  QPainter painter(&image_);
  // A one-pixel black frame around a grey inside.
  const int w = logicalSize_.width();
  const int h = logicalSize_.height();
  if (zoom != 1) painter.fillRect(QRectF(QPointF(0, 0), image_.deviceIndependentSize()), Qt::black);
  painter.fillRect(QRect(0, 0, w, h), Qt::black);
  painter.fillRect(QRect(1, 1, w - 2, h - 2), kStripGrey);
  for (int i = 1; i <= proc.actionCount; ++i)
    painter.drawPixmap(1 + kCellWidth * (i - 1), 1, commandIcon(proc.action(i).code, zoom));
  painter.end();
  actionCount_ = proc.actionCount;
  update();
}

int StripView::insertionIndexAt(QPoint global) const {
  return insertionIndex(unzoomed(mapFromGlobal(QPointF(global)), zoomOf(this)).x());
}

void StripView::pressed(QPoint local, QPoint global, Qt::MouseButton button,
                        Qt::KeyboardModifiers modifiers) {
  const int p = cellAt(local.x());
  if (p > actionCount_) return;
  if (button == Qt::RightButton) {
    Q_EMIT actionRightClicked(procedure(), p);
  } else {
    Q_EMIT actionPressed(procedure(), p, modifiers, global);
  }
}

ProcedureButton::ProcedureButton(QWidget* parent, const QString& name, QRect place, int procedure)
    : PictureBox(parent, name, place, procedure) {
  setPicture([](int tag, double zoom) -> const QPixmap& { return procedureButtonPicture(tag, zoom); });
}

void ProcedureButton::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ProcedureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    Q_EMIT clicked(tag());
}

LivePicture::LivePicture(QWidget* parent, const QString& name, QRect place)
    : PictureBox(parent, name, place) {
  setMouseTracking(true);
}

// The program sees the picture's own pixels, however far the window is zoomed.
void LivePicture::mousePressEvent(QMouseEvent* event) {
  Q_EMIT pointer(unzoomed(event->position(), zoomOf(this)), event->buttons());
}
// A quick second click arrives as a double click instead of a press.
void LivePicture::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }
void LivePicture::mouseMoveEvent(QMouseEvent* event) { mousePressEvent(event); }
void LivePicture::mouseReleaseEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace tuvik::ui
