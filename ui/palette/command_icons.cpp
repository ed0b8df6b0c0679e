// The pictures of the palette's commands. Each is painted into the 22 x 22
// visible square of its icon; a family of commands shares a background
// colour so a child learns where to look (moves pale blue, turns violet or
// peach, repeats orange, conditions yellow with a question mark).

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <array>

#include "base/colors.h"
#include "model/command_table.h"
#include "ui/palette/icons_internal.h"
#include "ui/palette/icons_paint.h"

namespace tuvik::ui {

namespace {

using namespace paint;

// The pictures below are laid out by hand in this square's own units, with y growing downward and
// (11, 11) as the middle. Many of their coordinates are literals, so changing this constant would
// resize the background and frame but leave the drawings where they are.
constexpr qreal kSide = 22;
const QRectF kSquare(0, 0, kSide, kSide);

const QColor kMoveBack(205, 232, 255);
const QColor kTurnLeftBack(222, 208, 255);
const QColor kTurnRightBack(255, 222, 196);
const QColor kSizeBack(255, 244, 196);
const QColor kRepeatBack(255, 176, 70);
const QColor kConditionBack(255, 255, 150);
const QColor kBlockBack(196, 214, 242);
const QColor kPaper(255, 255, 255);
const QColor kFigure(230, 0, 0);
const QColor kMoveArrow(0, 80, 220);

// Covers the whole square, so it has to be the first thing a picture paints; whatever was there
// before is lost.
void background(QPainter& p, const QColor& color) { p.fillRect(kSquare, color); }

// A thin frame inside the square so pale pictures keep an edge on any panel.
void frame(QPainter& p, const QColor& color) {
  p.setPen(QPen(color, 1));
  p.setBrush(Qt::NoBrush);
  // The half-unit inset puts the middle of the 1-wide pen on 0.5 and 21.5, so the line covers 0 to
  // 1 and 21 to 22. On the bare square its outer half would fall outside the picture.
  p.drawRect(QRectF(0.5, 0.5, kSide - 1, kSide - 1));
}

// Picks black or white for text on the given colour. Lightness alone is not enough: pure green and
// pure yellow both come out at about 127, like pure red, yet look far brighter, so a green part
// above 200 also chooses black. Red itself gets white.
QColor contrast(const QColor& color) {
  return color.lightness() > 140 || color.green() > 200 ? Qt::black : Qt::white;
}

// Darkening black gives black again, so black gets a grey frame of its own; the other colours get
// a darker shade of themselves.
void swatch(QPainter& p, const QColor& color) {
  background(p, color);
  frame(p, color == Qt::black ? QColor(110, 110, 110) : color.darker(170));
}

// The resize picture: the old size dashed, the new size solid, both standing
// on the same corner, and an arrow from the old corner to the new one.
void sizeChange(QPainter& p, qreal before, qreal after) {
  background(p, kSizeBack);
  const QPointF corner(2.5, 19.5);
  // Squares grow up and to the right from the shared lower left corner: y grows downward, so the
  // top edge is the corner's y minus the side. A side of 19 spans x 2.5 to 21.5 and y 0.5 to 19.5.
  auto square = [&](qreal side) { return QRectF(corner.x(), corner.y() - side, side, side); };
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(QColor(0, 110, 230));
  p.drawRect(square(after));
  // The old size is painted after the new one and without a brush. When growing from 6 to 19 the
  // filled square would otherwise hide it, and when shrinking from 19 to 4 a filled old square
  // would hide the new one.
  QPen dashed(QColor(60, 60, 60), 1.0, Qt::CustomDashLine);
  dashed.setDashPattern({1.5, 1.2});
  p.setPen(dashed);
  p.setBrush(Qt::NoBrush);
  p.drawRect(square(before));
  // The arrow joins the upper right corners of the two squares, for 6 to 19 from (8.5, 13.5) to
  // (21.5, 0.5). The two sides must differ, because the direction is divided by the distance
  // between these points.
  const QPointF from = corner + QPointF(before, -before);
  const QPointF to = corner + QPointF(after, -after);
  // Start a little off the old corner so the head stays clear of the lines.
  const QPointF direction = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  arrow(p, from - direction * 1.5, to + direction * 0.8, 1.8, QColor(210, 0, 0), 4.2);
}

// A pencil whose point is at `tip`, lying along the direction `angle`.
void pencil(QPainter& p, QPointF tip, qreal angle, qreal length) {
  p.save();
  p.translate(tip);
  // The pencil is drawn with its point at the origin and its body along positive x, then turned.
  // QPainter turns clockwise for positive angles, so the sign is flipped to make 45 lean up to the
  // right.
  p.rotate(-angle);
  // The parts are fractions of the length. For a length of 12 the pencil is 3.6 wide, with a
  // wooden cone 3.6 long and a body of 8.4 behind it.
  const qreal w = length * 0.3;
  p.setPen(QPen(Qt::black, 0.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.setBrush(QColor(250, 215, 160));
  p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(length * 0.3, -w / 2), QPointF(length * 0.3, w / 2)}));
  p.setBrush(QColor(255, 200, 0));
  p.drawRect(QRectF(length * 0.3, -w / 2, length * 0.7, w));
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  // The lead ends at a third of the cone's length, where the cone is a third as wide, hence w / 6
  // on either side. Its edges therefore lie exactly on those of the wood.
  p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(length * 0.1, -w / 6), QPointF(length * 0.1, w / 6)}));
  p.restore();
}

