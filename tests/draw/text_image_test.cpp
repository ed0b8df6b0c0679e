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
  Canvas& c = currentCanvas();
  c.setFontName("Times New Roman");
  c.setFontSize(24);
  EXPECT_EQ(QFontInfo(canvasFont(c)).family().toStdString(), "Liberation Serif");
  EXPECT_EQ(canvasFont(c).pixelSize(), 32);
  EXPECT_GE(c.textHeight("Text"), 32);
  EXPECT_LE(c.textHeight("Text"), 40);
}

TEST_F(DrawTest, TextIsRedCenteredAndTransparent) {
  exec(cmd::Text, "Tuvik");
  const QRect ink = boundsOf(255);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.center().x(), 192, 3);
  EXPECT_NEAR(ink.center().y(), 122, 3);
  EXPECT_GT(ink.width(), 60);  // 32-pixel letters
  EXPECT_GE(ink.height(), 20);
  // No blended edge colours, and the picture shows between the letters.
  EXPECT_EQ(countOf(255) + countOf(0xFFFFFF), 385 * 245);
  int whiteInside = 0;
  for (int y = ink.top(); y <= ink.bottom(); ++y)
    for (int x = ink.left(); x <= ink.right(); ++x) whiteInside += pixelAt(x, y) == 0xFFFFFF;
  EXPECT_GT(whiteInside, ink.width() * ink.height() / 4);
  EXPECT_EQ(var("x"), 0);
}

TEST_F(DrawTest, TextKeepsWhatIsUnderItsLetters) {
  exec(cmd::Blue);
  exec(cmd::MuchLarger);
  exec(cmd::MuchLarger);
  exec(cmd::DrawSquare);  // a large blue square under the text
  exec(cmd::Red);
  exec(cmd::Text, "Tuvik");
  EXPECT_EQ(countOf(0xFF0000) + countOf(255) + countOf(0) + countOf(0xFFFFFF), 385 * 245);
  EXPECT_GT(countOf(0xFF0000), 100 * 100);
}

