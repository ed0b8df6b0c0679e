/*
 * Renders the command icons, button glyphs and a few single pictures into images and keeps the
 * results for reuse. The render functions set up an image and a painter at a given scale and leave
 * the drawing to the paint functions. The picture getters look in one shared store first, and only
 * on a miss do they render, convert to a pixmap and store the result. Pictures at 100 percent zoom
 * and zoomed ones are kept apart, the latter by rounded percent. Since entries are neither
 * replaced nor removed, a returned reference stays valid.
 */
#include "ui/palette/icons.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "ui/palette/icons_internal.h"
#include "ui/palette/icons_paint.h"

namespace tuvik::ui {

namespace {

using namespace paint;

// Pictures are handed out by reference for the life of the process, and
// actions keep pointers to them; the store is never destroyed so that no
// pixmap outlives the application object at exit.
// zoomed pictures are kept by zoom in percent.
struct Store {
  // A map keeps its elements in place when others are added, so references to these pixmaps
  // survive later insertions. A container that moves its elements would break the callers.
  std::map<int, QPixmap> icons;
  std::map<std::pair<int, int>, QPixmap> zoomedIcons;  // by zoom and code
  // Indexed by the numeric value of the glyph; an empty slot means not rendered yet.
  std::array<std::optional<QIcon>, kGlyphCount> glyphs;
  std::map<std::pair<int, int>, QIcon> zoomedGlyphs;  // by zoom and glyph
  std::optional<QPixmap> trash;
  std::optional<QPixmap> stepMarker;
  std::map<int, QPixmap> zoomedTrash;
  std::map<int, QPixmap> zoomedStepMarker;
  std::optional<QPixmap> info;
};

// Zooms that round to the same percent share one picture, rendered at the zoom that came first:
// 1.249 and 1.251 both become 125. A zoom of 1.004 becomes 100 and counts as not zoomed.
int zoomPercent(double zoom) { return static_cast<int>(std::lround(zoom * 100)); }

Store& theStore() {
  static Store& store = *new Store;
  return store;
}

void paintNewGlyph(QPainter& p) {
  page(p, QRectF(3, 1.5, 12.5, 17));
  // A sparkle: something new.
  QPainterPath star;
  const QPointF c(15.5, 5);
  for (int i = 0; i < 8; ++i) {
    const qreal r = i % 2 == 0 ? 4.6 : 1.5;
    // Eight corners, 45 degrees apart and starting at the top, alternate between the radii 4.6 and
    // 1.5, which gives four long points. The sine is subtracted because y grows downward: corner 0
    // lies at (15.5, 0.4).
    const qreal a = qDegreesToRadians(90.0 + 45.0 * i);
    const QPointF point(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    if (i == 0)
      star.moveTo(point);
    else
      star.lineTo(point);
  }
  star.closeSubpath();
  p.setPen(QPen(QColor(150, 100, 0), 0.8));
  p.setBrush(QColor(255, 215, 0));
  p.drawPath(star);
}

void paintLoadGlyph(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(200, 150, 30));
  p.drawRect(QRectF(1.5, 7.5, 15, 11));
  p.setBrush(QColor(245, 200, 60));
  // The slanted front flap goes over the darker back, and the arrow is painted last so that it
  // seems to rise out of the folder.
  p.drawPolygon(QPolygonF({QPointF(4, 10.5), QPointF(19, 10.5), QPointF(16.5, 18.5), QPointF(1.5, 18.5)}));
  arrow(p, QPointF(10.5, 13), QPointF(10.5, 1), 2.6, QColor(0, 150, 0), 6);
}

void paintFullScreenGlyph(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(130, 200, 255));
  p.drawRect(QRectF(6.5, 6.5, 7, 7));
  const QPointF c(10, 10);
  for (const QPointF d : {QPointF(1, 1), QPointF(-1, 1), QPointF(1, -1), QPointF(-1, -1)}) {
    // Each d has a length of 1 along both axes, so the arrow for (1, 1) runs from (14.8, 14.8) to
    // (19.2, 19.2). It starts 1.3 outside the square's corner on each axis.
    arrow(p, c + d * 4.8, c + d * 9.2, 1.8, QColor(0, 60, 200), 4.6);
  }
}

void paintGuideGlyph(QPainter& p) {
  // A book with a question mark on its cover: read about the commands.
  p.setPen(QPen(Qt::black, 0.8));
  p.setBrush(Qt::white);
  // The pages are painted first and sit lower and further right than the cover, so they show only
  // along its right and bottom edges.
  p.drawRect(QRectF(5, 3.5, 12.5, 15));
  p.setPen(QPen(QColor(0, 70, 30), 1));
  p.setBrush(QColor(0, 150, 70));
  p.drawRoundedRect(QRectF(2.5, 1.5, 13, 15.5), 1.5, 1.5);
  fitText(p, QStringLiteral("?"), QRectF(5, 3, 8, 12.5), Qt::white);
}

void paintVariablesGlyph(QPainter& p) {
  // A card of named boxes, each holding a value.
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(QColor(255, 252, 235));
  p.drawRect(QRectF(1.5, 1.5, 17, 17));
  for (int row = 0; row < 3; ++row) {
    const qreal top = 4 + 4.5 * row;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 100, 230));
    p.drawRect(QRectF(4, top, 5, 2.5));
    p.setBrush(row == 1 ? QColor(240, 170, 0) : QColor(0, 160, 0));
    p.drawRect(QRectF(11, top, 5, 2.5));
  }
}

