// Drawing speed: a whole "Draw Line" command with its start and end steps,
// and a flood fill over the whole large picture.

#include <benchmark/benchmark.h>

#include "draw/canvas.h"
#include "draw/cursor.h"
#include "draw/drawing_actions.h"
#include "draw/picture.h"
#include "env/environments.h"
#include "model/command_table.h"
#include "model/program.h"
#include "vars/variables.h"

namespace tuvik {
namespace {

void startPicture(PictureId id) {
  if (cursorVisible()) setCursorVisible(false);
  selectPicture(id);
  resetSequence();
}

// Forth and back along the heading, so every line lies on the picture.
void BM_DrawLineCommand(benchmark::State& state) {
  startPicture(PictureId::Small);
  setVariable("frozen", Real6::from(1));
  Action forth, back;
  forth.code = cmd::DrawLine;
  back.code = cmd::DrawLineBack;
  bool forward = true;
  for (auto _ : state) {
    executeDrawingCommand(forward ? forth : back);
    forward = !forward;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawLineCommand);

// The same with the picture brought to the screen after each command.
void BM_DrawLineCommandWithCursor(benchmark::State& state) {
  startPicture(PictureId::Small);
  setCursorVisible(true);
  Action forth, back;
  forth.code = cmd::DrawLine;
  back.code = cmd::DrawLineBack;
  bool forward = true;
  for (auto _ : state) {
    executeDrawingCommand(forward ? forth : back);
    forward = !forward;
  }
  setCursorVisible(false);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawLineCommandWithCursor);

// Each round turns the whole large picture from one colour to the other.
void BM_FloodFillLargePicture(benchmark::State& state) {
  startPicture(PictureId::Large);
  Canvas& c = currentCanvas();
  int32_t from = 0xFFFFFF, to = 0x0000FF;
  for (auto _ : state) {
    c.setBrushColor(to);
    c.floodFill(c.width() / 2, c.height() / 2, from);
    std::swap(from, to);
  }
  benchmark::DoNotOptimize(c.pixel(0, 0));
  state.SetItemsProcessed(state.iterations() * c.width() * c.height());
}
BENCHMARK(BM_FloodFillLargePicture)->Unit(benchmark::kMicrosecond);

// A fill that has to wind through a maze of one-pixel walls.
void BM_FloodFillStripes(benchmark::State& state) {
  startPicture(PictureId::Large);
  Canvas& c = currentCanvas();
  c.setPenColor(0);
  c.setPenWidth(1);
  for (int x = 4; x < c.width(); x += 4) {
    const bool fromTop = (x / 4) % 2 == 0;
    c.moveTo(x, fromTop ? 0 : 2);
    c.lineTo(x, fromTop ? c.height() - 2 : c.height());
  }
  int32_t from = 0xFFFFFF, to = 0x0000FF;
  for (auto _ : state) {
    c.setBrushColor(to);
    c.floodFill(1, 1, from);
    std::swap(from, to);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FloodFillStripes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tuvik
