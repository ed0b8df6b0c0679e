/*
 * Checks two operations on the program model: filling an action with its command's default values,
 * and clearing a whole program. The first runs from a table whose rows give a command code and the
 * two values expected for it. The second fills the procedures, clears them and then appends an
 * action, which shows that the action count alone decides what a procedure holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/command_table.h"
#include "model/program.h"

namespace tuvik {
namespace {

struct DefaultsCase {
  int32_t code;
  const char* value1;
  const char* value2;
};

void PrintTo(const DefaultsCase& c, std::ostream* os) { *os << c.code; }

class DefaultValues : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(DefaultValues, ReplaceWhateverTheActionHeld) {
  // The absolute flag starts at 1 and both values start non-empty, so a field that
  // setDefaultValues leaves alone fails the checks below, even where the expected default is an
  // empty string.
  Action action{GetParam().code, 1, "old one", "old two"};
  setDefaultValues(action);
  EXPECT_EQ(action.code, GetParam().code);
  EXPECT_EQ(action.absolute, 0);
  EXPECT_EQ(action.value1, GetParam().value1);
  EXPECT_EQ(action.value2, GetParam().value2);
}

// The test name is the code itself, so a code may appear in one row only and must not be negative;
// GoogleTest rejects duplicate names and a minus sign.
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
    // Counts differ per procedure, 4 for the first and 8 for the second, and so do the texts, so a
    // failed check shows which one was missed.
    program.procedure(n).actionCount = n * 4;
    program.procedure(n).action(1) = {100 + n, 0, "v" + std::to_string(n), ""};
  }
  clearProgram(program);
  for (int n = 1; n <= kProcedureCount; ++n) {
    EXPECT_EQ(program.procedure(n).actionCount, 0);
    // The old text must survive: clearing resets the count, and slots above the count are
    // leftovers, not actions.
    EXPECT_EQ(program.procedure(n).action(1).value1, "v" + std::to_string(n));
  }
  // A newly placed action is action 1, whatever slot 1 held.
  Procedure& first = program.procedure(1);
  // The count is raised before it serves as the index because actions are numbered from 1.
  first.action(++first.actionCount) = {cmd::DrawSquare, 0, "", ""};
  EXPECT_EQ(first.actionCount, 1);
  EXPECT_EQ(first.action(1).code, cmd::DrawSquare);
}

}  // namespace
}  // namespace tuvik
