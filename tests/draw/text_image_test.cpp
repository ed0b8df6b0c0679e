#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFontInfo>
#include <filesystem>
#include <fstream>

#include "draw_fixture.h"

namespace tuvik::testing {
namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh folder holding copies of the picture fixtures,
// since commands name their files relative to the current folder.
class FilesTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    previous_ = fs::current_path();
    folder_ = fs::temp_directory_path() / ("tuvik_draw_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const auto& entry : fs::directory_iterator(fs::path(TUVIK_TEST_DATA) / "images"))
      fs::copy_file(entry.path(), folder_ / entry.path().filename());
    fs::copy_file(folder_ / "red-blue-10x6.bmp", folder_ / "upper.BMP");  // extensions in any case
    fs::current_path(folder_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  fs::path previous_, folder_;
};

// ---------------------------------------------------------------- text

TEST_F(DrawTest, TimesNewRomanResolvesToLiberationSerif) {
  Canvas& c = CurrentCanvas();
  c.SetFontName("Times New Roman");
  c.SetFontSize(24);
  EXPECT_EQ(QFontInfo(c.font()).family().toStdString(), "Liberation Serif");
  EXPECT_EQ(c.font().pixelSize(), 32);
  EXPECT_GE(c.TextHeight("Text"), 32);
  EXPECT_LE(c.TextHeight("Text"), 40);
}

TEST_F(DrawTest, TextIsRedCentredAndTransparent) {
  Exec(cmd::Text, "Tuvik");
  const QRect ink = BoundsOf(255);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.center().x(), 192, 3);
  EXPECT_NEAR(ink.center().y(), 122, 3);
  EXPECT_GT(ink.width(), 60);  // 32-pixel letters
  EXPECT_GE(ink.height(), 20);
  // No blended edge colours, and the picture shows between the letters.
  EXPECT_EQ(CountOf(255) + CountOf(0xFFFFFF), 385 * 245);
  int whiteInside = 0;
  for (int y = ink.top(); y <= ink.bottom(); ++y)
    for (int x = ink.left(); x <= ink.right(); ++x) whiteInside += PixelAt(x, y) == 0xFFFFFF;
  EXPECT_GT(whiteInside, ink.width() * ink.height() / 4);
  EXPECT_EQ(Var("x"), 0);
}

TEST_F(DrawTest, TextKeepsWhatIsUnderItsLetters) {
  Exec(cmd::Blue);
  Exec(cmd::MuchLarger);
  Exec(cmd::MuchLarger);
  Exec(cmd::DrawSquare);  // a large blue square under the text
  Exec(cmd::Red);
  Exec(cmd::Text, "Tuvik");
  EXPECT_EQ(CountOf(0xFF0000) + CountOf(255) + CountOf(0) + CountOf(0xFFFFFF), 385 * 245);
  EXPECT_GT(CountOf(0xFF0000), 100 * 100);
}

TEST_F(DrawTest, RotatedTextFollowsTheHeading) {
  Exec(cmd::RotatedText, "Tuvik");
  const QImage straight = CurrentCanvas().image().copy();
  FreshPicture();
  Exec(cmd::Text, "Tuvik");
  EXPECT_EQ(CurrentCanvas().image(), straight);  // heading right: the same as Text
  FreshPicture();
  Exec(cmd::RotateLeft90);
  Exec(cmd::RotatedText, "Tuvik");
  const QRect ink = BoundsOf(255);
  EXPECT_GT(ink.height(), 60);  // runs upward
  EXPECT_LT(ink.width(), 35);
  EXPECT_NEAR(ink.center().x(), 192, 3);
  EXPECT_NEAR(ink.center().y(), 122, 3);
  // Upward: the first letters are at the bottom. Heavy letters first,
  // light dots last, so the ink gathers where the text begins.
  FreshPicture();
  Exec(cmd::RotateLeft90);
  Exec(cmd::RotatedText, "WW....");
  const QRect heavy = BoundsOf(255);
  double inkRows = 0;
  const int inkCount = CountOf(255);
  for (int y = heavy.top(); y <= heavy.bottom(); ++y)
    for (int x = heavy.left(); x <= heavy.right(); ++x) inkRows += PixelAt(x, y) == 255 ? y : 0;
  EXPECT_GT(inkRows / inkCount, heavy.center().y() + heavy.height() / 20.0);
}

// The window stores typed texts as UTF-8; a text that is not valid UTF-8
// (an older file, say) is one character per byte. Either way the picture
// shows the characters the user sees in the value dialog.
TEST_F(DrawTest, TextShowsTheCharactersTheWindowStored) {
  const struct {
    const char* utf8;
    const char* oneBytePerCharacter;
  } cases[] = {{"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},
               {"Gr\xC3\xB6\xC3\x9F"
                "e",
                "Gr\xF6\xDF"
                "e"},
               {"\xC2\xB1"
                "5",
                "\xB1"
                "5"}};
  for (const auto& k : cases) {
    EXPECT_EQ(CurrentCanvas().TextWidth(k.utf8), CurrentCanvas().TextWidth(k.oneBytePerCharacter)) << k.utf8;
    FreshPicture();
    Exec(cmd::Text, k.utf8);
    const QImage drawn = CurrentCanvas().image().copy();
    EXPECT_GT(CountOf(255), 0);
    FreshPicture();
    Exec(cmd::Text, k.oneBytePerCharacter);
    EXPECT_EQ(CurrentCanvas().image(), drawn) << k.utf8;
  }
}

struct FontCase {
  int32_t absolute;
  Extended size;
  PictureId picture;
  int points;
};

class FontSizeCases : public DrawTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontSizeCases, FollowTheTurtleSizeAndPicture) {
  const FontCase& k = GetParam();
  FreshPicture(k.picture);
  SetVar("size", k.size);
  Exec(cmd::Text, "Tuvik", "", k.absolute);
  EXPECT_EQ(CurrentCanvas().fontSize(), k.points);
  EXPECT_EQ(CurrentCanvas().fontName(), "Times New Roman");
  EXPECT_EQ(CurrentCanvas().font().pixelSize(), FontPixels(k.points));
  EXPECT_EQ(CurrentCanvas().brushStyle(), BrushStyle::Clear);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FontSizeCases,
    ::testing::Values(FontCase{0, 100, PictureId::Small, 24}, FontCase{1, 50, PictureId::Small, 24},
                      FontCase{0, 50, PictureId::Small, 12}, FontCase{0, 50, PictureId::Large, 24},
                      FontCase{1, 50, PictureId::Large, 48}, FontCase{0, 100, PictureId::Large, 48},
                      FontCase{0, 106.25L, PictureId::Small, 26}, FontCase{0, 93.75L, PictureId::Small, 22},
                      FontCase{2, 50, PictureId::Small, 12}));

TEST_F(DrawTest, FontPixelsAtNinetySixDotsPerInch) {
  const int cases[][2] = {{24, 32}, {12, 16}, {48, 64}, {1, 1}, {8, 11}, {-24, 32}, {9, 12}};
  for (const auto& k : cases) EXPECT_EQ(FontPixels(k[0]), k[1]) << k[0];
}

// ---------------------------------------------------------------- images

struct ImageCase {
  const char* file;
  Extended size;
  int32_t absolute;
  PictureId picture;
  QRect bounds;  // the picture's place: everything drawn lies inside
  int slack;     // pixels of its edge that the picture itself may leave blank
  QPoint probe;
  int32_t probeColor;
};

class ImageCases : public FilesTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(ImageCases, AreCentredOnTheTurtle) {
  const ImageCase& k = GetParam();
  FreshPicture(k.picture);
  SetVar("size", k.size);
  Exec(cmd::LoadImage, k.file, "", k.absolute);
  EXPECT_TRUE(host.boxes.empty());
  const Canvas& c = CurrentCanvas();
  QRect drawn;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.Pixel(x, y) != 0xFFFFFF) drawn = drawn.united(QRect(x, y, 1, 1));
  EXPECT_TRUE(k.bounds.contains(drawn))
      << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
  EXPECT_LE(k.bounds.width() - drawn.width(), k.slack);
  EXPECT_LE(k.bounds.height() - drawn.height(), k.slack);
  EXPECT_EQ(PixelAt(k.probe.x(), k.probe.y()), k.probeColor);
  EXPECT_EQ(Var("x"), 0);
}