void lineWidth(QPainter& p, qreal width) {
  background(p, kPaper);
  p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap));
  // The line rises at 45 degrees and ends where the pencil's point is placed, so line and pencil
  // lie on one slope. Moving this end means moving the tip in the next call too.
  p.drawLine(QPointF(2.5, 19.5), QPointF(13, 9));
  pencil(p, QPointF(13, 9), 45, 12);
  frame(p, QColor(150, 150, 150));
}

// Forward and back moves: the turtle always faces right; the arrow shows
// the way it goes, dashed when nothing is drawn, black when it draws.
void step(QPainter& p, bool back, bool draw) {
  background(p, kMoveBack);
  const qreal turtleX = back ? 16 : 6;
  // Forward, the turtle stands at 6 and the arrow runs from 10.5 to 21; backward, it stands at 16
  // and the arrow runs from 11.5 to 1. The arrow begins near the turtle's edge, not at its middle.
  const QPointF from(back ? 11.5 : 10.5, 11);
  const QPointF to(back ? 1 : 21, 11);
  if (draw) {
    p.setPen(QPen(Qt::black, 2.6, Qt::SolidLine, Qt::FlatCap));
    // Fills the stretch between the turtle's middle and the arrow's start, in the arrow's width
    // and colour, so the drawn line seems to come out from under the turtle.
    p.drawLine(QPointF(turtleX, 11), from);
    arrow(p, from, to, 2.6, Qt::black, 6);
  } else {
    arrow(p, from, to, 2.2, kMoveArrow, 6, true);
  }
  // The turtle goes on last to cover the beginning of the line.
  turtle(p, QPointF(turtleX, 11), 0, 11);
}

void turn(QPainter& p, bool left, int degrees) {
  background(p, left ? kTurnLeftBack : kTurnRightBack);
  const QPointF c(11, 8.2);
  turtle(p, c, 90, 9.5);
  // A curved arrow over the turtle's head, ending on the side it turns to.
  if (left) {
    arcArrow(p, c, 7, -10, 170, 1.8, QColor(120, 0, 160), 4.2);
  } else {
    // Mirror image of the left arrow: the start becomes 180 - (-10) = 190 and the sweep changes
    // sign. The left arrow ends at 160 degrees, this one at 20.
    arcArrow(p, c, 7, 190, -170, 1.8, QColor(200, 70, 0), 4.2);
  }
  fitText(p, QString::number(degrees), QRectF(4, 14.5, 14, 7), Qt::black, 1.2, Qt::white);
}

// The filled figures: red on white with a black edge.
template <typename Draw>
void figure(QPainter& p, Draw draw) {
  background(p, kPaper);
  // Pen and brush are set before the callback, so a figure only has to issue its shape. The frame
  // must come after it, because it replaces both the pen and the brush.
  p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(kFigure);
  draw();
  frame(p, QColor(150, 150, 150));
}

void square(QPainter& p) {
  figure(p, [&] { p.drawRect(QRectF(4, 4, 14, 14)); });
}
void circle(QPainter& p) {
  figure(p, [&] { p.drawEllipse(QPointF(11, 11), 8, 8); });
}
void flatTriangle(QPainter& p) {
  figure(p, [&] { p.drawPolygon(QPolygonF({QPointF(2, 16), QPointF(11, 6.5), QPointF(20, 16)})); });
}
void triangle(QPainter& p) {
  figure(p, [&] { p.drawPolygon(QPolygonF({QPointF(11, 2.5), QPointF(19.5, 17.5), QPointF(2.5, 17.5)})); });
}
void rectangle(QPainter& p) {
  figure(p, [&] { p.drawRect(QRectF(2.5, 6.5, 17, 9)); });
}
void flatRectangle(QPainter& p) {
  figure(p, [&] { p.drawRect(QRectF(2.5, 8.5, 17, 5)); });
}

void die(QPainter& p, const QRectF& box) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(box, 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  // Pip radius and spacing both follow the width, so the box should be square. For a box of 8.5
  // the pips have a radius of about 0.9 and the outer ones sit about 2.3 from the middle on each
  // axis.
  const qreal r = box.width() * 0.11;
  const QPointF c = box.center();
  const qreal d = box.width() * 0.27;
  for (const QPointF offset :
       {QPointF(-d, -d), QPointF(d, d), QPointF(0, 0), QPointF(d, -d), QPointF(-d, d)}) {
    p.drawEllipse(c + offset, r, r);
  }
}

