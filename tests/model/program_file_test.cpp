/*
 * Saves and loads whole programs through real files in throwaway folders, and compares the results
 * byte by byte or through a text of the slots in use. Most load tests start from a program full of
 * old contents, so what a load overwrites, clears or leaves alone can be told apart. A recording
 * host, made before the load, collects the message boxes, while failures that are thrown arrive as
 * RunError. The written layout comes first, then round trips, version-1 conversion, damaged input,
 * and finally saving and loading under hostile conditions.
 */
#include "model/program_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/safe_file.h"
#include "model/command_table.h"
#include "support/recording_host.h"
#include "vars/expression.h"
#include "vars/real6.h"

namespace tuvik {
namespace {

namespace fs = std::filesystem;
using testing::Box;
using testing::RecordingHost;

// Binary mode keeps carriage returns and line feeds as they are on disk, which the layout tests
// depend on. A file that cannot be opened gives an empty string rather than an error.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is closed on return, so the bytes can be read by the
// load that follows.
void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A fresh folder per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "tuvik-model-XXXXXX").string();
    // mkdtemp overwrites the six X in place with a unique ending, so it needs a writable buffer
    // and not a constant string. The result is copied into path_ before the buffer goes away.
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The folder has to be writable before its entries can be deleted. The overloads with an error
    // code are used because an exception leaving a destructor would end the whole test run.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

// What the program holds that matters: counts and the slots in use.
std::string describe(const Program& program) {
  std::ostringstream out;
  for (int n = 1; n <= kProcedureCount; ++n) {
    const Procedure& proc = program.procedure(n);
    out << "proc " << n << " count " << proc.actionCount << "\n";
    // The count is limited to the real slots, so a wrong count is printed as it is but cannot lead
    // the loop outside the array.
    for (int i = 1; i <= std::clamp(proc.actionCount, 0, kMaxActions); ++i) {
      const Action& a = proc.action(i);
      out << "  " << a.code << " abs " << a.absolute << " [" << a.value1 << "] [" << a.value2 << "]\n";
    }
  }
  return out.str();
}

// Every procedure full of recognisable old contents.
Program oldProgram() {
  Program program;
  for (int n = 1; n <= kProcedureCount; ++n) {
    Procedure& proc = program.procedure(n);
    proc.actionCount = 3;
    for (int i = 1; i <= kMaxActions; ++i)
      proc.action(i) = {cmd::Sleep, 1, "old " + std::to_string(n) + "." + std::to_string(i), "x"};
  }
  return program;
}

std::string header(const std::string& version) { return "VERSION\r\n" + version + "\r\n"; }
// Builds one procedure as it stands in a file: blank line, heading, count, blank line, then the
// given lines. The count is passed as text and is not checked against the lines, so cases can ask
// for "-1", "29" or " $2".
std::string proc(const std::string& count, const std::vector<std::string>& lines = {}) {
  std::string out = "\r\nPROCEDURE\r\n" + count + "\r\n\r\n";
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}
std::string emptyProcs(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += proc("0");
  return out;
}

// ---------------------------------------------------------------- writing

TEST(ProgramFileWrite, EmptyProgramIsTwentySixLines) {
  // Starting from a full program gives clearProgram something to remove; a fresh Program would
  // hide a clear that does nothing.
  Program program = oldProgram();
  clearProgram(program);
  const std::string text = programFileText(program);
  EXPECT_EQ(text, "VERSION\r\n2\r\n" + emptyProcs(6));
  size_t lines = 0;
  // The header has 2 lines and an empty procedure 4, so 2 + 6 * 4 = 26. Stepping by 2 passes the
  // pair just found, otherwise the search would find it again without end.
  for (size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
  EXPECT_EQ(lines, 26u);
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);  // no bare line feeds
}

// A command without values takes one line. A valued one takes four: code, absolute flag, first
// value and second value, the last being written even when empty. That makes 2 + 4 + 1 + 4 lines
// up to the end of procedure 1, and 5 * 4 more give 31.
TEST(ProgramFileWrite, SquareAndSleepIsThirtyOneLines) {
  Program program;
  program.procedure(1).actionCount = 2;
  program.procedure(1).action(1) = {cmd::DrawSquare, 0, "", ""};
  program.procedure(1).action(2) = {cmd::Sleep, 0, "200", ""};
  TempDir dir;
  ASSERT_NO_THROW(saveProgram((dir / "example.tvk").string(), program));
  EXPECT_EQ(readBytes(dir / "example.tvk"),
            "VERSION\r\n2\r\n\r\nPROCEDURE\r\n2\r\n\r\n   201\r\n  5401\r\n0\r\n200\r\n\r\n" + emptyProcs(5));
}

struct CodeFieldCase {
  int32_t code;
  const char* line;
};

void PrintTo(const CodeFieldCase& c, std::ostream* os) { *os << c.code; }

class CodeField : public ::testing::TestWithParam<CodeFieldCase> {};

TEST_P(CodeField, IsRightAlignedInSixCharacters) {
  Program program;
  program.procedure(1).actionCount = 1;
  program.procedure(1).action(1).code = GetParam().code;
  const std::string text = programFileText(program);
  const std::string prefix = "VERSION\r\n2\r\n\r\nPROCEDURE\r\n1\r\n\r\n";
  // Has to stop the test on a mismatch, because substr below throws when its start lies past the
  // end of a shorter text.
  ASSERT_EQ(text.compare(0, prefix.size(), prefix), 0);
  EXPECT_EQ(text.substr(prefix.size(), text.find("\r\n", prefix.size()) - prefix.size()), GetParam().line);
}

// Six characters are the least width and not a limit: 1234567 is written whole, without padding.
// Codes such as 0 and -12 show that the writer does not check a code against the table. The tests
// are named by index because a minus sign is not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Codes, CodeField,
                         ::testing::Values(CodeFieldCase{1, "     1"},
                                           CodeFieldCase{cmd::DrawSquare, "   201"},
                                           CodeFieldCase{cmd::Sleep, "  5401"},
                                           CodeFieldCase{cmd::CallProcedure1, " 10001"},
                                           CodeFieldCase{0, "     0"}, CodeFieldCase{-12, "   -12"},
                                           CodeFieldCase{1234567, "1234567"}),
                         [](const auto& row) { return "Case" + std::to_string(row.index); });

