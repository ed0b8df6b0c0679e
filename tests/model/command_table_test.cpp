// The table of the 83 command codes: its rows, the facts that follow from
// them, and the parameters some families of commands carry.
#include "model/command_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/program.h"

namespace tuvik {
namespace {

// The valued codes are listed by hand instead of being read from the table, so a row whose kind
// changes disagrees with this list. A new command alters the count of 83, and a new valued one
// also has to be entered here.
TEST(CommandTable, HoldsEightyThreeCodesOfWhichTwentyAreValued) {
  const std::set<int32_t> valued = {cmd::SaveEnvironment,
                                    cmd::RestoreEnvironment,
                                    cmd::ChangeColor,
                                    cmd::ChangeLineWidth,
                                    cmd::PlaySound,
                                    cmd::ExecuteProgramFile,
                                    cmd::CheckColor,
                                    cmd::RepeatTimes,
                                    cmd::Sleep,
                                    cmd::CheckKey,
                                    cmd::ChangeSize,
                                    cmd::ChangeAngle,
                                    cmd::MoveToPlace,
                                    cmd::LineToPlace,
                                    cmd::LoadImage,
                                    cmd::SaveImage,
                                    cmd::Text,
                                    cmd::RotatedText,
                                    cmd::SetVariable,
                                    cmd::CompareValues};
  const auto table = commandTable();
  ASSERT_EQ(table.size(), 83u);
  std::set<int32_t> seen;
  for (const CommandInfo& c : table) {
    // insert() gives false in second for a code that is already in the set, so two rows with one
    // code fail here.
    EXPECT_TRUE(seen.insert(c.code).second) << c.code;
    // The addresses are compared, not the contents: findCommand has to return the row inside the
    // table that commandTable() shows. A lookup that returned a copy would fail.
    EXPECT_EQ(findCommand(c.code), &c);
    EXPECT_EQ(isValuedCommand(c.code), valued.count(c.code) == 1) << c.code;
    EXPECT_NE(c.pages(), 0) << c.code;
    // Commands without values never carry defaults.
    if (!c.valued()) {
      EXPECT_EQ(std::string(c.default1) + c.default2, "") << c.code;
    }
  }
  // 5001, 5012 and 5031 stand in version-1 program files and are turned into other codes on
  // loading, so the table itself must not know them.
  for (const int32_t notACommand : {0, 7, 105, 5001, 5012, 5031, 10007, -1}) {
    EXPECT_EQ(findCommand(notACommand), nullptr) << notACommand;
    EXPECT_FALSE(isValuedCommand(notACommand)) << notACommand;
  }
}

struct HintCase {
  int32_t code;
  const char* hint;
  uint8_t pages;
};

// GoogleTest finds PrintTo by the type of its argument and uses it in failure messages; without it
// the case would be printed as raw bytes.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.code; }

class CommandHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(CommandHints, MatchThePalette) {
  const CommandInfo* c = findCommand(GetParam().code);
  // An unknown code has to end the test here, since the next lines read through the pointer.
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->hint, GetParam().hint);
  EXPECT_EQ(c->pages(), GetParam().pages);
}

// Short names for the page bits, which are combined with |. kE | kN means a place on the easy and
// the normal page and none on the advanced one.
constexpr uint8_t kE = PageEasy, kN = PageNormal, kA = PageAdvanced;
// Test names are made from the code and have to be unique within the suite, so a command can be
// sampled only once.
INSTANTIATE_TEST_SUITE_P(
    Samples, CommandHints,
    ::testing::Values(HintCase{cmd::Red, "Red", kE | kN}, HintCase{cmd::LittleLarger, "Little Larger", kN},
                      HintCase{cmd::DrawFlatTriangle, "Draw Flat Triangle", kE | kN | kA},
                      HintCase{cmd::DrawTriangle, "Draw Trangle", kE | kN | kA},
                      HintCase{cmd::DrawFlatRectangle, "Draw Flat Rectangle", kE | kN | kA},
                      HintCase{cmd::IfNoMouseButton, "If No Mousebutton", kN | kA},
                      HintCase{cmd::ExitProcedure, "Exit current procedure", kA},
                      HintCase{cmd::CheckKey, "Check for pressed key", kA},
                      HintCase{cmd::CallProcedure6, "Call Procedure 6", kE | kN | kA}),
    [](const auto& row) { return std::to_string(row.param.code); });

TEST(CommandTable, ControllingCodesAreTheRepeatsAndConditions) {
  std::set<int32_t> expected = {cmd::Repeat2,
                                cmd::Repeat3,
                                cmd::Repeat4,
                                cmd::Repeat5,
                                cmd::Repeat10,
                                cmd::Repeat100,
                                cmd::IfLeftMouseButton,
                                cmd::IfRightMouseButton,
                                cmd::IfNoMouseButton,
                                cmd::IfRed,
                                cmd::IfBlue,
                                cmd::IfGreen,
                                cmd::IfYellow,
                                cmd::IfWhite,
                                cmd::IfBlack,
                                cmd::CheckColor,
                                cmd::RepeatTimes,
                                cmd::CheckKey,
                                cmd::CompareValues};
  // Membership is compared as true or false for each row, so a code that wrongly counts as
  // controlling fails just as a missing one does.
  for (const CommandInfo& c : commandTable())
    EXPECT_EQ(isControllingCommand(c.code), expected.count(c.code) == 1) << c.code;
  EXPECT_FALSE(isControllingCommand(cmd::BeginBlock));
  // Numbers that are no command, around and beyond the table's ends.
  for (int32_t code : {999, 0, -1, 1010, 10007, INT32_MIN, INT32_MAX})
    EXPECT_FALSE(isControllingCommand(code)) << code;
}

TEST(CommandTable, PagesAreThePagesWithASpot) {
  for (const CommandInfo& c : commandTable()) {
    // Both arrays are in the order of the page numbers that spotOn() takes: 0 easy, 1 normal, 2
    // advanced. A further page needs an entry in both, or the loop would read past their ends.
    const PaletteSpot spots[] = {c.easy, c.normal, c.advanced};
    const uint8_t bits[] = {PageEasy, PageNormal, PageAdvanced};
    uint8_t expected = 0;
    for (int page = 0; page < kPaletteCount; ++page) {
      const PaletteSpot spot = c.spotOn(page);
      EXPECT_EQ(spot.x, spots[page].x) << c.code;
      EXPECT_EQ(spot.y, spots[page].y) << c.code;
      // A spot is shown only when both coordinates are zero or more; (0, 0) is a real place, and
      // one negative coordinate is enough to hide the command.
      EXPECT_EQ(spot.shown(), spot.x >= 0 && spot.y >= 0) << c.code << " page " << page;
      if (spot.shown()) expected |= bits[page];
    }
    EXPECT_EQ(c.pages(), expected) << c.code;
  }
}

// The count of Repeat 2x .. Repeat 100x and the procedure of Call
// Procedure 1 .. 6 are what their hints and listing lines say.
TEST(CommandTable, RepeatCountsAndProceduresAreTheNumbersInTheirNames) {
  // The counters keep the test from passing on nothing: if the hints were reworded, no row would
  // enter the branches and only the totals at the end would notice.
  int repeats = 0, calls = 0;
  for (const CommandInfo& c : commandTable()) {
    const std::string hint = c.hint;
    if (hint.starts_with("Repeat ") && hint.ends_with("x")) {
      ++repeats;
      // Cuts off "Repeat ", which is 7 characters, and the final x. "Repeat 10x" has 10
      // characters, so 10 - 8 = 2 are taken from position 7, giving "10".
      const std::string count = hint.substr(7, hint.size() - 8);
      EXPECT_EQ(std::to_string(c.repeatCount), count) << c.code;
      EXPECT_EQ(std::string(c.listText), "repeat " + count + " times") << c.code;
    } else {
      EXPECT_EQ(c.repeatCount, 0) << c.code;
    }
    if (hint.starts_with("Call Procedure ")) {
      ++calls;
      EXPECT_EQ("Call Procedure " + std::to_string(c.procedure), hint) << c.code;
      EXPECT_EQ("call procedure " + std::to_string(c.procedure), std::string(c.listText)) << c.code;
    } else {
      EXPECT_EQ(c.procedure, 0) << c.code;
    }
  }
  EXPECT_EQ(repeats, 6);
  EXPECT_EQ(calls, kProcedureCount);
}

struct ColorCase {
  const char* name;
  int32_t color;
  int32_t test;
  // The colour has red in its lowest byte, then green, then blue: red is 0x0000FF and blue
  // 0xFF0000, the reverse of the usual web order.
  int32_t number;
};

void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }

class PaletteColors : public ::testing::TestWithParam<ColorCase> {};

// A colour command sets, and its condition looks for, the same colour.
TEST_P(PaletteColors, AreTheSameForTheCommandAndItsCondition) {
  const CommandInfo* color = findCommand(GetParam().color);
  const CommandInfo* test = findCommand(GetParam().test);
  ASSERT_NE(color, nullptr);
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(color->color, GetParam().number);
  EXPECT_EQ(test->color, GetParam().number);
  // The two hints are tied together as well: "Red" requires "If Red", so renaming one of the pair
  // alone fails.
  EXPECT_EQ(std::string("If ") + color->hint, test->hint);
}

INSTANTIATE_TEST_SUITE_P(Six, PaletteColors,
                         ::testing::Values(ColorCase{"Red", cmd::Red, cmd::IfRed, 0x0000FF},
                                           ColorCase{"Blue", cmd::Blue, cmd::IfBlue, 0xFF0000},
                                           ColorCase{"Green", cmd::Green, cmd::IfGreen, 0x00FF00},
                                           ColorCase{"Yellow", cmd::Yellow, cmd::IfYellow, 0x00FFFF},
                                           ColorCase{"White", cmd::White, cmd::IfWhite, 0xFFFFFF},
                                           ColorCase{"Black", cmd::Black, cmd::IfBlack, 0x000000}),
                         [](const auto& row) { return std::string(row.param.name); });

