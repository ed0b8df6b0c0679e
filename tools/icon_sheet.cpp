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

#include "ui/palette/icons.h"
#include "ui/palette/palette_layout.h"
#ifdef TUVIK_WITH_TABLE
#include "model/commands.h"
#endif

namespace {

const QColor kPanel(128, 128, 128);

std::vector<std::pair<int, QString>> Commands() {
  std::vector<std::pair<int, QString>> list;
#ifdef TUVIK_WITH_TABLE
  for (const tuvik::CommandInfo& info : tuvik::CommandTable()) list.emplace_back(info.code, info.hint);
#else
  for (const int code :
       {1,    2,    3,    4,    5,    6,    61,   62,    63,    64,    65,    66,    71,   72,
        73,   101,  102,  103,  104,  106,  111,  112,   113,   116,   117,   118,   201,  202,
        203,  204,  205,  206,  302,  303,  401,  402,   501,   502,   1011,  1012,  1013, 1014,
        1015, 1016, 2001, 2002, 2003, 2101, 2102, 2103,  2104,  2105,  2106,  3001,  3002, 4001,
        5003, 5004, 5011, 5015, 5051, 5101, 5201, 5301,  5401,  5501,  5601,  6012,  6013, 6021,
        6022, 6031, 6032, 6041, 6042, 7001, 7002, 10001, 10002, 10003, 10004, 10005, 10006}) {
    list.emplace_back(code, QString());
  }
#endif
  return list;
}

// Draws `image` (whatever its device-pixel ratio) 1:1 in device pixels.
void Blit(QPainter& p, int x, int y, QImage image) {
  image.setDevicePixelRatio(1);
  p.drawImage(x, y, image);
}

void Save(const QImage& sheet, const QString& path) {
  if (!sheet.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
  QDir().mkpath(dir);
  const auto commands = Commands();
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
      const QImage one = tuvik::ui::RenderCommandIcon(commands[i].first, 1);
      Blit(p, x + 8, y + 8, one);
      Blit(p, x + 8, y + 36, tuvik::ui::RenderCommandIcon(commands[i].first, 2));
      Blit(p, x + 76, y + 6, one.scaled(96, 96, Qt::IgnoreAspectRatio, Qt::FastTransformation));
      p.setPen(Qt::black);
      p.drawText(x + 210, y + 30, QString::number(commands[i].first));
      p.drawText(x + 210, y + 50, commands[i].second);
    }
  }
  Save(sheet, dir + "/icons_sheet.png");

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
      p.drawImage(x, y, tuvik::ui::RenderCommandIcon(commands[i].first, scale));
      p.restore();
    }
    p.end();
    Save(palette, dir + QString("/icons_palette_%1x.png").arg(scale));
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
      for (const tuvik::ui::PaletteCell& place : tuvik::ui::PaletteCells(1)) {
        p.save();
        p.setClipRect(place.left, place.top, 25, 25);
        p.drawImage(place.left, place.top, tuvik::ui::RenderCommandIcon(place.code, scale));
        p.restore();
      }
      p.end();
      Save(page, dir + QString("/normal_page_%1x.png").arg(scale));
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
      Blit(p, x + 2, 10, tuvik::ui::RenderGlyph(glyph, 1));
      p.fillRect(x - 4, 44, 50, 50, QColor(225, 225, 225));
      Blit(p, x, 48, tuvik::ui::RenderGlyph(glyph, 2));
    }
    p.fillRect(8, 110, 57, 201, QColor(212, 208, 200));
    Blit(p, 8 + (57 - 48) / 2, 110 + (201 - 64) / 2, tuvik::ui::RenderTrash(1));
    Blit(p, 80, 110, tuvik::ui::RenderTrash(2));
    Blit(p, 200, 110, tuvik::ui::RenderInfoPicture(1));
    Blit(p, 280, 110, tuvik::ui::RenderInfoPicture(2));
    p.fillRect(430, 110, 60, 20, Qt::white);
    Blit(p, 435, 115, tuvik::ui::RenderStepMarker(1));
    const QImage marker = tuvik::ui::RenderStepMarker(1);
    Blit(p, 430, 140, marker.scaled(marker.size() * 10, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    Blit(p, 435, 200, tuvik::ui::RenderStepMarker(2));
  }
  Save(others, dir + "/icons_others.png");
  return 0;
}