constexpr int32_t kRed = 255, kBlue = 0xFF0000, kGreen = 0x00FF00;

INSTANTIATE_TEST_SUITE_P(
    Table, ImageCases,
    ::testing::Values(
        ImageCase{"red-blue-10x6.bmp", 100, 0, PictureId::Small, QRect(187, 119, 10, 6), 0, {191, 119}, kRed},
        ImageCase{
            "red-blue-10x6.bmp", 100, 0, PictureId::Small, QRect(187, 119, 10, 6), 0, {192, 124}, kBlue},
        ImageCase{
            "red-blue-10x6.bmp", 100.5L, 0, PictureId::Small, QRect(187, 119, 10, 6), 0, {192, 124}, kBlue},
        ImageCase{
            "red-blue-10x6.bmp", 200, 0, PictureId::Small, QRect(182, 116, 20, 12), 0, {191, 127}, kRed},
        ImageCase{
            "red-blue-10x6.bmp", 200, 1, PictureId::Small, QRect(187, 119, 10, 6), 0, {196, 119}, kBlue},
        ImageCase{
            "red-blue-10x6.bmp", 150, 0, PictureId::Small, QRect(184, 118, 16, 8), 0, {192, 118}, kBlue},
        ImageCase{
            "red-blue-10x6.bmp", 100, 0, PictureId::Large, QRect(374, 238, 20, 12), 0, {383, 238}, kRed},
        ImageCase{
            "red-blue-10x6.bmp", 50, 1, PictureId::Large, QRect(374, 238, 20, 12), 0, {384, 249}, kBlue},
        ImageCase{"upper.BMP", 100, 0, PictureId::Small, QRect(187, 119, 10, 6), 0, {187, 119}, kRed},
        ImageCase{"green-red-16.ico", 100, 0, PictureId::Small, QRect(184, 114, 16, 16), 0, {188, 118}, kRed},
        ImageCase{
            "green-red-16.ico", 100, 0, PictureId::Small, QRect(184, 114, 16, 16), 0, {187, 117}, kGreen},
        ImageCase{"green-red-16.ico", 200, 0, PictureId::Small, QRect(176, 106, 32, 32), 0, {192, 122}, kRed},
        ImageCase{
            "blue-rect-40x24.wmf", 100, 0, PictureId::Small, QRect(172, 110, 40, 24), 1, {192, 122}, kBlue},
        ImageCase{
            "blue-rect-40x24.wmf", 200, 0, PictureId::Small, QRect(152, 98, 80, 48), 1, {160, 110}, kBlue},
        ImageCase{
            "red-rect-40x24.emf", 100, 0, PictureId::Small, QRect(172, 110, 40, 24), 1, {192, 122}, kRed},
        ImageCase{
            "red-rect-40x24.emf", 100, 0, PictureId::Large, QRect(344, 220, 80, 48), 2, {360, 230}, kRed}));

