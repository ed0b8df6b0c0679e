#pragma once
// A fresh small picture with the turtle at its start and the cursor off,
// and small helpers to run drawing actions and read the picture.

#include <gtest/gtest.h>

#include <QImage>
#include <optional>
#include <string>

#include "draw/canvas.h"
#include "draw/picture.h"
#include "env/environments.h"
#include "interp/world.h"
#include "model/commands.h"
#include "model/program.h"
#include "support/recording_host.h"
#include "vars/variables.h"

namespace tuvik::testing {

inline Kids_Action Action(int32_t code, std::string value1 = "", std::string value2 = "",
                          int32_t absolute = 0) {
  Kids_Action a;
  a.code = code;
  a.absolute = absolute;
  a.value1 = std::move(value1);
  a.value2 = std::move(value2);
  return a;
}

inline void Exec(int32_t code, std::string value1 = "", std::string value2 = "", int32_t absolute = 0) {
  ExecuteDrawingCommand(Action(code, std::move(value1), std::move(value2), absolute));
}

inline Extended Var(const char* name) { return GetVariable(name).value(); }
inline void SetVar(const char* name, Extended v) { SetVariable(name, Real6::From(v)); }

inline int32_t PixelAt(int x, int y) { return CurrentCanvas().Pixel(x, y); }

// The start of a run on the chosen picture, cursor hidden.
inline void FreshPicture(PictureId id = PictureId::Small) {
  if (CursorVisible()) SetCursorVisible(false);
  SelectPicture(id);
  ResetSequence();
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetWorld(&host); }
  RecordingHost host;
};

// The bounding box of the pixels of one colour (empty when none).
inline QRect BoundsOf(int32_t color) {
  const Canvas& c = CurrentCanvas();
  QRect box;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.Pixel(x, y) == color) box = box.united(QRect(x, y, 1, 1));
  return box;
}

inline int CountOf(int32_t color) {
  const Canvas& c = CurrentCanvas();
  int n = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) n += c.Pixel(x, y) == color;
  return n;
}

}  // namespace tuvik::testing
