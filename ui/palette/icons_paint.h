#pragma once
// Small drawing pieces shared by the command icons, the glyphs and the other
// pictures: a turtle, arrows, text fitted into a box. All coordinates are
// logical pixels of the picture being drawn.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace tuvik::ui::paint {

// A transparent image of `logical` size at device scale `scale`, ready for a
// painter that works in logical pixels.
QImage blankImage(QSize logical, double scale);

// Turns on antialiasing and smooth text; used by every picture.
void smooth(QPainter& p);

// A turtle seen from above, `length` long from tail to nose, its nose
// pointing at `angle` degrees (0 = right, counter-clockwise as on a map).
void turtle(QPainter& p, QPointF center, qreal angle, qreal length);

// A straight arrow from `from` to `to` with a filled head at `to`.
void arrow(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& color, qreal head,
           bool dashed = false);
// A curved arrow along the circle around `centre`, from `startAngle` over
// `span` degrees (counter-clockwise when positive), head at the end.
void arcArrow(QPainter& p, QPointF center, qreal radius, qreal startAngle, qreal span, qreal width,
              const QColor& color, qreal head);

// `text` scaled to fit `box` (keeping its proportions) and centred in it,
// with a halo of `halo` width in `haloColour` around the letters for
// contrast on any background (no halo when `halo` is 0).
void fitText(QPainter& p, const QString& text, const QRectF& box, const QColor& color, qreal halo = 0,
             const QColor& haloColor = Qt::white, bool narrow = false);

// A question mark in a small round badge, the sign of every condition.
void questionBadge(QPainter& p, QPointF center, qreal radius);

// A round clock face showing ten past ten.
void clock(QPainter& p, QPointF center, qreal radius);
// A small landscape picture (sky, hill, sun) in `box`.
void landscape(QPainter& p, const QRectF& box);
// A page with a folded corner.
void page(QPainter& p, const QRectF& box, const QColor& fill = Qt::white);
// A floppy disk, the sign of saving.
void disk(QPainter& p, const QRectF& box);
// A printer.
void printer(QPainter& p, const QRectF& box);
// An open door with an arrow walking out of it.
void exitDoor(QPainter& p, const QRectF& box);
// A red octagon with a white bar.
void stopSign(QPainter& p, QPointF center, qreal radius);
// A mouse pointer arrow with its tip at `tip`.
void pointer(QPainter& p, QPointF tip, qreal height);

}  // namespace tuvik::ui::paint
