#include <gtest/gtest.h>

#include "support/recording_host.h"
#include "vars/expression.h"
#include "vars/variables.h"

namespace tuvik {
namespace {

TEST(ExpressionSmoke, DecimalSumsCompareEqualAfterRounding) {
  testing::RecordingHost host;
  ResetVariables();
  EXPECT_EQ(EvaluateExpression("0.1+0.2=0.3").value(), 1.0L);
  EXPECT_TRUE(host.boxes.empty());
}

}  // namespace
}  // namespace tuvik