// The turtle at the lower left goes to a goal drawn at the upper right.
void toGoal(QPainter& p, bool draw, const QPointF& goal) {
  // Paints no background, so the caller has to do that first. The caller also adds the goal's own
  // picture afterwards, on top of the arrow's head end.
  const QPointF start(5, 17);
  if (draw) {
    arrow(p, start, goal, 2.2, Qt::black, 5);
  } else {
    arrow(p, start, goal, 2.0, kMoveArrow, 5, true);
  }
  turtle(p, start, 45, 8);
}

void randomStep(QPainter& p, bool draw) {
  background(p, kMoveBack);
  die(p, QRectF(12, 1.5, 8.5, 8.5));
  const QPointF start(5, 17);
  QPainterPath zigzag;
  zigzag.moveTo(start);
  zigzag.lineTo(9, 9);
  zigzag.lineTo(13, 15);
  if (draw) {
    p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  } else {
    QPen dashed(kMoveArrow, 2.0, Qt::CustomDashLine, Qt::FlatCap);
    // Dash lengths count in pen widths: at width 2.0 this gives dashes of 2.4 and gaps of 2.0.
    dashed.setDashPattern({1.2, 1.0});
    p.setPen(dashed);
  }
  // The die left a black brush behind, and drawPath would fill the zigzag with it.
  p.setBrush(Qt::NoBrush);
  p.drawPath(zigzag);
  // Continues the zigzag from its last point, so width and colour have to match the pens chosen
  // above for the route to read as one line.
  arrow(p, QPointF(13, 15), QPointF(20, 12), draw ? 2.2 : 2.0, draw ? Qt::black : kMoveArrow, 5, !draw);
  turtle(p, start, 60, 8.5);
}