// The patterns of a "description|pattern;pattern|..." filter.
std::vector<std::string> patternsOf(std::string_view filter) {
  std::vector<std::string> fields;
  for (size_t start = 0;;) {
    const size_t bar = filter.find('|', start);
    // At the last field bar is npos, and the huge length that results makes substr take the rest
    // of the text. The field is stored before the loop ends, so an empty filter still gives one
    // empty field.
    fields.emplace_back(filter.substr(start, bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  std::vector<std::string> patterns;
  // Descriptions have even positions and patterns odd ones. "Images|*.bmp;*.png|Sounds|*.wav"
  // splits into four fields, of which 1 and 3 give "*.bmp", "*.png" and "*.wav".
  for (size_t i = 1; i < fields.size(); i += 2) {
    for (size_t start = 0;;) {
      const size_t semicolon = fields[i].find(';', start);
      patterns.push_back(fields[i].substr(start, semicolon - start));
      if (semicolon == std::string::npos) break;
      start = semicolon + 1;
    }
  }
  return patterns;
}

TEST(CommandTable, ValueEditorsFitTheValues) {
  for (const CommandInfo& c : commandTable()) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(c.valued(), c.editor != ValueEditor::None);
    // The second line of the form is there exactly when the listing shows
    // a second value.
    EXPECT_EQ(c.editor == ValueEditor::TwoValues,
              std::string_view(c.listText).find("{2}") != std::string::npos);
    // Reads as an implication: a command that takes the absolute flag must also be valued. The
    // reverse is not asked for.
    EXPECT_TRUE(!c.takesAbsolute() || c.valued());
    if (c.editor != ValueEditor::FileName) {
      EXPECT_STREQ(c.fileFilter, "");
      continue;
    }
    // The default file name is one the browse dialog offers.
    const std::string name = c.default1;
    bool offered = false;
    for (const std::string& pattern : patternsOf(c.fileFilter)) {
      // The comparison below understands only a star followed by a fixed ending, so a pattern of
      // another form stops the test instead of being misjudged.
      ASSERT_TRUE(pattern.starts_with("*.")) << pattern;
      // Dropping the star turns "*.bmp" into ".bmp", which the name has to end with. Upper and
      // lower case count as different, and one fitting pattern is enough.
      offered = offered || name.ends_with(pattern.substr(1));
    }
    EXPECT_TRUE(offered) << name << " in " << c.fileFilter;
  }
}

}  // namespace
}  // namespace tuvik
