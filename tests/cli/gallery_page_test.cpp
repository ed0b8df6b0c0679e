// The gallery's page and contact sheet as functions, on a made-up class
// that shows every ending: byte for byte the page it always was in English,
// and every word of the page and the sheet in each catalogue's language.

#include "cli/gui/gallery_page.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/translation.h"
#include "cli/gui/contact_sheet.h"
#include "interp/program_builder.h"
#include "listing/listing.h"
#include "model/command_table.h"
#include "support/catalogue.h"

namespace tuvik {
namespace {

using cli::GalleryProgram;
using cli::Outcome;
using testing::act;
using testing::Catalogue;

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
      {"circle.tvk", Outcome::Finished, {}, 0, png, true, listing},
      {"slow.tvk", Outcome::TimedOut, {}, 0, png, true, one},
      {"broken.tvk", Outcome::Failed, {"Error: Floating point division by zero"}, 1, png, true, listing},
      {"notaprogram.tvk", Outcome::Unreadable, {"Tuvik: Unknown file type."}, 2, "", false, {}},
      {"crash.tvk", Outcome::Crashed, {"Tuvik: Cannot find sound file: moo.wav"}, 128 + 9, "", true, {}},
      {"a<b>&'\".tvk", Outcome::Finished, {}, 0, "", true, one},
      {"exit.tvk", Outcome::Crashed, {}, 5, png, true, one},
  };
  for (const GalleryProgram& p : c.programs) c.pictures.push_back(p.png.empty() ? QImage() : picture);
  return c;
}

// Stopped early, with one program: the word for one, and the note.
Class stoppedEarly() {
  const Class all = aClass();
  return {{all.programs[1]}, {all.pictures[1]}};
}

std::string page(const Class& c, bool unfinished = false) {
  return withoutTime(cli::galleryPage(c.programs, c.pictures, "2.5", unfinished));
}

std::string escaped(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

// A catalogue's form for a count, the count in its place.
std::string counted(std::string form, int n) {
  const size_t at = form.find("%n");
  if (at != std::string::npos) form.replace(at, 2, std::to_string(n));
  return form;
}

// A page's text without its style and class names.
std::string wordsOf(const std::string& html) {
  static const std::regex kStyle("<style>[^]*?</style>");
  static const std::regex kClass("class=\"[^\"]*\"");
  return std::regex_replace(std::regex_replace(html, kStyle, ""), kClass, "");
}

struct LanguageCase {
  const char* name;
  const char* code;   // nullptr: no language chosen
  const char* title;  // known without the catalogue, in case it never loads
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class GalleryPageLanguage : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    if (GetParam().code != nullptr) {
      ASSERT_TRUE(useLanguage(GetParam().code));
    }
  }
  void TearDown() override { useLanguage("en"); }
};

// No language chosen, or English chosen.
class EnglishGalleryPage : public GalleryPageLanguage {};
class TranslatedGalleryPage : public GalleryPageLanguage {};

TEST_P(EnglishGalleryPage, IsThePageItAlwaysWas) {
  ASSERT_FALSE(readFile(kData + "square.png").empty());
  EXPECT_EQ(page(aClass()), readFile(kData + "class_en.html"));
  EXPECT_EQ(page(stoppedEarly(), true), readFile(kData + "stopped_en.html"));
}

