// The gallery's page and contact sheet as functions, on a made-up class
// that shows every ending: byte for byte the page it always was in English.

#include "cli/gui/gallery_page.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/gui/contact_sheet.h"
#include "interp/program_builder.h"
#include "listing/listing.h"
#include "model/command_table.h"

namespace tuvik {
namespace {

using cli::GalleryProgram;
using cli::Outcome;
using testing::act;

std::string readFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::string kData = std::string(TUVIK_TEST_DATA) + "/gallery/";

// The page names the minute it was made.
std::string withoutTime(const std::string& html) {
  static const std::regex kTime("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}</p>");
  return std::regex_replace(html, kTime, "YYYY-MM-DD HH:MM</p>");
}

struct Class {
  std::vector<GalleryProgram> programs;
  std::vector<QImage> pictures;
};

// Every ending, a picture or none, messages, long, single-action and empty
// listings, an unreadable program and a name with markup in it.
Class aClass() {
  const std::string png = readFile(kData + "square.png");
  const QImage picture = QImage::fromData(QByteArray(png.data(), static_cast<qsizetype>(png.size())), "PNG");
  const std::vector<ListingLine> listing =
      buildListing(testing::makeProgram({act(cmd::Repeat2), act(cmd::DrawLine), act(cmd::Text, "Hi <b>"),
                                         act(cmd::IfRed), act(cmd::DrawCircle)}));
  const std::vector<ListingLine> one = buildListing(testing::makeProgram({act(cmd::DrawSquare)}));
  Class c;
  c.programs = {
      {"circle.tvk", Outcome::Finished, {}, png, true, listing},
      {"slow.tvk", Outcome::TimedOut, {}, png, true, one},
      {"broken.tvk", Outcome::Failed, {"Error: Floating point division by zero"}, png, true, listing},
      {"notaprogram.tvk", Outcome::Unreadable, {"Tuvik: Unknown file type."}, "", false, {}},
      {"crash.tvk",
       Outcome::Crashed,
       {"Tuvik: Cannot find sound file: moo.wav", "Ended by signal 9"},
       "",
       true,
       {}},
      {"a<b>&'\".tvk", Outcome::Finished, {}, "", true, one},
      {"exit.tvk", Outcome::Crashed, {"Exit status 5"}, png, true, one},
  };
  for (const GalleryProgram& p : c.programs) c.pictures.push_back(p.png.empty() ? QImage() : picture);
  return c;
}

TEST(GalleryPage, EnglishIsThePageItAlwaysWas) {
  ASSERT_FALSE(readFile(kData + "square.png").empty());
  const Class c = aClass();
  EXPECT_EQ(withoutTime(cli::galleryPage(c.programs, c.pictures, "2.5", false)),
            readFile(kData + "class_en.html"));
  // Stopped early, with one program: the word for one, and the note.
  const std::vector<GalleryProgram> one(c.programs.begin() + 1, c.programs.begin() + 2);
  const std::vector<QImage> onePicture(c.pictures.begin() + 1, c.pictures.begin() + 2);
  EXPECT_EQ(withoutTime(cli::galleryPage(one, onePicture, "2.5", true)), readFile(kData + "stopped_en.html"));
}

}  // namespace
}  // namespace tuvik
