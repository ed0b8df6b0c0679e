/*
 * Checks saving the turtle's state under a name and bringing it back. A table row scripts a list
 * of operations, which apply plays one by one on a single turtle; the test then compares that
 * turtle and the number of saved names with the row's expected values. A separate test fills the
 * table to its limit. The saved names are state shared by the whole process, so both tests clear
 * them first.
 */
#include "env/environments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_host.h"

namespace tuvik {
namespace {

struct Op {
  enum Kind { Save, Restore, Move, Reset } kind;
  std::string name;
  // Move: the turtle fields to set.
  Extended x = 0, y = 0, angle = 0, size = 1;
  int32_t color = 255, linewidth = 1;
};

// Rows fill this by position: x, y, angle, size, colour, line width, then the number of names the
// table holds at the end.
struct Expected {
  Extended x, y, angle, size;
  int32_t color, linewidth;
  int count;
};

struct Case {
  const char* title;
  std::vector<Op> ops;
  Expected expected;
};

Op saveOp(std::string n) { return {Op::Save, std::move(n)}; }
Op restoreOp(std::string n) { return {Op::Restore, std::move(n)}; }
Op moveOp(Extended x, Extended y, Extended angle, Extended size, int32_t color, int32_t lw) {
  return {Op::Move, "", x, y, angle, size, color, lw};
}
Op resetOp() { return {Op::Reset, ""}; }

void apply(const Op& op, TurtleState& t) {
  switch (op.kind) {
    case Op::Save:
      // ASSERT_TRUE leaves just this function on failure, so the caller's loop still plays the
      // remaining operations.
      ASSERT_TRUE(saveEnvironment(op.name, t));
      break;
    case Op::Restore:
      restoreEnvironment(op.name, t);
      break;
    case Op::Reset:
      resetEnvironments();
      break;
    case Op::Move:
      t.x = Real6::from(op.x);
      t.y = Real6::from(op.y);
      t.angle = Real6::from(op.angle);
      t.size = Real6::from(op.size);
      t.color = op.color;
      t.linewidth = op.linewidth;
      break;
  }
}

class EnvironmentCases : public ::testing::TestWithParam<Case> {};

TEST_P(EnvironmentCases, LeaveTheTurtleAndTable) {
  testing::RecordingHost host;
  resetEnvironments();
  TurtleState t;
  for (const Op& op : GetParam().ops) apply(op, t);
  const Expected& e = GetParam().expected;
  // Exact comparison is possible because the expected values are whole numbers or binary fractions
  // such as 0.25 and 1.5.
  EXPECT_EQ(t.x.value(), e.x);
  EXPECT_EQ(t.y.value(), e.y);
  EXPECT_EQ(t.angle.value(), e.angle);
  EXPECT_EQ(t.size.value(), e.size);
  EXPECT_EQ(t.color, e.color);
  EXPECT_EQ(t.linewidth, e.linewidth);
  EXPECT_EQ(environmentCount(), e.count);
  EXPECT_TRUE(host.boxes.empty());
}

// Restoring sets place, angle and size but leaves colour and line width: in the second row the
// saved 255 and 1 do not come back, and the later 0 and 3 stay. An unknown name gives 0, 0, 0 and
// size 1 in the same way.
INSTANTIATE_TEST_SUITE_P(
    Table, EnvironmentCases,
    ::testing::Values(
        Case{"UnknownNameGivesStartKeepsColour",
             {moveOp(50, -20, 1.5, 3, 0xFF0000, 7), restoreOp("default")},
             {0, 0, 0, 1, 0xFF0000, 7, 0}},
        Case{"RestoreBringsPlaceHeadingSizeOnly",
             {moveOp(10, 20, 0.25, 2, 255, 1), saveOp("A"), moveOp(-5, 7, 3, 0.5, 0, 3), restoreOp("A")},
             {10, 20, 0.25, 2, 0, 3, 1}},
        Case{"SameNameTwiceKeepsOneSlotWithLaterState",
             {moveOp(1, 1, 0, 1, 255, 1), saveOp("A"), moveOp(2, 3, 4, 5, 255, 1), saveOp("A"), resetOp(),
              moveOp(0, 0, 0, 1, 255, 1), saveOp("A"), moveOp(8, 8, 8, 8, 255, 1), saveOp("A"),
              moveOp(0, 0, 0, 1, 1, 1), restoreOp("A")},
             {8, 8, 8, 8, 1, 1, 1}},
        Case{"NamesDifferingInCaseAreTwo",
             {moveOp(1, 0, 0, 1, 255, 1), saveOp("Home"), moveOp(2, 0, 0, 1, 255, 1), saveOp("home"),
              restoreOp("Home")},
             {1, 0, 0, 1, 255, 1, 2}},
        Case{"EmptyNameIsAName",
             {moveOp(-3, 4, 0.5, 1.5, 255, 1), saveOp(""), moveOp(0, 0, 0, 1, 255, 1), restoreOp("")},
             {-3, 4, 0.5, 1.5, 255, 1, 1}},
        Case{"ResetForgetsEverything",
             {moveOp(5, 5, 1, 2, 255, 1), saveOp("A"), resetOp(), moveOp(9, 9, 9, 9, 0, 2), restoreOp("A")},
             {0, 0, 0, 1, 0, 2, 0}}),
    [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.title); });

TEST(Environments, TableHoldsOneHundredNames) {
  testing::RecordingHost host;
  resetEnvironments();
  TurtleState t;
  for (int i = 1; i <= kMaxEnvironments; ++i) {
    t.x = Real6::from(i);
    ASSERT_TRUE(saveEnvironment("n" + std::to_string(i), t));
    // Slots are numbered from 1 in the order of first saving; 0 is the answer for an unknown name.
    EXPECT_EQ(findEnvironment("n" + std::to_string(i)), i);
  }
  EXPECT_TRUE(host.boxes.empty());
  // No slot holds this value yet, so reading 1000 back from n42 proves that the second save
  // replaced 42.
  t.x = Real6::from(1000);
  EXPECT_FALSE(saveEnvironment("n101", t));
  EXPECT_EQ(host.boxes, (std::vector<testing::Box>{
                            {testing::Box::Kind::Message, "Error: Too many different saved environments."}}));
  EXPECT_EQ(findEnvironment("n101"), 0);
  EXPECT_EQ(environmentCount(), kMaxEnvironments);
  // An existing name can still be saved again.
  EXPECT_TRUE(saveEnvironment("n42", t));
  restoreEnvironment("n42", t);
  EXPECT_EQ(t.x.value(), 1000);
  restoreEnvironment("n7", t);
  EXPECT_EQ(t.x.value(), 7);
  EXPECT_EQ(host.boxes.size(), 1u);
}

}  // namespace
}  // namespace tuvik