void bucket(QPainter& p) {
  background(p, kPaper);
  // Paint spilled on the floor.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 90, 255));
  p.drawEllipse(QRectF(6, 15.5, 15, 5.5));
  p.save();
  // The bucket is drawn upright around its own middle and then tipped to the left as a whole. The
  // restore below ends the tilt, so that the stream and the frame are placed in the square's own
  // coordinates again.
  p.translate(8, 9);
  p.rotate(-35);
  p.setPen(QPen(Qt::black, 1.1));
  p.setBrush(QColor(170, 170, 180));
  p.drawPolygon(QPolygonF({QPointF(-5, -6), QPointF(5, -6), QPointF(4, 6), QPointF(-4, 6)}));
  p.setBrush(QColor(0, 90, 255));
  p.drawEllipse(QPointF(0, -6), 5, 1.6);
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so 180 *
  // 16 is the upper half of the ellipse: the handle.
  p.drawArc(QRectF(-6, -11, 12, 10), 0, 180 * 16);
  p.restore();
  // The stream from the bucket's mouth to the puddle.
  p.setPen(QPen(QColor(0, 90, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(13.5, 6.5), QPointF(15, 16));
  frame(p, QColor(150, 150, 150));
}

void eraser(QPainter& p) {
  background(p, kPaper);
  // Scribbles on the left that the eraser wipes away.
  p.setPen(QPen(QColor(230, 0, 0), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(2.5, 4), QPointF(8, 9));
  p.setPen(QPen(QColor(0, 160, 0), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(2.5, 10), QPointF(6, 6));
  p.save();
  p.translate(13.5, 13.5);
  p.rotate(-45);
  p.setPen(QPen(Qt::black, 1.1));
  p.setBrush(QColor(255, 150, 170));
  // Both halves of the eraser meet at x = 1 in the turned coordinates, the pink one reaching from
  // -8 to 1 and the blue one from 1 to 8.
  p.drawRoundedRect(QRectF(-8, -4, 9, 8), 1, 1);
  p.setBrush(QColor(40, 90, 210));
  p.drawRoundedRect(QRectF(1, -4, 7, 8), 1, 1);
  p.restore();
  frame(p, QColor(150, 150, 150));
}

// Two arrows chasing each other round the count: "again and again".
void repeat(QPainter& p, const QString& count, const QColor& back, qreal textWidth = 19) {
  background(p, back);
  // The two arrows have the same sweep and start 180 degrees apart, going from 150 to 35 and from
  // -30 to -145. That leaves equal gaps of 65 degrees between them.
  arcArrow(p, QPointF(11, 11), 9.2, 150, -115, 1.6, Qt::black, 3.6);
  arcArrow(p, QPointF(11, 11), 9.2, -30, -115, 1.6, Qt::black, 3.6);
  // The text box is centred on x = 11: the default width of 19 spans 1.5 to 20.5, a width of 13
  // spans 4.5 to 17.5. It is painted after the arrows, so the text stays on top.
  fitText(p, count, QRectF(11 - textWidth / 2, 6.2, textWidth, 9.6), Qt::black, 0, Qt::white, true);
  frame(p, back.darker(140));
}

void someRepeats(QPainter& p) { repeat(p, QStringLiteral("n x"), QColor(255, 210, 140), 13); }

// The argument is 0 for no button and 1 for the left one; other values show the right one.
void mouse(QPainter& p, int pressed) {
  background(p, kConditionBack);
  const QRectF body(2.5, 2.5, 11, 17);
  p.setPen(QPen(Qt::black, 1.1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(body, 5, 5);
  p.save();
  // Limits painting to the part above the line between buttons and body. This replaces the clip
  // that was set before, so the save and restore around it are needed to bring that one back.
  p.setClipRect(QRectF(0, 0, 22, 9));
  // The pressed button is shown red; "none" leaves both white.
  if (pressed != 0) {
    p.setBrush(QColor(230, 0, 0));
    p.setPen(Qt::NoPen);
    // Intersecting keeps the limit at y = 9 and adds the half to the left or right of x = 8, the
    // middle of the body. A plain setClipRect would drop the first limit.
    p.setClipRect(pressed == 1 ? QRectF(0, 0, 8, 9) : QRectF(8, 0, 8, 9), Qt::IntersectClip);
    // The whole body shape is filled again and the clip cuts out one button, which gives the red
    // its rounded outer corner. The inset of 0.55 is half the outline's pen, so the outline stays
    // black.
    p.drawRoundedRect(body.adjusted(0.55, 0.55, -0.55, -0.55), 4.5, 4.5);
  }
  p.restore();
  p.setPen(QPen(Qt::black, 1.0));
  // The dividing lines come after the restore, over the red and free of the button's clip.
  p.drawLine(QPointF(2.5, 9), QPointF(13.5, 9));
  p.drawLine(QPointF(8, 2.5), QPointF(8, 9));
  questionBadge(p, QPointF(17, 16.5), 4.6);
}

void colorTest(QPainter& p, const QColor& color) {
  swatch(p, color);
  fitText(p, QStringLiteral("?"), QRectF(5, 2, 12, 18), contrast(color), 0);
}

void bracket(QPainter& p, bool begin) {
  background(p, kBlockBack);
  p.save();
  if (!begin) {
    // Mirrors the picture by mapping x to 22 - x, so the bracket's spine moves from 4.5 to 17.5
    // and the dots change sides with it. This works because nothing here is text.
    p.translate(22, 0);
    p.scale(-1, 1);
  }
  p.setPen(QPen(QColor(0, 40, 140), 3.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(10, 3), QPointF(4.5, 3), QPointF(4.5, 19), QPointF(10, 19)}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 40, 140));
  for (const qreal x : {11.5, 15.5, 19.5}) p.drawEllipse(QPointF(x, 11), 1.3, 1.3);
  p.restore();
}

void chest(QPainter& p, const QRectF& box) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(160, 100, 40));
  p.drawRect(box);
  p.setBrush(QColor(230, 190, 60));
  p.drawRect(QRectF(box.center().x() - 1.5, box.top() + 1, 3, 3));
  // The lid's seam is drawn in two pieces that stop at the lock, at half the lock's height: the
  // lock starts 1 below the top and is 3 high, so its middle is at 2.5.
  p.drawLine(QPointF(box.left(), box.top() + 2.5), QPointF(box.center().x() - 1.5, box.top() + 2.5));
  p.drawLine(QPointF(box.center().x() + 1.5, box.top() + 2.5), QPointF(box.right(), box.top() + 2.5));
}

void environment(QPainter& p, bool save) {
  background(p, kPaper);
  chest(p, QRectF(2.5, 13.5, 17, 7));
  turtle(p, QPointF(6.5, 6), 0, 9);
  // Saving points down into the chest, restoring points up out of it; the two arrows use the same
  // end points in opposite order.
  if (save) {
    arrow(p, QPointF(16, 1.5), QPointF(16, 13), 2.2, QColor(0, 150, 0), 5);
  } else {
    arrow(p, QPointF(16, 13), QPointF(16, 1.5), 2.2, QColor(220, 90, 0), 5);
  }
  frame(p, QColor(150, 150, 150));
}

void rainbow(QPainter& p) {
  const QColor colors[] = {QColor(255, 0, 0), QColor(255, 150, 0), QColor(255, 240, 0),
                           QColor(0, 200, 0), QColor(0, 110, 255), QColor(150, 0, 220)};
  // Each stripe is 22 / 6, about 3.67, high and reaches 0.1 further down, so that smoothed edges
  // leave no thin gap. The next stripe then covers the overlap.
  for (int i = 0; i < 6; ++i) p.fillRect(QRectF(0, i * kSide / 6, kSide, kSide / 6 + 0.1), colors[i]);
}

void changeColor(QPainter& p) {
  rainbow(p);
  // A brush lying across the stripes.
  p.save();
  p.translate(11, 11);
  p.rotate(-45);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(150, 90, 30));
  p.drawRoundedRect(QRectF(-1, -2, 12, 4), 1.5, 1.5);
  p.setBrush(QColor(200, 200, 210));
  p.drawRect(QRectF(-5, -2.3, 4.5, 4.6));
  p.setBrush(Qt::white);
  QPainterPath tip;
  tip.moveTo(-5, -2.3);
  // The hairs run from the metal ring to a point at (-11, 0), and the second curve is the first
  // one mirrored and taken backwards. The turn by -45 puts that point at the lower left.
  tip.cubicTo(-8, -2.3, -9, 0, -11, 0);
  tip.cubicTo(-9, 0, -8, 2.3, -5, 2.3);
  tip.closeSubpath();
  p.drawPath(tip);
  p.restore();
}

void colorWheelTest(QPainter& p) {
  background(p, kConditionBack);
  QConicalGradient wheel(QPointF(9, 9), 0);
  const QColor stops[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::red};
  // Seven stops at sixths of the circle, with red at both 0 and 1, so the wheel closes without a
  // visible seam.
  for (int i = 0; i < 7; ++i) wheel.setColorAt(i / 6.0, stops[i]);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(wheel);
  p.drawEllipse(QPointF(9, 9), 7.5, 7.5);
  questionBadge(p, QPointF(16.8, 16.8), 4.6);
}

void keyTest(QPainter& p) {
  background(p, kConditionBack);
  p.setPen(QPen(Qt::black, 1.1));
  p.setBrush(QColor(120, 120, 130));
  p.drawRoundedRect(QRectF(1.5, 2.5, 15, 15), 2.5, 2.5);
  p.setBrush(QColor(235, 235, 240));
  // The cap sits high on the key, with 0.8 of grey above it and 3.2 below, which makes the key
  // look raised.
  p.drawRoundedRect(QRectF(3, 3.3, 12, 11), 2, 2);
  fitText(p, QStringLiteral("a"), QRectF(5.5, 4.7, 7, 7.5), Qt::black);
  questionBadge(p, QPointF(16.8, 16.8), 4.6);
}

void lineWidths(QPainter& p) {
  background(p, kPaper);
  // Flat caps keep the three lines equally long. With round or square caps the 4.5-wide one would
  // stick out 2.25 at both ends.
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(3, 4.5), QPointF(14, 4.5));
  p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(3, 10), QPointF(14, 10));
  p.setPen(QPen(Qt::black, 4.5, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(3, 16.5), QPointF(14, 16.5));
  // Up-and-down arrow: the width can go either way.
  arrow(p, QPointF(18.5, 11), QPointF(18.5, 2), 1.5, QColor(0, 150, 0), 4);
  arrow(p, QPointF(18.5, 11), QPointF(18.5, 20), 1.5, QColor(0, 150, 0), 4);
  frame(p, QColor(150, 150, 150));
}

void notes(QPainter& p) {
  background(p, QColor(200, 245, 200));
  p.setPen(QPen(Qt::black, 1.3));
  p.drawLine(QPointF(8, 16), QPointF(8, 4));
  p.drawLine(QPointF(17, 14), QPointF(17, 2));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  // The beam reaches from 7.35 to 17.65: the stems stand at 8 and 17 and their 1.3-wide pen adds
  // 0.65 on the outside, so the edges are flush.
  p.drawPolygon(QPolygonF({QPointF(7.35, 4), QPointF(17.65, 2), QPointF(17.65, 5.5), QPointF(7.35, 7.5)}));
  for (const QPointF head : {QPointF(5.6, 16.3), QPointF(14.6, 14.3)}) {
    // Each head is turned around its own middle; without the save and restore the second one would
    // be placed relative to the first.
    p.save();
    p.translate(head);
    p.rotate(-25);
    p.drawEllipse(QPointF(0, 0), 3.1, 2.2);
    p.restore();
  }
  frame(p, QColor(100, 160, 100));
}

void programFile(QPainter& p) {
  background(p, QColor(230, 230, 230));
  page(p, QRectF(2, 1.5, 15, 19), QColor(255, 255, 230));
  // Three little command squares: the program inside the file.
  const QColor cells[] = {QColor(230, 0, 0), QColor(0, 110, 230), QColor(255, 176, 70)};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(cells[i]);
    p.drawRect(QRectF(4.5, 6.5 + i * 4.4, 3.5, 3.5));
  }
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(0, 170, 0));
  p.drawPolygon(QPolygonF({QPointF(12.5, 11), QPointF(21, 16), QPointF(12.5, 21)}));
}

