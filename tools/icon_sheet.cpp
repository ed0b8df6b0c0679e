// Renders contact sheets of every picture the window uses, for looking at
// them side by side: each command icon at 1x, at 2x, and at 1x enlarged
// pixel by pixel, with its code and hint; then the glyphs, the trash, the
// step marker and the info picture. Usage: icon_sheet OUTPUT_DIR
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "model/command_table.h"
#include "ui/palette/icons.h"
#include "ui/palette/palette_layout.h"

namespace {

const QColor kPanel(128, 128, 128);

std::vector<std::pair<int, QString>> tableCommands() {
  std::vector<std::pair<int, QString>> list;
  for (const tuvik::CommandInfo& info : tuvik::commandTable()) list.emplace_back(info.code, info.hint);
  return list;
}

// Draws `image` (whatever its device-pixel ratio) 1:1 in device pixels.
void blit(QPainter& p, int x, int y, QImage image) {
  image.setDevicePixelRatio(1);
  p.drawImage(x, y, image);
}

void save(const QImage& sheet, const QString& path) {
  if (!sheet.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
  QDir().mkpath(dir);
  const auto commands = tableCommands();
  const int columns = 3;
  const int cellW = 480, cellH = 104;
  const int rows = (static_cast<int>(commands.size()) + columns - 1) / columns;
  QImage sheet(columns * cellW, rows * cellH, QImage::Format_RGB32);
  sheet.fill(QColor(200, 200, 200));
  {
    QPainter p(&sheet);
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    p.setFont(font);
    for (size_t i = 0; i < commands.size(); ++i) {
      const int x = static_cast<int>(i % columns) * cellW;
      const int y = static_cast<int>(i / columns) * cellH;
      p.fillRect(x + 4, y + 4, 200, 96, kPanel);
      const QImage one = tuvik::ui::renderCommandIcon(commands[i].first, 1);
      blit(p, x + 8, y + 8, one);
      blit(p, x + 8, y + 36, tuvik::ui::renderCommandIcon(commands[i].first, 2));
      blit(p, x + 76, y + 6, one.scaled(96, 96, Qt::IgnoreAspectRatio, Qt::FastTransformation));
      p.setPen(Qt::black);
      p.drawText(x + 210, y + 30, QString::number(commands[i].first));
      p.drawText(x + 210, y + 50, commands[i].second);
    }
  }
  save(sheet, dir + "/icons_sheet.png");

  // The palette as a child sees it: 25 x 25 controls on the grey panel, at 1x and 2x.
  for (const int scale : {1, 2}) {
    const int per = 12;
    const int w = (per * 32 + 8) * scale,
              h = ((static_cast<int>(commands.size()) + per - 1) / per * 32 + 8) * scale;
    QImage palette(w, h, QImage::Format_RGB32);
    palette.setDevicePixelRatio(scale);
    palette.fill(kPanel);
    QPainter p(&palette);
    for (size_t i = 0; i < commands.size(); ++i) {
      const int x = 8 + static_cast<int>(i % per) * 32, y = 8 + static_cast<int>(i / per) * 32;
      p.save();
      p.setClipRect(x, y, 25, 25);
      p.drawImage(x, y, tuvik::ui::renderCommandIcon(commands[i].first, scale));
      p.restore();
    }
    p.end();
    save(palette, dir + QString("/icons_palette_%1x.png").arg(scale));
  }

  // The Normal palette page as laid out in the window: a grey 333 x 265 panel.
  // Positions come from the window's own palette layout.
  {
    for (const int scale : {1, 2}) {
      QImage page(QSize(333, 265) * scale, QImage::Format_RGB32);
      page.setDevicePixelRatio(scale);
      page.fill(kPanel);
      QPainter p(&page);
      p.setPen(Qt::white);
      p.drawLine(109, 8, 109, 257);
      p.drawLine(221, 6, 221, 255);
      for (const tuvik::ui::PaletteCell& place : tuvik::ui::paletteCells(1)) {
        p.save();
        p.setClipRect(place.left, place.top, 25, 25);
        p.drawImage(place.left, place.top, tuvik::ui::renderCommandIcon(place.code, scale));
        p.restore();
      }
      p.end();
      save(page, dir + QString("/normal_page_%1x.png").arg(scale));
    }
  }

  // Glyphs on 25 x 25 buttons, the trash, the step marker and the info picture.
  QImage others(900, 560, QImage::Format_RGB32);
  others.fill(QColor(236, 236, 236));
  {
    QPainter p(&others);
    for (int g = 0; g < tuvik::ui::kGlyphCount; ++g) {
      const auto glyph = static_cast<tuvik::ui::Glyph>(g);
      const int x = 8 + g * 48;
      p.fillRect(x, 8, 25, 25, QColor(225, 225, 225));
      p.setPen(QColor(120, 120, 120));
      p.drawRect(x, 8, 24, 24);
      blit(p, x + 2, 10, tuvik::ui::renderGlyph(glyph, 1));
      p.fillRect(x - 4, 44, 50, 50, QColor(225, 225, 225));
      blit(p, x, 48, tuvik::ui::renderGlyph(glyph, 2));
    }
    p.fillRect(8, 110, 57, 201, QColor(212, 208, 200));
    blit(p, 8 + (57 - 48) / 2, 110 + (201 - 64) / 2, tuvik::ui::renderTrash(1));
    blit(p, 80, 110, tuvik::ui::renderTrash(2));
    blit(p, 200, 110, tuvik::ui::renderInfoPicture(1));
    blit(p, 280, 110, tuvik::ui::renderInfoPicture(2));
    p.fillRect(430, 110, 60, 20, Qt::white);
    blit(p, 435, 115, tuvik::ui::renderStepMarker(1));
    const QImage marker = tuvik::ui::renderStepMarker(1);
    blit(p, 430, 140, marker.scaled(marker.size() * 10, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    blit(p, 435, 200, tuvik::ui::renderStepMarker(2));
  }
  save(others, dir + "/icons_others.png");
  return 0;
}