// ---------------------------------------------------------------- round trips

struct RoundTripCase {
  const char* name;
  // A function instead of a finished program, so each program is built only when its test runs.
  std::function<Program()> make;
};

// Spreads the table over several procedures, since 83 actions do not fit into one. With 28 slots
// each, the first two are filled and the third takes the remaining 27.
Program everyCode() {
  Program program;
  int n = 1;
  for (const CommandInfo& c : commandTable()) {
    if (program.procedure(n).actionCount == kMaxActions) ++n;
    Procedure& proc = program.procedure(n);
    // The count is raised first because slots are numbered from 1; the new count is also the
    // number of the new slot.
    Action& a = proc.action(++proc.actionCount);
    a.code = c.code;
    if (c.valued()) {
      // Odd codes get the flag 1 and even ones 0, so both settings occur among the valued
      // commands. Sleep, 5401, is saved with 1.
      a.absolute = c.code % 2;
      a.value1 = "v1 of " + std::to_string(c.code);
      a.value2 = c.code == cmd::MoveToPlace || c.code == cmd::SetVariable ? "second" : "";
    }
  }
  return program;
}

// The action sits in slot 2 of procedure 3, behind a command without values. A reader that takes
// one line too many or too few in the empty procedures or for that command loses its place before
// it gets here.
Program oneValued(int32_t code, int32_t absolute, std::string value1, std::string value2) {
  Program program;
  program.procedure(3).actionCount = 2;
  program.procedure(3).action(1) = {cmd::Move, 0, "", ""};
  program.procedure(3).action(2) = {code, absolute, std::move(value1), std::move(value2)};
  return program;
}

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, SavedAndLoadedBackEqual) {
  RecordingHost host;
  TempDir dir;
  const std::string file = (dir / "trip.tvk").string();
  const Program original = GetParam().make();
  ASSERT_NO_THROW(saveProgram(file, original));
  // The target is full beforehand, so a slot or a count the load fails to set keeps its old
  // contents and spoils the comparison.
  Program loaded = oldProgram();
  ASSERT_TRUE(loadProgram(file, loaded));
  EXPECT_EQ(describe(loaded), describe(original));
  EXPECT_TRUE(host.boxes.empty());
  // Saving what was loaded writes the same bytes.
  EXPECT_EQ(programFileText(loaded), readBytes(file));
}

