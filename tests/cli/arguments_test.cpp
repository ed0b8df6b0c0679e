// How every subcommand of tuvik-cli reads its arguments: options only before
// the first file name, `--` ends them, an unknown option or a missing value
// is one error with status 2, and --help tells the options.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_child.h"
#include "interp/program_builder.h"
#include "model/command_table.h"

namespace tuvik {
namespace {

namespace fs = std::filesystem;

using testing::act;
using testing::CliFolderTest;
using testing::CliResult;
using testing::readAll;

// One command line and the traces it must leave. `out` and `err` are prefixes of the two streams,
// so a row can pin down the start of a long help text and leave the rest free. An empty `out`
// checks nothing, while an empty `err` demands a silent stderr. The rows fill these fields by
// position, so a field added or moved here changes the meaning of the whole table.
struct ArgumentCase {
  const char* name;
  std::vector<std::string> programs;  // program files made in the folder first
  std::vector<std::string> args;      // the subcommand first
  int status;
  std::string out;                      // the start of stdout
  std::string err;                      // the start of stderr
  std::vector<std::string> written;     // files that must exist afterwards
  std::vector<std::string> notWritten;  // files that must not
};

// Takes its parameter through WithParamInterface because CliFolderTest already brings gtest's Test
// base; TestWithParam would add a second one.
class CliArguments : public CliFolderTest, public ::testing::WithParamInterface<ArgumentCase> {};

// Writes the row's programs, runs one tuvik-cli child and then compares its status, streams and
// files. The checks are all EXPECTs, so a wrong status does not hide what happened to the files.
TEST_P(CliArguments, StatusOutputAndFiles) {
  const ArgumentCase& c = GetParam();
  for (const std::string& name : c.programs) write(name, testing::makeProgram({act(cmd::DrawSquare)}));
  const CliResult r = testing::runCliIn(dir_, c.args);
  EXPECT_EQ(r.status, c.status) << r.err;
  // substr stops at the end of a shorter text, so too little output fails the comparison and does
  // not throw. With `out` as "1\n", the output "1\n" passes and "10\n" fails, since its first two
  // characters are "10".
  EXPECT_EQ(r.out.substr(0, c.out.size()), c.out);
  EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
  // With an empty `err` the prefix check above passes on whatever stderr holds, so silence has to
  // be asked for separately. This catches a message printed by a run that still ends with status
  // 0.
  if (c.err.empty()) {
    EXPECT_EQ(r.err, "");
  }
  // After a refusal, `notWritten` shows that no output was left behind: RunOptionAfterFileIsAFile
  // ends with status 2 and must leave no out.png.
  for (const std::string& name : c.written) EXPECT_TRUE(fs::exists(dir_ / name)) << name;
  for (const std::string& name : c.notWritten) EXPECT_FALSE(fs::exists(dir_ / name)) << name;
  // A program named among the files is read, never written over.
  for (const std::string& name : c.programs) EXPECT_EQ(readAll(dir_ / name).rfind("VERSION", 0), 0u) << name;
}

// Only the beginning of the usage line, which is enough for a prefix check: options listed after
// it can change without touching the rows. The two strings must stay above kCases, whose
// initialisers join them to error texts, because globals in one source file are initialised in
// order.
const std::string kRunUsage = "usage: tuvik-cli run [--procedure N]";
const std::string kGalleryUsage = "usage: tuvik-cli gallery [--timeout SECONDS]";

// In `run p.tvk --picture out.png` the first file name ends the options, so --picture counts as a
// second program and the status is 2. In `run --picture --large p.tvk` the option takes the next
// argument whatever it looks like, and a file called --large appears. `eval -2+3` reads its text
// without `--` and prints 1, but --2 needs `--` before it and prints 2. Gallery rows that expect
// progress lines pass `--jobs 1` and compare the lines in file order.
const ArgumentCase kCases[] = {
    // run
    {"RunOptionBeforeFile", {"p.tvk"}, {"run", "--picture", "out.png", "p.tvk"}, 0, "", "", {"out.png"}, {}},
    {"RunOptionAfterFileIsAFile",
     {"p.tvk"},
     {"run", "p.tvk", "--picture", "out.png"},
     2,
     "",
     "tuvik-cli run: only one program file\n" + kRunUsage,
     {},
     {"out.png"}},
    {"RunDashDashEndsOptions",
     {"-x.tvk"},
     {"run", "--picture", "out.png", "--", "-x.tvk"},
     0,
     "",
     "",
     {"out.png"},
     {}},
    {"RunDashFileWithoutDashDash",
     {"-x.tvk"},
     {"run", "-x.tvk"},
     2,
     "",
     "tuvik-cli run: unknown option -x.tvk\n" + kRunUsage,
     {},
     {}},
    {"RunUnknownOption",
     {"p.tvk"},
     {"run", "--fast", "p.tvk"},
     2,
     "",
     "tuvik-cli run: unknown option --fast\n" + kRunUsage,
     {},
     {}},
    {"RunMissingValue",
     {},
     {"run", "--picture"},
     2,
     "",
     "tuvik-cli run: --picture wants a file name\n" + kRunUsage,
     {},
     {}},
    {"RunValueAfterEquals", {"p.tvk"}, {"run", "--picture=out.png", "p.tvk"}, 0, "", "", {"out.png"}, {}},
    {"RunValueNamedLikeOption",
     {"p.tvk"},
     {"run", "--picture", "--large", "p.tvk"},
     0,
     "",
     "",
     {"--large"},
     {}},
    {"RunNoFile", {}, {"run", "--large"}, 2, "", "tuvik-cli run: no program file\n" + kRunUsage, {}, {}},
    {"RunHelp", {}, {"run", "--help"}, 0, "Usage: tuvik-cli run [options] PROGRAM.tvk\n", "", {}, {}},
    {"RunHelpAfterFileIsAFile",
     {"p.tvk"},
     {"run", "p.tvk", "--help"},
     2,
     "",
     "tuvik-cli run: only one program file\n",
     {},
     {}},
    // eval
    {"EvalTextStartingWithMinus", {}, {"eval", "-2+3"}, 0, "1\n", "", {}, {}},
    {"EvalDashDashBeforeText", {}, {"eval", "--seed", "3", "--", "--2"}, 0, "2\n", "", {}, {}},
    {"EvalSeedAfterEquals", {}, {"eval", "--seed=3", "#random*1000<1000"}, 0, "1\n", "", {}, {}},
    {"EvalMissingValue",
     {},
     {"eval", "--seed"},
     2,
     "",
     "tuvik-cli eval: --seed wants a whole number\nusage: tuvik-cli eval [--seed N] TEXT\n",
     {},
     {}},
    {"EvalOptionAfterTextIsText",
     {},
     {"eval", "1", "--seed", "3"},
     2,
     "",
     "usage: tuvik-cli eval [--seed N] TEXT\n",
     {},
     {}},
    {"EvalHelp", {}, {"eval", "--help"}, 0, "Usage: tuvik-cli eval [--seed N] TEXT\n", "", {}, {}},
    // list
    {"ListDashDash", {"-x.tvk"}, {"list", "--", "-x.tvk"}, 0, "\t\n\tPROCEDURE 1\n", "", {}, {}},
    {"ListUnknownOption",
     {"-x.tvk"},
     {"list", "-x.tvk"},
     2,
     "",
     "tuvik-cli list: unknown option -x.tvk\nusage: tuvik-cli list FILE\n",
     {},
     {}},
    {"ListHelp", {}, {"list", "-h"}, 0, "Usage: tuvik-cli list FILE\n", "", {}, {}},
    // convert
    {"ConvertDashDash", {"-x.tvk"}, {"convert", "--", "-x.tvk", "--y.tvk"}, 0, "", "", {"--y.tvk"}, {}},
    {"ConvertUnknownOption",
     {"p.tvk"},
     {"convert", "--v1", "p.tvk", "q.tvk"},
     2,
     "",
     "tuvik-cli convert: unknown option --v1\nusage: tuvik-cli convert IN OUT\n",
     {},
     {"q.tvk"}},
    {"ConvertHelp", {}, {"convert", "--help"}, 0, "Usage: tuvik-cli convert IN OUT\n", "", {}, {}},
    // gallery
    {"GalleryFileNamedLikeOptionAmongFiles",
     {"a.tvk", "--sheet", "b.tvk"},
     {"gallery", "--jobs", "1", "page.html", "a.tvk", "--sheet", "b.tvk"},
     0,
     "",
     "1/3 a.tvk: finished\n2/3 --sheet: finished\n3/3 b.tvk: finished\n",
     {"page.html"},
     {}},
    {"GalleryDashFileAfterPage",
     {"a.tvk", "-x.tvk"},
     {"gallery", "--jobs", "1", "page.html", "a.tvk", "-x.tvk"},
     0,
     "",
     "1/2 a.tvk: finished\n2/2 -x.tvk: finished\n",
     {"page.html"},
     {}},
    {"GalleryDashDash",
     {"a.tvk"},
     {"gallery", "--jobs", "1", "--", "--page.html", "a.tvk"},
     0,
     "",
     "1/1 a.tvk: finished\n",
     {"--page.html"},
     {}},
    {"GalleryUnknownOption",
     {"a.tvk"},
     {"gallery", "--fast", "page.html", "a.tvk"},
     2,
     "",
     "tuvik-cli gallery: unknown option --fast\n" + kGalleryUsage,
     {},
     {"page.html"}},
    {"GalleryMissingValue",
     {"a.tvk"},
     {"gallery", "--jobs"},
     2,
     "",
     "tuvik-cli gallery: --jobs wants a number from 1 to 256\n" + kGalleryUsage,
     {},
     {}},
    {"GalleryHelp",
     {},
     {"gallery", "--help"},
     0,
     "Usage: tuvik-cli gallery [options] OUT.html PROGRAM.tvk...\n",
     "",
     {},
     {}},
    // the program itself
    {"CliHelp", {}, {"--help"}, 0, "usage: tuvik-cli eval [--seed N] TEXT\n", "", {}, {}},
    {"CliUnknownSubcommand", {}, {"--fast"}, 2, "", "usage: tuvik-cli eval [--seed N] TEXT\n", {}, {}},
};

// The row's name becomes the end of the test's name, as in
// Cli/CliArguments.StatusOutputAndFiles/RunNoFile. gtest wants these names unique and made of
// letters, digits and underscores, so a new row needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Cli, CliArguments, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Needs the folder but no parameter: its test loops over a table of its own.
class CliHelp : public CliFolderTest {};

// Each subcommand's --help names every option it reads, and the errors
// print the usage whose options --help explains.
TEST_F(CliHelp, ListsEveryOption) {
  // The test looks for the listed texts alone, so an option added to a subcommand is covered only
  // once its row here names it, with its value's placeholder.
  const struct {
    const char* subcommand;
    std::vector<std::string> options;
  } cases[] = {
      {"run",
       {"--procedure N", "--large", "--seed N", "--timeout SECONDS", "--picture OUT", "--variables",
        "--in-program-folder", "--report-timeout", "-h, --help"}},
      {"gallery", {"--timeout SECONDS", "--jobs N", "--sheet OUT.png", "-h, --help"}},
      {"eval", {"--seed N", "-h, --help"}},
      {"list", {"-h, --help"}},
      {"convert", {"-h, --help"}},
  };
  for (const auto& c : cases) {
    const CliResult r = testing::runCliIn(dir_, {c.subcommand, "--help"});
    EXPECT_EQ(r.status, 0) << c.subcommand;
    // The newline and two spaces tie the match to the start of an option's own line, and the space
    // after it keeps a longer name from matching. The "[--seed N]" in eval's usage line does not
    // count, for example: a bracket stands on either side of it.
    for (const std::string& option : c.options)
      EXPECT_NE(r.out.find("\n  " + option + " "), std::string::npos) << c.subcommand << " " << option << "\n"
                                                                      << r.out;
  }
}

}  // namespace
}  // namespace tuvik
