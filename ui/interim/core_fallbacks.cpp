// Weak stand-ins so the window builds and its tests run before the drawing,
// environment, engine and picture modules are in. Every definition
// here is weak and this library is linked after the core, so a real
// definition always replaces it. Delete a section once its module has
// landed.

#include <QPainter>
#include <QPixmap>
#include <array>
#include <map>

#include "draw/picture.h"
#include "env/environments.h"
#include "interp/engine.h"
#include "interp/host.h"
#include "model/program.h"
#include "ui/icons.h"

#define TUVIK_WEAK __attribute__((weak))

namespace tuvik {

// --- environments and engine -----------------------------------------------

TUVIK_WEAK void ResetEnvironments() {}
TUVIK_WEAK void RunProgram(const Kids_Program&, int) {}

// --- drawing --------------------------------------------------------------

namespace {
PictureId g_current = PictureId::Small;
bool g_cursor = true;
QImage& Fallback(PictureId id) {
  static QImage small(385, 245, QImage::Format_RGB32);
  static QImage large(769, 489, QImage::Format_RGB32);
  return id == PictureId::Small ? small : large;
}
}  // namespace

TUVIK_WEAK QImage& PictureImage(PictureId id) { return Fallback(id); }
TUVIK_WEAK PictureId CurrentPicture() { return g_current; }
TUVIK_WEAK void SelectPicture(PictureId id) { g_current = id; }
TUVIK_WEAK void ClearPicture() {
  Fallback(g_current).fill(Qt::white);
  ResetEnvironments();
}
TUVIK_WEAK bool CursorVisible() { return g_cursor; }
TUVIK_WEAK void SetCursorVisible(bool visible) { g_cursor = visible; }
TUVIK_WEAK void SetMousePosition(int32_t, int32_t) {}

}  // namespace tuvik

// --- pictures -------------------------------------------------------------

namespace tuvik::ui {

namespace {
QPixmap Plain(int w, int h) {
  QPixmap p(w, h);
  p.fill(Qt::transparent);
  return p;
}
}  // namespace

TUVIK_WEAK const QPixmap& CommandIcon(int code) {
  static std::map<int, QPixmap> icons;
  auto it = icons.find(code);
  if (it == icons.end()) {
    QPixmap p = Plain(32, 32);
    QPainter painter(&p);
    painter.fillRect(1, 1, 22, 22, QColor(230, 230, 230));
    it = icons.emplace(code, p).first;
  }
  return it->second;
}
TUVIK_WEAK QIcon ButtonGlyph(Glyph) { return {}; }
TUVIK_WEAK const QPixmap& ProcedureButtonPicture(int n) { return CommandIcon(10000 + n); }
TUVIK_WEAK const QPixmap& TrashPicture() {
  static const QPixmap p = Plain(32, 32);
  return p;
}
TUVIK_WEAK const QPixmap& StepMarkerPicture() {
  static const QPixmap p = Plain(25, 5);
  return p;
}
TUVIK_WEAK const QPixmap& InfoPicture() {
  static const QPixmap p = Plain(68, 68);
  return p;
}

}  // namespace tuvik::ui