// The values cover what a reader working by lines could damage: blanks at the ends, empty lines,
// 5000 characters, tabs and bytes above 0x7F. None of them holds a carriage return or the byte
// 0x1A, which the reader takes for the end of a line and of the file.
INSTANTIATE_TEST_SUITE_P(
    Programs, RoundTrip,
    ::testing::Values(
        RoundTripCase{"EveryCode", everyCode},
        RoundTripCase{"Blanks", [] { return oneValued(cmd::Text, 1, "  lead and trail  ", " "); }},
        RoundTripCase{"LongValue",
                      [] { return oneValued(cmd::SetVariable, 0, "n", std::string(5000, '7')); }},
        RoundTripCase{"LongFirstValue",
                      [] { return oneValued(cmd::RotatedText, 0, std::string(5000, 'w'), ""); }},
        RoundTripCase{"EmptyValues", [] { return oneValued(cmd::CompareValues, 0, "", ""); }},
        RoundTripCase{"HighBytesAndTabs",
                      [] { return oneValued(cmd::Text, 0, "caf\xe9\tna\xefve \x7f", "\x01"); }},
        RoundTripCase{"FullProcedures",
                      [] {
                        Program p;
                        for (Procedure& proc : p.procedures) {
                          proc.actionCount = kMaxActions;
                          for (int i = 1; i <= kMaxActions; ++i)
                            proc.action(i) = {cmd::RepeatTimes, 0, std::to_string(i), ""};
                        }
                        return p;
                      }}),
    [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- version 1

struct LegacyCase {
  // Serves both as the file name without its ending and as the test name, so it may contain only
  // letters, digits and underscores.
  const char* fixture;
  int32_t code;
  int32_t absolute;
  const char* value1;
  const char* value2;
};

void PrintTo(const LegacyCase& c, std::ostream* os) { *os << c.fixture; }

class LegacyConversion : public ::testing::TestWithParam<LegacyCase> {};

TEST_P(LegacyConversion, BecomesTheVersionTwoAction) {
  RecordingHost host;
  const LegacyCase& c = GetParam();
  const std::string file = std::string(TUVIK_TEST_DATA) + "/programs/v1/" + c.fixture + ".tvk";
  Program program = oldProgram();
  ASSERT_TRUE(loadProgram(file, program));
  EXPECT_TRUE(host.boxes.empty());
  // Starts empty, unlike the loaded program: every fixture is expected to give one action in
  // procedure 1 and to leave the other five procedures with a count of 0.
  Program expected;
  expected.procedure(1).actionCount = 1;
  expected.procedure(1).action(1) = {c.code, c.absolute, c.value1, c.value2};
  EXPECT_EQ(describe(program), describe(expected));

  // Saved again it is a version-2 file that reads back the same.
  TempDir dir;
  ASSERT_NO_THROW(saveProgram((dir / "new.tvk").string(), program));
  // "VERSION\r\n" is 9 bytes and "2\r\n" another 3. The loader converts while reading, so nothing
  // of the old version remains when the program is saved.
  EXPECT_EQ(readBytes(dir / "new.tvk").substr(0, 12), "VERSION\r\n2\r\n");
  Program again;
  ASSERT_TRUE(loadProgram((dir / "new.tvk").string(), again));
  EXPECT_EQ(describe(again), describe(expected));
}

// Fractions look odd because version-1 numbers pass through a six-byte real before they become
// text: 0.1 turns into 0.100000000000023. Numbers that such a real holds exactly, such as 0.5,
// keep their short form. The second value of commands that have only one stays empty.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LegacyConversion,
    ::testing::Values(LegacyCase{"old_5001", cmd::SaveEnvironment, 0, "default", ""},
                      LegacyCase{"old_5002", cmd::RestoreEnvironment, 0, "default", ""},
                      LegacyCase{"save_env", cmd::SaveEnvironment, 0, "my place", ""},
                      LegacyCase{"restore_env", cmd::RestoreEnvironment, 0, " two blanks ", ""},
                      LegacyCase{"sound_keeps_folder", cmd::PlaySound, 0, "C:\\sounds\\ding.wav", ""},
                      LegacyCase{"save_image", cmd::SaveImage, 0, "out.bmp", ""},
                      LegacyCase{"call_program", cmd::ExecuteProgramFile, 0, "flower.tvk", ""},
                      LegacyCase{"color", cmd::ChangeColor, 0, "255", ""},
                      LegacyCase{"line_width", cmd::ChangeLineWidth, 0, "3", ""},
                      LegacyCase{"check_color", cmd::CheckColor, 0, "65280", ""},
                      LegacyCase{"repeat_some", cmd::RepeatTimes, 0, "12", ""},
                      LegacyCase{"sleep_not_read", cmd::Sleep, 0, "200", ""},
                      LegacyCase{"small_number", cmd::Sleep, 0, "0.00250000000000128", ""},
                      // Below 0.0001 still positional, in digits that the evaluator reads
                      // back as the number read (its nearest 15 digits would not).
                      LegacyCase{"tiny_number", cmd::Sleep, 0, "0.00004999999999986", ""},
                      LegacyCase{"old_5012", cmd::ChangeSize, 0, "150", ""},
                      LegacyCase{"old_5013", cmd::ChangeAngle, 0, "0.5", ""},
                      LegacyCase{"old_5021", cmd::MoveToPlace, 0, "10", "-20"},
                      LegacyCase{"old_5022", cmd::LineToPlace, 0, "0.100000000000023", "1000"},
                      LegacyCase{"old_5031", cmd::LoadImage, 0, "cat.bmp", ""},
                      LegacyCase{"old_5041", cmd::Text, 0, "hello world", ""},
                      LegacyCase{"size_abs", cmd::ChangeSize, 1, "50", ""},
                      LegacyCase{"angle", cmd::ChangeAngle, 0, "-90", ""},
                      LegacyCase{"move_abs", cmd::MoveToPlace, 1, "100", "200"},
                      LegacyCase{"line_first_not_read", cmd::LineToPlace, 0, "0", "7"},
                      LegacyCase{"image_abs", cmd::LoadImage, 1, "c.bmp", ""},
                      LegacyCase{"key", cmd::CheckKey, 0, "q", ""},
                      LegacyCase{"text_abs", cmd::Text, 1, "Hi there", ""},
                      LegacyCase{"rotated_text", cmd::RotatedText, 0, "spin", ""},
                      LegacyCase{"set_variable", cmd::SetVariable, 0, "", ""},
                      LegacyCase{"plain_command", cmd::DrawSquare, 0, "", ""}),
    [](const auto& row) { return std::string(row.param.fixture); });

// Version-1 numbers become value texts that the evaluator, which knows no
// exponent, reads back as the number read.
struct LegacyNumberCase {
  const char* number;    // as it stands in the old file
  const char* expected;  // the value text, or nullptr where only reading back matters
  bool exact;            // false where no plain text of 15 digits reads back exactly
};

void PrintTo(const LegacyNumberCase& c, std::ostream* os) { *os << c.number; }

class LegacyNumberText : public ::testing::TestWithParam<LegacyNumberCase> {};

// Loads the number from two places in one version-1 file and puts each resulting text through
// three checks: its form, its count of digits, and what the evaluator makes of it.
TEST_P(LegacyNumberText, IsPlainAndReadsBack) {
  const LegacyNumberCase& c = GetParam();
  RecordingHost host;
  TempDir dir;
  const std::string file = (dir / "v1.tvk").string();
  // Once as a lone number, once as the second of a pair.
  writeBytes(file, header("1") +
                       proc("2", {std::string("5401 ") + c.number, std::string("5021 7 ") + c.number}) +
                       emptyProcs(5));
  Program program;
  ASSERT_TRUE(loadProgram(file, program));
  // The reference is rounded to six bytes as well. Compared with the unrounded number, a case such
  // as 0.1 could not match, since no six-byte real equals it.
  const Real6 read = Real6::from(std::strtold(c.number, nullptr));
  for (const std::string& text :
       {program.procedure(1).action(1).value1, program.procedure(1).action(2).value2}) {
    SCOPED_TRACE(text);
    if (c.expected) {
      EXPECT_EQ(text, c.expected);
    }
    // Sign, digits, at most one point; no exponent, at most 15 significant digits.
    ASSERT_FALSE(text.empty());
    size_t i = text[0] == '-' ? 1 : 0;
    int significant = 0, points = 0;
    bool leading = true;
    for (; i < text.size(); ++i) {
      if (text[i] == '.') {
        ++points;
        continue;
      }
      ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(text[i])));
      // Zeros before the first other digit do not count as significant, on either side of the
      // point: 0.00004999999999986 has 13 significant digits, not 19.
      leading = leading && text[i] == '0';
      if (!leading) ++significant;
    }
    EXPECT_LE(points, 1);
    const size_t point = text.find('.');
    // Zeros at the end of an integer only give its size and are taken off again.
    // "1000000000000000" counts 16 digits, of which 16 - 1 - 0 = 15 are such zeros, leaving 1. For
    // "0" no other digit is found; the unsigned arithmetic wraps to 1, and 0 - 1 still meets the
    // limit.
    const size_t trailingZeros =
        point == std::string::npos ? text.size() - 1 - text.find_last_not_of('0') : 0;
    EXPECT_LE(significant - static_cast<int>(trailingZeros), 15);
    // An integral value stays a plain integer.
    if (std::truncl(read.value()) == read.value()) {
      EXPECT_EQ(point, std::string::npos);
    }

    const Real6 back = evaluateExpression(text);
    if (c.exact) {
      EXPECT_EQ(back.value(), read.value()) << formatReal(back) << " against " << formatReal(read);
    } else {
      // A case marked as inexact must really miss. If a change in the evaluator or the conversion
      // lets it read back exactly, this fails, so that the mark in the list is brought up to date.
      EXPECT_NE(back.value(), read.value()) << "reads back exactly: mark it so";
      // The allowed error grows with the value. A six-byte real has 40 significant bits, so a step
      // is at most about 1.8e-12 of the value, and 1e-11 leaves room for about five steps.
      EXPECT_NEAR(back.value(), read.value(), std::fabs(read.value()) * 1e-11);
    }
  }
  EXPECT_TRUE(host.boxes.empty());
}

