// Drawing speed: a whole "Draw Line" command with its start and end steps,
// and a flood fill over the whole large picture.

#include <benchmark/benchmark.h>

#include "draw/canvas.h"
#include "draw/picture.h"
#include "env/environments.h"
#include "model/commands.h"
#include "model/program.h"
#include "vars/variables.h"

namespace tuvik {
namespace {

void StartPicture(PictureId id) {
  if (CursorVisible()) SetCursorVisible(false);
  SelectPicture(id);
  ResetVariables();
  ResetEnvironments();
  ClearPicture();
}

// Forth and back along the heading, so every line lies on the picture.
void BM_DrawLineCommand(benchmark::State& state) {
  StartPicture(PictureId::Small);
  SetVariable("frozen", Real6::From(1));
  Kids_Action forth, back;
  forth.code = cmd::DrawLine;
  back.code = cmd::DrawLineBack;
  bool forward = true;
  for (auto _ : state) {
    ExecuteDrawingCommand(forward ? forth : back);
    forward = !forward;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawLineCommand);

// The same with the picture brought to the screen after each command.
void BM_DrawLineCommandWithCursor(benchmark::State& state) {
  StartPicture(PictureId::Small);
  SetCursorVisible(true);
  Kids_Action forth, back;
  forth.code = cmd::DrawLine;
  back.code = cmd::DrawLineBack;
  bool forward = true;
  for (auto _ : state) {
    ExecuteDrawingCommand(forward ? forth : back);
    forward = !forward;
  }
  SetCursorVisible(false);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawLineCommandWithCursor);

// Each round turns the whole large picture from one colour to the other.
void BM_FloodFillLargePicture(benchmark::State& state) {
  StartPicture(PictureId::Large);
  Canvas& c = CurrentCanvas();
  int32_t from = 0xFFFFFF, to = 0x0000FF;
  for (auto _ : state) {
    c.SetBrushColor(to);
    c.FloodFill(c.width() / 2, c.height() / 2, from);
    std::swap(from, to);
  }
  benchmark::DoNotOptimize(c.Pixel(0, 0));
  state.SetItemsProcessed(state.iterations() * c.width() * c.height());
}
BENCHMARK(BM_FloodFillLargePicture)->Unit(benchmark::kMicrosecond);

// A fill that has to wind through a maze of one-pixel walls.
void BM_FloodFillStripes(benchmark::State& state) {
  StartPicture(PictureId::Large);
  Canvas& c = CurrentCanvas();
  c.SetPenColor(0);
  c.SetPenWidth(1);
  for (int x = 4; x < c.width(); x += 4) {
    const bool fromTop = (x / 4) % 2 == 0;
    c.MoveTo(x, fromTop ? 0 : 2);
    c.LineTo(x, fromTop ? c.height() - 2 : c.height());
  }
  int32_t from = 0xFFFFFF, to = 0x0000FF;
  for (auto _ : state) {
    c.SetBrushColor(to);
    c.FloodFill(1, 1, from);
    std::swap(from, to);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FloodFillStripes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tuvik