// The run buttons' glyphs: play, fast, one step, pause and stop.
void paintRunGlyph(QPainter& p, Glyph glyph) {
  switch (glyph) {
    case Glyph::RunSlow:
      turtle(p, QPointF(7.5, 10), 0, 13);
      p.setPen(QPen(Qt::black, 0.8));
      p.setBrush(QColor(0, 170, 0));
      p.drawPolygon(QPolygonF({QPointF(14.5, 5.5), QPointF(19.5, 10), QPointF(14.5, 14.5)}));
      break;
    case Glyph::RunFast:
      p.setPen(QPen(Qt::black, 0.8));
      p.setBrush(QColor(0, 170, 0));
      p.drawPolygon(QPolygonF({QPointF(4, 3), QPointF(12, 10), QPointF(4, 17)}));
      p.drawPolygon(QPolygonF({QPointF(11, 3), QPointF(19, 10), QPointF(11, 17)}));
      // Speed lines behind.
      p.setPen(QPen(QColor(200, 0, 0), 1.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(0.8, 7), QPointF(3, 7));
      p.drawLine(QPointF(0.8, 13), QPointF(3, 13));
      break;
    case Glyph::Step:
      p.setPen(QPen(Qt::black, 0.8));
      p.setBrush(QColor(0, 90, 220));
      p.drawPolygon(QPolygonF({QPointF(3, 3), QPointF(12.5, 10), QPointF(3, 17)}));
      p.drawRect(QRectF(14, 3, 3.5, 14));
      break;
    case Glyph::Pause:
      p.setPen(QPen(Qt::black, 0.8));
      p.setBrush(QColor(230, 150, 0));
      p.drawRect(QRectF(4, 3, 4.5, 14));
      p.drawRect(QRectF(11.5, 3, 4.5, 14));
      break;
    case Glyph::Stop:
      p.setPen(QPen(Qt::black, 0.8));
      p.setBrush(QColor(220, 0, 0));
      p.drawRoundedRect(QRectF(3.5, 3.5, 13, 13), 1.5, 1.5);
      break;
    // paintGlyph sends only the five run glyphs here; other values would paint nothing.
    default:
      break;
  }
}

// Paints straight onto the transparent image, without a background of its own, around the middle
// (10, 10). A glyph without a case here stays blank, so a new one needs its case added.
void paintGlyph(QPainter& p, Glyph glyph) {
  switch (glyph) {
    case Glyph::New:
      return paintNewGlyph(p);
    case Glyph::Load:
      return paintLoadGlyph(p);
    case Glyph::Save:
      disk(p, QRectF(2, 2, 16, 16));
      break;
    case Glyph::Print:
    case Glyph::ListingPrint:
      printer(p, QRectF(1.5, 2, 17, 16));
      break;
    case Glyph::Cursor:
      turtle(p, QPointF(10, 10), 45, 18);
      break;
    case Glyph::FullScreen:
      return paintFullScreenGlyph(p);
    case Glyph::RunSlow:
    case Glyph::RunFast:
    case Glyph::Step:
    case Glyph::Pause:
    case Glyph::Stop:
      return paintRunGlyph(p, glyph);
    case Glyph::SavePicture:
      landscape(p, QRectF(1, 1.5, 13, 11));
      disk(p, QRectF(10, 9, 9.5, 9.5));
      break;
    case Glyph::Info:
      p.setPen(QPen(QColor(0, 40, 120), 1));
      p.setBrush(QColor(30, 100, 230));
      p.drawEllipse(QPointF(10, 10), 8.6, 8.6);
      fitText(p, QStringLiteral("i"), QRectF(7, 3.5, 6, 13), Qt::white);
      break;
    case Glyph::Guide:
      return paintGuideGlyph(p);
    case Glyph::Quit:
    case Glyph::ListingQuit:
      exitDoor(p, QRectF(1.5, 2.5, 17, 15));
      break;
    case Glyph::Ok:
      p.setPen(QPen(QColor(0, 150, 0), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF({QPointF(3, 10.5), QPointF(8, 15.5), QPointF(17, 4.5)}));
      break;
    case Glyph::Cancel:
      p.setPen(QPen(QColor(210, 0, 0), 3.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(4, 4), QPointF(16, 16));
      p.drawLine(QPointF(16, 4), QPointF(4, 16));
      break;
    case Glyph::Undo:
      // An arrow turning back to the left over the top; Redo is its mirror.
      arcArrow(p, QPointF(10, 11.5), 6.5, -35, 220, 3, QColor(0, 90, 220), 7);
      break;
    case Glyph::Redo:
      // The mirror of Undo: 180 - (-35) = 215 with the sweep reversed, so it ends at -5 degrees
      // where Undo ends at 185.
      arcArrow(p, QPointF(10, 11.5), 6.5, 215, -220, 3, QColor(0, 90, 220), 7);
      break;
    case Glyph::Variables:
      return paintVariablesGlyph(p);
  }
}

void paintTrash(QPainter& p) {
  const QColor metal(150, 160, 170);
  const QColor dark(60, 65, 75);
  p.setPen(QPen(dark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Body, narrowing to the bottom.
  p.setBrush(metal);
  p.drawPolygon(QPolygonF({QPointF(7, 16), QPointF(41, 16), QPointF(37.5, 62), QPointF(10.5, 62)}));
  p.setPen(QPen(dark, 2.2, Qt::SolidLine, Qt::RoundCap));
  for (const qreal x : {16.0, 24.0, 32.0}) p.drawLine(QPointF(x, 22), QPointF(x + (x - 24) * 0.1, 56));
  // Lid, lifted a little, with its handle.
  p.save();
  // The lid is drawn around its own middle so that the tilt turns it in place; the negative angle
  // lifts its right end.
  p.translate(24, 11);
  p.rotate(-8);
  p.setPen(QPen(dark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(120, 130, 140));
  p.drawRoundedRect(QRectF(-21, -3, 42, 6), 2, 2);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(-6, -8, 12, 5.5), 2, 2);
  p.restore();
}

void paintInfo(QPainter& p) {
  p.fillRect(QRectF(0, 0, 68, 68), QColor(255, 252, 235));
  // A square spiral in rainbow colours, the way a turtle draws it, with the
  // turtle at its end still looking the way it went.
  const QColor colors[] = {QColor(230, 0, 0), QColor(255, 140, 0), QColor(230, 200, 0),
                           QColor(0, 170, 0), QColor(0, 90, 230),  QColor(140, 0, 200)};
  // Right, up, left, down: each side of the spiral turns left from the one before. The order
  // matches the turtle's headings in steps of 90 degrees, which the last line of this function
  // relies on.
  const QPointF directions[] = {QPointF(1, 0), QPointF(0, -1), QPointF(-1, 0), QPointF(0, 1)};
  std::vector<QPointF> points{QPointF(0, 0)};
  qreal step = 3;
  for (int i = 0; i < 13; ++i) {
    points.push_back(points.back() + directions[i % 4] * step);
    // Sides grow evenly from 3 to 3 + 12 * 3.6 = 46.2 for the thirteenth.
    step += 3.6;
  }
  const int last = (13 - 1) % 4;
  const QPointF head = points.back() + directions[last] * 4.5;
  QRectF bounds(points.front(), QSizeF(0, 0));
  // Uniting rectangles skips one whose width and height are both zero, so each point is given a
  // tiny size to make it count.
  for (const QPointF& point : points) bounds |= QRectF(point, QSizeF(0.01, 0.01));
  bounds |= QRectF(head - QPointF(7, 7), QSizeF(14, 14));
  // Centres spiral and turtle together in the picture. The background has to be filled before
  // this, as it would be shifted too.
  p.translate(QPointF(34, 34) - bounds.center());
  for (size_t i = 1; i < points.size(); ++i) {
    p.setPen(QPen(colors[(i - 1) % 6], 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(points[i - 1], points[i]);
  }
  // With 13 sides, last is 12 % 4 = 0, so the turtle looks right, along the final side.
  turtle(p, head, last * 90.0, 13);
}

QPixmap toPixmap(const QImage& image) { return QPixmap::fromImage(image); }

}  // namespace

int pictureScale() {
  if (qGuiApp == nullptr) return 1;
  // Rounds up, so that a screen ratio of 1.25 gets pictures of scale 2, which are shrunk rather
  // than stretched. Without an application object the scale is 1.
  return std::clamp(static_cast<int>(std::ceil(qGuiApp->devicePixelRatio())), 1, 4);
}

QImage renderCommandIcon(int code, double scale) {
  QImage image = blankImage(kCommandIconSize, scale);
  QPainter p(&image);
  // The square's own edge is not smoothed: it must be fully opaque inside
  // and leave everything around it fully transparent.
  p.fillRect(kCommandIconOpaqueRect, Qt::white);
  // The clip is given in the icon's own coordinates, so it has to be set before the origin moves
  // to the square's corner, where paintCommand expects it.
  p.setClipRect(kCommandIconOpaqueRect);
  p.translate(kCommandIconOpaqueRect.topLeft());
  smooth(p);
  paintCommand(p, code);
  return image;
}

QImage renderGlyph(Glyph glyph, double scale) {
  QImage image = blankImage(kGlyphSize, scale);
  QPainter p(&image);
  smooth(p);
  paintGlyph(p, glyph);
  return image;
}

QImage renderTrash(double scale) {
  QImage image = blankImage(kTrashSize, scale);
  QPainter p(&image);
  smooth(p);
  paintTrash(p);
  return image;
}

QImage renderStepMarker(double scale) {
  // Drawn pixel by pixel so the marker is exact: row r of the triangle spans
  // columns r..8-r; its edge pixels are black, the inside red.
  QImage exact(kStepMarkerSize, QImage::Format_ARGB32_Premultiplied);
  exact.fill(Qt::transparent);
  for (int row = 0; row < 5; ++row) {
    for (int column = row; column <= 8 - row; ++column) {
      // Row 1 spans columns 1 to 7, black at 1 and 7 and red between. Row 4 is the single black
      // pixel at column 4, the point of the triangle.
      const bool edge = row == 0 || row == 4 || column == row || column == 8 - row;
      exact.setPixelColor(column, row, edge ? QColor(0, 0, 0) : QColor(255, 0, 0));
    }
  }
  // The fast transformation copies the nearest pixel, so no mixed colours appear at the edges; at
  // scale 2 each pixel becomes a block of 2 x 2.
  QImage image = exact.scaled(exact.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  image.setDevicePixelRatio(scale);
  return image;
}

QImage renderInfoPicture(double scale) {
  QImage image = blankImage(kInfoPictureSize, scale);
  QPainter p(&image);
  smooth(p);
  paintInfo(p);
  return image;
}

const QPixmap& commandIcon(int code, double zoom) {
  if (zoomPercent(zoom) != 100) {
    auto& zoomed = theStore().zoomedIcons;
    const std::pair key{zoomPercent(zoom), code};
    // Looked up before rendering, since the arguments of emplace are worked out even when the key
    // is already there.
    auto found = zoomed.find(key);
    if (found == zoomed.end())
      found = zoomed.emplace(key, toPixmap(renderCommandIcon(code, pictureScale() * zoom))).first;
    return found->second;
  }
  auto& icons = theStore().icons;
  auto found = icons.find(code);
  if (found == icons.end()) {
    // Codes without a command are stored as well, with the question mark that paintCommand draws
    // for them.
    found = icons.emplace(code, toPixmap(renderCommandIcon(code, pictureScale()))).first;
  }
  return found->second;
}

QIcon buttonGlyph(Glyph glyph, double zoom) {
  if (zoomPercent(zoom) != 100) {
    auto& zoomed = theStore().zoomedGlyphs;
    const std::pair key{zoomPercent(zoom), static_cast<int>(glyph)};
    auto found = zoomed.find(key);
    if (found == zoomed.end()) {
      QIcon icon;
      icon.addPixmap(toPixmap(renderGlyph(glyph, zoom)));
      // Holds the glyph at single and double scale, so that QIcon can choose the fitting one for
      // the screen. Unlike the pixmap getters, this does not depend on pictureScale.
      icon.addPixmap(toPixmap(renderGlyph(glyph, 2 * zoom)));
      found = zoomed.emplace(key, icon).first;
    }
    return found->second;
  }
  // at() throws for a glyph value of kGlyphCount or more, so that count has to grow along with the
  // enumeration.
  auto& slot = theStore().glyphs.at(static_cast<size_t>(glyph));
  if (!slot) {
    QIcon icon;
    icon.addPixmap(toPixmap(renderGlyph(glyph, 1)));
    icon.addPixmap(toPixmap(renderGlyph(glyph, 2)));
    slot = icon;
  }
  return *slot;
}

const QPixmap& procedureButtonPicture(int n, double zoom) {
  // Procedure 3 asks for the icon of code 10003; numbers outside 1 to 6 ask for code 0.
  return commandIcon(n >= 1 && n <= 6 ? 10000 + n : 0, zoom);
}

const QPixmap& trashPicture(double zoom) {
  if (zoomPercent(zoom) != 100) {
    auto& zoomed = theStore().zoomedTrash;
    auto found = zoomed.find(zoomPercent(zoom));
    if (found == zoomed.end())
      found = zoomed.emplace(zoomPercent(zoom), toPixmap(renderTrash(pictureScale() * zoom))).first;
    return found->second;
  }
  auto& slot = theStore().trash;
  // Rendered on the first call only. The slot is not assigned again, so the reference returned
  // stays good.
  if (!slot) slot = toPixmap(renderTrash(pictureScale()));
  return *slot;
}

const QPixmap& stepMarkerPicture(double zoom) {
  if (zoomPercent(zoom) != 100) {
    auto& zoomed = theStore().zoomedStepMarker;
    auto found = zoomed.find(zoomPercent(zoom));
    if (found == zoomed.end())
      found = zoomed.emplace(zoomPercent(zoom), toPixmap(renderStepMarker(pictureScale() * zoom))).first;
    return found->second;
  }
  auto& slot = theStore().stepMarker;
  // The scale passed here is always a whole number, so the marker's pixels all grow by the same
  // amount.
  if (!slot) slot = toPixmap(renderStepMarker(pictureScale()));
  return *slot;
}

const QPixmap& infoPicture() {
  auto& slot = theStore().info;
  if (!slot) slot = toPixmap(renderInfoPicture(pictureScale()));
  return *slot;
}

}  // namespace tuvik::ui
