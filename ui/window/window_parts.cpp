#include "ui/window/window_parts.h"

#include <QFrame>
#include <QPainter>
#include <algorithm>

#include "ui/window/zoom.h"

namespace tuvik::ui {

QFrame* makePanel(QWidget* parent, const char* name, QRect place) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setGeometry(place);
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel->setLineWidth(1);
  return panel;
}

BevelLine::BevelLine(QWidget* parent, const QString& name, QRect place, bool rightEdge)
    : QWidget(parent), rightEdge_(rightEdge) {
  setObjectName(name);
  setGeometry(place);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelLine::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int line = std::max(1, zoomed(1, zoomOf(this)));
  const int x = rightEdge_ ? width() - 2 * line : 0;
  p.fillRect(QRect(x, 0, line, height()), QColor(128, 128, 128));
  p.fillRect(QRect(x + line, 0, line, height()), Qt::white);
}

ProcedureBorder::ProcedureBorder(QWidget* parent, const QString& name, QRect place) : QWidget(parent) {
  setObjectName(name);
  setGeometry(place);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProcedureBorder::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const double zoom = zoomOf(this);
  p.scale(zoom, zoom);
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1, 1, width() / zoom - 2, height() / zoom - 2));
}

}  // namespace tuvik::ui
