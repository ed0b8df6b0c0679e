// The core's message templates: filled, each gives the bytes the core has
// always written, whatever the name holds, and a message leads back to its
// template and the very same values.

#include "base/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace tuvik {
namespace {

using Values = std::vector<std::string>;

// A template and the message as the core put it together before it had
// templates, piece by piece.
struct TemplateRow {
  const char* name;
  const char* text;
  std::function<std::string(const Values&)> written;
};

const TemplateRow kRows[] = {
    {"VariableMissing", kVariableMissing,
     [](const Values& v) { return "variable " + v[0] + "  does not exist."; }},
    {"TooManyVariables", kTooManyVariables,
     [](const Values& v) { return "Cannot create variable " + v[0] + ". Too many variable."; }},
    {"NotAnInteger", kNotAnInteger,
     [](const Values& v) { return "'" + v[0] + "' is not a valid integer value"; }},
    {"ExpressionError", kExpressionError,
     [](const Values& v) { return "Error in expression \"" + v[0] + "\" at position " + v[1] + "."; }},
    {"ProgramMissing", kProgramMissing, [](const Values& v) { return "Cannot find program file: " + v[0]; }},
    {"ImageMissing", kImageMissing,
     [](const Values& v) { return std::string("Cannot find image file:") + " " + v[0]; }},
    {"SoundMissing", kSoundMissing,
     [](const Values& v) { return std::string("Cannot find sound file:") + " " + v[0]; }},
    {"MidiNotValid", kMidiNotValid,
     [](const Values& v) { return "Cannot play " + v[0] + ": not a valid MIDI file"; }},
    {"UnknownPictureExtension", kUnknownPictureExtension,
     [](const Values& v) { return std::string("Unknown picture file extension") + " (." + v[0] + ")"; }},
    {"CannotOpenFile", kCannotOpenFile,
     [](const Values& v) { return std::string("Cannot open file") + " " + v[0]; }},
    {"CannotCreateFile", kCannotCreateFile,
     [](const Values& v) { return std::string("Cannot create file") + " " + v[0]; }},
};

bool hasSecondValue(const TemplateRow& row) {
  return std::string_view(row.text).find("%2") != std::string::npos;
}

// Names a child or a file could give, made to confuse the way back.
struct HostileName {
  const char* name;
  std::function<std::string(const TemplateRow&)> value;
};

const HostileName kNames[] = {
    {"Plain", [](const TemplateRow&) { return std::string("count"); }},
    {"Empty", [](const TemplateRow&) { return std::string(); }},
    {"Placeholders", [](const TemplateRow&) { return std::string("%1 and %2, 100%"); }},
    {"Quotes", [](const TemplateRow&) { return std::string("say \"hi\" 'there'"); }},
    {"Latin1", [](const TemplateRow&) { return std::string("\xE9t\xE9"); }},
    // The template itself, and a whole message of it.
    {"OwnTemplate", [](const TemplateRow& row) { return std::string(row.text); }},
    {"OwnMessage",
     [](const TemplateRow& row) {
       return row.written({"x", "3"});
     }},
    // Every other template's words.
    {"OtherMessages",
     [](const TemplateRow& row) {
       std::string all;
       for (const TemplateRow& other : kRows)
         if (other.text != row.text) all += other.written({"y", "4"});
       return all;
     }},
};

class MessageTemplate : public ::testing::TestWithParam<std::tuple<TemplateRow, HostileName>> {};

TEST_P(MessageTemplate, WritesTheSameBytesAndLeadsBackToItsValues) {
  const auto& [row, hostile] = GetParam();
  Values values = {hostile.value(row)};
  if (hasSecondValue(row)) values.push_back("12");
  const std::vector<std::string_view> views(values.begin(), values.end());
  const std::string message = fillMessage(row.text, views);
  EXPECT_EQ(message, row.written(values));

  const std::optional<MessageParts> parts = messageParts(message);
  ASSERT_TRUE(parts.has_value()) << message;
  EXPECT_EQ(std::string(parts->text), row.text);
  EXPECT_EQ(parts->values, values);
}

INSTANTIATE_TEST_SUITE_P(Base, MessageTemplate,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::ValuesIn(kNames)),
                         [](const auto& row) {
                           return std::string(std::get<0>(row.param).name) + "_" +
                                  std::get<1>(row.param).name;
                         });

TEST(MessageTemplates, TheTableHoldsEveryTemplate) {
  EXPECT_EQ(std::size(kRows), std::size(kMessageTemplates));
  for (const char* text : kMessageTemplates)
    EXPECT_TRUE(std::any_of(std::begin(kRows), std::end(kRows), [text](const TemplateRow& r) {
      return r.text == text;
    })) << text;
}

// The expression's text may hold the words before the position, even a
// whole position of its own: the position is what comes last.
TEST(MessageTemplates, ThePositionIsTheLastNumber) {
  const std::string message = "Error in expression \"a\" at position 3.\" at position 3.\" at position 15.";
  const std::optional<MessageParts> parts = messageParts(message);
  ASSERT_TRUE(parts.has_value());
  EXPECT_EQ(parts->values, (Values{"a\" at position 3.\" at position 3.", "15"}));
}

TEST(MessageTemplates, OtherTextsHaveNoTemplate) {
  for (const char* text : {"Floating point overflow", "Procedures are nested too deep.", "Impossible Drag",
                           // One space where the message has two.
                           "variable count does not exist.",
                           // The words cut short.
                           "Cannot find sound file:", "Cannot find sound file:x", "Cannot play x", "",
                           "Unknown picture file extension (.bmp", "Error in expression \"1+\" at position."})
    EXPECT_FALSE(messageParts(text).has_value()) << text;
}

TEST(MessageTemplates, FillingLeavesWhatHasNoValue) {
  EXPECT_EQ(fillMessage("%1 of %2, %3 and 100%", {"a", "%2"}), "a of %2, %3 and 100%");
  EXPECT_EQ(fillMessage("%2 before %1", {"one", "two"}), "two before one");
  EXPECT_EQ(fillMessage("%", {}), "%");
}

}  // namespace
}  // namespace tuvik