// Near 1E15 neighbouring six-byte values lie 1024 apart, and 1E15 is one of them. That is why
// 999999999999999 and 1000000000000001 both become 1000000000000000.
INSTANTIATE_TEST_SUITE_P(
    Numbers, LegacyNumberText,
    ::testing::Values(
        LegacyNumberCase{"0", "0", true}, LegacyNumberCase{"100", "100", true},
        LegacyNumberCase{"-90", "-90", true}, LegacyNumberCase{"0.5", "0.5", true},
        LegacyNumberCase{"0.1", "0.100000000000023", true}, LegacyNumberCase{"-2.25", "-2.25", true},
        LegacyNumberCase{"123.456", nullptr, true}, LegacyNumberCase{"3.14159265358979", nullptr, true},
        // Around 0.0001, where the general format turns to an exponent.
        LegacyNumberCase{"0.0001", nullptr, true}, LegacyNumberCase{"1E-4", nullptr, true},
        LegacyNumberCase{"0.000100001", nullptr, true}, LegacyNumberCase{"9.9999E-5", nullptr, true},
        LegacyNumberCase{"0.00004", nullptr, true}, LegacyNumberCase{"-0.00004", nullptr, true},
        LegacyNumberCase{"0.00005", "0.00004999999999986", true}, LegacyNumberCase{"1.5E-7", nullptr, true},
        LegacyNumberCase{"-3.5E-20", nullptr, true}, LegacyNumberCase{"1E-25", nullptr, true},
        // Around 1E15, where the general format turns to an exponent.
        LegacyNumberCase{"12345678901234", nullptr, true},
        LegacyNumberCase{"999999999999999", "1000000000000000", true},
        LegacyNumberCase{"1E15", "1000000000000000", true},
        LegacyNumberCase{"1000000000000001", "1000000000000000", true},
        LegacyNumberCase{"-1.5E15", "-1500000000000000", true}, LegacyNumberCase{"2E16", nullptr, true},
        // Far out the evaluator, rounding after every digit, cannot reach
        // every six-byte value; the text comes within a few of its steps.
        LegacyNumberCase{"1E20", nullptr, false}, LegacyNumberCase{"1.7E38", nullptr, false},
        LegacyNumberCase{"-1.7E38", nullptr, false}, LegacyNumberCase{"1E-30", nullptr, true},
        LegacyNumberCase{"3.3E-35", nullptr, false}),
    [](const auto& row) {
      std::string name;
      // Test names allow no signs or points, so a minus becomes m and other signs an underscore:
      // "-1.5E15" is named m1_5E15. Keeping the minus apart also keeps 0.00004 and -0.00004 from
      // getting the same name.
      for (const char* p = row.param.number; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : (*p == '-' ? 'm' : '_');
      return name;
    });

// ---------------------------------------------------------------- reading

enum class Make { File, Nothing, Directory };
// The three ways a load can end: it returns true, it returns false after showing a message box, or
// it throws RunError for a number it cannot read. A thrown error shows no box of its own.
enum class Outcome { Loaded, Refused, Raised };

struct LoadCase {
  const char* name;
  Make make;
  std::string bytes;
  Outcome outcome;
  std::string box;  // the one message box expected, or empty for none ("{FILE}" is the path)
  std::function<void(Program&)> change;  // applied to oldProgram() for the state afterwards
};

// For files turned down before the first procedure is read, which leave the program as it was.
void noChange(Program&) {}
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class Load : public ::testing::TestWithParam<LoadCase> {};

TEST_P(Load, ReportsAndLeavesTheProgramAsExpected) {
  const LoadCase& c = GetParam();
  RecordingHost host;
  TempDir dir;
  const std::string file = (dir / "p.tvk").string();
  if (c.make == Make::File) writeBytes(file, c.bytes);
  if (c.make == Make::Directory) fs::create_directory(file);

  Program program = oldProgram();
  // Stays empty when loadProgram throws, which keeps a thrown error apart from a plain false.
  std::optional<bool> result;
  std::string raised;
  try {
    result = loadProgram(file, program);
  } catch (const RunError& e) {
    raised = e.what();
  }
  switch (c.outcome) {
    case Outcome::Loaded:
      EXPECT_EQ(result, std::optional<bool>(true));
      break;
    case Outcome::Refused:
      EXPECT_EQ(result, std::optional<bool>(false));
      break;
    case Outcome::Raised:
      EXPECT_EQ(result, std::nullopt);
      EXPECT_EQ(raised, "Invalid numeric input");
      break;
  }
  std::vector<Box> boxes;
  if (!c.box.empty()) {
    std::string text = c.box;
    // The folder's name differs from run to run, so the path can only be filled in here. 6 is the
    // length of "{FILE}".
    if (const size_t at = text.find("{FILE}"); at != std::string::npos) text.replace(at, 6, file);
    boxes.push_back({Box::Kind::Message, text});
  }
  // The whole list is compared: a second box, or one where none is expected, fails as much as a
  // wrong text.
  EXPECT_EQ(host.boxes, boxes);
  Program expected = oldProgram();
  c.change(expected);
  EXPECT_EQ(describe(program), describe(expected));
}

// Writes the first slots and the count, and leaves later slots as they were. An empty list
// therefore just sets the count to 0. The array itself counts from 0, while action() counts from
// 1; the list must not be longer than the slots.
void setProc(Program& p, int n, std::vector<Action> actions) {
  p.procedure(n).actionCount = static_cast<int32_t>(actions.size());
  for (size_t i = 0; i < actions.size(); ++i) p.procedure(n).actions[i] = actions[i];
}

// A sound first procedure placed before a damaged second one, so the cases can show that what was
// read before the damage stays in the program.
const std::string kOneSquare = proc("1", {"   201"});

// After the header, loadProgram stores as it reads. A failure in procedure 2 leaves procedure 1
// loaded and the later ones old, and a bad count is refused before it is stored. Callers that need
// all or nothing use loadProgramKeeping.
INSTANTIATE_TEST_SUITE_P(
    Files, Load,
    ::testing::Values(
        LoadCase{"Missing", Make::Nothing, "", Outcome::Refused, "Cannot find program file: {FILE}", noChange},
        LoadCase{"Folder", Make::Directory, "", Outcome::Refused, "Cannot find program file: {FILE}",
                 noChange},
        LoadCase{"LowerCaseHeader", Make::File, "version\r\n2\r\n" + emptyProcs(6), Outcome::Refused,
                 "Unknown file type.", noChange},
        LoadCase{"HeaderWithTrailingBlank", Make::File, "VERSION \r\n2\r\n" + emptyProcs(6), Outcome::Refused,
                 "Unknown file type.", noChange},
        LoadCase{"VersionThree", Make::File, header("3") + emptyProcs(6), Outcome::Refused,
                 "Unknown file type.", noChange},
        LoadCase{"EmptyFile", Make::File, "", Outcome::Refused, "Unknown file type.", noChange},
        LoadCase{"LineFeedsOnly", Make::File, "VERSION\n2\n\nPROCEDURE\n0\n\n", Outcome::Refused,
                 "Unknown file type.", noChange},
        LoadCase{"SecondProcedureMissing", Make::File, header("2") + kOneSquare, Outcome::Refused,
                 "Error readin file.", [](Program& p) { setProc(p, 1, {{cmd::DrawSquare, 0, "", ""}}); }},
        LoadCase{"WrongProcedureWord", Make::File,
                 header("2") + kOneSquare + "\r\nPROCEDURES\r\n0\r\n\r\n" + emptyProcs(4), Outcome::Refused,
                 "Error readin file.", [](Program& p) { setProc(p, 1, {{cmd::DrawSquare, 0, "", ""}}); }},
        LoadCase{"CountAboveSlots", Make::File, header("2") + kOneSquare + proc("29") + emptyProcs(4),
                 Outcome::Refused, "Error readin file.",
                 [](Program& p) { setProc(p, 1, {{cmd::DrawSquare, 0, "", ""}}); }},
        LoadCase{"NegativeCount", Make::File, header("2") + kOneSquare + proc("-1") + emptyProcs(4),
                 Outcome::Refused, "Error readin file.",
                 [](Program& p) { setProc(p, 1, {{cmd::DrawSquare, 0, "", ""}}); }},
        LoadCase{"CtrlZEndsTheFile", Make::File,
                 header("2") + kOneSquare + emptyProcs(1) + "\x1a" + emptyProcs(4), Outcome::Refused,
                 "Error readin file.",
                 [](Program& p) {
                   // The byte 0x1A ends the text although more bytes follow. Procedures 1 and 2
                   // stand before it and are kept; the heading of the third is then missing.
                   setProc(p, 1, {{cmd::DrawSquare, 0, "", ""}});
                   setProc(p, 2, {});
                 }},
        LoadCase{"BadCode", Make::File,
                 header("2") + kOneSquare + proc("3", {"   101", "abc", "   101"}) + emptyProcs(4),
                 Outcome::Raised, "",
                 [](Program& p) {
                   // The count is stored before the actions, hence 3. Slot 1 receives 101, the
                   // code of Move; "abc" then raises before slot 2 is touched, so slots 2 and 3
                   // keep their old contents.
                   setProc(p, 1, {{cmd::DrawSquare, 0, "", ""}});
                   p.procedure(2).actionCount = 3;
                   p.procedure(2).action(1) = {cmd::Move, 0, "", ""};
                 }},
        LoadCase{"BadAbsolute", Make::File,
                 header("2") + proc("2", {"  6021", "yes", "1", "2"}) + emptyProcs(5), Outcome::Raised, "",
                 [](Program& p) {
                   // Once the code is read, the slot is reset to flag 0 and the values "0" and
                   // "0"; only then does the flag "yes" raise. Slot 2 is counted but still old.
                   p.procedure(1).actionCount = 2;
                   p.procedure(1).action(1) = {cmd::MoveToPlace, 0, "0", "0"};
                 }},
        LoadCase{"CodeTooLarge", Make::File, header("2") + proc("1", {"2147483648"}) + emptyProcs(5),
                 Outcome::Raised, "", [](Program& p) { p.procedure(1).actionCount = 1; }},
        LoadCase{"BadLegacyNumber", Make::File, header("1") + proc("1", {"5012 12x"}) + emptyProcs(5),
                 Outcome::Raised, "",
                 [](Program& p) { setProc(p, 1, {{cmd::ChangeSize, 0, "", ""}}); }},
        LoadCase{"HexIsNoLegacyNumber", Make::File, header("1") + proc("1", {"5011 $FF"}) + emptyProcs(5),
                 Outcome::Raised, "",
                 [](Program& p) { setProc(p, 1, {{cmd::ChangeColor, 0, "0", ""}}); }},
        LoadCase{"BadVersionNumber", Make::File, "VERSION\r\ntwo\r\n", Outcome::Raised, "", noChange},
        LoadCase{"CutShortInLastProcedure", Make::File,
                 header("2") + kOneSquare + emptyProcs(4) + proc("2"), Outcome::Loaded, "",
                 [](Program& p) {
                   // The lines missing at the end are read as empty, which gives code 0 without an
                   // error. Only the last procedure can be cut short like this, because after an
                   // earlier one the next heading would be missed.
                   setProc(p, 1, {{cmd::DrawSquare, 0, "", ""}});
                   for (int n = 2; n <= 5; ++n) setProc(p, n, {});
                   setProc(p, 6, {{0, 0, "", ""}, {0, 0, "", ""}});
                 }},
        LoadCase{"HexAndBlanksBeforeNumbers", Make::File,
                 "VERSION\r\n \t2\r\n" + proc(" $2", {"$C9", "  $1519", " \t 1", "250", ""}) + emptyProcs(5),
                 Outcome::Loaded, "",
                 [](Program& p) {
                   // $C9 is 201 and $1519 is 5401. Blanks and tabs before a number are skipped and
                   // hexadecimal is accepted for counts, codes and flags here, unlike for the
                   // values of version-1 files, where $FF raises.
                   for (int n = 2; n <= 6; ++n) setProc(p, n, {});
                   setProc(p, 1, {{cmd::DrawSquare, 0, "", ""}, {cmd::Sleep, 1, "250", ""}});
                 }},
        LoadCase{"CarriageReturnsOnly", Make::File,
                 "VERSION\r2\r\rPROCEDURE\r1\r\r  5003\r0\rhome\r\r" + std::string("\rPROCEDURE\r0\r\r") +
                     "\rPROCEDURE\r0\r\r\rPROCEDURE\r0\r\r\rPROCEDURE\r0\r\r\rPROCEDURE\r0\r\r",
                 Outcome::Loaded, "",
                 [](Program& p) {
                   // A carriage return alone ends a line, while a line feed alone does not, as the
                   // refused LineFeedsOnly case shows. 5003 is the code of SaveEnvironment, with
                   // "home" as first value and an empty second one.
                   for (int n = 2; n <= 6; ++n) setProc(p, n, {});
                   setProc(p, 1, {{cmd::SaveEnvironment, 0, "home", ""}});
                 }},
        LoadCase{"GarbageAfterCtrlZ", Make::File, header("2") + emptyProcs(6) + "\x1a\xff garbage",
                 Outcome::Loaded, "",
                 [](Program& p) {
                   // What follows the byte 0x1A is not looked at, so garbage there does no harm
                   // once six procedures have been read.
                   for (int n = 1; n <= 6; ++n) setProc(p, n, {});
                 }}),
    [](const auto& row) { return std::string(row.param.name); });

// The first file would leave its square in the program if loadProgram read it. Here the old
// program has to survive both a refusal and a thrown error, and the error must still reach the
// caller.
TEST(LoadKeeping, ChangesNothingUnlessTheWholeFileIsRead) {
  RecordingHost host;
  TempDir dir;
  const struct {
    std::string bytes;
    bool loads;
    bool raises;
  } cases[] = {
      {header("2") + kOneSquare, false, false},                        // ends early
      {header("2") + proc("1", {"zz"}) + emptyProcs(5), false, true},  // bad number
      {header("2") + kOneSquare + emptyProcs(5), true, false},         // whole file
  };
  for (const auto& c : cases) {
    writeBytes(dir / "k.tvk", c.bytes);
    Program program = oldProgram();
    // Keeps its false when the load throws, so the case that raises also expects loads to be
    // false.
    bool result = false;
    bool raised = false;
    try {
      result = loadProgramKeeping((dir / "k.tvk").string(), program);
    } catch (const RunError&) {
      raised = true;
    }
    EXPECT_EQ(result, c.loads);
    EXPECT_EQ(raised, c.raises);
    Program expected = oldProgram();
    if (c.loads) {
      setProc(expected, 1, {{cmd::DrawSquare, 0, "", ""}});
      for (int n = 2; n <= 6; ++n) setProc(expected, n, {});
    }
    EXPECT_EQ(describe(program), describe(expected));
  }
}

// ---------------------------------------------------------------- saving safely

TEST(SaveProgram, ReplacesAnOldFileKeepingItsPermissions) {
  TempDir dir;
  const fs::path file = dir / "keep.tvk";
  writeBytes(file, "old contents that are much longer than the new file will be ......................");
  ::chmod(file.c_str(), 0640);
  Program program;
  ASSERT_NO_THROW(saveProgram(file.string(), program));
  EXPECT_EQ(readBytes(file), programFileText(program));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // One entry means that only the program itself is in the folder; a temporary file left behind
  // would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(SaveProgram, FailureRaisesAndLeavesEverythingAsItWas) {
  TempDir dir;
  fs::create_directory(dir / "taken.tvk");
  writeBytes(dir / "taken.tvk" / "inside", "precious");
  writeBytes(dir / "other.tvk", "precious too");
  // A missing folder, a folder in place of the file, and a file in place of the folder. The
  // expected texts are the system's own messages for these errors, in English.
  const struct {
    fs::path target;
    std::string error;
  } cases[] = {
      {dir / "no such folder" / "p.tvk", "No such file or directory"},
      {dir / "taken.tvk", "Is a directory"},
      {dir / "other.tvk" / "p.tvk", "Not a directory"},
  };
  Program program;
  program.procedure(1).actionCount = 1;
  program.procedure(1).action(1).code = cmd::Move;
  for (const auto& c : cases) {
    // Stays empty if nothing is thrown, which then differs from the expected text; a save that
    // wrongly succeeds fails the test.
    std::string raised;
    try {
      saveProgram(c.target.string(), program);
    } catch (const RunError& e) {
      raised = e.what();
    }
    EXPECT_EQ(raised, c.error) << c.target;
  }
  EXPECT_EQ(readBytes(dir / "taken.tvk" / "inside"), "precious");
  EXPECT_EQ(readBytes(dir / "other.tvk"), "precious too");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

// ---------------------------------------------------------------- hostile files

void sparse(const fs::path& path, off_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, size), 0);
  ::close(fd);
}

