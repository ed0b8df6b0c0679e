#pragma once
// A fresh small picture with the turtle at its start and the cursor off,
// and small helpers to run drawing actions and read the picture.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "draw/canvas.h"
#include "draw/cursor.h"
#include "draw/drawing_actions.h"
#include "draw/gui/gui_drawing.h"
#include "draw/picture.h"
#include "draw/turtle.h"
#include "draw/turtle_variables.h"
#include "env/environments.h"
#include "interp/world.h"
#include "model/command_table.h"
#include "model/program.h"
#include "support/recording_host.h"
#include "vars/variables.h"

namespace tuvik::testing {

// A bitmap and a QImage over its pixels: a canvas draws on the bitmap, the
// test looks at (and may paint on) the image. Copies of the image that must
// keep what it showed are deep ones (copy()).
struct ViewedBitmap {
  Bitmap bitmap;
  QImage image;
  ViewedBitmap(int width, int height) : bitmap(width, height), image(imageOf(bitmap)) {}
  // A copy of `source`'s pixels.
  static std::unique_ptr<ViewedBitmap> copyOf(const Bitmap& source) {
    auto copy = std::make_unique<ViewedBitmap>(source.width(), source.height());
    std::copy(source.constBits(),
              source.constBits() + static_cast<ptrdiff_t>(source.width()) * source.height(),
              copy->bitmap.bits());
    return copy;
  }
};

inline Action makeAction(int32_t code, std::string value1 = "", std::string value2 = "",
                         int32_t absolute = 0) {
  Action a;
  a.code = code;
  a.absolute = absolute;
  a.value1 = std::move(value1);
  a.value2 = std::move(value2);
  return a;
}

inline void exec(int32_t code, std::string value1 = "", std::string value2 = "", int32_t absolute = 0) {
  executeDrawingCommand(makeAction(code, std::move(value1), std::move(value2), absolute));
}

inline Extended var(const char* name) { return getVariable(name).value(); }
inline void setVar(const char* name, Extended v) { setVariable(name, Real6::from(v)); }

inline int32_t pixelAt(int x, int y) { return currentCanvas().pixel(x, y); }

// The start of a run on the chosen picture, cursor hidden.
inline void freshPicture(PictureId id = PictureId::Small) {
  if (cursorVisible()) setCursorVisible(false);
  selectPicture(id);
  resetSequence();
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override { resetWorld(&host_); }
  RecordingHost host_;
};

// The bounding box of the pixels of one colour (empty when none).
inline QRect boundsOf(int32_t color) {
  const Canvas& c = currentCanvas();
  QRect box;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.pixel(x, y) == color) box = box.united(QRect(x, y, 1, 1));
  return box;
}

inline int countOf(int32_t color) {
  const Canvas& c = currentCanvas();
  int n = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) n += c.pixel(x, y) == color;
  return n;
}

}  // namespace tuvik::testing
