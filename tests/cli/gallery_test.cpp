// tuvik-cli gallery, end to end: the real program, its runs as child
// processes, the page and the contact sheet it writes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli_child.h"
#include "interp/program_builder.h"
#include "model/command_table.h"
#include "model/program.h"
#include "model/program_file.h"
#include "support/catalogue.h"
#include "support/recording_host.h"

namespace tuvik {
namespace {

namespace fs = std::filesystem;

using testing::act;
using testing::CliFolderTest;
using testing::CliResult;
using testing::readAll;

CliResult gallery(const fs::path& dir, std::vector<std::string> args) {
  args.insert(args.begin(), "gallery");
  return testing::runCliIn(dir, args);
}

Program program(std::initializer_list<Action> actions) { return testing::makeProgram(actions); }

// The page's cards by the name in their heading.
std::map<std::string, std::string> cardsByName(const std::string& html) {
  std::map<std::string, std::string> cards;
  size_t at = html.find("<section");
  while (at != std::string::npos) {
    const size_t next = html.find("<section", at + 1);
    const std::string card = html.substr(at, next == std::string::npos ? std::string::npos : next - at);
    const size_t h = card.find("<h2>"), end = card.find("</h2>");
    if (h != std::string::npos && end != std::string::npos) cards[card.substr(h + 4, end - h - 4)] = card;
    at = next;
  }
  return cards;
}

// The picture embedded in a card, or a null image.
QImage pictureOf(const std::string& card) {
  const std::string start = "src=\"data:image/png;base64,";
  const size_t at = card.find(start);
  if (at == std::string::npos) return {};
  const size_t from = at + start.size();
  const QByteArray data =
      QByteArray::fromBase64(QByteArray::fromStdString(card.substr(from, card.find('"', from) - from)));
  return QImage::fromData(data, "PNG");
}

int painted(const QImage& image) {
  int painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) painted += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  return painted;
}

ino_t inodeOf(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

class CliGallery : public CliFolderTest {};

// The examples (run from another folder, so each must find its files beside
// it) and a class's troubles: a run ended by an error, one that never ends,
// a file that is no program, one that is missing, a name with markup in it.
TEST_F(CliGallery, ShowsEveryProgramAndHowItEnded) {
  fs::copy(fs::path(TUVIK_TEST_DATA) / ".." / ".." / "examples", dir_ / "examples",
           fs::copy_options::recursive);
  std::vector<std::string> programs;
  for (const auto& e : fs::directory_iterator(dir_ / "examples"))
    if (e.path().extension() == ".tvk") programs.push_back("examples/" + e.path().filename().string());
  std::sort(programs.begin(), programs.end());
  const size_t examples = programs.size();
  ASSERT_GE(examples, 10u);

  write("broken.tvk", program({act(cmd::DrawLine), act(cmd::RepeatTimes, "1/0"), act(cmd::Move)}));
  write("endless.tvk", program({act(cmd::DrawLine), act(cmd::RotateRight6), act(cmd::CallProcedure1)}));
  write("a<b>.tvk", program({act(cmd::DrawCircle)}));
  std::ofstream(dir_ / "notaprogram.tvk") << "VERSION\r\n3\r\n";
  programs.insert(programs.end(),
                  {"broken.tvk", "endless.tvk", "a<b>.tvk", "notaprogram.tvk", "missing.tvk"});

  const ino_t wordsBefore = inodeOf(dir_ / "examples" / "words.bmp");
  std::vector<std::string> args = {"--timeout", "1", "--jobs", "2", "--sheet", "sheet.png", "class.html"};
  args.insert(args.end(), programs.begin(), programs.end());
  const CliResult r = gallery(dir_, args);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string html = readAll(dir_ / "class.html");
  const auto cards = cardsByName(html);
  EXPECT_EQ(cards.size(), programs.size());

  // Without a terminal, one line per finished program.
  EXPECT_EQ(static_cast<size_t>(std::count(r.err.begin(), r.err.end(), '\n')), programs.size()) << r.err;

  for (size_t i = 0; i < examples; ++i) {
    SCOPED_TRACE(programs[i]);
    ASSERT_TRUE(cards.count(programs[i]));
    const std::string& card = cards.at(programs[i]);
    // Those that wait for a child's keys or mouse run until the timeout.
    EXPECT_TRUE(card.find("class=\"card finished\"") != std::string::npos ||
                card.find("class=\"card timeout\"") != std::string::npos);
    EXPECT_EQ(card.find("class=\"messages\""), std::string::npos) << card.substr(0, 400);
    const QImage picture = pictureOf(card);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(385, 245));
    EXPECT_GT(painted(picture), 100);
    EXPECT_NE(card.find("begin procedure"), std::string::npos);
  }
  EXPECT_NE(cards.at("examples/patterns.tvk").find("class=\"card timeout\""), std::string::npos);

  const std::string& broken = cards.at("broken.tvk");
  EXPECT_NE(broken.find("class=\"card error\""), std::string::npos);
  EXPECT_NE(broken.find("Error: Floating point division by zero"), std::string::npos);
  EXPECT_GT(painted(pictureOf(broken)), 10);  // the line drawn before the error
  EXPECT_NE(broken.find("repeat 1/0 times"), std::string::npos);

  const std::string& endless = cards.at("endless.tvk");
  EXPECT_NE(endless.find("class=\"card timeout\""), std::string::npos);
  EXPECT_NE(endless.find("still running after 1 s"), std::string::npos);
  EXPECT_EQ(endless.find("tuvik-cli run:"), std::string::npos);
  EXPECT_GT(painted(pictureOf(endless)), 100);

  const std::string& unreadable = cards.at("notaprogram.tvk");
  EXPECT_NE(unreadable.find("class=\"card unreadable\""), std::string::npos);
  EXPECT_NE(unreadable.find("Tuvik: Unknown file type."), std::string::npos);
  EXPECT_TRUE(pictureOf(unreadable).isNull());
  const std::string& missing = cards.at("missing.tvk");
  EXPECT_NE(missing.find("class=\"card unreadable\""), std::string::npos);
  EXPECT_NE(missing.find("Tuvik: Cannot find program file: missing.tvk"), std::string::npos);

  // The name is text, not markup.
  ASSERT_TRUE(cards.count("a&lt;b&gt;.tvk"));
  EXPECT_EQ(html.find("a<b>"), std::string::npos);
  EXPECT_NE(cards.at("a&lt;b&gt;.tvk").find("draw a filled circle"), std::string::npos);
  EXPECT_NE(cards.at("a&lt;b&gt;.tvk").find("class=\"card finished\""), std::string::npos);

  // Self-contained: nothing is fetched from elsewhere.
  EXPECT_EQ(html.find("://"), std::string::npos);
  EXPECT_EQ(html.find("<link"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("url("), std::string::npos);
  for (size_t at = html.find("src=\""); at != std::string::npos; at = html.find("src=\"", at + 1))
    EXPECT_EQ(html.substr(at + 5, 5), "data:");

  // The contact sheet holds a cell for every program.
  const QImage sheet(QString::fromStdString((dir_ / "sheet.png").string()));
  ASSERT_FALSE(sheet.isNull());
  const int cells = (sheet.width() / 385) * (sheet.height() / 245);
  EXPECT_GE(cells, static_cast<int>(programs.size()));
  EXPECT_GT(painted(sheet), 10000);

  // Pictures that the programs save stay in their private copies: the
  // file beside the program is not replaced, nor one written where the
  // gallery started.
  EXPECT_EQ(inodeOf(dir_ / "examples" / "words.bmp"), wordsBefore);
  EXPECT_FALSE(fs::exists(dir_ / "words.bmp"));
}

// The first child process of `parent`, waited for up to ten seconds; 0
// when none came.
pid_t firstChildOf(pid_t parent) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < until) {
    std::error_code error;
    for (const auto& e : fs::directory_iterator("/proc", error)) {
      const std::string name = e.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::string stat;
      std::getline(std::ifstream(e.path() / "stat"), stat);
      // "pid (name) state ppid ...", where the name may hold anything.
      const size_t close = stat.rfind(')');
      if (close == std::string::npos) continue;
      std::istringstream rest(stat.substr(close + 1));
      char state = 0;
      pid_t ppid = 0;
      if (rest >> state >> ppid && ppid == parent) return static_cast<pid_t>(std::stol(name));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return 0;
}

// Every way a run can end shows alike on the progress line, on the card, in
// the page's summary and on the contact sheet.
struct OutcomeCase {
  const char* name;
  Program program;
  bool written;  // false: no file by the name given
  bool killed;   // the run is killed from outside, as a crash ends it
  const char* timeout;
  const char* word;
  const char* cssClass;
  const char* badge;
  const char* summary;
  QRgb frame;
  bool captioned;
};

void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

class Outcomes : public CliGallery, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(Outcomes, ShowAlikeEverywhere) {
  const OutcomeCase& c = GetParam();
  if (c.written) write("prog.tvk", c.program);
  pid_t killedRun = 0;
  const CliResult r = testing::runCliIn(
      dir_, {"gallery", "--timeout", c.timeout, "--sheet", "sheet.png", "page.html", "prog.tvk"}, 0,
      [&](pid_t gallery) {
        if (!c.killed) return;
        killedRun = firstChildOf(gallery);
        if (killedRun > 0) kill(killedRun, SIGKILL);
      });
  if (c.killed) {
    ASSERT_GT(killedRun, 0);
  }
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "1/1 prog.tvk: " + std::string(c.word) + "\n");

  const std::string html = readAll(dir_ / "page.html");
  const auto cards = cardsByName(html);
  ASSERT_TRUE(cards.count("prog.tvk")) << html;
  const std::string& card = cards.at("prog.tvk");
  EXPECT_EQ(card.rfind("<section class=\"card " + std::string(c.cssClass) + "\">", 0), 0u) << card;
  EXPECT_NE(card.find("<span class=\"badge\">" + std::string(c.badge) + "</span>"), std::string::npos)
      << card;
  EXPECT_NE(html.find("<p>" + std::string(c.summary) + " \xC2\xB7 "), std::string::npos);
  if (c.killed) {
    EXPECT_NE(card.find("<div class=\"messages\">Ended by signal 9</div>"), std::string::npos) << card;
  }

  // One cell: the frame's corner, then the caption's strip under the name.
  const QImage sheet(QString::fromStdString((dir_ / "sheet.png").string()));
  ASSERT_EQ(sheet.size(), QSize(16 + 385 + 16, 16 + 245 + 40 + 16));
  EXPECT_EQ(sheet.pixel(16, 16) & 0xFFFFFF, c.frame);
  int caption = 0;
  for (int y = 16 + 245 + 24; y < 16 + 245 + 36; ++y)
    for (int x = 16; x < 16 + 385; ++x) caption += (sheet.pixel(x, y) & 0xFFFFFF) != 0xF5F2EBu;
  EXPECT_EQ(caption > 0, c.captioned) << caption;
}

const OutcomeCase kOutcomeCases[] = {
    {"Finished", program({act(cmd::DrawSquare)}), true, false, "30", "finished", "finished", "finished",
     "1 program \xC2\xB7 1 finished", 0xDFE3E8, false},
    {"TimedOut", program({act(cmd::RotateRight6), act(cmd::CallProcedure1)}), true, false, "1",
     "stopped by the timeout", "timeout", "still running after 1 s",
     "1 program \xC2\xB7 1 still running after 1 s, stopped", 0xFB8C00, true},
    {"Failed", program({act(cmd::RepeatTimes, "1/0"), act(cmd::Move)}), true, false, "30",
     "ended by an error", "error", "ended by an error", "1 program \xC2\xB7 1 ended by an error", 0xE53935,
     true},
    {"Unreadable", program({}), false, false, "30", "could not be read", "unreadable", "could not be read",
     "1 program \xC2\xB7 1 could not be read", 0xE53935, true},
    {"Crashed", program({act(cmd::Sleep, "60000")}), true, true, "30", "crashed", "crashed", "crashed",
     "1 program \xC2\xB7 1 crashed", 0xE53935, true},
};

INSTANTIATE_TEST_SUITE_P(Cli, Outcomes, ::testing::ValuesIn(kOutcomeCases),
                         [](const auto& row) { return std::string(row.param.name); });

// --language gives the page in that language; the progress line, which
// scripts read, and what the run said stay English.
struct PageLanguage {
  const char* name;
  const char* code;   // nullptr: no --language
  const char* title;  // known without the catalogue, in case it never loads
};

void PrintTo(const PageLanguage& c, std::ostream* out) { *out << c.name; }

class GalleryLanguage : public CliGallery, public ::testing::WithParamInterface<PageLanguage> {};

TEST_P(GalleryLanguage, WritesThePageInIt) {
  const PageLanguage& c = GetParam();
  write("broken.tvk", program({act(cmd::RepeatTimes, "1/0"), act(cmd::Move)}));
  std::vector<std::string> args = {"--timeout", "30"};
  if (c.code != nullptr) args.insert(args.end(), {"--language", c.code});
  args.insert(args.end(), {"page.html", "broken.tvk"});
  const CliResult r = gallery(dir_, args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "1/1 broken.tvk: ended by an error\n");

  const std::string html = readAll(dir_ / "page.html");
  const testing::Catalogue words(c.code != nullptr ? c.code : "en");
  const auto said = [&](const char* context, const char* english) {
    return c.code != nullptr ? words.text(context, english) : std::string(english);
  };
  EXPECT_NE(html.find("<html lang=\"" + std::string(c.code != nullptr ? c.code : "en") + "\">"),
            std::string::npos);
  EXPECT_EQ(said("GalleryPage", "Tuvik gallery"), c.title);
  EXPECT_NE(html.find("<h1>" + std::string(c.title) + "</h1>"), std::string::npos);
  EXPECT_NE(html.find("<span class=\"badge\">" + said("GalleryOutcome", "ended by an error") + "</span>"),
            std::string::npos);
  EXPECT_NE(html.find("<div class=\"messages\">Error: Floating point division by zero</div>"),
            std::string::npos);
}

const PageLanguage kPageLanguages[] = {
    {"None", nullptr, "Tuvik gallery"},
    {"German", "de", "Tuvik-Galerie"},
    {"French", "fr", "Galerie Tuvik"},
    {"Spanish", "es",
     "Galer\xC3\xAD"
     "a de Tuvik"},
};

INSTANTIATE_TEST_SUITE_P(Cli, GalleryLanguage, ::testing::ValuesIn(kPageLanguages),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CliGallery, BadArgumentsGiveStatusTwo) {
  write("p.tvk", program({act(cmd::DrawSquare)}));
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"out.html"},
      {"--jobs", "0", "out.html", "p.tvk"},
      {"--jobs", "many", "out.html", "p.tvk"},
      {"--timeout", "-1", "out.html", "p.tvk"},
      {"--sheet"},
      {"--language", "xx", "out.html", "p.tvk"},
      {"--fast", "out.html", "p.tvk"},
  };
  for (const auto& args : cases) {
    const CliResult r = gallery(dir_, args);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(r.err.rfind("tuvik-cli gallery: ", 0), 0u) << r.err;
  }
  EXPECT_FALSE(fs::exists(dir_ / "out.html"));
}

}  // namespace
}  // namespace tuvik