// A program file above 16 MB is refused before it is read; one of exactly
// 16 MB (a valid program padded at its end) still loads.
TEST(LoadProgram, FilesAboveSixteenMegabytesAreRefusedUnread) {
  TempDir dir;
  Program program;
  program.procedure(1).actionCount = 1;
  program.procedure(1).action(1).code = cmd::DrawSquare;
  const std::string text = programFileText(program);
  // The sizes lie on both sides of the limit: 16 << 20 is 16777216 bytes, and one more is refused.
  // 3ll makes the shift 64 bits wide, since 3 GB does not fit into an int.
  const struct {
    const char* name;
    off_t size;
    bool loads;
  } cases[] = {
      {"exact.tvk", 16 << 20, true}, {"over.tvk", (16 << 20) + 1, false}, {"huge.tvk", 3ll << 30, false}};
  for (const auto& c : cases) {
    sparse(dir / c.name, c.size);
    {
      // Opened for reading and writing because opening for writing alone would cut the file to
      // nothing and lose its size. The inner block closes the stream, so the text is on disk
      // before the load begins.
      std::fstream f(dir / c.name, std::ios::binary | std::ios::in | std::ios::out);
      f.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    RecordingHost host;
    Program target = oldProgram();
    EXPECT_EQ(loadProgram((dir / c.name).string(), target), c.loads) << c.name;
    if (c.loads) {
      EXPECT_TRUE(host.boxes.empty());
      EXPECT_EQ(describe(target), describe(program));
    } else {
      EXPECT_EQ(host.texts(), std::vector<std::string>{"Error readin file."}) << c.name;
      EXPECT_EQ(describe(target), describe(oldProgram()));
    }
  }
  // Linux reports the peak in kilobytes, so the limit is 400 MB. It is the peak of the whole
  // process so far, including earlier tests; reading the 3 GB file into memory would go far beyond
  // it.
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  EXPECT_LT(usage.ru_maxrss / 1024, 400);
}

// A pipe would block the load and a link to /dev/zero would read forever.
TEST(LoadProgram, OnlyRegularFilesAreProgramFiles) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo.tvk").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero.tvk");
  // Shows that the kind of file is judged after links are followed: the link to the pipe is turned
  // down like the pipe itself, with the link's own path in the message.
  fs::create_symlink(dir / "fifo.tvk", dir / "to-fifo.tvk");
  for (const char* name : {"fifo.tvk", "zero.tvk", "to-fifo.tvk"}) {
    RecordingHost host;
    Program target = oldProgram();
    const std::string path = (dir / name).string();
    EXPECT_FALSE(loadProgram(path, target));
    EXPECT_EQ(host.texts(), std::vector<std::string>{"Cannot find program file: " + path});
    EXPECT_EQ(describe(target), describe(oldProgram()));
  }
}

