#include "ui/editor_views.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "ui/editor.h"
#include "ui/geometry.h"
#include "ui/icons.h"

namespace tuvik::ui {

namespace {
const QColor kStripGrey(128, 128, 128);
}  // namespace

void DragSourceView::mousePressEvent(QMouseEvent* event) {
  pressed(event->position().toPoint(), event->globalPosition().toPoint(), event->button(),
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
  setPixmap(&commandIcon(code));
}

void PaletteIcon::pressed(QPoint, QPoint global, Qt::MouseButton, Qt::KeyboardModifiers) {
  Q_EMIT iconPressed(tag(), global);
}

StripView::StripView(QWidget* parent, const QString& name, QRect place, int procedure)
    : DragSourceView(parent, name, place, procedure) {
  // Drawn at the screen's density so that the icons stay sharp on
  // high-density screens; all drawing is in logical pixels.
  const qreal density = qApp->devicePixelRatio();
  image_ = QImage(qRound(place.width() * density), qRound(place.height() * density), QImage::Format_RGB32);
  image_.setDevicePixelRatio(density);
  image_.fill(kStripGrey);
  setImage(&image_);
}

void StripView::redraw(const Procedure& proc) {
  QPainter painter(&image_);
  // A one-pixel black frame around a grey inside.
  painter.fillRect(QRect(0, 0, width(), height()), Qt::black);
  painter.fillRect(QRect(1, 1, width() - 2, height() - 2), kStripGrey);
  for (int i = 1; i <= proc.actionCount; ++i)
    painter.drawPixmap(1 + kCellWidth * (i - 1), 1, commandIcon(proc.action(i).code));
  painter.end();
  actionCount_ = proc.actionCount;
  update();
}

int StripView::insertionIndexAt(QPoint global) const { return insertionIndex(mapFromGlobal(global).x()); }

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
  setPixmap(&procedureButtonPicture(procedure));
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

void LivePicture::mousePressEvent(QMouseEvent* event) {
  Q_EMIT pointer(event->position().toPoint(), event->buttons());
}
// A quick second click arrives as a double click instead of a press.
void LivePicture::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }
void LivePicture::mouseMoveEvent(QMouseEvent* event) { mousePressEvent(event); }
void LivePicture::mouseReleaseEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace tuvik::ui
