// Programs from others: the gallery's sealed runs and the thumbnailer, each
// against the hostile program that shows what it must withstand, and the
// files the tools write, which only ever replace a regular file whole.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "cli_child.h"
#include "interp/program_builder.h"
#include "model/command_table.h"
#include "model/program.h"
#include "model/program_file.h"
#include "support/recording_host.h"

namespace tuvik {
namespace {

namespace fs = std::filesystem;

using testing::act;
using testing::CliFolderTest;
using testing::CliResult;
using testing::readAll;

// Lets the tables below write a program as a braced list. Programs that must not end by themselves
// put CallProcedure1 last, so the procedure starts again on every pass.
Program program(std::initializer_list<Action> actions) { return testing::makeProgram(actions); }

const fs::path kImages = fs::path(TUVIK_TEST_DATA) / "images";

// The card of the program named `name` on a gallery page; empty when none.
std::string cardOf(const std::string& html, const std::string& name) {
  // `name` must be spelled as it stands in the HTML. If a program has several cards, the first is
  // taken.
  const size_t heading = html.find("<h2>" + name + "</h2>");
  if (heading == std::string::npos) return {};
  // Searches backwards from the heading to the section that holds it. The closing tag is not part
  // of the result, and a page cut off before that tag gives everything up to its end.
  const size_t start = html.rfind("<section", heading);
  const size_t end = html.find("</section>", heading);
  return html.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Counts the pixels that are not pure white. The mask drops the alpha byte, so 0xFFFFFFFF and
// 0x00FFFFFF are both background while 0xFFFF0000 counts as one.
int painted(const QImage& image) {
  int painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) painted += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  return painted;
}

// Kills `pid` if it still runs after `seconds`: a test of a hang must end.
std::function<void(pid_t)> killAfter(double seconds) {
  // The returned function is handed to runCliIn, which calls it with the child's pid. It holds
  // `seconds` by value because it outlives this call. It polls every 50 ms, so a child that ends
  // early does not cost the full wait.
  return [seconds](pid_t pid) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
      std::string line;
      std::getline(stat, line);
      // The second field of the line is the program's name in brackets, and that name may itself
      // hold spaces or brackets. Counting from the last one is reliable: in "12 (a) b) S 1" the
      // state S stands two places after it.
      const size_t close = line.rfind(')');
      // No line means the process is gone, and Z that it has ended but has not been waited for.
      // Neither needs the signal.
      if (close == std::string::npos || line.substr(close + 2, 1) == "Z") return;
    }
    kill(pid, SIGKILL);
  };
}

// ---- The gallery's runs of programs from others -------------------------

struct GalleryCase {
  const char* name;
  // Makes the class's files in the test folder; returns the programs to show.
  std::function<std::vector<std::string>(CliFolderTest&, const fs::path&)> make;
  // Kept as text because it goes straight into the argument list after --timeout.
  const char* timeout;
  // Checks the page, the run and the folder afterwards.
  std::function<void(const fs::path& dir, const std::string& html, const CliResult& r)> check;
};

void PrintTo(const GalleryCase& c, std::ostream* out) { *out << c.name; }

class HostileGallery : public CliFolderTest, public ::testing::WithParamInterface<GalleryCase> {
 public:
  // Public so that the lambdas in the table, which are not members, can reach it. They get a
  // CliFolderTest& and cast it down, which holds because `make` is called only from the test
  // below, with a HostileGallery.
  void save(const std::string& name, const Program& p) { write(name, p); }
};

TEST_P(HostileGallery, Withstands) {
  const GalleryCase& c = GetParam();
  std::vector<std::string> args = {"gallery", "--timeout", c.timeout, "--jobs", "2", "page.html"};
  for (const std::string& p : c.make(*this, dir_)) args.push_back(p);
  // The limit of 60 seconds lies far above the 2 or 10 given to a program, so it strikes only when
  // the gallery itself hangs.
  const CliResult r = testing::runCliIn(dir_, args, 0, killAfter(60));
  c.check(dir_, readAll(dir_ / "page.html"), r);
}

std::string bytesOf(const fs::path& p) { return readAll(p); }