// Saving replaces only a regular file the user may write, or makes a new
// one; anything else raises the system's text and stays as it was.
TEST(SaveProgram, OnlyWritableRegularFilesAreReplaced) {
  // Renaming a new file over an old one needs write permission for the folder only, so the system
  // alone would let a read-only program or a pipe be replaced. The refusals expected here must
  // come from a check made before the rename.
  TempDir dir;
  writeBytes(dir / "readonly.tvk", "old program");
  ::chmod((dir / "readonly.tvk").c_str(), 0444);
  ASSERT_EQ(::mkfifo((dir / "fifo.tvk").c_str(), 0600), 0);
  struct Case {
    fs::path target;
    std::string error;
  };
  std::vector<Case> cases = {{dir / "readonly.tvk", "Permission denied"},
                             {dir / "fifo.tvk", "Operation not permitted"}};
  // Making a device node needs special rights, so this case is added only when mknod succeeds. 1,
  // 3 is the null device on Linux.
  const bool device = ::mknod((dir / "device.tvk").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  if (device) {
    cases.push_back({dir / "device.tvk", "Operation not permitted"});
  } else {
    std::printf("not root: the device node case is skipped\n");
  }
  Program program;
  program.procedure(1).actionCount = 1;
  program.procedure(1).action(1).code = cmd::Move;
  // Counted after the targets exist and before the first save, so that any temporary file left
  // over shows. The link further down is made only after the second count, which it would change.
  const auto before = std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator());
  for (const Case& c : cases) {
    std::string raised;
    try {
      saveProgram(c.target.string(), program);
    } catch (const RunError& e) {
      raised = e.what();
    }
    EXPECT_EQ(raised, c.error) << c.target;
  }
  EXPECT_EQ(readBytes(dir / "readonly.tvk"), "old program");
  EXPECT_TRUE(fs::is_fifo(dir / "fifo.tvk"));
  if (device) {
    EXPECT_TRUE(fs::is_character_file(dir / "device.tvk"));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), before);
  // A link to a read-only file is refused as the file itself is.
  fs::create_symlink(dir / "readonly.tvk", dir / "link.tvk");
  // The check has to look at the file behind the link, since the permission bits that matter are
  // those of the target.
  EXPECT_THROW(saveProgram((dir / "link.tvk").string(), program), RunError);
  EXPECT_EQ(readBytes(dir / "readonly.tvk"), "old program");
}