TEST_F(DrawTest, RotatedTextFollowsTheHeading) {
  exec(cmd::RotatedText, "Tuvik");
  const QImage straight = imageOf(currentCanvas().bitmap()).copy();
  freshPicture();
  exec(cmd::Text, "Tuvik");
  EXPECT_EQ(imageOf(currentCanvas().bitmap()), straight);  // heading right: the same as Text
  freshPicture();
  exec(cmd::RotateLeft90);
  exec(cmd::RotatedText, "Tuvik");
  const QRect ink = boundsOf(255);
  EXPECT_GT(ink.height(), 60);  // runs upward
  EXPECT_LT(ink.width(), 35);
  EXPECT_NEAR(ink.center().x(), 192, 3);
  EXPECT_NEAR(ink.center().y(), 122, 3);
  // Upward: the first letters are at the bottom. Heavy letters first,
  // light dots last, so the ink gathers where the text begins.
  freshPicture();
  exec(cmd::RotateLeft90);
  exec(cmd::RotatedText, "WW....");
  const QRect heavy = boundsOf(255);
  double inkRows = 0;
  const int inkCount = countOf(255);
  for (int y = heavy.top(); y <= heavy.bottom(); ++y)
    for (int x = heavy.left(); x <= heavy.right(); ++x) inkRows += pixelAt(x, y) == 255 ? y : 0;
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
    EXPECT_EQ(currentCanvas().textWidth(k.utf8), currentCanvas().textWidth(k.oneBytePerCharacter)) << k.utf8;
    freshPicture();
    exec(cmd::Text, k.utf8);
    const QImage drawn = imageOf(currentCanvas().bitmap()).copy();
    EXPECT_GT(countOf(255), 0);
    freshPicture();
    exec(cmd::Text, k.oneBytePerCharacter);
    EXPECT_EQ(imageOf(currentCanvas().bitmap()), drawn) << k.utf8;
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
  freshPicture(k.picture);
  setVar("size", k.size);
  exec(cmd::Text, "Tuvik", "", k.absolute);
  EXPECT_EQ(currentCanvas().fontSize(), k.points);
  EXPECT_EQ(currentCanvas().fontName(), "Times New Roman");
  EXPECT_EQ(canvasFont(currentCanvas()).pixelSize(), fontPixels(k.points));
  EXPECT_EQ(currentCanvas().brushStyle(), BrushStyle::Clear);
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
  for (const auto& k : cases) EXPECT_EQ(fontPixels(k[0]), k[1]) << k[0];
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

TEST_P(ImageCases, AreCenteredOnTheTurtle) {
  const ImageCase& k = GetParam();
  freshPicture(k.picture);
  setVar("size", k.size);
  exec(cmd::LoadImage, k.file, "", k.absolute);
  EXPECT_TRUE(host_.boxes.empty());
  const Canvas& c = currentCanvas();
  QRect drawn;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.pixel(x, y) != 0xFFFFFF) drawn = drawn.united(QRect(x, y, 1, 1));
  EXPECT_TRUE(k.bounds.contains(drawn))
      << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
  EXPECT_LE(k.bounds.width() - drawn.width(), k.slack);
  EXPECT_LE(k.bounds.height() - drawn.height(), k.slack);
  EXPECT_EQ(pixelAt(k.probe.x(), k.probe.y()), k.probeColor);
  EXPECT_EQ(var("x"), 0);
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

// Only a regular file, after following links, is a picture file: a pipe
// would block the run and a link to an endless device would read forever.
TEST_F(FilesTest, MissingImageShowsMessageAndGoesOn) {
  fs::create_directory("folder.bmp");
  ASSERT_EQ(::mkfifo("fifo.bmp", 0600), 0);
  fs::create_symlink("/dev/zero", "zero.bmp");
  fs::create_symlink("fifo.bmp", "to-fifo.png");
  fs::create_symlink("nothing-there.bmp", "dangling.bmp");
  // A socket exists as a file but holds no picture.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (folder_ / "sock.bmp").string();
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  for (const char* name :
       {"nope.bmp", "folder.bmp", "", "fifo.bmp", "zero.bmp", "to-fifo.png", "dangling.bmp", "sock.bmp"}) {
    host_.clear();
    exec(cmd::LoadImage, name);
    EXPECT_EQ(host_.texts(), std::vector<std::string>{std::string("Cannot find image file: ") + name});
  }
  ::close(fd);
  EXPECT_EQ(countOf(0xFFFFFF), 385 * 245);
}

TEST_F(FilesTest, UnreadableImagesEndTheRunWithTheirError) {
  {
    std::ofstream("noext") << "x";
    std::ofstream("pic.tvk") << "x";
    std::ofstream("pic.tiff") << "x";
    std::ofstream("damaged.gif") << "GIF89a";
    std::ofstream("damaged.JPG") << "\xFF\xD8\xFF";
  }
  const struct {
    const char* name;
    const char* error;
  } cases[] = {{"pic.tiff", "Unknown picture file extension (.tiff)"},
               {"pic.tvk", "Unknown picture file extension (.tvk)"},
               {"noext", "Unknown picture file extension (.)"},
               {"damaged.bmp", "Bitmap image is not valid"},
               {"picture.png", "Bitmap image is not valid"},
               {"damaged.gif", "Bitmap image is not valid"},
               {"damaged.JPG", "Bitmap image is not valid"},
               {"damaged.ico", "Icon image is not valid"},
               {"damaged.wmf", "Metafile is not valid"},
               {"damaged.emf", "Metafile is not valid"}};
  for (const auto& k : cases) {
    try {
      exec(cmd::LoadImage, k.name);
      ADD_FAILURE() << k.name << " was accepted";
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), k.error);
    }
  }
  EXPECT_TRUE(host_.boxes.empty());
  EXPECT_EQ(countOf(0xFFFFFF), 385 * 245);
}

// PNG for a name ending in ".png" in any case, a Windows bitmap for every
// other name.
TEST_F(FilesTest, SaveImageWritesTheWholePictureInTheNamedFormat) {
  const struct {
    const char* name;
    const char* magic;
    const char* format;
  } cases[] = {{"saved.bmp", "BM", "BMP"}, {"saved.png", "\x89PNG", "PNG"}, {"SAVED.PnG", "\x89PNG", "PNG"},
               {"saved.jpg", "BM", "BMP"}, {"saved", "BM", "BMP"},          {"saved.png.bmp", "BM", "BMP"},
               {"x.pngx", "BM", "BMP"}};
  for (const auto& k : cases) {
    for (const PictureId id : {PictureId::Small, PictureId::Large}) {
      freshPicture(id);
      setCursorVisible(true);
      exec(cmd::DrawSquare);
      exec(cmd::SaveImage, k.name);
      setCursorVisible(false);
      std::ifstream file(k.name, std::ios::binary);
      std::string magic(std::string(k.magic).size(), '\0');
      file.read(magic.data(), static_cast<std::streamsize>(magic.size()));
      EXPECT_EQ(magic, k.magic) << k.name;
      QImage saved(k.name, k.format);
      ASSERT_FALSE(saved.isNull()) << k.name;
      EXPECT_EQ(saved.size(), imageOf(currentCanvas().bitmap()).size());
      // The cursor is off the picture while the command runs.
      EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), imageOf(currentCanvas().bitmap())) << k.name;
    }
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
      exec(cmd::SaveImage, name);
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
    freshPicture();
    setVar("size", k.size);
    if (k.raises) {
      EXPECT_THROW(exec(cmd::LoadImage, k.file), RunError) << k.file;
    } else {
      exec(cmd::LoadImage, k.file);
    }
    EXPECT_EQ(pixelAt(0, 122), k.left) << k.file << " " << static_cast<double>(k.size);
    EXPECT_EQ(pixelAt(384, 122), k.right) << k.file << " " << static_cast<double>(k.size);
  }
}

