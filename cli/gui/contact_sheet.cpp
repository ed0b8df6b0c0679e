#include "cli/gui/contact_sheet.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "base/translation.h"
#include "cli/gui/gallery_page.h"
#include "draw/gui/gui_drawing.h"

namespace tuvik::cli {

QImage contactSheet(const std::vector<GalleryProgram>& programs, const std::vector<QImage>& pictures) {
  int cellWidth = 385, cellHeight = 245;
  for (const QImage& picture : pictures) {
    cellWidth = std::max(cellWidth, picture.width());
    cellHeight = std::max(cellHeight, picture.height());
  }
  constexpr int kGap = 16, kCaption = 40;
  const int count = static_cast<int>(programs.size());
  const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count))), 1, 6);
  const int rows = (count + columns - 1) / columns;
  QImage sheet(kGap + columns * (cellWidth + kGap), kGap + rows * (cellHeight + kCaption + kGap),
               QImage::Format_RGB32);
  sheet.fill(QColor(0xf5, 0xf2, 0xeb));
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(15);
  QFont small = font;
  small.setPixelSize(12);
  for (int i = 0; i < count; ++i) {
    const GalleryProgram& program = programs[static_cast<size_t>(i)];
    const QImage& picture = pictures[static_cast<size_t>(i)];
    const OutcomeRow& row = outcomeRow(program.outcome);
    const int x = kGap + (i % columns) * (cellWidth + kGap);
    const int y = kGap + (i / columns) * (cellHeight + kCaption + kGap);
    const QRect frame(x, y, cellWidth, cellHeight);
    if (!picture.isNull()) {
      painter.fillRect(frame, Qt::white);
      painter.drawImage(
          QPoint(x + (cellWidth - picture.width()) / 2, y + (cellHeight - picture.height()) / 2), picture);
    } else {
      painter.fillRect(frame, QColor(0xe4, 0xe4, 0xe4));
      painter.setFont(small);
      painter.setPen(QColor(0x6b, 0x77, 0x85));
      painter.drawText(frame, Qt::AlignCenter, QString::fromStdString(translated("GalleryPage", kNoPicture)));
    }
    painter.setPen(QColor(QRgb{row.frameColor}));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    painter.setPen(QColor(0x24, 0x30, 0x3c));
    const QRect nameBox(x, y + cellHeight + 2, cellWidth, 20);
    painter.drawText(nameBox, Qt::AlignHCenter | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(decodeText(program.name), Qt::ElideMiddle, cellWidth));
    if (row.captioned) {
      painter.setFont(small);
      painter.setPen(QColor(QRgb{row.captionColor}));
      painter.drawText(QRect(x, y + cellHeight + 22, cellWidth, 16), Qt::AlignHCenter | Qt::AlignVCenter,
                       QString::fromStdString(translated("GalleryOutcome", row.word)));
    }
  }
  return sheet;
}

}  // namespace tuvik::cli