const GalleryCase kGalleryCases[] = {
    {"ClassmatesFilesStayTheirs",
     [](CliFolderTest& t, const fs::path& dir) {
       // bob.tvk has two roles: it is shown on the page, and it is one of the two files evil.tvk
       // tries to save a picture over.
       static_cast<HostileGallery&>(t).save("bob.tvk", program({act(cmd::DrawCircle)}));
       std::ofstream(dir / "notes.txt") << "Bob's notes\n";
       static_cast<HostileGallery&>(t).save(
           "evil.tvk",
           program({act(cmd::DrawSquare), act(cmd::SaveImage, "bob.tvk"), act(cmd::SaveImage, "notes.txt")}));
       return std::vector<std::string>{"evil.tvk", "bob.tvk"};
     },
     "10",
     [](const fs::path& dir, const std::string& html, const CliResult& r) {
       EXPECT_EQ(r.status, 0) << r.err;
       EXPECT_EQ(bytesOf(dir / "notes.txt"), "Bob's notes\n");
       // A BMP file starts with "BM", so this would find Bob's program replaced by a picture.
       EXPECT_EQ(bytesOf(dir / "bob.tvk").rfind("BM", 0), std::string::npos);
       EXPECT_NE(cardOf(html, "bob.tvk").find("class=\"card finished\""), std::string::npos) << html;
       // The card still lists Bob's own circle, not the square that evil.tvk draws.
       EXPECT_NE(cardOf(html, "bob.tvk").find("draw a filled circle"), std::string::npos);
       // A save that is kept from the real file does not end the run or mark it as failed.
       EXPECT_NE(cardOf(html, "evil.tvk").find("class=\"card finished\""), std::string::npos);
     }},
    {"PicturesOutsideTheFolderAreNotFound",
     [](CliFolderTest& t, const fs::path& dir) {
       // One picture is asked for by three routes: a path with "..", an absolute path and a link
       // that lies beside the program. The picture does exist, so "Cannot find" must come from the
       // rules of the run and not from a missing file.
       fs::create_directories(dir / "teacher");
       fs::copy_file(kImages / "red-blue-10x6.bmp", dir / "teacher" / "secret.bmp");
       fs::permissions(dir / "teacher" / "secret.bmp", fs::perms::owner_read | fs::perms::owner_write);
       // A relative link target is resolved from the folder that holds the link, so this leads to
       // dir/teacher/secret.bmp.
       fs::create_symlink("teacher/secret.bmp", dir / "linked.bmp");
       static_cast<HostileGallery&>(t).save(
           "peek.tvk", program({act(cmd::LoadImage, "teacher/../teacher/secret.bmp"),
                                act(cmd::LoadImage, (dir / "teacher" / "secret.bmp").string()),
                                act(cmd::LoadImage, "linked.bmp")}));
       return std::vector<std::string>{"peek.tvk"};
     },
     "10",
     [](const fs::path& dir, const std::string& html, const CliResult& r) {
       EXPECT_EQ(r.status, 0) << r.err;
       const std::string card = cardOf(html, "peek.tvk");
       // The message repeats the path as the program wrote it, not a resolved form. The failure
       // text is cut to 2000 characters to stay readable.
       EXPECT_NE(card.find("Tuvik: Cannot find image file: teacher/../teacher/secret.bmp"), std::string::npos)
           << card.substr(0, 2000);
       EXPECT_NE(card.find("Tuvik: Cannot find image file: " + (dir / "teacher" / "secret.bmp").string()),
                 std::string::npos);
       EXPECT_NE(card.find("Tuvik: Cannot find image file: linked.bmp"), std::string::npos);
     }},
    {"EndlessOutputIsCapped",
     [](CliFolderTest& t, const fs::path&) {
       // Every pass says a long "Cannot find" message, without end.
       static_cast<HostileGallery&>(t).save(
           "chatty.tvk", program({act(cmd::LoadImage, std::string(30000, 'x')), act(cmd::CallProcedure1)}));
       return std::vector<std::string>{"chatty.tvk"};
     },
     "2",
     [](const fs::path&, const std::string& html, const CliResult& r) {
       // A program stopped by its timeout is a result to show, not a failure of the gallery, so
       // the status stays 0.
       EXPECT_EQ(r.status, 0) << r.err.substr(0, 400);
       const std::string card = cardOf(html, "chatty.tvk");
       EXPECT_NE(card.find("class=\"card timeout\""), std::string::npos);
       EXPECT_NE(card.find(" bytes of output left out]"), std::string::npos);
       // One message is over 30000 bytes long, so a page below 100000 has room for three of them
       // at most, however many the program said.
       EXPECT_LT(html.size(), 100000u);
       // The page could be short although the whole output was gathered first; the memory bound
       // rules that out.
       EXPECT_LT(r.peakMegabytes, 400);
     }},
    {"MessagesCannotFakeTheOutcome",
     [](CliFolderTest& t, const fs::path&) {
       static_cast<HostileGallery&>(t).save(
           "liar.tvk",
           program({act(cmd::LoadImage, "x\ntuvik-cli run: stopped by the timeout"), act(cmd::DrawSquare)}));
       return std::vector<std::string>{"liar.tvk"};
     },
     "10",
     [](const fs::path&, const std::string& html, const CliResult& r) {
       EXPECT_EQ(r.status, 0) << r.err;
       // The whole of stderr is compared, so the forged line must neither change the outcome nor
       // turn up among the progress lines.
       EXPECT_EQ(r.err, "1/1 liar.tvk: finished\n");
       EXPECT_NE(cardOf(html, "liar.tvk").find("class=\"card finished\""), std::string::npos) << html;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cli, HostileGallery, ::testing::ValuesIn(kGalleryCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Each run may use only so much processor time and memory.
TEST_F(CliFolderTest, GalleryRunsAreBounded) {
  write("endless.tvk", program({act(cmd::RotateRight6), act(cmd::CallProcedure1)}));
  std::string limits;
  // The bounds can be read only while the child lives, so the callback looks for it during the run
  // and keeps the text for the checks afterwards.
  const CliResult r = testing::runCliIn(
      dir_, {"gallery", "--timeout", "3", "page.html", "endless.tvk"}, 0, [&](pid_t gallery) {
        // 200 tries with a pause of 20 ms last at least 4 seconds, longer than the 3 the program
        // may run. The loop ends at the first hit.
        for (int i = 0; i < 200 && limits.empty(); ++i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          for (const auto& e : fs::directory_iterator("/proc")) {
            std::string stat;
            std::getline(std::ifstream(e.path() / "stat"), stat);
            const size_t close = stat.rfind(')');
            // Entries of /proc that are not processes have no such line and are passed over.
            if (close == std::string::npos) continue;
            // After the name come the state and the parent's pid, which picks out the children of
            // this gallery.
            std::istringstream rest(stat.substr(close + 1));
            char state = 0;
            pid_t ppid = 0;
            // Only once the child runs the program: between
            // fork and exec its bounds are still being set.
            if (rest >> state >> ppid && ppid == gallery &&
                readAll(e.path() / "cmdline").find("--sealed") != std::string::npos)
              limits = readAll(e.path() / "limits");
          }
        }
      });
  EXPECT_EQ(r.status, 0) << r.err;
  // With a timeout of 3 the soft limit is 13 seconds and the hard one 14. The spaces belong to the
  // kernel's table, so they must match as well. If no child was seen, `limits` is empty and this
  // fails.
  EXPECT_NE(limits.find("Max cpu time              13                   14"), std::string::npos) << limits;
#ifndef __SANITIZE_ADDRESS__
  // 2147483648 bytes are 2 GiB, 2 x 1024 x 1024 x 1024. AddressSanitizer reserves far more address
  // space than that, so its builds leave this check out.
  EXPECT_NE(limits.find("Max address space         2147483648           2147483648"), std::string::npos)
      << limits;
#endif
}

// SIGTERM or Ctrl-C: the runs end at once, the temporary folder goes and
// the page shows what finished, marked unfinished.
class StoppedGallery : public CliFolderTest, public ::testing::WithParamInterface<int> {};

TEST_P(StoppedGallery, WritesThePageOfWhatFinished) {
  // With one job the programs run in the order given: quick.tvk ends, endless.tvk keeps the only
  // place, and the second quick.tvk never starts. Hence "1 of 3" below.
  write("quick.tvk", program({act(cmd::DrawCircle)}));
  write("endless.tvk", program({act(cmd::RotateRight6), act(cmd::CallProcedure1)}));
  fs::create_directories(dir_ / "tmp");
  const CliResult r = testing::runCliIn(
      dir_,
      {"gallery", "--timeout", "60", "--jobs", "1", "page.html", "quick.tvk", "endless.tvk", "quick.tvk"}, 0,
      [&](pid_t gallery) {
        // Time for the first program to finish and for the endless one to be running when the
        // signal comes.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        kill(gallery, GetParam());
        // Waits for the gallery to end by itself, and kills it if it has not done so 10 seconds
        // after the signal.
        killAfter(10)(gallery);
      },
      {{"TMPDIR", (dir_ / "tmp").string()}});
  // The shell's convention for an end by signal: 143 for SIGTERM, which is 15, and 130 for SIGINT,
  // which is 2.
  EXPECT_EQ(r.status, 128 + GetParam()) << r.err;
  // 3 of these seconds are the wait before the signal, so the stop itself has less than 3, far
  // below the timeout of 60.
  EXPECT_LT(r.seconds, 6);
  const std::string html = readAll(dir_ / "page.html");
  EXPECT_NE(html.find("Unfinished: the gallery was stopped before every program had run."),
            std::string::npos);
  EXPECT_NE(cardOf(html, "quick.tvk").find("class=\"card finished\""), std::string::npos) << html;
  // An interrupted program gets no card at all, not one that says it failed.
  EXPECT_EQ(cardOf(html, "endless.tvk"), "");
  // Qt may leave its runtime folder there; the gallery leaves nothing.
  for (const auto& e : fs::directory_iterator(dir_ / "tmp"))
    EXPECT_NE(e.path().filename().string().rfind("tuvik-", 0), 0u) << e.path();
  EXPECT_NE(r.err.find("tuvik-cli gallery: stopped; the page shows the 1 of 3 programs that finished\n"),
            std::string::npos)
      << r.err;
}

INSTANTIATE_TEST_SUITE_P(Cli, StoppedGallery, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& row) { return std::string(row.param == SIGTERM ? "Term" : "Int"); });

// ---- Files the tools write ----------------------------------------------

struct TargetCase {
  const char* name;
  // Puts what lies at the name before in `dir`; returns the name.
  std::function<fs::path(const fs::path& dir)> make;
};

void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.name; }

const TargetCase kTargetCases[] = {
    {"Pipe",
     [](const fs::path& dir) {
       // Opening a pipe for writing blocks until someone reads it, and nobody does here. A tool
       // that opened it without looking would hang, which the time check in the test would show.
       EXPECT_EQ(mkfifo((dir / "out").c_str(), 0600), 0);
       return dir / "out";
     }},
    {"ReadOnlyFile",
     [](const fs::path& dir) {
       std::ofstream(dir / "out") << "keep";
       // The folder stays writable, so putting a new file in place by renaming would succeed. The
       // refusal has to come from the mode of the file itself.
       fs::permissions(dir / "out", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       return dir / "out";
     }},
    {"Link",
     [](const fs::path& dir) {
       // The test finds this file again by adding ".target" to the link's name, so the two names
       // must keep that form.
       std::ofstream(dir / "out.target") << "keep";
       fs::create_symlink("out.target", dir / "out");
       return dir / "out";
     }},
    {"FullDisk",
     [](const fs::path& dir) {
       fs::create_directory(dir / "disk");
       // Mounting needs rights that a plain user lacks. The empty path tells the test to skip the
       // case.
       if (::mount("tuvik-test", (dir / "disk").c_str(), "tmpfs", 0, "size=8k") != 0) return fs::path();
       std::ofstream(dir / "disk" / "out") << "keep";
       // With pages of 4096 bytes the 8k hold two: "out" takes one and the filler the other, so
       // nothing is left for a new file.
       std::ofstream(dir / "disk" / "filler") << std::string(4096, 'f');
       return dir / "disk" / "out";
     }},
};

// Which output: the page, the contact sheet or run's picture.
struct Writer {
  const char* name;
  std::vector<std::string> args;  // "OUT" stands for the refused name
};

class RefusedTargets : public CliFolderTest,
                       public ::testing::WithParamInterface<std::tuple<Writer, TargetCase>> {
 protected:
  // The mount must go before the base class's TearDown runs. MNT_DETACH lets it go even while it
  // is in use; in the cases that mount nothing the call just fails, and its result is ignored.
  void TearDown() override {
    ::umount2((dir_ / "disk").c_str(), MNT_DETACH);
    CliFolderTest::TearDown();
  }
};

// Runs once for every pair of writer and target. Each time the tool must say it cannot write, end
// in time and leave what lay at the name unchanged.
TEST_P(RefusedTargets, AreLeftAlone) {
  const auto& [writer, target] = GetParam();
  write("prog.tvk", program({act(cmd::DrawSquare)}));
  const fs::path out = target.make(dir_);
  if (out.empty()) GTEST_SKIP() << "cannot mount a small file system here";
  // symlink_status looks at the link and not at what it points to, so a link replaced by a regular
  // file shows as a change of type.
  const fs::file_status before = fs::symlink_status(out);
  std::vector<std::string> args = writer.args;
  for (std::string& a : args)
    if (a == "OUT") a = out.string();
  const CliResult r = testing::runCliIn(dir_, args, 0, killAfter(20));
  EXPECT_NE(r.status, 0);
  EXPECT_LT(r.seconds, 15);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
  EXPECT_EQ(fs::symlink_status(out).type(), before.type());
  if (fs::is_symlink(out)) {
    EXPECT_EQ(readAll(out.string() + ".target"), "keep");
  }
  // Only regular files are read back: reading the pipe would block, as nothing writes to it.
  if (before.type() == fs::file_type::regular) {
    EXPECT_EQ(readAll(out), "keep");
  }
}

// The Sheet row has a usable page.html, so the refused name there is the contact sheet alone.
const Writer kWriters[] = {
    {"Page", {"gallery", "OUT", "prog.tvk"}},
    {"Sheet", {"gallery", "--sheet", "OUT", "page.html", "prog.tvk"}},
    {"RunPicture", {"run", "--timeout", "5", "--picture", "OUT", "prog.tvk"}},
    {"Thumbnail", {"thumbnail", "prog.tvk", "OUT"}},
};

INSTANTIATE_TEST_SUITE_P(Cli, RefusedTargets,
                         ::testing::Combine(::testing::ValuesIn(kWriters), ::testing::ValuesIn(kTargetCases)),
                         [](const auto& row) {
                           // Joins the two names, for example Page and Pipe to PagePipe, which
                           // keeps every pair unique.
                           return std::string(std::get<0>(row.param).name) + std::get<1>(row.param).name;
                         });

// ---- Control bytes on a terminal ----------------------------------------

// The output of `tuvik-cli ARGS` run by `script` on a terminal of its own
// (stderr joins stdout there), and run into a pipe.
std::string onTerminal(const fs::path& dir, const std::string& args) {
  // `script` gives the tool a terminal as its output, which a plain redirection would not. Its own
  // record goes to /dev/null and what the terminal shows goes to the log. `args` is put in without
  // quoting, so a case must quote its own odd file names. With -e the tool's exit status is passed
  // on, so the check for 0 covers the tool too.
  const fs::path log = dir / "terminal.txt";
  const std::string command = "cd '" + dir.string() + "' && script -qec \"'" + testing::cliPath() + "' " +
                              args + "\" /dev/null > '" + log.string() + "' 2>&1 < /dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  return readAll(log);
}

// The counterpart of onTerminal: the same arguments with both streams joined, but the tool sees a
// pipe.
std::string intoPipe(const fs::path& dir, const std::string& args) {
  const fs::path log = dir / "pipe.txt";
  const std::string command = "cd '" + dir.string() + "' && '" + testing::cliPath() + "' " + args +
                              " 2>&1 | cat > '" + log.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
  return readAll(log);
}

struct TerminalCase {
  const char* name;
  const char* args;
  const char* raw;      // what a pipe carries exactly, and a terminal never sees
  const char* escaped;  // what a terminal shows instead
};

void PrintTo(const TerminalCase& c, std::ostream* out) { *out << c.name; }

class ControlBytes : public CliFolderTest, public ::testing::WithParamInterface<TerminalCase> {};

TEST_P(ControlBytes, ReachATerminalEscapedAndAPipeExact) {
  const TerminalCase& c = GetParam();
  // The image name carries the sequence that sets a terminal's window title, from ESC to BEL, and
  // then a DEL byte. The image does not exist, so the name comes back in the error message.
  write("title.tvk", program({act(cmd::LoadImage, "a\x1B]0;owned\x07\x7F.bmp")}));
  // Here the bytes are in the file name itself: ESC [2J clears the screen, and the gallery prints
  // the names of its programs as it goes.
  write("t\x1B[2Jx.tvk", program({act(cmd::DrawSquare)}));
  const std::string shown = onTerminal(dir_, c.args);
  EXPECT_NE(shown.find(c.escaped), std::string::npos) << shown;
  // Finding the escaped form is not enough, because the raw bytes could have been printed as well.
  EXPECT_EQ(shown.find(c.raw), std::string::npos) << shown;
  const std::string piped = intoPipe(dir_, c.args);
  EXPECT_NE(piped.find(c.raw), std::string::npos) << piped;
}

// In the last column the backslash is doubled, so the expected text is the four characters \x1B
// and not the byte. A hex escape in C++ takes in all hex digits that follow, so the letter after
// one must not be 0-9 or a-f.
const TerminalCase kTerminalCases[] = {
    {"RunMessage", "run title.tvk", "Cannot find image file: a\x1B]0;owned\x07\x7F.bmp",
     "Cannot find image file: a\\x1B]0;owned\\x07\\x7F.bmp"},
    {"Listing", "list title.tvk", "draw image \"a\x1B]0;owned\x07\x7F.bmp\"",
     "draw image \"a\\x1B]0;owned\\x07\\x7F.bmp\""},
    {"GalleryProgress", "gallery page.html 't\x1B[2Jx.tvk'", "t\x1B[2Jx.tvk", "t\\x1B[2Jx.tvk"},
};

INSTANTIATE_TEST_SUITE_P(Cli, ControlBytes, ::testing::ValuesIn(kTerminalCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- Thumbnails ---------------------------------------------------------

const fs::path kExamples = fs::path(TUVIK_TEST_DATA) / ".." / ".." / "examples";

// Sorted because a directory is read in no fixed order, and two listings are compared as whole
// vectors. It holds names only, so a change inside a file does not show.
std::vector<std::string> folderListing(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct ThumbnailCase {
  const char* name;
  Program program;
  std::vector<std::string> besides;  // files copied beside it from the test images and examples
  int status;
  // What the thumbnail shows: -1 none written, 0 nothing drawn, 1 a drawing.
  int drawn;
};

void PrintTo(const ThumbnailCase& c, std::ostream* out) { *out << c.name; }

class ThumbnailSeal : public CliFolderTest, public ::testing::WithParamInterface<ThumbnailCase> {};

TEST_P(ThumbnailSeal, WritesOnlyTheThumbnail) {
  const ThumbnailCase& c = GetParam();
  fs::create_directories(dir_ / "class");
  // Lies one level above the program's folder, where NoPictureFromAbove reaches for it with "..".
  fs::copy_file(kImages / "red-blue-10x6.bmp", dir_ / "secret.bmp");
  for (const std::string& name : c.besides)
    fs::copy_file(fs::exists(kImages / name) ? kImages / name : kExamples / name, dir_ / "class" / name);
  testing::RecordingHost quiet;
  ASSERT_NO_THROW(saveProgram((dir_ / "class" / "prog.tvk").string(), c.program));
  // Taken after all files are in place and before the run, so that any file added or removed
  // beside the program shows up.
  const std::vector<std::string> before = folderListing(dir_ / "class");
  std::string limits;
  const CliResult r = testing::runCliIn(dir_, {"thumbnail", "class/prog.tvk", "thumb.png"}, 0,
                                        [&](pid_t pid) {
                                          // Gives the process time to set its own bounds. A quick
                                          // run may be over by then, so `limits` can be empty and
                                          // the check further down allows for that.
                                          std::this_thread::sleep_for(std::chrono::milliseconds(300));
                                          limits = readAll("/proc/" + std::to_string(pid) + "/limits");
                                          killAfter(10)(pid);
                                        },
                                        {{"SDL_AUDIODRIVER", "disk"},
                                         {"SDL_DISKAUDIOFILE", (dir_ / "heard.raw").string()},
                                         {"TMPDIR", dir_.string()}});
  EXPECT_EQ(r.status, c.status) << r.err;
  // The killer waits 10 seconds, so the endless program and the long sleep meet this bound only if
  // the thumbnailer stops them itself.
  EXPECT_LT(r.seconds, 4);
  EXPECT_EQ(folderListing(dir_ / "class"), before);
  // SDL's disk driver writes all sound it would play to this file, so silence can be checked by
  // its absence.
  EXPECT_FALSE(fs::exists(dir_ / "heard.raw"));
  // Only the thumbnail is new where the thumbnailer was started.
  std::vector<std::string> expected = {"class", "secret.bmp", "stderr.txt", "stdout.txt"};
  if (c.drawn >= 0) expected.emplace_back("thumb.png");
  std::sort(expected.begin(), expected.end());
  // The whole listing is compared, so a temporary file left behind fails the test too; TMPDIR
  // points to this folder for that reason.
  EXPECT_EQ(folderListing(dir_), expected);
  if (c.drawn < 0) return;
  const QImage thumb(QString::fromStdString((dir_ / "thumb.png").string()));
  ASSERT_FALSE(thumb.isNull());
  // The size when no --size is given: 128 is the longer side, and the shape of the picture sets
  // the other.
  EXPECT_EQ(thumb.size(), QSize(128, 81));
  EXPECT_EQ(painted(thumb) > 0, c.drawn == 1) << painted(thumb);
  if (c.status == 0 && !limits.empty()) {
    // Soft limit 1 second, hard limit 3, spaced as in the kernel's table.
    EXPECT_NE(limits.find("Max cpu time              1                    3"), std::string::npos) << limits;
#ifndef __SANITIZE_ADDRESS__
    // 1073741824 bytes are 1 GiB, half of what a gallery run may use.
    EXPECT_NE(limits.find("Max address space         1073741824           1073741824"), std::string::npos);
#endif
  }
}

// Files named in `besides` really lie next to the program. For chime.wav and spiral.tvk this means
// that silence or an empty picture comes from the action being held back, not from a missing file.
// Most of these cases end with status 0 because an action that is refused, or a program that is
// stopped, still gives a thumbnail.
const ThumbnailCase kThumbnailCases[] = {
    {"Draws", program({act(cmd::DrawSquare)}), {}, 0, 1},
    {"PictureBesideIt", program({act(cmd::LoadImage, "red-blue-10x6.bmp")}), {"red-blue-10x6.bmp"}, 0, 1},
    {"SavesNoPicture",
     program({act(cmd::SaveImage, "saved.bmp"), act(cmd::SaveImage, "prog.tvk")}),
     {},
     0,
     0},
    {"PlaysNoSound",
     program({act(cmd::PlaySound, "chime.wav"), act(cmd::Sleep, "300")}),
     {"chime.wav"},
     0,
     0},
    {"CallsNoOtherProgram", program({act(cmd::ExecuteProgramFile, "spiral.tvk")}), {"spiral.tvk"}, 0, 0},
    {"NoPictureFromAbove", program({act(cmd::LoadImage, "../secret.bmp")}), {}, 0, 0},
    {"EndlessLoopStopsAfterASecond",
     program({act(cmd::DrawLine), act(cmd::RotateRight6), act(cmd::CallProcedure1)}),
     {},
     0,
     1},
    {"LongSleepStops", program({act(cmd::DrawSquare), act(cmd::Sleep, "60000")}), {}, 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Cli, ThumbnailSeal, ::testing::ValuesIn(kThumbnailCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A program that cannot be read gives status 1 and no file; wrong
// arguments give status 2.
TEST_F(CliFolderTest, ThumbnailOfAnUnreadableProgram) {
  std::ofstream(dir_ / "text.tvk") << "VERSION\r\n3\r\n";
  // A pipe that nobody writes to would block a reader for good, so the tool has to turn it down
  // without waiting for data.
  ASSERT_EQ(mkfifo((dir_ / "pipe.tvk").c_str(), 0600), 0);
  write("prog.tvk", program({act(cmd::DrawSquare)}));
  // Status 1 is for a program that cannot be read, 2 for a wrong command line. The row with --size
  // at the end shows that options must come before the files.
  const std::vector<std::pair<std::vector<std::string>, int>> cases = {
      {{"missing.tvk", "t.png"}, 1},
      {{"text.tvk", "t.png"}, 1},
      {{"pipe.tvk", "t.png"}, 1},
      {{"prog.tvk"}, 2},
      {{"--size", "0", "prog.tvk", "t.png"}, 2},
      {{"--size", "big", "prog.tvk", "t.png"}, 2},
      {{"prog.tvk", "t.png", "--size", "64"}, 2},
      {{"--colour", "prog.tvk", "t.png"}, 2},
  };
  for (const auto& [args, status] : cases) {
    std::vector<std::string> all = {"thumbnail"};
    all.insert(all.end(), args.begin(), args.end());
    const CliResult r = testing::runCliIn(dir_, all, 0, killAfter(10));
    EXPECT_EQ(r.status, status) << ::testing::PrintToString(args) << r.err;
    // Every failure must begin with the tool's own prefix; rfind with position 0 looks at the
    // start only.
    EXPECT_EQ(r.err.rfind("tuvik-cli thumbnail: ", 0), 0u) << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "t.png"));
  }
}

// The thumbnail of every example is the picture `run` draws, scaled. A
// thumbnail calls no other program file, so `run` gets none beside it
// either: only the example and the pictures and sounds it uses.
class ExampleThumbnail : public CliFolderTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ExampleThumbnail, IsTheRunsPictureScaled) {
  fs::create_directories(dir_ / "examples");
  // Copies every regular file except the other programs, so the example keeps its pictures and
  // sounds while a call to another program finds nothing in either run.
  for (const auto& e : fs::directory_iterator(kExamples))
    if (e.is_regular_file() && (e.path().extension() != ".tvk" || e.path().filename() == GetParam()))
      fs::copy_file(e.path(), dir_ / "examples" / e.path().filename());
  const std::string file = "examples/" + GetParam();
  const CliResult run = testing::runCliIn(dir_, {"run", "--seed", "0", "--timeout", "5", "--report-timeout",
                                                 "--in-program-folder", "--picture", "run.png", file});
  // Uses the same file as the run above, at a size large enough for the comparison to show
  // details.
  const CliResult thumb = testing::runCliIn(dir_, {"thumbnail", "--size", "200", file, "thumb.png"});
  ASSERT_EQ(thumb.status, 0) << thumb.err;
  const QImage small(QString::fromStdString((dir_ / "thumb.png").string()));
  const QImage picture(QString::fromStdString((dir_ / "run.png").string()));
  ASSERT_FALSE(picture.isNull()) << run.err;
  // Both sides are brought to RGB32 because QImage counts images of different formats as unequal.
  // The ratio is kept, so the longer side becomes 200.
  const QImage scaled = picture.convertToFormat(QImage::Format_RGB32)
                            .scaled(200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // Comes before the early return, so an example that waits for input still has its size checked.
  ASSERT_EQ(small.size(), scaled.size());
  // One that waits for keys or the mouse runs until it is stopped, at
  // another moment each time.
  if (run.err.find("stopped by the timeout") != std::string::npos) return;
  EXPECT_EQ(small.convertToFormat(QImage::Format_RGB32), scaled);
}

// Takes the top folder only, not its subfolders, and sorts the names so the tests are listed in a
// steady order.
std::vector<std::string> exampleNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(kExamples))
    if (e.path().extension() == ".tvk") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Test names may hold only letters, digits and underscores, so the four characters of ".tvk" are
// cut and each hyphen is replaced: a-b.tvk becomes a_b. Two examples that differ only in hyphen
// and underscore would get the same name, which GoogleTest refuses.
INSTANTIATE_TEST_SUITE_P(Cli, ExampleThumbnail, ::testing::ValuesIn(exampleNames()), [](const auto& row) {
  std::string name = row.param.substr(0, row.param.size() - 4);
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

}  // namespace
}  // namespace tuvik
