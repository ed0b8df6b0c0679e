// Loading the turtle from its variables and storing it back: values that
// do not fit raise.

#include <gtest/gtest.h>

#include "draw_fixture.h"

namespace tuvik::testing {
namespace {

TEST_F(DrawTest, VariablesOutOfRangeRaise) {
  setVar("color", 3e9L);
  EXPECT_THROW(variablesToTurtle(), RunError);
  setVar("color", 255);
  setVar("size", 1e38L);
  variablesToTurtle();
  turtle().size = Real6::from(1e38L);
  EXPECT_THROW(
      {
        try {
          turtleToVariables();
        } catch (const RunError& e) {
          EXPECT_STREQ(e.what(), kFloatOverflow);
          throw;
        }
      },
      RunError);
}

}  // namespace
}  // namespace tuvik::testing
