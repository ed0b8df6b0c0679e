// The two pictures as the window first finds them. Each case must run in a
// process of its own (ctest runs them so): the first way in is the one
// under test.

#include "draw/picture.h"

#include <gtest/gtest.h>

#include <QImage>

#include "draw/canvas.h"
#include "draw/gui/gui_drawing.h"
#include "interp/world.h"

namespace tuvik::testing {
namespace {

struct FirstLook {
  const char* name;
  QImage (*look)();
};

class PictureFirstLook : public ::testing::TestWithParam<FirstLook> {};

// The start-up clears only the small picture; the large one must still be
// white, not whatever its memory held, whichever way it is first reached.
TEST_P(PictureFirstLook, TheLargePictureIsWhiteBeforeItWasEverCleared) {
  resetWorld();
  const QImage& image = GetParam().look();
  ASSERT_EQ(image.size(), QSize(769, 489));
  int notWhite = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) notWhite += line[x] != 0xFFFFFFFFu;
  }
  EXPECT_EQ(notWhite, 0);
  EXPECT_EQ(image.dotsPerMeterX(), 3780);
  EXPECT_EQ(image.dotsPerMeterY(), 3780);
}

const FirstLook kFirstLooks[] = {
    {"Image", []() -> QImage { return pictureImage(PictureId::Large); }},
    {"Canvas", []() -> QImage { return imageOf(pictureCanvas(PictureId::Large).bitmap()); }},
    {"Selected",
     []() -> QImage {
       selectPicture(PictureId::Large);
       return imageOf(currentCanvas().bitmap());
     }},
};

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFirstLook, ::testing::ValuesIn(kFirstLooks),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tuvik::testing