void sleep(QPainter& p) {
  background(p, QColor(215, 235, 255));
  clock(p, QPointF(11, 11), 9.4);
}

void paintExit(QPainter& p) {
  background(p, kPaper);
  exitDoor(p, QRectF(2, 3, 18, 16));
  frame(p, QColor(150, 150, 150));
}

void stop(QPainter& p) {
  background(p, kPaper);
  stopSign(p, QPointF(11, 11), 10.6);
}

void changeSize(QPainter& p) {
  background(p, kSizeBack);
  turtle(p, QPointF(8, 8), 45, 14);
  fitText(p, QStringLiteral("%"), QRectF(11, 11.5, 9.5, 9), QColor(200, 0, 0), 1.2, kSizeBack);
  frame(p, kSizeBack.darker(140));
}

void changeAngle(QPainter& p) {
  background(p, kTurnLeftBack);
  const QPointF vertex(3, 19);
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(vertex, QPointF(20, 19));
  p.drawLine(vertex, QPointF(14, 4));
  arcArrow(p, vertex, 11, 0, 64, 1.6, QColor(200, 0, 0), 3.6);
  fitText(p, QStringLiteral("\u00b0"), QRectF(14.5, 2, 6, 6), QColor(200, 0, 0));
  frame(p, kTurnLeftBack.darker(140));
}

