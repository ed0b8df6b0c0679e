/*
 * Draws the small shapes that larger pictures are put together from, each sized as fractions of
 * the length, radius or box it is given. blankImage comes first; a painter is then opened on the
 * image and smooth is called on it before any shape, since render hints affect only later drawing.
 * Angles in degrees count counter-clockwise from the right, although screen y grows downwards.
 * Several shapes leave their own pen and brush on the painter, so code that draws afterwards must
 * set both.
 */
#include "ui/palette/icons_paint.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace tuvik::ui::paint {

namespace {

const QColor kShell(46, 139, 60);
const QColor kShellDark(0, 70, 20);
const QColor kSkin(140, 200, 90);

// The sine is subtracted because y grows downwards: centre (10, 10), radius 5 and 90 degrees give
// (10, 5), straight up.
QPointF polar(QPointF center, qreal radius, qreal degrees) {
  const qreal r = qDegreesToRadians(degrees);
  return {center.x() + radius * std::cos(r), center.y() - radius * std::sin(r)};
}

// Takes its angle in screen terms, as atan2(dy, dx) gives it, not in polar's counter-clockwise
// degrees. The base lies `head` behind the tip and is 1.2 times `head` wide, because `side`
// reaches 0.6 to either hand.
void drawHead(QPainter& p, QPointF tip, qreal angleRadians, qreal head, const QColor& color) {
  const QPointF back(tip.x() - head * std::cos(angleRadians), tip.y() - head * std::sin(angleRadians));
  const QPointF side(-std::sin(angleRadians) * head * 0.6, std::cos(angleRadians) * head * 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(QPolygonF({tip, back + side, back - side}));
}

}  // namespace

QImage blankImage(QSize logical, double scale) {
  // The product is rounded to whole device pixels: 25 x 5 at scale 1.5 becomes 38 x 8.
  QImage image(logical * scale, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it has to be cleared before anything is blended
  // onto it.
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(scale);
  return image;
}

void smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void turtle(QPainter& p, QPointF center, qreal angle, qreal length) {
  p.save();
  p.translate(center);
  // Qt turns clockwise for positive angles, hence the minus sign. From here on the nose points
  // along +x: the tail ends at -0.5 l and the head at 0.52 l.
  p.rotate(-angle);
  const qreal l = length;
  // The lower limit keeps the outline visible on small turtles; it takes over below a length of
  // about 8.6.
  const QPen outline(kShellDark, std::max<qreal>(0.6, l * 0.07));
  p.setPen(outline);
  p.setBrush(kSkin);
  // Legs first, so the shell covers their roots.
  for (const qreal fx : {0.2, -0.2}) {
    for (const qreal sy : {1.0, -1.0}) {
      p.drawEllipse(QPointF(fx * l, sy * 0.31 * l), 0.12 * l, 0.1 * l);
    }
  }
  p.drawPolygon(
      QPolygonF({QPointF(-0.34 * l, -0.07 * l), QPointF(-0.5 * l, 0), QPointF(-0.34 * l, 0.07 * l)}));
  // The head comes before the shell so that its inner end is hidden: it starts at 0.24 l, while
  // the shell reaches 0.34 l.
  p.drawEllipse(QPointF(0.38 * l, 0), 0.14 * l, 0.12 * l);
  p.setBrush(kShell);
  p.drawEllipse(QPointF(0, 0), 0.34 * l, 0.28 * l);
  p.setPen(QPen(kShellDark, std::max<qreal>(0.5, l * 0.05)));
  p.setBrush(QColor(90, 175, 80));
  p.drawEllipse(QPointF(0, 0), 0.15 * l, 0.12 * l);
  p.restore();
}

void arrow(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& color, qreal head, bool dashed) {
  const qreal dx = to.x() - from.x();
  const qreal dy = to.y() - from.y();
  const qreal length = std::hypot(dx, dy);
  // Without a direction atan2(0, 0) would yield 0 and leave a stray head pointing right.
  if (length <= 0) return;
  const qreal a = std::atan2(dy, dx);
  // The shaft stops inside the head so its square end never shows past the tip.
  const QPointF shaftEnd(to.x() - std::cos(a) * head * 0.8, to.y() - std::sin(a) * head * 0.8);
  QPen pen(color, width, dashed ? Qt::CustomDashLine : Qt::SolidLine, Qt::FlatCap);
  // Qt counts dash lengths in pen widths, so a shaft 2 wide gets dashes of 2 and gaps of 1.4.
  if (dashed) pen.setDashPattern({1.0, 0.7});
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // From (0, 0) to (20, 0) with a head of 5, the shaft ends at x = 16 and the head covers 15 to
  // 20, so the two overlap without a gap.
  p.drawLine(from, shaftEnd);
  drawHead(p, to, a, head, color);
}

void arcArrow(QPainter& p, QPointF center, qreal radius, qreal startAngle, qreal span, qreal width,
              const QColor& color, qreal head) {
  // Leave room for the head at the end of the arc.
  const qreal headDegrees = qRadiansToDegrees(head * 0.75 / radius) * (span > 0 ? 1 : -1);
  QPainterPath path;
  const QRectF box(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
  // arcTo joins the current point to the arc with a straight line, so the path must first move to
  // the arc's start.
  path.arcMoveTo(box, startAngle);
  // The shortening turns a length along the circle into degrees: a head of 4 on radius 8 takes
  // 0.375 radians, about 21.5 degrees, so a span of 90 is drawn as 68.5 and -90 as -68.5. The
  // radius must not be 0.
  path.arcTo(box, startAngle, span - headDegrees);
  p.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  const qreal end = startAngle + span;
  const QPointF tip = polar(center, radius, end);
  // Tangent direction of travel at the end, in screen coordinates.
  const qreal sign = span > 0 ? 1 : -1;
  const qreal t = qDegreesToRadians(end);
  const qreal dx = -std::sin(t) * sign;
  // Both components are derivatives of polar's formula, so y is negated here too. Ending at 0
  // degrees counter-clockwise gives (0, -1): at the right of the circle the head points up.
  const qreal dy = -std::cos(t) * sign;
  drawHead(p, tip, std::atan2(dy, dx), head, color);
}

void fitText(QPainter& p, const QString& text, const QRectF& box, const QColor& color, qreal halo,
             const QColor& haloColor, bool narrow) {
  QFont font(narrow ? QStringLiteral("Liberation Sans Narrow") : QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  // The size only sets the precision of the outline; the scale k below decides how large the text
  // appears.
  font.setPixelSize(64);
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF bounds = path.boundingRect();
  // Empty or blank text has no outline, and the divisions below would fail on a zero width or
  // height.
  if (bounds.isEmpty()) return;
  // The tighter side wins: an outline of 48 x 24 in a 12 x 12 box gets k = 0.25 and is drawn 12 x
  // 6.
  const qreal k = std::min(box.width() / bounds.width(), box.height() / bounds.height());
  p.save();
  p.translate(box.center());
  p.scale(k, k);
  p.translate(-bounds.center());
  if (halo > 0) {
    // Dividing by k cancels the painter's scaling, and doubling makes up for the half of the
    // stroke that falls inside the letters. With halo 1 and k 0.25 the pen is 8 units, or 2
    // pixels, 1 of them outside. The halo may therefore reach beyond the box.
    p.setPen(QPen(haloColor, 2 * halo / k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(haloColor);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(path);
  p.restore();
}

void questionBadge(QPainter& p, QPointF center, qreal radius) {
  p.setPen(QPen(Qt::black, radius * 0.18));
  p.setBrush(QColor(255, 230, 0));
  p.drawEllipse(center, radius, radius);
  fitText(p, QStringLiteral("?"),
          QRectF(center.x() - radius * 0.6, center.y() - radius * 0.72, radius * 1.2, radius * 1.44),
          Qt::black);
}

void clock(QPainter& p, QPointF center, qreal radius) {
  p.setPen(QPen(Qt::black, radius * 0.16));
  p.setBrush(Qt::white);
  p.drawEllipse(center, radius, radius);
  p.setPen(QPen(Qt::black, radius * 0.1));
  for (int hour = 0; hour < 12; hour += 3) {
    const qreal a = hour * 30.0;
    p.drawLine(polar(center, radius * 0.72, a), polar(center, radius * 0.9, a));
  }
  p.setPen(QPen(Qt::black, radius * 0.16, Qt::SolidLine, Qt::RoundCap));
  // Degrees count from three o'clock, so 150 is the ten and 30 is the two, where the longer minute
  // hand points.
  p.drawLine(center, polar(center, radius * 0.5, 150));
  p.setPen(QPen(QColor(200, 0, 0), radius * 0.12, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(center, polar(center, radius * 0.75, 30));
}

void landscape(QPainter& p, const QRectF& box) {
  p.save();
  p.setPen(QPen(Qt::black, std::max<qreal>(1, box.width() / 14)));
  p.setBrush(QColor(130, 200, 255));
  p.drawRect(box);
  // The sun's radius follows the width but its height the box's height, so in a flat box it would
  // stick out: at 20 x 8 its centre is 2.4 down with a radius of 2.8.
  p.setClipRect(box);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 210, 0));
  p.drawEllipse(QPointF(box.left() + box.width() * 0.72, box.top() + box.height() * 0.3), box.width() * 0.14,
                box.width() * 0.14);
  p.setBrush(QColor(30, 150, 40));
  QPainterPath hill;
  hill.moveTo(box.bottomLeft());
  hill.lineTo(box.left() + box.width() * 0.35, box.top() + box.height() * 0.4);
  hill.lineTo(box.left() + box.width() * 0.7, box.bottom());
  hill.closeSubpath();
  p.drawPath(hill);
  p.setBrush(QColor(20, 110, 30));
  QPainterPath hill2;
  hill2.moveTo(box.left() + box.width() * 0.4, box.bottom());
  hill2.lineTo(box.left() + box.width() * 0.7, box.top() + box.height() * 0.6);
  hill2.lineTo(box.right(), box.bottom());
  hill2.closeSubpath();
  p.drawPath(hill2);
  p.restore();
  // The hills have covered the inner half of the first frame, so it is drawn again, after restore
  // has lifted the clip.
  p.setPen(QPen(Qt::black, std::max<qreal>(1, box.width() / 14)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(box);
}

void page(QPainter& p, const QRectF& box, const QColor& fill) {
  const qreal fold = box.width() * 0.32;
  QPainterPath page;
  page.moveTo(box.topLeft());
  page.lineTo(box.right() - fold, box.top());
  page.lineTo(box.right(), box.top() + fold);
  page.lineTo(box.bottomRight());
  page.lineTo(box.bottomLeft());
  page.closeSubpath();
  p.setPen(
      QPen(Qt::black, std::max<qreal>(1, box.width() / 12), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(fill);
  p.drawPath(page);
  p.setBrush(QColor(200, 200, 200));
  // The flap fills the inner side of the cut corner and shares its slanted edge with the outline.
  p.drawPolygon(
      QPolygonF({QPointF(box.right() - fold, box.top()), QPointF(box.right() - fold, box.top() + fold),
                 QPointF(box.right(), box.top() + fold)}));
}

void disk(QPainter& p, const QRectF& box) {
  const qreal w = box.width();
  QPainterPath body;
  body.moveTo(box.topLeft());
  body.lineTo(box.right() - w * 0.18, box.top());
  body.lineTo(box.right(), box.top() + w * 0.18);
  body.lineTo(box.bottomRight());
  body.lineTo(box.bottomLeft());
  body.closeSubpath();
  p.setPen(QPen(Qt::black, std::max<qreal>(0.8, w / 16)));
  p.setBrush(QColor(40, 80, 200));
  p.drawPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 220, 220));
  p.drawRect(QRectF(box.left() + w * 0.25, box.top() + w * 0.06, w * 0.45, w * 0.32));
  // Painting in the body's colour again makes this look like an opening in the metal shutter.
  p.setBrush(QColor(40, 80, 200));
  p.drawRect(QRectF(box.left() + w * 0.52, box.top() + w * 0.1, w * 0.1, w * 0.22));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(box.left() + w * 0.16, box.top() + box.height() * 0.55, w * 0.68, box.height() * 0.38));
}

void printer(QPainter& p, const QRectF& box) {
  const qreal w = box.width();
  const qreal h = box.height();
  p.setPen(QPen(Qt::black, std::max<qreal>(0.8, w / 18)));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(box.left() + w * 0.22, box.top(), w * 0.56, h * 0.45));
  p.setBrush(QColor(90, 90, 100));
  p.drawRoundedRect(QRectF(box.left(), box.top() + h * 0.35, w, h * 0.4), w * 0.08, w * 0.08);
  p.setBrush(Qt::white);
  // Drawn after the body, so this sheet appears to come out in front, while the body hides the
  // lower end of the upper one.
  p.drawRect(QRectF(box.left() + w * 0.22, box.top() + h * 0.6, w * 0.56, h * 0.4));
  p.setPen(QPen(Qt::black, std::max<qreal>(0.6, w / 28)));
  p.drawLine(QPointF(box.left() + w * 0.3, box.top() + h * 0.75),
             QPointF(box.left() + w * 0.7, box.top() + h * 0.75));
  p.drawLine(QPointF(box.left() + w * 0.3, box.top() + h * 0.88),
             QPointF(box.left() + w * 0.6, box.top() + h * 0.88));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 200, 0));
  p.drawEllipse(QPointF(box.left() + w * 0.85, box.top() + h * 0.47), w * 0.05, w * 0.05);
}

void exitDoor(QPainter& p, const QRectF& box) {
  const qreal w = box.width();
  const qreal h = box.height();
  p.setPen(QPen(Qt::black, std::max<qreal>(0.8, w / 16)));
  p.setBrush(QColor(60, 40, 20));
  const QRectF frame(box.left(), box.top(), w * 0.55, h);
  p.drawRect(frame);
  // The door leaf swung open towards the viewer.
  p.setBrush(QColor(170, 110, 50));
  p.drawPolygon(QPolygonF({frame.topLeft(), QPointF(frame.left() + w * 0.3, frame.top() + h * 0.1),
                           QPointF(frame.left() + w * 0.3, frame.bottom() + h * 0.0), frame.bottomLeft()}));
  // The arrow goes last because it crosses the frame's right edge at 0.55 w.
  arrow(p, QPointF(box.left() + w * 0.35, box.center().y()), QPointF(box.right(), box.center().y()), h * 0.16,
        QColor(0, 150, 0), h * 0.36);
}

void stopSign(QPainter& p, QPointF center, qreal radius) {
  QPolygonF octagon;
  // Starting half a step round, at 22.5 degrees, puts corners at 67.5 and 112.5 and so gives the
  // sign a flat top.
  for (int i = 0; i < 8; ++i) octagon << polar(center, radius, 22.5 + 45.0 * i);
  p.setPen(QPen(Qt::white, radius * 0.12));
  p.setBrush(QColor(210, 0, 0));
  p.drawPolygon(octagon);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(center.x() - radius * 0.6, center.y() - radius * 0.17, radius * 1.2, radius * 0.34));
}

void pointer(QPainter& p, QPointF tip, qreal height) {
  const qreal k = height / 16.0;
  QPolygonF arrow({QPointF(0, 0), QPointF(0, 13), QPointF(3.2, 10), QPointF(5.6, 15.2), QPointF(7.6, 14.3),
                   QPointF(5.3, 9.3), QPointF(9.5, 9.3)});
  // The outline is laid out on a grid 16 high with the tip at (0, 0), so scaling leaves the tip
  // exactly at `tip`.
  for (QPointF& point : arrow) point = tip + point * k;
  p.setPen(QPen(Qt::black, std::max<qreal>(0.8, k * 1.2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPolygon(arrow);
}

}  // namespace tuvik::ui::paint
