// tuvik-cli run, end to end: the real program as a child process.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/run_error.h"
#include "base/safe_file.h"
#include "cli_child.h"
#include "draw/gui/gui_drawing.h"
#include "draw/gui/picture_file.h"
#include "draw/picture.h"
#include "interp/engine.h"
#include "interp/program_builder.h"
#include "interp/world.h"
#include "model/command_table.h"
#include "model/program.h"
#include "model/program_file.h"
#include "support/hostile_files.h"
#include "support/recording_host.h"

namespace tuvik {
namespace {

namespace fs = std::filesystem;

using testing::act;
using testing::CliFolderTest;
using testing::CliResult;
using testing::readAll;

// The first list becomes procedure 1 and the second procedure 2. An empty second list suits the
// tests that start at procedure 1.
Program program(std::initializer_list<Action> p1, std::initializer_list<Action> p2 = {}) {
  return testing::makeProgram(p1, p2);
}

// Puts "run" in front of the arguments, so callers give just the options and the file name. The
// list is taken by value, so the insertion doesn't touch the caller's copy.
// CtrlCStopsTheRunAndThePictureIsStillWritten is the one caller that passes a delay for the
// interrupt.
CliResult runCli(const fs::path& dir, std::vector<std::string> args, int interruptAfterMs = 0) {
  args.insert(args.begin(), "run");
  return testing::runCliIn(dir, args, interruptAfterMs);
}

// Gives the tests here a suite name of their own. The folder dir_ and write(), which puts a
// program into it, come from the base class.
class CliRun : public CliFolderTest {};

// One picture format or size. The options in extra go before --picture, and cx, cy is the middle
// pixel by integer division: 385 / 2 = 192 and 245 / 2 = 122, or 384 and 244 for the large
// picture.
struct PictureCase {
  const char* out;
  // The first bytes the file must have. The length is taken up to the terminating zero, so a
  // signature with a zero byte inside would be cut short.
  const char* magic;
  std::vector<std::string> extra;
  int width, height, cx, cy;
};

class Pictures : public CliRun, public ::testing::WithParamInterface<PictureCase> {};

// "Draw Square" at the start: a red square with a black outline around the
// centre pixel, white elsewhere, no cursor.
TEST_P(Pictures, SquareIsDrawnAroundTheCenter) {
  const PictureCase& c = GetParam();
  write("square.tvk", program({act(cmd::DrawSquare)}));
  std::vector<std::string> args = c.extra;
  args.insert(args.end(), {"--picture", c.out, "square.tvk"});
  const CliResult r = runCli(dir_, args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Checks the format from the bytes themselves, because QImage can look at a file's content when
  // it loads and would then accept a BMP that is named .png.
  EXPECT_EQ(readAll(dir_ / c.out).substr(0, std::string(c.magic).size()), c.magic);
  const QImage image(QString::fromStdString((dir_ / c.out).string()));
  // A picture that fails to load has width 0, so these two checks must stop the test before the
  // pixels below are read at places that don't exist.
  ASSERT_EQ(image.width(), c.width);
  ASSERT_EQ(image.height(), c.height);
  // A picture 385 wide gives 16, and one 769 wide gives 32. With 16 around (192, 122), the fill is
  // probed at (192, 122) and (200, 114), the outline at (176, 122) and (192, 138), and the white
  // outside at (211, 122).
  const int half = c.width > 500 ? 32 : 16;  // half a side at size 100
  // QImage::pixel returns alpha in the top byte. The mask drops it, so the comparison is on red,
  // green and blue alone.
  EXPECT_EQ(image.pixel(c.cx, c.cy) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(image.pixel(c.cx + half / 2, c.cy - half / 2) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(image.pixel(c.cx - half, c.cy) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(image.pixel(c.cx, c.cy + half) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(image.pixel(c.cx + half + 3, c.cy) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
}

// The OUT.PNG row holds the extension to being read without regard to case. The rows are named by
// index because a file name has a dot, which GoogleTest doesn't allow in a test name.
INSTANTIATE_TEST_SUITE_P(Cli, Pictures,
                         ::testing::Values(PictureCase{"out.bmp", "BM", {}, 385, 245, 192, 122},
                                           PictureCase{"out.png", "\x89PNG", {}, 385, 245, 192, 122},
                                           PictureCase{"OUT.PNG", "\x89PNG", {}, 385, 245, 192, 122},
                                           PictureCase{"big.bmp", "BM", {"--large"}, 769, 489, 384, 244}),
                         [](const auto& row) { return "Case" + std::to_string(row.index); });

// --picture writes as the window's Save Picture does: only a regular file
// the user may write, or a new name, is replaced. Anything else is refused,
// by the window's writer and by the run alike, and left as it was, with no
// temporary file behind.
enum class Target { ReadOnlyFile, LinkToFile, LinkToDevice, Pipe, Folder };

// One kind of thing that must not be replaced. The name becomes the end of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct RefusedCase {
  const char* name;
  Target target;
  const char* file;
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails.
// Without it the parameter would be shown as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedPictures : public CliRun, public ::testing::WithParamInterface<RefusedCase> {
 protected:
  // What is at `file` without following a link, and what it holds.
  std::string state(const std::string& file) const {
    // Turns whatever is at the path into one string that can be compared before and after. A
    // regular file gives its mode in decimal and its content, so a file with mode 0444 that holds
    // "old" becomes "file 292 old". A link gives just the text it points to.
    const fs::path path = dir_ / file;
    const fs::file_status status = fs::symlink_status(path);
    if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
    if (fs::is_regular_file(status))
      return "file " + std::to_string(static_cast<unsigned>(status.permissions())) + " " + readAll(path);
    // A pipe is told by its type alone. Opening it to read would block, since nothing has it open
    // for writing.
    if (fs::is_fifo(status)) return "pipe";
    if (fs::is_directory(status)) return "folder";
    return "other";
  }
  // Looks at the entries of dir_ itself and not in folders below it, which is enough because every
  // refused name lies directly in dir_.
  bool temporaryLeft() const {
    for (const auto& e : fs::directory_iterator(dir_))
      if (isSafeSaveTemporary(e.path().filename().string())) return true;
    return false;
  }
};

// Sets up one target, notes its state, lets both writers try, and then checks that nothing
// changed. The same note serves both attempts, so damage by either of them shows.
TEST_P(RefusedPictures, StayAsTheyWere) {
  const RefusedCase& c = GetParam();
  write("square.tvk", program({act(cmd::DrawSquare)}));
  // Made for every case, though LinkToFile is the one that points to it. The content check at the
  // end can then be the same for all rows.
  std::ofstream(dir_ / "target.bmp") << "precious";
  const fs::path path = dir_ / c.file;
  switch (c.target) {
    case Target::ReadOnlyFile:
      std::ofstream(path) << "old";
      fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      break;
    case Target::LinkToFile:
      // The link text is relative, and a relative link is resolved from the folder that holds the
      // link, so it leads to dir_ / "target.bmp" whatever the current folder is.
      fs::create_symlink("target.bmp", path);
      break;
    case Target::LinkToDevice:
      fs::create_symlink("/dev/null", path);
      break;
    case Target::Pipe:
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      break;
    case Target::Folder:
      fs::create_directory(path);
      break;
  }
  // Must come after the setup and before the first attempt to write.
  const std::string before = state(c.file);

  // A valid opaque blue picture, so an empty or broken image can't be the cause of the RunError
  // expected below.
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(0xFF0000FFu);
  EXPECT_THROW(savePictureFile(picture, path.string()), RunError);
  const CliResult r = runCli(dir_, {"--picture", c.file, "square.tvk"});
  EXPECT_EQ(r.status, 1);
  // The whole of stderr is compared, so a second message or a warning would fail the test too.
  EXPECT_EQ(r.err, "tuvik-cli run: cannot write the picture to " + std::string(c.file) + "\n");

  EXPECT_EQ(state(c.file), before);
  // For a link, state() records where it points and not what is there. A writer that followed the
  // link would leave state() unchanged and be caught here.
  EXPECT_EQ(readAll(dir_ / "target.bmp"), "precious");
  EXPECT_FALSE(temporaryLeft());
}

INSTANTIATE_TEST_SUITE_P(Cli, RefusedPictures,
                         ::testing::Values(RefusedCase{"ReadOnlyFile", Target::ReadOnlyFile, "readonly.png"},
                                           RefusedCase{"LinkToFile", Target::LinkToFile, "link.bmp"},
                                           RefusedCase{"LinkToDevice", Target::LinkToDevice, "null.png"},
                                           RefusedCase{"Pipe", Target::Pipe, "pipe.bmp"},
                                           RefusedCase{"Folder", Target::Folder, "folder.png"}),
                         [](const auto& row) { return std::string(row.param.name); });

// An old picture is replaced by a new file renamed over its name, never
// written into: another name for the old file keeps the old bytes, and the
// new file keeps the old one's permissions.
TEST_F(CliRun, PictureReplacesTheOldFileWithoutWritingIntoIt) {
  write("square.tvk", program({act(cmd::DrawSquare)}));
  std::ofstream(dir_ / "old.png") << "old picture";
  // Mode 0640 is not what a newly created file gets under the common umask 022, which would be
  // 0644, so finding it again below shows that it was carried over.
  fs::permissions(dir_ / "old.png", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Both names now share one inode. Writing into the file would change what either name shows,
  // while a rename over old.png leaves other-name.png with the old bytes.
  fs::create_hard_link(dir_ / "old.png", dir_ / "other-name.png");
  const CliResult r = runCli(dir_, {"--picture", "old.png", "square.tvk"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readAll(dir_ / "other-name.png"), "old picture");
  EXPECT_EQ(readAll(dir_ / "old.png").substr(0, 4), "\x89PNG");
  EXPECT_EQ(QImage(QString::fromStdString((dir_ / "old.png").string())).size(), QSize(385, 245));
  EXPECT_EQ(fs::status(dir_ / "old.png").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The count was 2 before the run. It is 1 when old.png is a new inode, and would still be 2 if
  // the old file had been written into.
  EXPECT_EQ(fs::hard_link_count(dir_ / "old.png"), 1u);
}

// Pins the order of the list: the built-in variables come first, then the program's own in the
// order they were set.
TEST_F(CliRun, VariablesInStoreOrder) {
  write("vars.tvk", program({act(cmd::Move), act(cmd::SetVariable, "apples", "2+3"),
                             act(cmd::SetVariable, "half", "1/2")}));
  const CliResult r = runCli(dir_, {"--variables", "vars.tvk"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The 31 characters are 4 + 4 + 10 + 9 for the four full lines and 4 for "angl". The text stops
  // there so that the value of the next variable is not fixed by this test.
  EXPECT_EQ(r.out.substr(0, 31), "x=1\ny=0\ncolor=255\nsize=100\nangl");
  // Compares pi to eleven decimals and leaves open how many more are printed.
  EXPECT_NE(r.out.find("\npi=3.14159265358"), std::string::npos);
  const std::string tail = "apples=5\nhalf=0.5\n";
  // The sizes are unsigned. If the output were shorter than the tail, the subtraction below would
  // wrap round and substr would throw instead of giving a plain failure.
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
}

// A name that could be misread is quoted with C escapes; plain ones are not.
TEST_F(CliRun, VariablesWithOddNamesAreQuoted) {
  // Each name with the form it must be printed in. A space alone needs no quotes, while an equals
  // sign, a quote, a backslash, a control character or a byte above 0x7F does. The literal after
  // \x01 is split because the b of "bell" is a hex digit and would be read as part of the escape.
  const struct {
    std::string name, printed;
  } cases[] = {
      {"apples", "apples"},
      {"two words", "two words"},
      {"a=b", "\"a=b\""},
      {"line\nbreak", "\"line\\nbreak\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"tab\there", "\"tab\\there\""},
      {"\x01"
       "bell\x7f",
       "\"\\x01bell\\x7F\""},
      {"caf\xe9", "\"caf\\xE9\""},
  };
  Program p;
  int n = 0;
  // Actions are numbered from 1, so the count is raised first and then used as the index of the
  // new action. The values run on from 1, so the third name, a=b, gets 3.
  for (const auto& c : cases)
    p.procedure(1).action(++p.procedure(1).actionCount) = act(cmd::SetVariable, c.name, std::to_string(++n));
  write("names.tvk", p);
  const CliResult r = runCli(dir_, {"--variables", "names.tvk"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string expected;
  // Starts again at 0 so that the expected lines get the same numbers as the actions above. The
  // third line is then "a=b"=3 with the quotes printed.
  n = 0;
  for (const auto& c : cases) expected += c.printed + "=" + std::to_string(++n) + "\n";
  ASSERT_GE(r.out.size(), expected.size());
  EXPECT_EQ(r.out.substr(r.out.size() - expected.size()), expected);
}

// With --in-program-folder the names in the program are found beside it,
// while the program and --picture are still named from where the run starts.
TEST_F(CliRun, InProgramFolderFindsTheFilesBesideTheProgram) {
  // The program lies two folders below the starting folder, so a name looked up in the wrong place
  // is not found there by chance.
  fs::create_directories(dir_ / "class" / "anna");
  fs::copy_file(fs::path(TUVIK_TEST_DATA) / "images" / "red-blue-10x6.bmp",
                dir_ / "class" / "anna" / "pic.bmp");
  {
    testing::RecordingHost quiet;
    ASSERT_NO_THROW(saveProgram((dir_ / "class" / "anna" / "part.tvk").string(),
                                program({act(cmd::SetVariable, "called", "1")})));
    ASSERT_NO_THROW(
        saveProgram((dir_ / "class" / "anna" / "main.tvk").string(),
                    program({act(cmd::LoadImage, "pic.bmp"), act(cmd::ExecuteProgramFile, "part.tvk"),
                             act(cmd::SaveImage, "saved.bmp")})));
  }
  // The program path and out.png are relative to dir_, while pic.bmp, part.tvk and saved.bmp
  // inside the program are bare names. One run thus covers both rules.
  const CliResult beside =
      runCli(dir_, {"--in-program-folder", "--variables", "--picture", "out.png", "class/anna/main.tvk"});
  EXPECT_EQ(beside.status, 0) << beside.err;
  EXPECT_EQ(beside.err, "");
  // The variable is set in part.tvk and nowhere else, so seeing it proves that the called program
  // was found and run.
  EXPECT_NE(beside.out.find("\ncalled=1\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir_ / "class" / "anna" / "saved.bmp"));
  EXPECT_FALSE(fs::exists(dir_ / "saved.bmp"));
  const QImage image(QString::fromStdString((dir_ / "out.png").string()));
  // Two null images compare equal, so a picture that failed to load must stop the test before the
  // comparison below.
  ASSERT_FALSE(image.isNull());
  // SaveImage is the last action of main.tvk, so what it saved has to match the picture at the end
  // of the run.
  EXPECT_EQ(QImage(QString::fromStdString((dir_ / "class" / "anna" / "saved.bmp").string())), image);

  // Without it, the starting folder is where names are looked up.
  const CliResult here = runCli(dir_, {"--variables", "--picture", "out2.png", "class/anna/main.tvk"});
  // Names that aren't found lead to messages and not to an error, so the run goes on to SaveImage
  // and ends with 0. The order of the two messages follows the order of the actions.
  EXPECT_EQ(here.status, 0) << here.err;
  EXPECT_EQ(here.err, "Tuvik: Cannot find image file: pic.bmp\nTuvik: Cannot find program file: part.tvk\n");
  EXPECT_TRUE(fs::exists(dir_ / "saved.bmp"));
  EXPECT_NE(QImage(QString::fromStdString((dir_ / "out2.png").string())), image);
}

// Both procedures set the same variable to different values, so the value printed tells which of
// them ran.
TEST_F(CliRun, ProcedureOptionChoosesTheStart) {
  write("p.tvk", program({act(cmd::SetVariable, "started", "1")}, {act(cmd::SetVariable, "started", "2")}));
  const CliResult r = runCli(dir_, {"--procedure", "2", "--variables", "p.tvk"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\nstarted=2\n"), std::string::npos);
}

// Runs a and b share a seed and must agree both in the picture and in the variables, where r holds
// a random number. Run c has another seed and must draw something else, which shows that the seed
// has an effect.
TEST_F(CliRun, SeedMakesRandomRunsRepeatable) {
  write("random.tvk",
        program({act(cmd::Repeat10), act(cmd::RandomLine), act(cmd::SetVariable, "r", "random")}));
  const CliResult a = runCli(dir_, {"--seed", "42", "--picture", "a.bmp", "--variables", "random.tvk"});
  const CliResult b = runCli(dir_, {"--seed", "42", "--picture", "b.bmp", "--variables", "random.tvk"});
  const CliResult c = runCli(dir_, {"--seed", "43", "--picture", "c.bmp", "--variables", "random.tvk"});
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(readAll(dir_ / "a.bmp"), readAll(dir_ / "b.bmp"));
  EXPECT_NE(readAll(dir_ / "a.bmp"), readAll(dir_ / "c.bmp"));
}

// Both missing files are reported in the order of the actions, and the variable set after them
// shows that execution went past them.
TEST_F(CliRun, MessageBoxesGoToStderrAndTheRunGoesOn) {
  write("missing.tvk", program({act(cmd::ExecuteProgramFile, "nothere.tvk"),
                                act(cmd::PlaySound, "nothere.wav"), act(cmd::SetVariable, "after", "1")}));
  const CliResult r = runCli(dir_, {"--variables", "missing.tvk"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "Tuvik: Cannot find program file: nothere.tvk\nTuvik: Cannot find sound file: nothere.wav\n");
  EXPECT_NE(r.out.find("\nafter=1\n"), std::string::npos);
}

// One run with the exit status it must give. In the rows below, 0 is a run that ended or was
// stopped, 1 an error while the program ran, and 2 a command line that was not accepted.
struct StatusCase {
  const char* name;
  Program program;
  std::vector<std::string> args;  // before the file name
  int status;
  // Compared with just the start of stderr, so option errors can be followed by more text. An
  // empty string matches whatever was printed.
  const char* stderrStart;
};

class Status : public CliRun, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(Status, ExitStatusAndMessage) {
  const StatusCase& c = GetParam();
  write("prog.tvk", c.program);
  std::vector<std::string> args = c.args;
  args.emplace_back("prog.tvk");
  const CliResult r = runCli(dir_, args);
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_EQ(r.err.substr(0, std::string(c.stderrStart).size()), c.stderrStart) << r.err;
  // Bounds every row, including those where a long Sleep stands behind an action that ends the run
  // or is cut off by a timeout.
  EXPECT_LT(r.seconds, 4.0);
}

// The endless row calls its own procedure again as its last action, so nothing but the timeout
// ends it. In TwoFiles the argument is a file name, and the test adds prog.tvk after it, which
// makes two.
const StatusCase kStatusCases[] = {
    {"EndsByItself", program({act(cmd::Move)}), {}, 0, ""},
    {"StopProgram", program({act(cmd::StopProgram), act(cmd::Sleep, "5000")}), {}, 0, ""},
    {"ExitProcedure", program({act(cmd::ExitProcedure), act(cmd::Sleep, "5000")}), {}, 0, ""},
    {"TimeoutStopsEndlessLoop",
     program({act(cmd::RotateRight6), act(cmd::CallProcedure1)}),
     {"--timeout", "0.5"},
     0,
     ""},
    {"TimeoutCutsLongSleep", program({act(cmd::Sleep, "60000")}), {"--timeout", "0.5"}, 0, ""},
    {"ErrorEndsRun",
     program({act(cmd::RepeatTimes, "1/0"), act(cmd::Move)}),
     {},
     1,
     "Error: Floating point division by zero\n"},
    {"BadColourText",
     program({act(cmd::ChangeColor, "pink")}),
     {},
     1,
     "Error: 'pink' is not a valid integer value\n"},
    {"ProcedureOutOfRange", program({}), {"--procedure", "7"}, 2, "tuvik-cli run: --procedure"},
    {"UnknownOption", program({}), {"--fast"}, 2, "tuvik-cli run: unknown option --fast"},
    {"TimeoutNotANumber", program({}), {"--timeout", "soon"}, 2, "tuvik-cli run: --timeout"},
    {"SeedNotANumber", program({}), {"--seed", "x1"}, 2, "tuvik-cli run: --seed"},
    {"TwoFiles", program({}), {"other.tvk"}, 2, "tuvik-cli run: only one program file"},
};

INSTANTIATE_TEST_SUITE_P(Cli, Status, ::testing::ValuesIn(kStatusCases),
                         [](const auto& row) { return std::string(row.param.name); });

// --report-timeout says so only when the timeout, not the program, ended it.
TEST_F(CliRun, ReportTimeoutTellsWhetherTheTimeoutEndedTheRun) {
  write("endless.tvk", program({act(cmd::RotateRight6), act(cmd::CallProcedure1)}));
  write("short.tvk", program({act(cmd::Move)}));
  // Three runs separate the cases: stopped with the option, ended by itself with the option, and
  // stopped without the option. The last must stay silent, so the message depends on the option as
  // well as on the timeout.
  const CliResult stopped = runCli(dir_, {"--timeout", "0.5", "--report-timeout", "endless.tvk"});
  EXPECT_EQ(stopped.status, 0);
  EXPECT_EQ(stopped.err, "tuvik-cli run: stopped by the timeout\n");
  const CliResult ended = runCli(dir_, {"--timeout", "5", "--report-timeout", "short.tvk"});
  EXPECT_EQ(ended.status, 0);
  EXPECT_EQ(ended.err, "");
  const CliResult silent = runCli(dir_, {"--timeout", "0.5", "endless.tvk"});
  EXPECT_EQ(silent.err, "");
}

TEST_F(CliRun, UnreadableProgramFilesGiveStatusTwo) {
  // The first file has a space after VERSION and is not recognised as a program at all. The second
  // has the right header but a bad number, 12x, further down, so it fails later and with another
  // message.
  std::ofstream(dir_ / "bad.tvk") << "VERSION \r\n2\r\n";
  std::ofstream(dir_ / "num.tvk") << "VERSION\r\n2\r\n\r\nPROCEDURE\r\n1\r\n\r\n  12x\r\n";
  const struct {
    const char* file;
    const char* err;
  } cases[] = {{"none.tvk", "Tuvik: Cannot find program file: none.tvk\n"},
               {"bad.tvk", "Tuvik: Unknown file type.\n"},
               {"num.tvk", "Error: Invalid numeric input\n"}};
  for (const auto& c : cases) {
    const CliResult r = runCli(dir_, {c.file});
    // Status 2 covers a program that can't be loaded, unlike an error in a running program, which
    // gives 1.
    EXPECT_EQ(r.status, 2) << c.file;
    EXPECT_EQ(r.err, c.err) << c.file;
  }
  // Leaving out the file name altogether gives the same status.
  EXPECT_EQ(runCli(dir_, {}).status, 2);
}

TEST_F(CliRun, CtrlCStopsTheRunAndThePictureIsStillWritten) {
  write("loop.tvk", program({act(cmd::DrawLine), act(cmd::RotateRight6), act(cmd::CallProcedure1)}));
  // The program calls itself without end and no timeout is given, so the interrupt after 500 ms is
  // what ends this run.
  const CliResult r = runCli(dir_, {"--picture", "loop.png", "loop.tvk"}, 500);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_LT(r.seconds, 4.0);
  const QImage image(QString::fromStdString((dir_ / "loop.png").string()));
  ASSERT_FALSE(image.isNull());
  // The point lies 8 pixels to the right of the centre (192, 122), close enough to be covered by
  // the lines drawn at every angle.
  EXPECT_EQ(image.pixel(200, 122) & 0xFFFFFF, 0xFF0000u);  // the circle of lines
}

// Every example runs headless without a message or an error and draws
// something. They run in a copy of the folder: some write files.
class Examples : public CliRun, public ::testing::WithParamInterface<std::string> {};

// Gives the name without extension of each .tvk file directly in the examples folder, so a new
// example gets a test without a change here. GoogleTest calls this while it sets up the tests,
// before any of them has run.
std::vector<std::string> exampleNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(fs::path(TUVIK_TEST_DATA) / ".." / ".." / "examples")) {
    if (e.path().extension() == ".tvk") names.push_back(e.path().stem().string());
  }
  // A directory iterator gives its entries in no fixed order. Sorting keeps the order of the tests
  // the same on every machine.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_P(Examples, RunsAndDraws) {
  fs::copy(fs::path(TUVIK_TEST_DATA) / ".." / ".." / "examples", dir_, fs::copy_options::recursive);
  // These wait for keys or the mouse, or repeat until Stop; what they draw
  // by themselves is drawn well within half a second.
  const std::set<std::string> untilStopped = {"keys", "mouse-draw", "patterns"};
  // A run that reaches its timeout still ends with 0 and prints nothing, as --report-timeout is
  // not given. The short value just keeps the examples that never end from taking the full three
  // seconds.
  const std::string timeout = untilStopped.count(GetParam()) ? "0.5" : "3";
  const CliResult r =
      runCli(dir_, {"--timeout", timeout, "--seed", "7", "--picture", "shown.png", GetParam() + ".tvk"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const QImage image(QString::fromStdString((dir_ / "shown.png").string()));
  ASSERT_FALSE(image.isNull());
  int painted = 0;
  // Counts the pixels that aren't white; each comparison adds 0 or 1.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) painted += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  }
  EXPECT_GT(painted, 100);
}

// A test name may hold only letters, digits and underscores, so mouse-draw becomes mouse_draw. Two
// examples that differ just in such characters would get the same name, which GoogleTest refuses.
INSTANTIATE_TEST_SUITE_P(Cli, Examples, ::testing::ValuesIn(exampleNames()), [](const auto& row) {
  std::string n = row.param;
  for (char& ch : n) {
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // can have.
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return n;
});

// Hostile files given to a run: each run ends by itself within its
// timeout and a second, stays under 400 MB, and says what a child can act
// on. The timeout also covers loading the main program.
Action absolute(Action a) {
  // Changes and returns its own copy, so it can wrap an act() call inside a table row.
  a.absolute = 1;
  return a;
}

// One hostile input. With actions, the test builds main.tvk from them and file is not used;
// without actions, file itself is handed to the runner as the main program.
struct HostileCase {
  const char* name;
  std::vector<Action> actions;  // empty: the main program is `file` itself
  const char* file;
  int status;
  const char* err;
};

class HostileRuns : public CliRun, public ::testing::WithParamInterface<HostileCase> {
 protected:
  // Makes all the files for each case, so the rows can name whichever they need. It returns void
  // because the ASSERT macros leave the function with a plain return.
  void makeFiles() {
    const std::string d = dir_.string() + "/";
    // 3 GiB, or 3221225472 bytes, is far above the 400 MB allowed, so reading the file whole would
    // show in the peak. Being sparse, it takes hardly any room on disk. The ll suffix is needed
    // because the shift would overflow an int.
    ASSERT_TRUE(testing::makeSparse(d + "giant.tvk", 3ll << 30));
    ASSERT_TRUE(testing::makeSparse(d + "giant.bmp", 3ll << 30));
    // Nobody opens these pipes for writing, so a plain open for reading would wait for ever.
    ASSERT_EQ(::mkfifo((d + "fifo.tvk").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((d + "fifo.bmp").c_str(), 0600), 0);
    // Reading from /dev/zero never reaches an end, and a link to it looks like an ordinary name
    // until its type is checked.
    fs::create_symlink("/dev/zero", dir_ / "zero.tvk");
    fs::create_symlink("/dev/zero", dir_ / "zero.bmp");
    fs::create_symlink("/dev/zero", dir_ / "zero.wav");
    testing::writeFileBytes(d + "huge.wmf", testing::hugeWmf(30000, 96));
    testing::writeFileBytes(d + "huge.bmp", testing::hugeBmp());
    testing::writeFileBytes(d + "fine.wmf", testing::hugeWmf(40, 96));
    testing::writeFileBytes(d + "slow.wav", testing::waveWithHeader(1, 256));
    testing::writeFileBytes(d + "claims.wav", testing::waveWithHeader(22050, 0xFFFFFFF0u));
  }
};

TEST_P(HostileRuns, EndInTimeWithinMemory) {
  makeFiles();
  const HostileCase& c = GetParam();
  std::string file = c.file;
  // An action list means the hostile file is met while a program runs, and an empty one means it
  // is met while the main program is loaded.
  if (!c.actions.empty()) {
    Program p;
    for (const auto& a : c.actions) p.procedure(1).action(++p.procedure(1).actionCount) = a;
    write("main.tvk", p);
    file = "main.tvk";
  }
  // What starting the process costs here (a slow or sanitized build, a
  // busy machine) is not the run's: an empty program shows it.
  write("empty.tvk", Program{});
  // Measured just before the real run and added to its limit. If the empty program takes 0.3
  // seconds, the hostile one may take 2.0 + 1.0 + 0.3 = 3.3.
  const double start = runCli(dir_, {"empty.tvk"}).seconds;
  const CliResult r = runCli(dir_, {"--timeout", "2", file});
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_EQ(r.err, c.err);
  EXPECT_LT(r.seconds, 2.0 + 1.0 + start);
  EXPECT_LT(r.peakMegabytes, 400);
}

// How the run ends depends on where the file is met. A bad main program gives 2, a bad called
// program or a name that is no regular file gives a message and 0, and an image with invalid
// content ends the run with 1. The messages are compared whole, so their spelling must match the
// program's exactly.
const HostileCase kHostileCases[] = {
    {"GiantProgram", {}, "giant.tvk", 2, "Tuvik: Error readin file.\n"},
    {"PipeProgram", {}, "fifo.tvk", 2, "Tuvik: Cannot find program file: fifo.tvk\n"},
    {"EndlessProgram", {}, "zero.tvk", 2, "Tuvik: Cannot find program file: zero.tvk\n"},
    {"GiantCalledProgram", {act(cmd::ExecuteProgramFile, "giant.tvk")}, "", 0, "Tuvik: Error readin file.\n"},
    {"PipeCalledProgram",
     {act(cmd::ExecuteProgramFile, "fifo.tvk")},
     "",
     0,
     "Tuvik: Cannot find program file: fifo.tvk\n"},
    {"HugeMetafile", {act(cmd::LoadImage, "huge.wmf")}, "", 1, "Error: Metafile is not valid\n"},
    {"HugeBitmap", {act(cmd::LoadImage, "huge.bmp")}, "", 1, "Error: Bitmap image is not valid\n"},
    {"GiantBitmap", {act(cmd::LoadImage, "giant.bmp")}, "", 1, "Error: Bitmap image is not valid\n"},
    {"PipePicture", {act(cmd::LoadImage, "fifo.bmp")}, "", 0, "Tuvik: Cannot find image file: fifo.bmp\n"},
    {"EndlessPicture", {act(cmd::LoadImage, "zero.bmp")}, "", 0, "Tuvik: Cannot find image file: zero.bmp\n"},
    {"EndlessSound", {act(cmd::PlaySound, "zero.wav")}, "", 0, "Tuvik: Cannot find sound file: zero.wav\n"},
    {"CraftedWaves", {act(cmd::PlaySound, "slow.wav"), act(cmd::PlaySound, "claims.wav")}, "", 0, ""},
    // A metafile stretched a millionfold, drawn again and again until the
    // timeout stops the run.
    {"StretchedMetafileLoop",
     {absolute(act(cmd::ChangeSize, "1000000")), act(cmd::RotateRight6), act(cmd::LoadImage, "fine.wmf"),
      act(cmd::CallProcedure1)},
     "",
     0,
     ""},
};

INSTANTIATE_TEST_SUITE_P(Cli, HostileRuns, ::testing::ValuesIn(kHostileCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The runner makes its GUI application only when a program first draws
// text or a metafile. Each program below runs twice: in tuvik-cli, and in
// this process, whose application exists from the start. The picture, and
// a picture the program saves, must come out byte for byte the same.
struct LateApplicationCase {
  const char* name;
  std::vector<Action> actions;
};

class LateApplication : public CliRun, public ::testing::WithParamInterface<LateApplicationCase> {};

// Runs the same actions in the child and in this process, each in a folder of its own, and
// compares the files they leave.
TEST_P(LateApplication, DrawsWhatAnEarlyOneDraws) {
  const LateApplicationCase& c = GetParam();
  Program p;
  for (const auto& a : c.actions) p.procedure(1).action(++p.procedure(1).actionCount) = a;
  // Added to every case, so a picture saved in the middle of the run's work is compared as well as
  // the final one.
  p.procedure(1).action(++p.procedure(1).actionCount) = act(cmd::SaveImage, "saved.bmp");
  const fs::path here = dir_ / "here";
  // Both runs write saved.bmp and shown.bmp. A separate folder keeps this process from writing
  // over the child's files.
  fs::create_directories(here);
  for (const char* image :
       {"blue-rect-40x24.wmf", "red-rect-40x24.emf", "green-red-16.ico", "red-blue-10x6.bmp"}) {
    fs::copy_file(fs::path(TUVIK_TEST_DATA) / "images" / image, dir_ / image);
    fs::copy_file(fs::path(TUVIK_TEST_DATA) / "images" / image, here / image);
  }
  write("main.tvk", p);
  const CliResult r = runCli(dir_, {"--seed", "1", "--picture", "shown.bmp", "main.tvk"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Matches the check on quiet.boxes below: neither run may have shown a message, such as one for
  // an image it couldn't find.
  ASSERT_EQ(r.err, "");

  // The current folder belongs to the whole process, so it is kept here and put back once the
  // program has run. The program needs it changed because it names its images without a path.
  const fs::path before = fs::current_path();
  fs::current_path(here);
  {
    testing::RecordingHost quiet;
    // Starts from a fresh world that reports to quiet. The host must live until runProgram
    // returns, which the block around it ensures.
    resetWorld(&quiet);
    runProgram(p, 1);
    EXPECT_TRUE(quiet.boxes.empty());
  }
  fs::current_path(before);
  // The final picture is still held by the world, so it has to be saved before resetWorld() below
  // clears it for the tests that follow.
  ASSERT_TRUE(
      pictureImage(currentPicture()).save(QString::fromStdString((here / "shown.bmp").string()), "BMP"));
  resetWorld();

  // Something was drawn at all, or equal pictures prove nothing.
  const QImage shown(QString::fromStdString((here / "shown.bmp").string()));
  int painted = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) painted += (shown.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  }
  EXPECT_GT(painted, 20);
  // Comparing the files and not the loaded images also covers the headers and the pixel format.
  EXPECT_EQ(readAll(dir_ / "shown.bmp"), readAll(here / "shown.bmp"));
  EXPECT_EQ(readAll(dir_ / "saved.bmp"), readAll(here / "saved.bmp"));
}

// Builds an action and sets its absolute flag in one call, where absolute() above takes an action
// that is already made.
Action absoluteAction(int32_t code, std::string v1) {
  Action a = act(code, std::move(v1));
  a.absolute = 1;
  return a;
}

// Besides text and metafiles, the rows take in an icon, a stretched bitmap and wide lines, so
// drawing that goes through other paths is compared too. The test adds SaveImage to each row.
const LateApplicationCase kLateApplicationCases[] = {
    {"Text", {act(cmd::Text, "Tuvik")}},
    {"RotatedText", {act(cmd::ChangeAngle, "90"), act(cmd::RotatedText, "Hello"), act(cmd::Move)}},
    {"LargeText", {act(cmd::ChangeSize, "250"), act(cmd::Text, "Big"), absoluteAction(cmd::Text, "small")}},
    {"Metafile", {act(cmd::LoadImage, "blue-rect-40x24.wmf")}},
    {"EnhancedMetafile", {act(cmd::ChangeSize, "150"), act(cmd::LoadImage, "red-rect-40x24.emf")}},
    {"Icon", {act(cmd::LoadImage, "green-red-16.ico")}},
    {"StretchedBitmapAndWideLines",
     {act(cmd::ChangeSize, "250"), act(cmd::LoadImage, "red-blue-10x6.bmp"), act(cmd::ChangeLineWidth, "7"),
      act(cmd::Move), act(cmd::DrawSquare)}},
};

INSTANTIATE_TEST_SUITE_P(CliRun, LateApplication, ::testing::ValuesIn(kLateApplicationCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The sound and metafile libraries, Qt's GUI library (with the runner's
// own part that uses it) and the GUI platform that text needs are mapped
// when a program first needs them, not at start: the loader's own trace
// (LD_DEBUG) names every library it opens.
struct LibraryCase {
  const char* name;
  std::vector<Action> actions;
  std::vector<std::string> mapped, notMapped;
};

class LibrariesOnDemand : public CliRun, public ::testing::WithParamInterface<LibraryCase> {};

TEST_P(LibrariesOnDemand, OnlyWhatTheRunUses) {
  const LibraryCase& c = GetParam();
  testing::writeFileBytes((dir_ / "fine.wmf").string(), testing::hugeWmf(40, 96));
  // The file exists, so PlaySound gets past the search for it and the sound libraries are needed,
  // but with this content there is no sound to play. The run must still end with 0.
  testing::writeFileBytes((dir_ / "noise.wav").string(), "not a wave");
  Program p;
  for (const auto& a : c.actions) p.procedure(1).action(++p.procedure(1).actionCount) = a;
  write("main.tvk", p);
  // The child inherits the environment, so the variable is set just around its start. Left in
  // place, it would fill the stderr of later children, which other tests compare exactly.
  setenv("LD_DEBUG", "files", 1);
  const CliResult r = runCli(dir_, {"main.tvk"});
  unsetenv("LD_DEBUG");
  // The trace goes to stderr along with the program's own messages, so here stderr can be searched
  // but not compared as a whole.
  EXPECT_EQ(r.status, 0) << r.err;
  // The trace must be there at all, or the absences below prove nothing.
  ASSERT_NE(r.err.find("file=libQt6Core"), std::string::npos) << r.err;
  // A library is named as asked for; a plugin by its path.
  auto mapped = [&r](const std::string& lib) {
    return r.err.find("file=" + lib) != std::string::npos || r.err.find("/" + lib) != std::string::npos;
  };
  for (const auto& lib : c.mapped) EXPECT_TRUE(mapped(lib)) << lib;
  for (const auto& lib : c.notMapped) EXPECT_FALSE(mapped(lib)) << lib;
}

// The rows show three steps: thin figures need no GUI library, wide lines need the library but not
// the platform plugin libqoffscreen, and text or a metafile needs both.
const LibraryCase kLibraryCases[] = {
    {"Nothing",
     {act(cmd::Move)},
     {},
     {"libSDL2", "libfluidsynth", "libwmf", "libemf2svg", "libqoffscreen", "libtuvik_gui", "libQt6Gui"}},
    // One-pixel lines, figures, fills and the cursor are drawn by the core.
    {"ThinFiguresAndFills",
     {act(cmd::DrawSquare), act(cmd::DrawCircle), act(cmd::DrawTriangle), act(cmd::FillArea),
      act(cmd::MoveToCenter), act(cmd::DrawLine), act(cmd::ClearImage)},
     {},
     {"libtuvik_gui", "libQt6Gui", "libqoffscreen"}},
    {"Sound",
     {act(cmd::PlaySound, "noise.wav")},
     {"libSDL2_mixer", "libSDL2-2.0"},
     {"libwmf", "libemf2svg", "libqoffscreen", "libtuvik_gui", "libQt6Gui"}},
    {"WideLines",
     {act(cmd::ThickLines), act(cmd::DrawLine)},
     {"libtuvik_gui", "libQt6Gui"},
     {"libqoffscreen"}},
    {"Metafile",
     {act(cmd::LoadImage, "fine.wmf")},
     {"libwmf-0.2", "libqoffscreen", "libtuvik_gui", "libQt6Gui"},
     {"libSDL2", "libfluidsynth", "libemf2svg"}},
    {"Text",
     {act(cmd::Text, "Tuvik")},
     {"libqoffscreen", "libtuvik_gui", "libQt6Gui"},
     {"libSDL2", "libfluidsynth", "libwmf", "libemf2svg"}},
};

INSTANTIATE_TEST_SUITE_P(CliRun, LibrariesOnDemand, ::testing::ValuesIn(kLibraryCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Without its GUI library beside it, tuvik-cli still runs what the core
// draws alone; a program that needs the library ends with a plain error.
TEST_F(CliRun, WithoutItsGuiLibraryRunsWhatTheCoreDraws) {
  const fs::path alone = dir_ / "alone";
  fs::create_directories(alone);
  // Kept before the variable is changed, because it is needed to find the full program again
  // afterwards.
  const std::string cli = testing::cliPath();
  // Copies the program file alone. Its permissions come with it, so the copy can be executed.
  fs::copy_file(cli, alone / "tuvik-cli");
  write("lines.tvk", program({act(cmd::DrawSquare), act(cmd::FillArea)}));
  write("text.tvk", program({act(cmd::Text, "Tuvik")}));
  // Points runCli at the lone copy. Both runs are made before anything is checked, so the variable
  // is restored whatever they return.
  setenv("TUVIK_CLI", (alone / "tuvik-cli").c_str(), 1);
  const CliResult lines = runCli(dir_, {"--variables", "lines.tvk"});
  const CliResult text = runCli(dir_, {"text.tvk"});
  // Must come before the comparison of the variables, which runs the full program, and before
  // other tests in this process.
  setenv("TUVIK_CLI", cli.c_str(), 1);
  EXPECT_EQ(lines.status, 0) << lines.err;
  EXPECT_EQ(lines.err, "");
  // The same program in the full installation gives the reference, so the lone copy must reach the
  // same variables and not merely end well.
  EXPECT_EQ(lines.out, runCli(dir_, {"--variables", "lines.tvk"}).out);
  EXPECT_NE(text.status, 0);
  EXPECT_NE(text.err.find("Cannot load libtuvik_gui.so"), std::string::npos) << text.err;
}

}  // namespace
}  // namespace tuvik