TEST_F(FilesTest, MissingImageShowsMessageAndGoesOn) {
  fs::create_directory("folder.bmp");
  for (const char* name : {"nope.bmp", "folder.bmp", ""}) {
    host.Clear();
    Exec(cmd::LoadImage, name);
    EXPECT_EQ(host.Texts(), std::vector<std::string>{std::string("Cannot find image file: ") + name});
  }
  EXPECT_EQ(CountOf(0xFFFFFF), 385 * 245);
}

TEST_F(FilesTest, UnreadableImagesEndTheRunWithTheirError) {
  {
    std::ofstream("noext") << "x";
    std::ofstream("pic.tvk") << "x";
  }
  // A socket exists as a file but cannot be opened.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (folder_ / "sock.bmp").string();
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const struct {
    const char* name;
    const char* error;
  } cases[] = {{"picture.png", "Unknown picture file extension (.png)"},
               {"pic.tvk", "Unknown picture file extension (.tvk)"},
               {"noext", "Unknown picture file extension (.)"},
               {"damaged.bmp", "Bitmap image is not valid"},
               {"damaged.ico", "Icon image is not valid"},
               {"damaged.wmf", "Metafile is not valid"},
               {"damaged.emf", "Metafile is not valid"},
               {"sock.bmp", "Cannot open file sock.bmp"}};
  for (const auto& k : cases) {
    try {
      Exec(cmd::LoadImage, k.name);
      ADD_FAILURE() << k.name << " was accepted";
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), k.error);
    }
  }
  ::close(fd);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(CountOf(0xFFFFFF), 385 * 245);
}