// On a full disk the old program stays whole and no temporary is left.
TEST(SaveProgram, FullDiskLeavesTheOldFile) {
  TempDir dir;
  const fs::path disk = dir / "disk";
  fs::create_directory(disk);
  // Mounting needs special rights, and without them the test is skipped rather than failed. The
  // size limit of 64 KB makes the disk fill up after a few dozen long actions.
  if (::mount("tuvik-test", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno) << ")";
  // Unmounts at the end of the test, however it is left. It is declared after dir and therefore
  // destroyed first; the other way round, the folder could not be removed while the file system is
  // still mounted on it. MNT_DETACH works even if something there is still open.
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{disk.string()};
  Program small;
  ASSERT_NO_THROW(saveProgram((disk / "p.tvk").string(), small));
  const std::string old = readBytes(disk / "p.tvk");
  Program big;
  for (int n = 1; n <= kProcedureCount; ++n) {
    big.procedure(n).actionCount = kMaxActions;
    for (int i = 1; i <= kMaxActions; ++i) {
      big.procedure(n).action(i).code = cmd::Sleep;
      // 6 procedures with 28 actions of 1000 characters give 168000 bytes of values alone, well
      // over the 64 KB the disk holds, while the empty program saved before fits easily.
      big.procedure(n).action(i).value1 = std::string(1000, '1');  // about 170 KB in all
    }
  }
  std::string raised;
  try {
    saveProgram((disk / "p.tvk").string(), big);
  } catch (const RunError& e) {
    raised = e.what();
  }
  EXPECT_EQ(raised, "No space left on device");
  EXPECT_EQ(readBytes(disk / "p.tvk"), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(disk), fs::directory_iterator()), 1);
}

