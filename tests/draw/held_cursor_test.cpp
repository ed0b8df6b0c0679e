// Holding the turtle's cursor between drawing actions against drawing it
// every time: the same random runs of drawing actions, variables a program
// writes, cursor switches, colour reads, picture switches and errors, once
// each way. Whoever looks at a picture in between (at random moments here)
// and the pictures at the end must see the same pixels, and the two ways
// must raise the same errors at the same steps.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/run_error.h"
#include "draw_fixture.h"
#include "support/iterations.h"
#include "vars/random.h"

namespace tuvik::testing {
namespace {

using testing_support::iterationsFor;

// FNV-1a over the pixels: enough to tell two pictures apart here.
std::string pictureDigest(PictureId id) {
  const QImage& image = pictureImage(id);
  uint64_t hash = 14695981039346656037ull;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) hash = (hash ^ line[x]) * 1099511628211ull;
  }
  return std::to_string(hash);
}

struct Step {
  int32_t code;
  const char* value1;
  const char* value2;
  int32_t absolute;
};

// Drawing actions of every kind the cursor meets: moves and turns (the
// cursor follows), figures, fills and clears under it, pen widths of none,
// thin and thick, sizes that push its corners out of range.
const Step kSteps[] = {
    {cmd::DrawLine, "", "", 0},
    {cmd::DrawLine, "", "", 0},
    {cmd::DrawLineBack, "", "", 0},
    {cmd::Move, "", "", 0},
    {cmd::MoveBack, "", "", 0},
    {cmd::RotateRight6, "", "", 0},
    {cmd::RotateLeft45, "", "", 0},
    {cmd::RotateRight90, "", "", 0},
    {cmd::Larger, "", "", 0},
    {cmd::Smaller, "", "", 0},
    {cmd::MuchLarger, "", "", 0},
    {cmd::ThinLines, "", "", 0},
    {cmd::ThickLines, "", "", 0},
    {cmd::ChangeLineWidth, "0", "", 0},
    {cmd::ChangeLineWidth, "-1", "", 0},
    {cmd::DrawSquare, "", "", 0},
    {cmd::DrawCircle, "", "", 0},
    {cmd::FillArea, "", "", 0},
    {cmd::ClearImage, "", "", 0},
    {cmd::MoveToCenter, "", "", 0},
    {cmd::Red, "", "", 0},
    {cmd::Black, "", "", 0},
    {cmd::RandomLine, "", "", 0},
    {cmd::LineToPlace, "2", "-1", 1},
    {cmd::LineToPlace, "1", "1", 0},
    {cmd::ChangeSize, "10000000000", "", 1},
    {cmd::ChangeSize, "100", "", 1},
    {cmd::ChangeAngle, "30", "", 0},
    {cmd::Text, "Hi", "", 0},
    {cmd::MoveToPlace, "90000000", "0", 1},
    {cmd::MoveToPlace, "0", "0", 1},
};

const char* const kVariables[] = {"x", "y", "angle", "size", "linewidth", "color"};
const Extended kValues[] = {0, 1, -2.5L, 45, 100, 3, 1e10L, 0.5L};

// Each canvas keeps its pen from run to run (and from test to test): both
// runs start from the same, and leave the canvases as a fresh process has
// them.
void freshCanvases() {
  try {
    setCursorVisible(false);  // the turtle may be where its cursor cannot be drawn
  } catch (const RunError&) {
  }
  for (const PictureId id : {PictureId::Large, PictureId::Small}) {
    Canvas& c = pictureCanvas(id);
    c.setPenStyle(PenStyle::Solid);
    c.setPenMode(PenMode::Copy);
    c.setPenWidth(1);
    c.setPenColor(0);
    c.moveTo(0, 0);
    c.setBrushColor(0xFFFFFF);
    freshPicture(id);
  }
}

// One run of `rounds` random steps from `seed`; everything that can be
// seen, in order.
std::vector<std::string> run(uint64_t seed, long rounds, bool holding) {
  setCursorHolding(holding);
  freshCanvases();
  fixRandomSeed(seed);
  appRandom().seed(seed);
  std::mt19937_64 rng(seed);
  std::vector<std::string> seen;
  setCursorVisible(true);
  for (long i = 0; i < rounds; ++i) {
    const uint64_t op = rng() % 100;
    try {
      if (op < 70) {
        const Step& s = kSteps[rng() % std::size(kSteps)];
        seen.push_back("action " + std::to_string(s.code) + " " + s.value1);
        executeDrawingCommand(makeAction(s.code, s.value1, s.value2, s.absolute));
      } else if (op < 78) {
        // A program's assignment, as the engine makes it with the cursor on.
        const char* name = kVariables[rng() % std::size(kVariables)];
        const Extended value = kValues[rng() % std::size(kValues)];
        seen.push_back(std::string("set ") + name);
        const bool cursor = cursorVisible();
        if (cursor) setCursorVisible(false);
        setVariable(name, Real6::from(value));
        if (cursor) setCursorVisible(true);
      } else if (op < 81) {
        seen.emplace_back("cursor switched");
        setCursorVisible(!cursorVisible());
      } else if (op < 85) {
        seen.push_back("colour " + std::to_string(colorUnderTurtle()));
      } else if (op < 86) {
        const PictureId id = rng() % 2 ? PictureId::Small : PictureId::Large;
        seen.emplace_back(id == PictureId::Small ? "small picture" : "large picture");
        selectPicture(id);
        clearPicture();
      } else if (op < 92) {
        const QPoint pen = pictureCanvas(currentPicture()).penPos();
        seen.push_back(pictureDigest(PictureId::Small) + pictureDigest(PictureId::Large) + " pen at " +
                       std::to_string(pen.x()) + "," + std::to_string(pen.y()));
      }
    } catch (const RunError& e) {
      seen.push_back(std::to_string(i) + " raised " + e.what());
    }
  }
  seen.push_back("end " + pictureDigest(PictureId::Small) + pictureDigest(PictureId::Large));
  for (const char* name : kVariables) seen.push_back(name + std::to_string(var(name)));
  setCursorHolding(true);
  freshCanvases();
  return seen;
}

TEST_F(DrawTest, HeldCursorShowsEveryPixelTheDrawnOneDoes) {
  const long runs = iterationsFor(40);
  for (long r = 0; r < runs; ++r) {
    const uint64_t seed = 77 + static_cast<uint64_t>(r);
    const auto drawn = run(seed, 300, false);
    const auto held = run(seed, 300, true);
    ASSERT_EQ(held.size(), drawn.size()) << "seed " << seed;
    for (size_t i = 0; i < held.size(); ++i)
      ASSERT_EQ(held[i], drawn[i]) << "seed " << seed << ", step " << i << " after" << [&] {
        std::string before;
        for (size_t k = i > 8 ? i - 8 : 0; k < i; ++k) before += "\n  " + drawn[k];
        return before;
      }();
  }
}

}  // namespace
}  // namespace tuvik::testing