TEST_F(DrawTest, HugeTextStaysBounded) {
  for (const Extended size : {1e4L, 1e6L}) {
    freshPicture();
    setVar("size", size);
    exec(cmd::Text, "I");  // the stem is wider than the picture
    EXPECT_GT(countOf(255), 0);
  }
}

}  // namespace
}  // namespace tuvik::testing

// ---------------------------------------------------------------- hostile picture files

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/sysmacros.h>

#include <QBuffer>
#include <cstring>

#include "draw/gui/picture_file.h"
#include "model/command_table.h"
#include "support/hostile_files.h"

namespace tuvik::testing {
namespace {

void putBig32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

uint32_t crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void writeBytes(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string readBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A GIF of `image`, whose pixels must use at most four colours. The codes
// stay three bits wide: a clear code after every two pixels keeps the
// decoder's table from growing.
std::string gif(const QImage& image) {
  std::vector<QRgb> palette;
  std::vector<int> indices;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y) | 0xFF000000u;
      auto it = std::find(palette.begin(), palette.end(), c);
      if (it == palette.end()) it = palette.insert(palette.end(), c);
      indices.push_back(static_cast<int>(it - palette.begin()));
    }
  palette.resize(4, 0xFF000000u);
  std::string s = "GIF89a";
  s += std::string(7, '\0');
  put16(s, 6, static_cast<uint32_t>(image.width()));
  put16(s, 8, static_cast<uint32_t>(image.height()));
  s[10] = static_cast<char>(0x81);  // a global table of four colours
  for (QRgb c : palette)
    s += {static_cast<char>(qRed(c)), static_cast<char>(qGreen(c)), static_cast<char>(qBlue(c))};
  std::string descriptor(10, '\0');
  descriptor[0] = 0x2C;
  put16(descriptor, 5, static_cast<uint32_t>(image.width()));
  put16(descriptor, 7, static_cast<uint32_t>(image.height()));
  s += descriptor;
  s += '\x02';  // minimum code size: codes 4 (clear) and 5 (end)
  std::string data;
  uint32_t bits = 0;
  int count = 0;
  auto emit = [&](int code) {
    bits |= static_cast<uint32_t>(code) << count;
    count += 3;
    while (count >= 8) {
      data += static_cast<char>(bits & 0xFF);
      bits >>= 8;
      count -= 8;
    }
  };
  for (size_t i = 0; i < indices.size(); ++i) {
    if (i % 2 == 0) emit(4);
    emit(indices[i]);
  }
  emit(5);
  if (count > 0) data += static_cast<char>(bits & 0xFF);
  for (size_t at = 0; at < data.size(); at += 255) {
    const std::string block = data.substr(at, 255);
    s += static_cast<char>(block.size());
    s += block;
  }
  s += '\0';
  s += ';';
  return s;
}

std::string hugePng() {
  std::string ihdr = "IHDR" + std::string(13, '\0');
  putBig32(ihdr, 4, 60000);
  putBig32(ihdr, 8, 60000);
  ihdr[12] = 8;  // 8 bits
  ihdr[13] = 2;  // RGB
  std::string s = "\x89PNG\r\n\x1A\n";
  std::string length(4, '\0'), crc(4, '\0');
  putBig32(length, 0, 13);
  putBig32(crc, 0, crc32(ihdr));
  s += length + ihdr + crc;
  std::string idat = "IDAT";
  putBig32(length, 0, 0);
  putBig32(crc, 0, crc32(idat));
  s += length + idat + crc;
  return s;
}

std::string hugeGif() {
  QImage tiny(2, 1, QImage::Format_RGB32);
  tiny.fill(0xFFFF0000u);
  std::string s = gif(tiny);
  put16(s, 6, 60000);
  put16(s, 8, 60000);
  put16(s, 13 + 12 + 5, 60000);
  put16(s, 13 + 12 + 7, 60000);
  return s;
}

std::string hugeJpeg() {
  std::string s = "\xFF\xD8\xFF\xC0";
  std::string frame(17, '\0');
  frame[1] = 17;
  frame[2] = 8;
  frame[3] = static_cast<char>(60000 >> 8);
  frame[4] = static_cast<char>(60000 & 0xFF);
  frame[5] = static_cast<char>(60000 >> 8);
  frame[6] = static_cast<char>(60000 & 0xFF);
  frame[7] = 3;
  for (int c = 0; c < 3; ++c) {
    frame[8 + c * 3] = static_cast<char>(c + 1);
    frame[9 + c * 3] = 0x11;
  }
  return s + frame + "\xFF\xD9";
}

// The 40 x 24 enhanced metafile with bounds and frame of 45000 x 45000.
std::string hugeEmf() {
  std::string s = readBytes(std::string(TUVIK_TEST_DATA) + "/images/red-rect-40x24.emf");
  put32(s, 16, 45000);
  put32(s, 20, 45000);
  put32(s, 32, 1190625);  // hundredths of a millimetre: 45000 pixels at 96 a inch
  put32(s, 36, 1190625);
  return s;
}

void sparse(const std::string& name, off_t size) { ASSERT_TRUE(makeSparse(name, size)) << name; }

long peakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// Pictures that claim more than 64 megapixels, or files above 256 MB, are
// refused with their format's message before anything large is allocated.
TEST_F(FilesTest, OversizedPicturesAreRefusedBeforeAllocation) {
  writeBytes("huge.bmp", hugeBmp());
  writeBytes("huge.png", hugePng());
  writeBytes("huge.gif", hugeGif());
  writeBytes("huge.jpg", hugeJpeg());
  writeBytes("huge.wmf", hugeWmf(30000, 96));
  writeBytes("inch.wmf", hugeWmf(20000, 1));
  writeBytes("huge.emf", hugeEmf());
  sparse("sparse.bmp", 300ll << 20);
  sparse("sparse.wmf", 300ll << 20);
  sparse("sparse.ico", 3ll << 30);
  const struct {
    const char* name;
    const char* error;
  } cases[] = {{"huge.bmp", "Bitmap image is not valid"}, {"huge.png", "Bitmap image is not valid"},
               {"huge.gif", "Bitmap image is not valid"}, {"huge.jpg", "Bitmap image is not valid"},
               {"huge.wmf", "Metafile is not valid"},     {"inch.wmf", "Metafile is not valid"},
               {"huge.emf", "Metafile is not valid"},     {"sparse.bmp", "Bitmap image is not valid"},
               {"sparse.wmf", "Metafile is not valid"},   {"sparse.ico", "Icon image is not valid"}};
  EXPECT_LT(readBytes("huge.wmf").size(), 100u);
  for (const auto& k : cases) {
    for (const int32_t absolute : {0, 1}) {
      try {
        exec(cmd::LoadImage, k.name, "", absolute);
        ADD_FAILURE() << k.name << " was drawn";
      } catch (const RunError& e) {
        EXPECT_EQ(std::string(e.what()), k.error) << k.name;
      }
    }
  }
  EXPECT_EQ(countOf(0xFFFFFF), 385 * 245);
  EXPECT_LT(peakMegabytes(), 400);
}

// A metafile stretched far beyond the picture is rendered only where it is
// seen, so its cost is that of the picture, not of the stretched size.
TEST_F(FilesTest, StretchedMetafilesCostOnlyThePicture) {
  for (const char* file : {"blue-rect-40x24.wmf", "red-rect-40x24.emf"}) {
    for (const Extended size : {1e4L, 1e6L, -1e6L}) {
      freshPicture(PictureId::Large);
      setVar("size", size);
      exec(cmd::LoadImage, file);
      EXPECT_EQ(countOf(0xFFFFFF), 0) << file << " " << static_cast<double>(size);
    }
  }
  EXPECT_LT(peakMegabytes(), 400);
}

// PNG and GIF draw exactly where and as large as the same bitmap does.
struct FormatCase {
  const char* file;
  Extended size;
  int32_t absolute;
  PictureId picture;
};

class OtherFormats : public FilesTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(OtherFormats, DrawExactlyAsTheBitmap) {
  const QImage source("red-blue-10x6.bmp", "BMP");
  ASSERT_FALSE(source.isNull());
  ASSERT_TRUE(source.save("red-blue-10x6.png", "PNG"));
  writeBytes("red-blue-10x6.gif", gif(source));
  const FormatCase& k = GetParam();
  freshPicture(k.picture);
  setVar("size", k.size);
  exec(cmd::LoadImage, "red-blue-10x6.bmp", "", k.absolute);
  const QImage expected = imageOf(currentCanvas().bitmap()).copy();
  freshPicture(k.picture);
  setVar("size", k.size);
  exec(cmd::LoadImage, k.file, "", k.absolute);
  EXPECT_TRUE(host_.boxes.empty());
  EXPECT_EQ(imageOf(currentCanvas().bitmap()), expected);
  EXPECT_NE(countOf(0xFFFFFF), currentCanvas().width() * currentCanvas().height());
}

INSTANTIATE_TEST_SUITE_P(Table, OtherFormats,
                         ::testing::Values(FormatCase{"red-blue-10x6.png", 100, 0, PictureId::Small},
                                           FormatCase{"red-blue-10x6.png", 250, 0, PictureId::Small},
                                           FormatCase{"red-blue-10x6.png", 300, 1, PictureId::Large},
                                           FormatCase{"red-blue-10x6.gif", 100, 0, PictureId::Small},
                                           FormatCase{"red-blue-10x6.gif", 150, 0, PictureId::Large},
                                           FormatCase{"red-blue-10x6.gif", -200, 0, PictureId::Small}));

// JPEG is lossy: the place and size are exact, the colour nearly so.
TEST_F(FilesTest, JpegDrawsInPlace) {
  QImage source(16, 8, QImage::Format_RGB32);
  source.fill(0xFF0000FFu);  // blue
  ASSERT_TRUE(source.save("blue.jpeg", "JPEG", 100));
  fs::copy_file("blue.jpeg", "BLUE.JPG");
  for (const char* file : {"blue.jpeg", "BLUE.JPG"}) {
    freshPicture();
    setVar("size", 200);
    exec(cmd::LoadImage, file);
    QRect drawn;
    const Canvas& c = currentCanvas();
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x)
        if (c.pixel(x, y) != 0xFFFFFF) drawn = drawn.united(QRect(x, y, 1, 1));
    EXPECT_EQ(drawn, QRect(176, 114, 32, 16)) << file;
    const int32_t center = pixelAt(192, 122);
    EXPECT_LE(center & 0xFF, 8);
    EXPECT_GE((center >> 16) & 0xFF, 247);
  }
}

