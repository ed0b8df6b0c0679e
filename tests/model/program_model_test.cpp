#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include "model/command_table.h"
#include "model/program.h"

namespace tuvik {
namespace {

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
    EXPECT_TRUE(seen.insert(c.code).second) << c.code;
    EXPECT_EQ(findCommand(c.code), &c);
    EXPECT_EQ(isValuedCommand(c.code), valued.count(c.code) == 1) << c.code;
    EXPECT_NE(c.pages(), 0) << c.code;
    // Commands without values never carry defaults.
    if (!c.valued()) {
      EXPECT_EQ(std::string(c.default1) + c.default2, "") << c.code;
    }
  }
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

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.code; }

class CommandHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(CommandHints, MatchThePalette) {
  const CommandInfo* c = findCommand(GetParam().code);
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->hint, GetParam().hint);
  EXPECT_EQ(c->pages(), GetParam().pages);
}

constexpr uint8_t kE = PageEasy, kN = PageNormal, kA = PageAdvanced;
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
  for (const CommandInfo& c : commandTable())
    EXPECT_EQ(isControllingCommand(c.code), expected.count(c.code) == 1) << c.code;
  EXPECT_FALSE(isControllingCommand(cmd::BeginBlock));
  // Numbers that are no command, around and beyond the table's ends.
  for (int32_t code : {999, 0, -1, 1010, 10007, INT32_MIN, INT32_MAX})
    EXPECT_FALSE(isControllingCommand(code)) << code;
}

struct DefaultsCase {
  int32_t code;
  const char* value1;
  const char* value2;
};

void PrintTo(const DefaultsCase& c, std::ostream* os) { *os << c.code; }

class DefaultValues : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(DefaultValues, ReplaceWhateverTheActionHeld) {
  Action action{GetParam().code, 1, "old one", "old two"};
  setDefaultValues(action);
  EXPECT_EQ(action.code, GetParam().code);
  EXPECT_EQ(action.absolute, 0);
  EXPECT_EQ(action.value1, GetParam().value1);
  EXPECT_EQ(action.value2, GetParam().value2);
}

INSTANTIATE_TEST_SUITE_P(
    AllValuedAndSome, DefaultValues,
    ::testing::Values(
        DefaultsCase{cmd::SaveEnvironment, "default", ""},
        DefaultsCase{cmd::RestoreEnvironment, "default", ""}, DefaultsCase{cmd::ChangeColor, "0", ""},
        DefaultsCase{cmd::ChangeLineWidth, "1", ""}, DefaultsCase{cmd::PlaySound, "sound.wav", ""},
        DefaultsCase{cmd::ExecuteProgramFile, "program.tvk", ""}, DefaultsCase{cmd::CheckColor, "0", ""},
        DefaultsCase{cmd::RepeatTimes, "1", ""}, DefaultsCase{cmd::Sleep, "200", ""},
        DefaultsCase{cmd::CheckKey, "x", ""}, DefaultsCase{cmd::ChangeSize, "100", ""},
        DefaultsCase{cmd::ChangeAngle, "180", ""}, DefaultsCase{cmd::MoveToPlace, "0", "0"},
        DefaultsCase{cmd::LineToPlace, "0", "0"}, DefaultsCase{cmd::LoadImage, "img.bmp", ""},
        DefaultsCase{cmd::SaveImage, "img.bmp", ""}, DefaultsCase{cmd::Text, "hello", ""},
        DefaultsCase{cmd::RotatedText, "hello", ""}, DefaultsCase{cmd::SetVariable, "", ""},
        DefaultsCase{cmd::CompareValues, "", ""}, DefaultsCase{cmd::Move, "", ""},
        DefaultsCase{cmd::ExitProcedure, "", ""}, DefaultsCase{5012, "", ""}, DefaultsCase{0, "", ""}),
    [](const auto& row) { return std::to_string(row.param.code); });

TEST(ClearProgram, EmptiesEveryProcedureAndLeavesTheSlots) {
  Program program;
  for (int n = 1; n <= kProcedureCount; ++n) {
    program.procedure(n).actionCount = n * 4;
    program.procedure(n).action(1) = {100 + n, 0, "v" + std::to_string(n), ""};
  }
  clearProgram(program);
  for (int n = 1; n <= kProcedureCount; ++n) {
    EXPECT_EQ(program.procedure(n).actionCount, 0);
    EXPECT_EQ(program.procedure(n).action(1).value1, "v" + std::to_string(n));
  }
  // A newly placed action is action 1, whatever slot 1 held.
  Procedure& first = program.procedure(1);
  first.action(++first.actionCount) = {cmd::DrawSquare, 0, "", ""};
  EXPECT_EQ(first.actionCount, 1);
  EXPECT_EQ(first.action(1).code, cmd::DrawSquare);
}

}  // namespace
}  // namespace tuvik