TEST_F(FilesTest, SaveImageWritesTheWholePictureAsBitmap) {
  for (const PictureId id : {PictureId::Small, PictureId::Large}) {
    FreshPicture(id);
    SetCursorVisible(true);
    Exec(cmd::DrawSquare);
    Exec(cmd::SaveImage, "saved.png");  // a bitmap whatever the extension says
    SetCursorVisible(false);
    std::ifstream file("saved.png", std::ios::binary);
    char magic[2] = {};
    file.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM");
    QImage saved("saved.png", "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), CurrentCanvas().image().size());
    // The cursor is off the picture while the command runs.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), CurrentCanvas().image());
  }
}

TEST_F(FilesTest, SaveImageWritesOnlyBareNamesInTheCurrentFolder) {
  fs::create_directory("sub");
  fs::create_symlink("/tmp/tuvik_never.bmp", "link.bmp");
  ASSERT_EQ(::mkfifo("pipe.bmp", 0600), 0);
  const char* names[] = {"sub/x.bmp", "../x.bmp", "/tmp/tuvik_never.bmp", "sub\\x.bmp", ".", "..", "", "sub",
                         "link.bmp",  "pipe.bmp"};
  for (const char* name : names) {
    try {
      Exec(cmd::SaveImage, name);
      ADD_FAILURE() << name << " was written";
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Cannot create file ") + name);
    }
  }
  EXPECT_FALSE(fs::exists("sub/x.bmp"));
  EXPECT_FALSE(fs::exists(folder_.parent_path() / "x.bmp"));
  EXPECT_FALSE(fs::exists("/tmp/tuvik_never.bmp"));
}

}  // namespace
}  // namespace tuvik::testing

namespace tuvik::testing {
namespace {

TEST_F(FilesTest, HugeSizesCoverThePictureOrRaise) {
  const struct {
    const char* file;
    Extended size;
    bool raises;
    int32_t left, right;  // colours at the picture's left and right edges
  } cases[] = {{"red-blue-10x6.bmp", 1e8L, false, kRed, kBlue},
               {"red-rect-40x24.emf", 1e7L, false, kRed, kRed},
               {"blue-rect-40x24.wmf", 1e8L, false, kBlue, kBlue},
               {"red-blue-10x6.bmp", -1e8L, false, kBlue, kRed},  // a negative size mirrors
               {"red-blue-10x6.bmp", 1e12L, true, 0xFFFFFF, 0xFFFFFF}};
  for (const auto& k : cases) {
    FreshPicture();
    SetVar("size", k.size);
    if (k.raises) {
      EXPECT_THROW(Exec(cmd::LoadImage, k.file), RunError) << k.file;
    } else {
      Exec(cmd::LoadImage, k.file);
    }
    EXPECT_EQ(PixelAt(0, 122), k.left) << k.file << " " << static_cast<double>(k.size);
    EXPECT_EQ(PixelAt(384, 122), k.right) << k.file << " " << static_cast<double>(k.size);
  }
}

TEST_F(DrawTest, HugeTextStaysBounded) {
  for (const Extended size : {1e4L, 1e6L}) {
    FreshPicture();
    SetVar("size", size);
    Exec(cmd::Text, "I");  // the stem is wider than the picture
    EXPECT_GT(CountOf(255), 0);
  }
}

}  // namespace
}  // namespace tuvik::testing