// ---------------------------------------------------------------- saving pictures safely

class SaveTargets : public FilesTest {
 protected:
  QImage picture() const {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(0xFF00FF00u);
    return image;
  }
  std::string error(const std::string& path) const {
    try {
      savePictureFile(picture(), path);
    } catch (const RunError& e) {
      return e.what();
    }
    return "";
  }
  // Names in the folder besides `expected`: a temporary left behind shows.
  size_t entries() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }
};

TEST_F(SaveTargets, WritesAnyPathInTheFormatOfItsName) {
  fs::create_directory("sub");
  const size_t before = entries();
  for (const char* path : {"sub/a.png", "sub/b.bmp"}) {
    const std::string full = (folder_ / path).string();
    EXPECT_EQ(error(full), "");
    QImage back(QString::fromStdString(full));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture());
  }
  EXPECT_EQ(readBytes("sub/a.png").substr(1, 3), "PNG");
  EXPECT_EQ(readBytes("sub/b.bmp").substr(0, 2), "BM");
  EXPECT_EQ(entries(), before);
  EXPECT_EQ(std::distance(fs::directory_iterator("sub"), fs::directory_iterator()), 2);
}

// Only a regular file the user may write is replaced; everything else is
// refused and left exactly as it was.
TEST_F(SaveTargets, RefusedTargetsStayAsTheyWere) {
  writeBytes("readonly.bmp", "old");
  ::chmod("readonly.bmp", 0444);
  writeBytes("target.bmp", "precious");
  fs::create_symlink("target.bmp", "link.bmp");
  fs::create_symlink("/dev/null", "null.bmp");
  ASSERT_EQ(::mkfifo("fifo.png", 0600), 0);
  fs::create_directory("folder.bmp");
  std::vector<std::string> names = {"readonly.bmp", "link.bmp", "null.bmp", "fifo.png", "folder.bmp"};
  if (::mknod("device.bmp", S_IFCHR | 0666, makedev(1, 3)) == 0) {
    names.emplace_back("device.bmp");
  } else {
    std::printf("not root: the device node case is skipped\n");
  }
  const size_t before = entries();
  for (const std::string& name : names) {
    EXPECT_EQ(error(name), "Cannot create file " + name);
    EXPECT_THROW(exec(cmd::SaveImage, name), RunError) << name;
  }
  EXPECT_EQ(readBytes("readonly.bmp"), "old");
  EXPECT_EQ(readBytes("target.bmp"), "precious");
  EXPECT_TRUE(fs::is_symlink("link.bmp"));
  EXPECT_TRUE(fs::is_fifo("fifo.png"));
  EXPECT_TRUE(fs::is_character_file("null.bmp"));
  if (names.back() == "device.bmp") {
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status("device.bmp")));
  }
  EXPECT_EQ(entries(), before);
}

