#include "ui/editor/editor_views.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <functional>
#include <optional>

#include "ui/editor/editor.h"
#include "ui/editor/strip_decor.h"
#include "ui/palette/icons.h"
#include "ui/window/geometry.h"
#include "ui/window/zoom.h"

namespace tuvik::ui {

namespace {
const QColor kStripGray(128, 128, 128);
// The lit trash: a warm glow inside an orange edge.
const QColor kTrashLitGlow(255, 236, 150);
const QColor kTrashLitEdge(255, 140, 0);
constexpr int kTrashLitEdgeWidth = 3;

// Paints `paint` into a pixmap at the widget's density and shows it greyed
// like the palette's tabs while the widget is disabled.
void paintGrayedWhenDisabled(QWidget* widget, const std::function<void(QPainter&)>& paint) {
  const qreal density = widget->devicePixelRatioF();
  QPixmap content((QSizeF(widget->size()) * density).toSize());
  content.setDevicePixelRatio(density);
  content.fill(Qt::transparent);
  {
    QPainter painter(&content);
    paint(painter);
  }
  QStyleOption option;
  option.initFrom(widget);
  QPainter(widget).drawPixmap(0, 0, widget->style()->generatedIconPixmap(QIcon::Disabled, content, &option));
}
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
  paintGrayedWhenDisabled(this, [this](QPainter& painter) { paint(painter); });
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
  image_.fill(kStripGray);
  setImage(&image_);
  const int rowsUnder = kFirstBandRow + kBandRowCount - place.height();
  bandRow_ = new BandRowView(parent, name + QStringLiteral("Bands"),
                             QRect(place.left(), place.bottom() + 1, place.width(), rowsUnder));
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
  painter.fillRect(QRect(1, 1, w - 2, h - 2), kStripGray);
  for (int i = 1; i <= proc.actionCount; ++i) {
    const Action& action = proc.action(i);
    painter.drawPixmap(1 + kCellWidth * (i - 1), 1, commandIcon(action.code, zoom));
    if (const std::optional<QColor> swatch = swatchColor(action)) paintSwatch(painter, i, *swatch);
    toolTips_[static_cast<size_t>(i - 1)] = actionToolTip(action);
  }
  scopes_ = scopesOf(proc);
  paintBands(painter, scopes_, 0);
  painter.end();
  bandRow_->setScopes(scopes_);
  actionCount_ = proc.actionCount;
  update();
}

QString StripView::toolTipAt(QPoint local) const {
  const int p = cellAt(local.x());
  if (local.x() < 0 || p > actionCount_) return {};
  return toolTips_[static_cast<size_t>(p - 1)];
}

bool StripView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return DragSourceView::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QString text = toolTipAt(unzoomed(QPointF(help->pos()), zoomOf(this)));
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    // Kept while the pointer stays on the cell; another cell asks anew.
    const double zoom = zoomOf(this);
    QToolTip::showText(help->globalPos(), text, this,
                       zoomed(cellFrameRect(cellAt(unzoomed(QPointF(help->pos()), zoom).x())), zoom));
  }
  return true;
}

void StripView::paintEvent(QPaintEvent* event) {
  DragSourceView::paintEvent(event);
  if (stepFrame_ == 0 && errorFrame_ == 0 && dropCaret_ == kNoDropCaret) return;
  QPainter painter(this);
  const double zoom = zoomOf(this);
  painter.scale(zoom, zoom);
  if (stepFrame_ != 0) paintCellFrame(painter, stepFrame_, kStepFrameColor);
  // The error wins where both mark one cell.
  if (errorFrame_ != 0) paintCellFrame(painter, errorFrame_, kErrorFrameColor);
  // The caret is what the child looks at while dragging: over everything.
  if (dropCaret_ != kNoDropCaret) paintDropCaret(painter, dropCaret_);
}

void StripView::setDropCaret(int gap) {
  if (gap < 0 || gap > kMaxActions) gap = kNoDropCaret;
  if (gap == dropCaret_) return;
  dropCaret_ = gap;
  update();
}

void StripView::setStepFrame(int position) {
  if (position < 0 || position > kMaxActions) position = 0;
  if (position == stepFrame_) return;
  stepFrame_ = position;
  update();
}

void StripView::setErrorFrame(int position) {
  if (position < 0 || position > kMaxActions) position = 0;
  if (position == errorFrame_) return;
  errorFrame_ = position;
  update();
}

BandRowView::BandRowView(QWidget* parent, const QString& name, QRect place) : QWidget(parent) {
  setObjectName(name);
  setGeometry(place);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BandRowView::setScopes(const std::vector<Scope>& scopes) {
  if (scopes == scopes_) return;
  scopes_ = scopes;
  update();
}

void BandRowView::paintEvent(QPaintEvent*) {
  const auto paint = [this](QPainter& painter) {
    const double zoom = zoomOf(this);
    painter.scale(zoom, zoom);
    paintBands(painter, scopes_, kStripHeight);
  };
  if (isEnabled()) {
    QPainter painter(this);
    paint(painter);
  } else {
    paintGrayedWhenDisabled(this, paint);
  }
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

TrashView::TrashView(QWidget* parent, const QString& name, QRect place) : PictureBox(parent, name, place) {
  setPicture([](int, double zoom) -> const QPixmap& { return trashPicture(zoom); });
  setCentered(true);
}

void TrashView::setLit(bool lit) {
  if (lit == lit_) return;
  lit_ = lit;
  update();
}

void TrashView::paintEvent(QPaintEvent* event) {
  if (lit_) {
    QPainter painter(this);
    const double zoom = zoomOf(this);
    // Drawn at 100% and scaled, so the edge thickens with the zoom as the
    // strips' frames do.
    painter.scale(zoom, zoom);
    // Inside the panel's frame and the separator beside the trash.
    const QRect r =
        QRect(QPoint(0, 0), QSize(qRound(width() / zoom), qRound(height() / zoom))).adjusted(1, 1, -1, -1);
    painter.fillRect(r, kTrashLitEdge);
    painter.fillRect(
        r.adjusted(kTrashLitEdgeWidth, kTrashLitEdgeWidth, -kTrashLitEdgeWidth, -kTrashLitEdgeWidth),
        kTrashLitGlow);
  }
  PictureBox::paintEvent(event);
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
