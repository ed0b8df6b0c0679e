#include "vars/variables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_host.h"

namespace tuvik {
namespace {

using testing::Box;
using testing::RecordingHost;

Box errorBox(const std::string& text) { return {Box::Kind::Error, text}; }

class VariableStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { resetVariables(); }
  RecordingHost host_;
};

TEST_F(VariableStoreTest, ResetCreatesTheBuiltInsInOrder) {
  struct Builtin {
    const char* name;
    Extended value;
  };
  const Builtin expected[] = {
      {"x", 0},
      {"y", 0},
      {"color", 255},
      {"size", 100},
      {"angle", 0},
      {"linewidth", 1},
      {"ccolor", 0},
      {"xmouse", 0},
      {"ymouse", 0},
      {"lmouse", 0},
      {"rmouse", 0},
      {"true", 1},
      {"false", 0},
      {"red", 255},
      {"blue", 16711680},
      {"green", 65280},
      {"yellow", 65535},
      {"white", 16777215},
      {"black", 0},
      {"lightblue", 16776960},
      {"purple", 8388736},
      {"pi", roundToReal6(3.14159265358979323846264338L)},
  };
  ASSERT_EQ(variableCount(), 22);
  const auto& slots = allVariables();
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(slots[i].name, expected[i].name) << "slot " << i;
    EXPECT_EQ(slots[i].value.value(), expected[i].value) << expected[i].name;
  }
  EXPECT_EQ(formatReal(getVariable("pi")), "3.1415926535883");
  EXPECT_TRUE(host_.boxes.empty());
}

TEST_F(VariableStoreTest, ResetRestoresOverwrittenBuiltInsAndDropsProgramVariables) {
  setVariable("pi", Real6::from(3));
  setVariable("true", Real6::from(7));
  setVariable("mine", Real6::from(5));
  EXPECT_EQ(getVariable("pi").value(), 3);
  resetVariables();
  EXPECT_EQ(formatReal(getVariable("pi")), "3.1415926535883");
  EXPECT_EQ(getVariable("true").value(), 1);
  EXPECT_EQ(variableCount(), 22);
  EXPECT_EQ(findVariable("mine"), nullptr);
}

TEST_F(VariableStoreTest, NamesAreComparedByteForByte) {
  struct Case {
    std::string name;
    Extended value;
  };
  // Each is a distinct name from "x" and from each other.
  const Case cases[] = {{"X", 7},         {"x ", 8}, {" x", 9}, {"", 10}, {std::string("x\0", 2), 11},
                        {"\xE9t\xE9", 12}};
  for (const Case& c : cases) setVariable(c.name, Real6::from(c.value));
  EXPECT_EQ(variableCount(), 22 + static_cast<int>(std::size(cases)));
  EXPECT_EQ(getVariable("x").value(), 0);
  for (const Case& c : cases) EXPECT_EQ(getVariable(c.name).value(), c.value) << '"' << c.name << '"';
  // New names go to the end, in order of first setting.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(allVariables()[22 + i].name, cases[i].name);
  EXPECT_TRUE(host_.boxes.empty());
}

TEST_F(VariableStoreTest, SettingAnExistingNameOverwritesInPlace) {
  setVariable("red", Real6::from(3));
  EXPECT_EQ(variableCount(), 22);
  EXPECT_EQ(allVariables()[13].name, "red");
  EXPECT_EQ(getVariable("red").value(), 3);
}

TEST_F(VariableStoreTest, UnknownNameShowsABoxPerReadAndAddsNoSlot) {
  const std::string names[] = {"speed", "", "X", "Pi"};
  for (const std::string& name : names) {
    host_.clear();
    EXPECT_EQ(getVariable(name).value(), 0);
    EXPECT_EQ(getVariable(name).value(), 0);
    const Box box = errorBox("variable " + name + "  does not exist.");
    EXPECT_EQ(host_.boxes, (std::vector<Box>{box, box}));
  }
  EXPECT_EQ(variableCount(), 22);
  EXPECT_EQ(host_.boxes.front().text, "variable Pi  does not exist.");
}

TEST_F(VariableStoreTest, FullStoreRefusesNewNamesButKeepsSettingOldOnes) {
  // Fill to 999, then the 1000th succeeds.
  for (int i = variableCount(); i < 999; ++i) setVariable("v" + std::to_string(i), Real6::from(i));
  ASSERT_EQ(variableCount(), 999);
  setVariable("last", Real6::from(1));
  EXPECT_EQ(variableCount(), kMaxVariables);
  EXPECT_TRUE(host_.boxes.empty());

  setVariable("extra", Real6::from(2));
  EXPECT_EQ(host_.boxes, (std::vector<Box>{errorBox("Cannot create variable extra. Too many variable.")}));
  EXPECT_EQ(variableCount(), kMaxVariables);
  EXPECT_EQ(findVariable("extra"), nullptr);

  host_.clear();
  setVariable("x", Real6::from(42));
  setVariable("last", Real6::from(43));
  setVariable("v500", Real6::from(44));
  EXPECT_EQ(getVariable("x").value(), 42);
  EXPECT_EQ(getVariable("last").value(), 43);
  EXPECT_EQ(getVariable("v500").value(), 44);
  EXPECT_EQ(allVariables()[999].name, "last");
  EXPECT_TRUE(host_.boxes.empty());

  // Reading the lost name now shows the lookup box.
  EXPECT_EQ(getVariable("extra").value(), 0);
  EXPECT_EQ(host_.texts(), std::vector<std::string>{"variable extra  does not exist."});

  // A reset frees the slots again.
  resetVariables();
  host_.clear();
  setVariable("extra", Real6::from(2));
  EXPECT_EQ(getVariable("extra").value(), 2);
  EXPECT_TRUE(host_.boxes.empty());
}

struct FrozenCase {
  const char* name;
  bool exists;
  Extended value;
  bool frozen;
};

void PrintTo(const FrozenCase& c, std::ostream* os) { *os << c.name; }

class ScreenFrozenCases : public VariableStoreTest, public ::testing::WithParamInterface<FrozenCase> {};

TEST_P(ScreenFrozenCases, OnlyAValueAboveZeroFreezes) {
  const FrozenCase& c = GetParam();
  if (c.exists) setVariable("frozen", Real6::from(c.value));
  EXPECT_EQ(screenFrozen(), c.frozen);
  EXPECT_TRUE(host_.boxes.empty());  // asking never shows the error box
}

INSTANTIATE_TEST_SUITE_P(Variables, ScreenFrozenCases,
                         ::testing::Values(FrozenCase{"Missing", false, 0, false},
                                           FrozenCase{"Zero", true, 0, false},
                                           FrozenCase{"Negative", true, -1, false},
                                           FrozenCase{"Tiny", true, 1e-30L, true},
                                           FrozenCase{"One", true, 1, true}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tuvik