void pin(QPainter& p, QPointF tip) {
  p.save();
  p.translate(tip);
  p.scale(0.8, 0.8);
  // The translation already carries the tip's position, so the parameter is reset to the origin;
  // keeping its old value would add the position twice.
  tip = QPointF(0, 0);
  QPainterPath pin;
  pin.moveTo(tip);
  pin.cubicTo(tip + QPointF(-2, -3), tip + QPointF(-4.6, -5.2), tip + QPointF(-4.6, -8));
  // A half circle over the top, from left to right. The circle's middle is at y = -8 with radius
  // 4.6, so it starts exactly where the first curve ended and ends where the next one begins.
  pin.arcTo(QRectF(tip.x() - 4.6, tip.y() - 12.6, 9.2, 9.2), 180, -180);
  pin.cubicTo(tip + QPointF(4.6, -5.2), tip + QPointF(2, -3), tip);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(230, 0, 0));
  p.drawPath(pin);
  p.setBrush(Qt::white);
  p.drawEllipse(tip + QPointF(0, -8), 1.7, 1.7);
  p.restore();
}

void toPlace(QPainter& p, bool draw) {
  background(p, kMoveBack);
  toGoal(p, draw, QPointF(15, 7.5));
  pin(p, QPointF(17, 11));
}

void toMouse(QPainter& p, bool draw) {
  background(p, kMoveBack);
  toGoal(p, draw, QPointF(13.5, 6.5));
  pointer(p, QPointF(14, 1.5), 13);
}

void toCenter(QPainter& p) {
  background(p, kMoveBack);
  QPen axis(QColor(80, 80, 120), 1, Qt::CustomDashLine);
  // Two on and one and a half off, in units of the 1-wide pen.
  axis.setDashPattern({2, 1.5});
  p.setPen(axis);
  p.drawLine(QPointF(11, 0), QPointF(11, 22));
  p.drawLine(QPointF(0, 11), QPointF(22, 11));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(230, 0, 0));
  // The target is made of shrinking discs, each covering the middle of the one before, so they
  // have to be painted from large to small.
  p.drawEllipse(QPointF(11, 11), 4.2, 4.2);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(11, 11), 2.5, 2.5);
  p.setBrush(QColor(230, 0, 0));
  p.drawEllipse(QPointF(11, 11), 1, 1);
  // The arrow ends about 3.8 from the middle, just inside the target's outer edge at 4.2.
  arrow(p, QPointF(5, 17), QPointF(8.3, 13.7), 2.0, kMoveArrow, 4.2, true);
  turtle(p, QPointF(4.3, 17.7), 45, 7.5);
}

void folder(QPainter& p, const QRectF& box) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(240, 190, 40));
  QPainterPath folder;
  folder.moveTo(box.left(), box.top());
  folder.lineTo(box.left() + box.width() * 0.4, box.top());
  // The tab takes the left 40 percent of the width and slopes down by 2 until the half. For a box
  // 10 wide starting at x = 1.5, it is flat up to 5.5 and down at 6.5.
  folder.lineTo(box.left() + box.width() * 0.5, box.top() + 2);
  folder.lineTo(box.right(), box.top() + 2);
  folder.lineTo(box.bottomRight());
  folder.lineTo(box.bottomLeft());
  folder.closeSubpath();
  p.drawPath(folder);
}

void loadImage(QPainter& p) {
  background(p, kPaper);
  landscape(p, QRectF(8, 1.5, 12.5, 11));
  folder(p, QRectF(1.5, 12.5, 10, 8));
  arrow(p, QPointF(8, 15.5), QPointF(16.5, 14), 2.0, QColor(0, 150, 0), 5);
  frame(p, QColor(150, 150, 150));
}