// On a full disk the old picture stays whole and no temporary is left.
TEST_F(SaveTargets, FullDiskLeavesTheOldPicture) {
  fs::create_directory("disk");
  if (::mount("tuvik-test", "disk", "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno) << ")";
  }
  struct Unmount {
    ~Unmount() { ::umount2("disk", MNT_DETACH); }
  } unmount;
  const QImage old = picture();
  ASSERT_TRUE(old.save("disk/old.bmp", "BMP"));
  const std::string oldBytes = readBytes("disk/old.bmp");
  QImage big(200, 200, QImage::Format_RGB32);  // 160 KB as a bitmap: more than the disk holds
  big.fill(0xFFFF0000u);
  try {
    savePictureFile(big, "disk/old.bmp");
    ADD_FAILURE() << "the save did not fail";
  } catch (const RunError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file disk/old.bmp");
  }
  EXPECT_EQ(readBytes("disk/old.bmp"), oldBytes);
  EXPECT_EQ(std::distance(fs::directory_iterator("disk"), fs::directory_iterator()), 1);
  // What fits is written.
  savePictureFile(old, "disk/new.png");
  EXPECT_EQ(QImage("disk/new.png").convertToFormat(QImage::Format_RGB32), old);
}

// A picture of 64 megapixels is still a picture; one pixel more is not.
// (Last in this file: decoding the picture at the cap takes a few hundred
// megabytes, which the peak checks above must not see.)
TEST_F(FilesTest, TheCapIsSixtyFourMegapixels) {
  // One bit a pixel keeps the files at 8 MB; zero bytes are black pixels.
  auto write = [](const char* name, uint32_t width, uint32_t height) {
    const uint32_t row = (width + 31) / 32 * 4;
    std::string header(62, '\0');
    header[0] = 'B';
    header[1] = 'M';
    put32(header, 2, 62 + row * height);
    put32(header, 10, 62);
    put32(header, 14, 40);
    put32(header, 18, width);
    put32(header, 22, height);
    put16(header, 26, 1);
    put16(header, 28, 1);
    put32(header, 46, 2);
    put32(header, 58, 0x00FFFFFFu);  // colour 1 white, colour 0 black
    sparse(name, 62 + static_cast<off_t>(row) * height);
    std::fstream f(name, std::ios::binary | std::ios::in | std::ios::out);
    f.write(header.data(), static_cast<std::streamsize>(header.size()));
  };
  write("above.bmp", 8193, 8192);
  write("at.bmp", 8192, 8192);
  setVar("size", 1);  // a hundredth: 82 x 82 pixels on the picture
  EXPECT_THROW(exec(cmd::LoadImage, "above.bmp"), RunError);
  EXPECT_EQ(countOf(0xFFFFFF), 385 * 245);
  exec(cmd::LoadImage, "at.bmp");
  EXPECT_EQ(boundsOf(0), QRect(151, 81, 82, 82));
  // The same cap for metafiles (empty ones: nothing to see, only to size).
  writeBytes("at.wmf", hugeWmf(8192, 96));
  writeBytes("above.wmf", hugeWmf(8193, 96));
  EXPECT_NO_THROW(exec(cmd::LoadImage, "at.wmf"));
  EXPECT_THROW(exec(cmd::LoadImage, "above.wmf"), RunError);
}

}  // namespace
}  // namespace tuvik::testing