// Every word of the page as the catalogue has it; the names, the listings'
// values and what the runs said stay as they were.
TEST_P(TranslatedGalleryPage, SaysEveryWordInTheLanguage) {
  const LanguageCase& c = GetParam();
  const Catalogue words(c.code);
  ASSERT_GT(words.size(), 500u);
  const auto tr = [&words](const char* context, const char* source) {
    std::string text = words.text(context, source);
    EXPECT_FALSE(text.empty()) << source;
    return text;
  };
  const auto pageWords = [&tr](const char* source) { return tr("GalleryPage", source); };
  const auto outcome = [&tr](const char* source) {
    return fillMessage(tr("GalleryOutcome", source), {"2.5"});
  };
  const std::string html = page(aClass());

  EXPECT_NE(html.find("<html lang=\"" + std::string(c.code) + "\">"), std::string::npos);
  EXPECT_NE(html.find("<title>" + std::string(c.title) + "</title>"), std::string::npos);
  EXPECT_EQ(pageWords("Tuvik gallery"), c.title);
  EXPECT_NE(html.find("<h1>" + escaped(c.title) + "</h1>"), std::string::npos);

  const std::string summary = counted(words.text("GalleryPage", "%n programs", 1), 7) + " \xC2\xB7 2 " +
                              outcome("finished") + " \xC2\xB7 1 " +
                              outcome("still running after %1 s, stopped") + " \xC2\xB7 1 " +
                              outcome("ended by an error") + " \xC2\xB7 1 " + outcome("could not be read") +
                              " \xC2\xB7 2 " + outcome("crashed") + " \xC2\xB7 YYYY-MM-DD HH:MM";
  EXPECT_NE(html.find("<p>" + escaped(summary) + "</p>"), std::string::npos)
      << html.substr(html.find("<header>"), 400);

  for (const char* badge :
       {"finished", "still running after %1 s", "ended by an error", "could not be read", "crashed"})
    EXPECT_NE(html.find("<span class=\"badge\">" + escaped(outcome(badge)) + "</span>"), std::string::npos)
        << badge;
  EXPECT_NE(html.find("alt=\"" + escaped(fillMessage(pageWords("picture of %1"), {"circle.tvk"})) + "\""),
            std::string::npos);
  EXPECT_NE(html.find("<div class=\"nopicture\">" + escaped(pageWords("no picture")) + "</div>"),
            std::string::npos);
  EXPECT_NE(html.find("<div class=\"empty\">" + escaped(pageWords("The program is empty.")) + "</div>"),
            std::string::npos);
  const std::string listed = "Listing (%n actions)";
  EXPECT_NE(html.find("<summary>" + escaped(counted(words.text("GalleryPage", listed, 1), 5)) + "</summary>"),
            std::string::npos);
  EXPECT_NE(html.find("<summary>" + escaped(counted(words.text("GalleryPage", listed, 0), 1)) + "</summary>"),
            std::string::npos);
  EXPECT_NE(html.find("<div class=\"messages\">Tuvik: Cannot find sound file: moo.wav\n" +
                      escaped(fillMessage(pageWords("Ended by signal %1"), {"9"})) + "</div>"),
            std::string::npos);
  EXPECT_NE(html.find("<div class=\"messages\">" + escaped(fillMessage(pageWords("Exit status %1"), {"5"})) +
                      "</div>"),
            std::string::npos);
  // What the runs said, and the listings, are not the page's own words.
  EXPECT_NE(html.find("Error: Floating point division by zero"), std::string::npos);
  EXPECT_NE(html.find(escaped(buildListing(testing::makeProgram({act(cmd::DrawSquare)}))[1].text)),
            std::string::npos);

  const std::string stopped = page(stoppedEarly(), true);
  EXPECT_NE(
      stopped.find("<p>" + escaped(counted(words.text("GalleryPage", "%n programs", 0), 1)) + " \xC2\xB7 1 " +
                   escaped(outcome("still running after %1 s, stopped")) + " \xC2\xB7 "),
      std::string::npos);
  EXPECT_NE(
      stopped.find("<p class=\"unfinished\">" +
                   escaped(pageWords("Unfinished: the gallery was stopped before every program had run.")) +
                   "</p>"),
      std::string::npos);

  // No English word that the page has is left; its style's class names
  // are no words.
  const std::string english =
      wordsOf(readFile(kData + "class_en.html") + readFile(kData + "stopped_en.html"));
  const std::string shown = wordsOf(html + stopped);
  size_t checked = 0;
  for (const char* context : {"GalleryPage", "GalleryOutcome"})
    for (const std::string& source : words.sources(context)) {
      const std::string lead = source.substr(0, source.find('%'));
      if (lead.size() < 6 || english.find(lead) == std::string::npos) continue;
      ++checked;
      EXPECT_EQ(shown.find(lead), std::string::npos) << lead;
    }
  EXPECT_GE(checked, 12u);
}

const LanguageCase kEnglish[] = {
    {"None", nullptr, "Tuvik gallery"},
    {"English", "en", "Tuvik gallery"},
};
const LanguageCase kTranslated[] = {
    {"German", "de", "Tuvik-Galerie"},
    {"French", "fr", "Galerie Tuvik"},
    {"Spanish", "es",
     "Galer\xC3\xAD"
     "a de Tuvik"},
};

INSTANTIATE_TEST_SUITE_P(Cli, EnglishGalleryPage, ::testing::ValuesIn(kEnglish),
                         [](const auto& row) { return std::string(row.param.name); });
INSTANTIATE_TEST_SUITE_P(Cli, TranslatedGalleryPage, ::testing::ValuesIn(kTranslated),
                         [](const auto& row) { return std::string(row.param.name); });

// The sheet's captions in the language, each within its cell; the rest of
// the sheet as in English.
TEST(GallerySheet, CaptionsInTheLanguage) {
  const Class c = aClass();
  const QImage english = cli::contactSheet(c.programs, c.pictures);
  // Three cells a row, each a picture of 385 by 245 with its name and
  // caption under it.
  const auto cell = [](const QImage& sheet, int i, int top, int height) {
    return sheet.copy(16 + (i % 3) * (385 + 16), 16 + (i / 3) * (245 + 40 + 16) + top, 385, height);
  };
  const auto caption = [&cell](const QImage& sheet, int i) { return cell(sheet, i, 245 + 22, 16); };
  for (const char* code : {"de", "fr", "es"}) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(useLanguage(code));
    const QImage sheet = cli::contactSheet(c.programs, c.pictures);
    ASSERT_EQ(sheet.size(), english.size());
    EXPECT_EQ(cell(sheet, 0, 0, 245 + 40), cell(english, 0, 0, 245 + 40));  // finished: no caption
    for (int i : {1, 2, 3, 4}) {
      EXPECT_NE(caption(sheet, i), caption(english, i)) << i;
      EXPECT_EQ(cell(sheet, i, 245, 22), cell(english, i, 245, 22)) << i;  // the name
    }
    // No picture: the words in the frame are the language's.
    EXPECT_NE(cell(sheet, 3, 0, 245), cell(english, 3, 0, 245));

    const Catalogue words(code);
    QFont small;
    small.setPixelSize(12);
    for (const cli::OutcomeRow& row : cli::kOutcomes)
      EXPECT_LE(QFontMetrics(small).horizontalAdvance(
                    QString::fromStdString(words.text("GalleryOutcome", row.word))),
                385)
          << row.word;
  }
  useLanguage("en");
  EXPECT_EQ(cli::contactSheet(c.programs, c.pictures), english);
}

}  // namespace
}  // namespace tuvik