// The temporary lies in the target's folder, is made exclusively, and its
// name is no program's (nor any picture's): one left by a crash is never
// taken for the file it was to replace.
TEST(SaveProgram, TemporaryFilesAreNoPrograms) {
  TempDir dir;
  writeBytes(dir / "p.tvk", "old");
  std::string temp;
  // The function passed in receives the open temporary and returns an error number, which
  // replaceFileSafely hands on. Returning ENOSPC stages a failed write without a full disk, and
  // the descriptor is the one way to learn the temporary's name while it exists.
  const int error = replaceFileSafely((dir / "p.tvk").string(), [&temp](int fd) {
    char path[4096] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    // readlink adds no closing zero, so the length it returns decides how much is taken. On
    // failure it gives -1, temp stays empty and the test stops below.
    const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
    if (n > 0) temp.assign(path, static_cast<size_t>(n));
    return ENOSPC;  // as a full disk would
  });
  EXPECT_EQ(error, ENOSPC);
  ASSERT_FALSE(temp.empty());
  // The link under /proc gives the resolved path, whereas the temporary folder may be reached
  // through a link, so its path is resolved before comparing.
  EXPECT_EQ(fs::path(temp).parent_path(), fs::canonical(dir.path()));
  EXPECT_TRUE(isSafeSaveTemporary(temp));
  EXPECT_NE(fs::path(temp).extension(), ".tvk");
  EXPECT_EQ(fs::path(temp).filename().string()[0], '.');
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_EQ(readBytes(dir / "p.tvk"), "old");
  // Near misses: an ordinary program, the right start with a program's ending, three characters
  // where six belong, and the right ending alone. All parts of the name must fit together.
  for (const char* name : {"p.tvk", ".tuvik-save-abcdef.tvk", ".tuvik-save-abc.part", "x.part"})
    EXPECT_FALSE(isSafeSaveTemporary(name)) << name;
  // Only the text is judged, with any folder in front, so the file need not exist.
  EXPECT_TRUE(isSafeSaveTemporary("/a/b/.tuvik-save-Ab12xZ.part"));
}

// The new name survives: the program is complete after the save, with the
// permissions a new file gets.
TEST(SaveProgram, NewFilesGetTheUsualPermissions) {
  TempDir dir;
  // The mask holds for the whole process and decides the result: a usual new file asks for 0666,
  // and without the bits of 022 that leaves 0644. The old mask is put back before the next ASSERT,
  // which could leave the test early and pass 022 on to later tests.
  const mode_t mask = ::umask(022);
  Program program;
  ASSERT_NO_THROW(saveProgram((dir / "new.tvk").string(), program));
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat((dir / "new.tvk").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  EXPECT_EQ(readBytes(dir / "new.tvk"), programFileText(program));
}

}  // namespace
}  // namespace tuvik