void saveImage(QPainter& p) {
  background(p, kPaper);
  landscape(p, QRectF(1.5, 1.5, 12.5, 11));
  disk(p, QRectF(12, 11.5, 9, 9));
  frame(p, QColor(150, 150, 150));
}

void text(QPainter& p, bool rotated) {
  background(p, kPaper);
  p.save();
  if (rotated) {
    // Turns around the middle of the square instead of its upper left corner. The frame is painted
    // after the restore and so stays upright.
    p.translate(11, 11);
    p.rotate(-45);
    p.translate(-11, -11);
  }
  fitText(p, QStringLiteral("Ab"), rotated ? QRectF(1, 5, 20, 12) : QRectF(1, 3, 20, 15), QColor(0, 0, 160));
  p.restore();
  frame(p, QColor(150, 150, 150));
}

void setVariable(QPainter& p) {
  background(p, QColor(225, 245, 255));
  fitText(p, QStringLiteral("x="), QRectF(1.5, 3, 19, 15), QColor(0, 0, 160));
  frame(p, QColor(120, 160, 200));
}

void compare(QPainter& p) {
  background(p, kConditionBack);
  fitText(p, QStringLiteral("x>"), QRectF(1.5, 2, 14, 12), QColor(0, 0, 160));
  questionBadge(p, QPointF(16.8, 16.8), 4.6);
}

void call(QPainter& p, int procedure) {
  const QColor color = procedureColor(procedure);
  background(p, color);
  // The number's colour follows the procedure's: white on the purple of 1, black on the bright
  // cyan of 3.
  fitText(p, QString::number(procedure), QRectF(5, 2.5, 12, 17), contrast(color), 0);
  frame(p, color.darker(160));
}

void unknown(QPainter& p) {
  background(p, QColor(170, 170, 170));
  fitText(p, QStringLiteral("?"), QRectF(5, 2, 12, 18), Qt::white, 1, Qt::black);
}

// A family's picture from the command's row of the command table.
void paletteSwatch(QPainter& p, const CommandInfo& c) { swatch(p, QColor(colorToRgb(c.color))); }
// The colour is read from the command's row, so the picture follows any change made in the command
// table.
void paletteColorTest(QPainter& p, const CommandInfo& c) { colorTest(p, QColor(colorToRgb(c.color))); }
void fixedRepeat(QPainter& p, const CommandInfo& c) {
  // A repeat count of 3 gives the text "3x".
  repeat(p, QStringLiteral("%1x").arg(c.repeatCount), kRepeatBack);
}
void callProcedure(QPainter& p, const CommandInfo& c) { call(p, c.procedure); }

// A picture that needs no more of the row than the arguments given here.
template <auto kPaint, auto... kArguments>
void with(QPainter& p, const CommandInfo&) {
  // Each use in the table makes a separate plain function with its arguments fixed at compile
  // time, which is what lets it be stored as a Painter. Default arguments do not survive a call
  // through a function pointer, so all of the picture's arguments must be listed.
  kPaint(p, kArguments...);
}

using Painter = void (*)(QPainter&, const CommandInfo&);

struct IconRow {
  int32_t code;
  Painter paint;
};

