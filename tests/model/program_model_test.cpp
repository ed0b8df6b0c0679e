#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "model/commands.h"
#include "model/program.h"

namespace tuvik {
namespace {

TEST(CommandTable, HoldsEightyThreeCodesOfWhichTwentyAreValued) {
  const std::set<int32_t> valued = {5003, 5004, 5011, 5015, 5051, 5101, 5201, 5301, 5401, 5601,
                                    6012, 6013, 6021, 6022, 6031, 6032, 6041, 6042, 7001, 7002};
  const auto table = CommandTable();
  ASSERT_EQ(table.size(), 83u);
  std::set<int32_t> seen;
  for (const CommandInfo& c : table) {
    EXPECT_TRUE(seen.insert(c.code).second) << c.code;
    EXPECT_EQ(FindCommand(c.code), &c);
    EXPECT_EQ(IsValuedCommand(c.code), valued.count(c.code) == 1) << c.code;
    EXPECT_NE(c.pages, 0) << c.code;
    // Commands without values never carry defaults.
    if (!c.valued) {
      EXPECT_EQ(std::string(c.default1) + c.default2, "") << c.code;
    }
  }
  for (const int32_t notACommand : {0, 7, 105, 5001, 5012, 5031, 10007, -1}) {
    EXPECT_EQ(FindCommand(notACommand), nullptr) << notACommand;
    EXPECT_FALSE(IsValuedCommand(notACommand)) << notACommand;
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
  const CommandInfo* c = FindCommand(GetParam().code);
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->hint, GetParam().hint);
  EXPECT_EQ(c->pages, GetParam().pages);
}

constexpr uint8_t E = kPageEasy, N = kPageNormal, A = kPageAdvanced;
INSTANTIATE_TEST_SUITE_P(Samples, CommandHints,
                         ::testing::Values(HintCase{1, "Red", E | N}, HintCase{65, "Little Larger", N},
                                           HintCase{203, "Draw Flat Triangle", E | N | A},
                                           HintCase{204, "Draw Trangle", E | N | A},
                                           HintCase{206, "Draw Flat Rectangle", E | N | A},
                                           HintCase{2003, "If No Mousebutton", N | A},
                                           HintCase{5501, "Exit current procedure", A},
                                           HintCase{5601, "Check for pressed key", A},
                                           HintCase{10006, "Call Procedure 6", E | N | A}),
                         [](const auto& info) { return std::to_string(info.param.code); });

TEST(CommandTable, ControllingCodesAreTheRepeatsAndConditions) {
  std::set<int32_t> expected = {1011, 1012, 1013, 1014, 1015, 1016, 2001, 2002, 2003, 2101,
                                2102, 2103, 2104, 2105, 2106, 5201, 5301, 5601, 7002};
  for (const CommandInfo& c : CommandTable())
    EXPECT_EQ(IsControllingCommand(c.code), expected.count(c.code) == 1) << c.code;
  EXPECT_FALSE(IsControllingCommand(3001));
  EXPECT_FALSE(IsControllingCommand(999));
}

struct DefaultsCase {
  int32_t code;
  const char* value1;
  const char* value2;
};

void PrintTo(const DefaultsCase& c, std::ostream* os) { *os << c.code; }

class DefaultValues : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(DefaultValues, ReplaceWhateverTheActionHeld) {
  Kids_Action action{GetParam().code, 1, "old one", "old two"};
  SetDefaultValues(action);
  EXPECT_EQ(action.code, GetParam().code);
  EXPECT_EQ(action.absolute, 0);
  EXPECT_EQ(action.value1, GetParam().value1);
  EXPECT_EQ(action.value2, GetParam().value2);
}

INSTANTIATE_TEST_SUITE_P(AllValuedAndSome, DefaultValues,
                         ::testing::Values(DefaultsCase{5003, "default", ""},
                                           DefaultsCase{5004, "default", ""}, DefaultsCase{5011, "0", ""},
                                           DefaultsCase{5015, "1", ""}, DefaultsCase{5051, "sound.wav", ""},
                                           DefaultsCase{5101, "program.tvk", ""}, DefaultsCase{5201, "0", ""},
                                           DefaultsCase{5301, "1", ""}, DefaultsCase{5401, "200", ""},
                                           DefaultsCase{5601, "x", ""}, DefaultsCase{6012, "100", ""},
                                           DefaultsCase{6013, "180", ""}, DefaultsCase{6021, "0", "0"},
                                           DefaultsCase{6022, "0", "0"}, DefaultsCase{6031, "img.bmp", ""},
                                           DefaultsCase{6032, "img.bmp", ""}, DefaultsCase{6041, "hello", ""},
                                           DefaultsCase{6042, "hello", ""}, DefaultsCase{7001, "", ""},
                                           DefaultsCase{7002, "", ""}, DefaultsCase{101, "", ""},
                                           DefaultsCase{5501, "", ""}, DefaultsCase{5012, "", ""},
                                           DefaultsCase{0, "", ""}),
                         [](const auto& info) { return std::to_string(info.param.code); });

TEST(ClearProgram, EmptiesEveryProcedureAndLeavesTheSlots) {
  Kids_Program program;
  for (int n = 1; n <= kProcedureCount; ++n) {
    program.proc(n).actionCount = n * 4;
    program.proc(n).action(1) = {100 + n, 0, "v" + std::to_string(n), ""};
  }
  ClearProgram(program);
  for (int n = 1; n <= kProcedureCount; ++n) {
    EXPECT_EQ(program.proc(n).actionCount, 0);
    EXPECT_EQ(program.proc(n).action(1).value1, "v" + std::to_string(n));
  }
  // A newly placed action is action 1, whatever slot 1 held.
  Kids_Proc& first = program.proc(1);
  first.action(++first.actionCount) = {201, 0, "", ""};
  EXPECT_EQ(first.actionCount, 1);
  EXPECT_EQ(first.action(1).code, 201);
}

}  // namespace
}  // namespace tuvik