// Rows are ordered by the numeric value of their code, as the binary search in paintCommand needs,
// and not by family. A new command takes a row at its place and a larger array size; a size larger
// than the number of rows would leave rows with code 0 and a null painter.
constexpr std::array<IconRow, 83> kIcons{{
    {cmd::Red, paletteSwatch},
    {cmd::Blue, paletteSwatch},
    {cmd::Green, paletteSwatch},
    {cmd::Yellow, paletteSwatch},
    {cmd::White, paletteSwatch},
    {cmd::Black, paletteSwatch},
    {cmd::MuchLarger, with<sizeChange, 6, 19>},
    {cmd::MuchSmaller, with<sizeChange, 19, 4>},
    {cmd::Larger, with<sizeChange, 6, 14>},
    {cmd::Smaller, with<sizeChange, 19, 9>},
    {cmd::LittleLarger, with<sizeChange, 6, 10>},
    {cmd::LittleSmaller, with<sizeChange, 19, 14>},
    {cmd::ThinLines, [](QPainter& p, const CommandInfo&) { lineWidth(p, 1); }},
    {cmd::NormalLines, [](QPainter& p, const CommandInfo&) { lineWidth(p, 2.6); }},
    {cmd::ThickLines, [](QPainter& p, const CommandInfo&) { lineWidth(p, 5); }},
    {cmd::Move, with<step, false, false>},
    {cmd::DrawLine, with<step, false, true>},
    {cmd::MoveBack, with<step, true, false>},
    {cmd::DrawLineBack, with<step, true, true>},
    {cmd::MoveToCenter, with<toCenter>},
    {cmd::RotateLeft90, with<turn, true, 90>},
    {cmd::RotateLeft45, with<turn, true, 45>},
    {cmd::RotateLeft6, with<turn, true, 6>},
    {cmd::RotateRight90, with<turn, false, 90>},
    {cmd::RotateRight45, with<turn, false, 45>},
    {cmd::RotateRight6, with<turn, false, 6>},
    {cmd::DrawSquare, with<square>},
    {cmd::DrawCircle, with<circle>},
    {cmd::DrawFlatTriangle, with<flatTriangle>},
    {cmd::DrawTriangle, with<triangle>},
    {cmd::DrawRectangle, with<rectangle>},
    {cmd::DrawFlatRectangle, with<flatRectangle>},
    {cmd::RandomMove, with<randomStep, false>},
    {cmd::RandomLine, with<randomStep, true>},
    {cmd::FillArea, with<bucket>},
    {cmd::ClearImage, with<eraser>},
    {cmd::MoveToMouse, with<toMouse, false>},
    {cmd::LineToMouse, with<toMouse, true>},
    {cmd::Repeat2, fixedRepeat},
    {cmd::Repeat3, fixedRepeat},
    {cmd::Repeat4, fixedRepeat},
    {cmd::Repeat5, fixedRepeat},
    {cmd::Repeat10, fixedRepeat},
    {cmd::Repeat100, fixedRepeat},
    {cmd::IfLeftMouseButton, with<mouse, 1>},
    {cmd::IfRightMouseButton, with<mouse, 2>},
    {cmd::IfNoMouseButton, with<mouse, 0>},
    {cmd::IfRed, paletteColorTest},
    {cmd::IfBlue, paletteColorTest},
    {cmd::IfGreen, paletteColorTest},
    {cmd::IfYellow, paletteColorTest},
    {cmd::IfWhite, paletteColorTest},
    {cmd::IfBlack, paletteColorTest},
    {cmd::BeginBlock, with<bracket, true>},
    {cmd::EndBlock, with<bracket, false>},
    {cmd::StopProgram, with<stop>},
    {cmd::SaveEnvironment, with<environment, true>},
    {cmd::RestoreEnvironment, with<environment, false>},
    {cmd::ChangeColor, with<changeColor>},
    {cmd::ChangeLineWidth, with<lineWidths>},
    {cmd::PlaySound, with<notes>},
    {cmd::ExecuteProgramFile, with<programFile>},
    {cmd::CheckColor, with<colorWheelTest>},
    {cmd::RepeatTimes, with<someRepeats>},
    {cmd::Sleep, with<sleep>},
    {cmd::ExitProcedure, with<paintExit>},
    {cmd::CheckKey, with<keyTest>},
    {cmd::ChangeSize, with<changeSize>},
    {cmd::ChangeAngle, with<changeAngle>},
    {cmd::MoveToPlace, with<toPlace, false>},
    {cmd::LineToPlace, with<toPlace, true>},
    {cmd::LoadImage, with<loadImage>},
    {cmd::SaveImage, with<saveImage>},
    {cmd::Text, with<text, false>},
    {cmd::RotatedText, with<text, true>},
    {cmd::SetVariable, with<setVariable>},
    {cmd::CompareValues, with<compare>},
    {cmd::CallProcedure1, callProcedure},
    {cmd::CallProcedure2, callProcedure},
    {cmd::CallProcedure3, callProcedure},
    {cmd::CallProcedure4, callProcedure},
    {cmd::CallProcedure5, callProcedure},
    {cmd::CallProcedure6, callProcedure},
}};

static_assert(coversEveryCommandOnce(kIcons, [](const IconRow& row) { return row.code; }),
              "one picture per command of the command table");
static_assert(std::ranges::is_sorted(kIcons, {}, &IconRow::code), "paintCommand searches by halves");

}  // namespace

// Procedures count from 1, so number 1 takes the first entry. Numbers outside 1 to 6 get grey and
// never reach the array.
QColor procedureColor(int n) {
  static const QColor colors[] = {QColor(128, 0, 128), QColor(0, 128, 0),   QColor(0, 255, 255),
                                  QColor(128, 128, 0), QColor(255, 0, 255), QColor(0, 128, 128)};
  return n >= 1 && n <= 6 ? colors[n - 1] : QColor(128, 128, 128);
}

bool paintCommand(QPainter& p, int code) {
  // Finds the first row whose code is not smaller than the one asked for, which may be the end or
  // a row for a larger code. Hence both checks below, with the end tested before the row is read.
  const auto* row = std::ranges::lower_bound(kIcons, code, {}, &IconRow::code);
  const CommandInfo* info = findCommand(code);
  if (row == kIcons.end() || row->code != code || info == nullptr) {
    // An unknown code still gets a picture, a question mark on grey; the return value tells the
    // caller that it is not the command's own.
    unknown(p);
    return false;
  }
  row->paint(p, *info);
  return true;
}

}  // namespace tuvik::ui
