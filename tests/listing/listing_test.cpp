#include "listing/listing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tuvik {

// How gtest shows a listing line in a failure.
void PrintTo(const ListingLine& l, std::ostream* os);
void PrintTo(const ListingLine& l, std::ostream* os) {
  static const char* const kStyles[] = {"plain", "bold", "italic"};
  *os << "{" << l.indent << ", " << kStyles[static_cast<int>(l.style)] << ", \"" << l.text << "\"}";
}

namespace {

constexpr LineStyle P = LineStyle::Plain;
constexpr LineStyle B = LineStyle::Bold;
constexpr LineStyle I = LineStyle::Italic;

Kids_Action Act(int32_t code, std::string value1 = "", std::string value2 = "", int32_t absolute = 0) {
  return {code, absolute, std::move(value1), std::move(value2)};
}

// Procedures by number; slots above each count hold junk the listing must
// never read.
Kids_Program Make(const std::vector<std::pair<int, std::vector<Kids_Action>>>& procs) {
  Kids_Program program;
  for (Kids_Proc& proc : program.procs)
    for (Kids_Action& a : proc.actions) a = Act(cmd::Repeat2);
  for (const auto& [n, actions] : procs) {
    program.proc(n).actionCount = static_cast<int32_t>(actions.size());
    for (size_t i = 0; i < actions.size(); ++i) program.proc(n).actions[i] = actions[i];
  }
  return program;
}

// The lines of procedure n around its body lines.
std::vector<ListingLine> Framed(int n, std::vector<ListingLine> body) {
  std::vector<ListingLine> lines = {
      {1, P, ""}, {1, P, "PROCEDURE " + std::to_string(n)}, {1, B, "begin procedure"}};
  lines.insert(lines.end(), body.begin(), body.end());
  lines.push_back({1, B, "end procedure"});
  return lines;
}

struct ListingCase {
  const char* name;
  Kids_Program program;
  std::vector<ListingLine> lines;
};

void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.name; }

class Listing : public ::testing::TestWithParam<ListingCase> {};

TEST_P(Listing, GivesTheseLines) { EXPECT_EQ(BuildListing(GetParam().program), GetParam().lines); }

std::vector<ListingLine> Concat(std::vector<ListingLine> a, const std::vector<ListingLine>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Listing,
    ::testing::Values(
        ListingCase{"Empty", Make({}), {}},
        ListingCase{
            "TriangleTextsCrossTheHints",
            Make({{1, {Act(cmd::DrawFlatTriangle), Act(cmd::DrawTriangle), Act(cmd::DrawFlatRectangle)}}}),
            Framed(1, {{2, P, "draw a filled triangle"},
                       {2, P, "draw a filled flat triangle"},
                       {2, P, "draw a filled thin rectangle"}})},
        ListingCase{"OnlyProceduresWithActions",
                    Make({{1, {Act(cmd::Move)}}, {3, {Act(cmd::CallProcedure1)}}}),
                    Concat(Framed(1, {{2, P, "move one step"}}), Framed(3, {{2, B, "call procedure 1"}}))},
        ListingCase{"RepeatedBlock",
                    Make({{1,
                           {Act(cmd::Repeat4), Act(cmd::BeginBlock), Act(cmd::Move), Act(cmd::RotateLeft90),
                            Act(cmd::EndBlock)}}}),
                    Framed(1, {{2, I, "repeat 4 times"},
                               {3, B, "begin block"},
                               {4, P, "move one step"},
                               {4, P, "rotate left 90 degrees"},
                               {3, B, "end block"}})},
        ListingCase{"TwoControllingInARow",
                    Make({{2, {Act(cmd::Repeat2), Act(cmd::IfRed), Act(cmd::Move), Act(cmd::DrawLine)}}}),
                    Framed(2, {{2, I, "repeat 2 times"},
                               {3, I, "if color at cursor is red then"},
                               {4, P, "move one step"},
                               {2, P, "draw a line one step"}})},
        ListingCase{
            "MoveToAPlace",
            Make({{1, {Act(cmd::MoveToPlace, "10", "20", 1), Act(cmd::MoveToPlace, "10", "20", 0)}}}),
            Framed(1, {{2, P, "move absolutely to (10 , 20)"}, {2, P, "move relative to (10 , 20)"}})},
        ListingCase{
            "KeyUsesFirstCharacterOnly",
            Make({{1, {Act(cmd::CheckKey, "abc"), Act(cmd::Move), Act(cmd::CheckKey, ""), Act(cmd::Move)}}}),
            Framed(1, {{2, I, "if last key pressed is \"a\" then"},
                       {3, P, "move one step"},
                       {2, I, "if last key pressed is \"\" then"},
                       {3, P, "move one step"}})},
        ListingCase{"ControllingLastHasNoBody",
                    Make({{1,
                           {
                               Act(cmd::Move),
                               Act(cmd::RepeatTimes, "n"),
                           }}}),
                    Framed(1, {{2, P, "move one step"}, {2, I, "repeat n times"}})},
        ListingCase{"ControllingChainAtTheEnd",
                    Make({{1, {Act(cmd::CompareValues, "a>1"), Act(cmd::IfLeftMouseButton)}}}),
                    Framed(1, {{2, I, "if a>1 then"}, {3, I, "if the left mousebutton is pressed then"}})},
        ListingCase{
            "BlockWithoutEndTakesTheRest",
            Make({{1, {Act(cmd::BeginBlock), Act(cmd::Move), Act(cmd::Repeat3), Act(cmd::DrawLine)}}}),
            Framed(1, {{2, B, "begin block"},
                       {3, P, "move one step"},
                       {3, I, "repeat 3 times"},
                       {4, P, "draw a line one step"}})},
        ListingCase{"EndBlockOutsideBlock",
                    Make({{1, {Act(cmd::EndBlock), Act(cmd::Repeat5), Act(cmd::EndBlock)}}}),
                    Framed(1, {{2, B, "end block"}, {2, I, "repeat 5 times"}, {3, B, "end block"}})},
        ListingCase{
            "NestedBlocks",
            Make({{1,
                   {Act(cmd::BeginBlock), Act(cmd::BeginBlock), Act(cmd::StopProgram), Act(cmd::EndBlock),
                    Act(cmd::ExitProcedure), Act(cmd::EndBlock), Act(cmd::Black)}}}),
            Framed(1, {{2, B, "begin block"},
                       {3, B, "begin block"},
                       {4, B, "stop program"},
                       {3, B, "end block"},
                       {3, B, "exit the procedure"},
                       {2, B, "end block"},
                       {2, P, "set color to black"}})},
        ListingCase{"BodyIsABlock",
                    Make({{1,
                           {Act(cmd::IfNoMouseButton), Act(cmd::BeginBlock), Act(cmd::ClearImage),
                            Act(cmd::EndBlock), Act(cmd::FillArea)}}}),
                    Framed(1, {{2, I, "if no mousebutton is pressed then"},
                               {3, B, "begin block"},
                               {4, P, "erase the image"},
                               {3, B, "end block"},
                               {2, P, "flood fill from current position"}})},
        ListingCase{
            "UnknownCodes", Make({{1, {Act(5001), Act(0), Act(-7)}}}),
            Framed(1, {{2, I, "UNKNOWN COMMAND"}, {2, I, "UNKNOWN COMMAND"}, {2, I, "UNKNOWN COMMAND"}})},
        ListingCase{"CountOutsideTheSlots",
                    [] {
                      Kids_Program p = Make({{1, {Act(cmd::Move)}}});
                      p.proc(2).actionCount = -3;
                      p.proc(3).actionCount = 40;
                      return p;
                    }(),
                    [] {
                      std::vector<ListingLine> body;
                      // 28 repeats in a row, each the body of the one before.
                      for (int i = 0; i < kMaxActions; ++i) body.push_back({2 + i, I, "repeat 2 times"});
                      return Concat(Framed(1, {{2, P, "move one step"}}), Framed(3, body));
                    }()}),
    [](const auto& row) { return std::string(row.param.name); });

struct LineCase {
  Kids_Action action;
  LineStyle style;
  const char* text;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.action.code << " " << c.text; }

class ActionText : public ::testing::TestWithParam<LineCase> {};

TEST_P(ActionText, ShowsTheValuesAsStored) {
  const auto lines = BuildListing(Make({{4, {GetParam().action}}}));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], (ListingLine{2, GetParam().style, GetParam().text}));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ActionText,
    ::testing::Values(LineCase{Act(cmd::Red), P, "set color to red"},
                      LineCase{Act(cmd::LittleSmaller), P, "set size a little smaller"},
                      LineCase{Act(cmd::NormalLines), P, "set line width medium"},
                      LineCase{Act(cmd::MoveToCenter), P, "move to the center"},
                      LineCase{Act(cmd::RotateRight6), P, "rotate right 6 degrees"},
                      LineCase{Act(cmd::RandomLine), P, "draw a line to a random place"},
                      LineCase{Act(cmd::LineToMouse), P, "draw a line to the mouse position"},
                      LineCase{Act(cmd::Repeat100), I, "repeat 100 times"},
                      LineCase{Act(cmd::IfBlack), I, "if color at cursor is black then"},
                      LineCase{Act(cmd::CallProcedure6), B, "call procedure 6"},
                      LineCase{Act(cmd::SaveEnvironment, "home"), P, "save environment \"home\""},
                      LineCase{Act(cmd::RestoreEnvironment, " x "), P, "restore environment \" x \""},
                      LineCase{Act(cmd::ChangeColor, "255"), P, "set color to 255"},
                      LineCase{Act(cmd::ChangeLineWidth, "w*2"), P, "set line width to w*2"},
                      LineCase{Act(cmd::PlaySound, "a.wav"), P, "play sound file \"a.wav\""},
                      LineCase{Act(cmd::ExecuteProgramFile, "p.tvk"), B, "call program \"p.tvk\""},
                      LineCase{Act(cmd::CheckColor, "0"), I, "if color at cursor is 0 then"},
                      LineCase{Act(cmd::RepeatTimes, "3"), I, "repeat 3 times"},
                      LineCase{Act(cmd::Sleep, "200"), P, "sleep for 200 milliseconds"},
                      LineCase{Act(cmd::ChangeSize, "50", "", 1), P, "set size absolutely to 50%"},
                      LineCase{Act(cmd::ChangeSize, "50", "", 0), P, "change size to 50%"},
                      LineCase{Act(cmd::ChangeAngle, "90", "", 1), P, "set angle absolutely to 90 degrees"},
                      LineCase{Act(cmd::ChangeAngle, "90", "", 0), P, "rotate with 90 degrees"},
                      LineCase{Act(cmd::LineToPlace, "a", "b", 1), P, "draw a line absolutely to (a , b)"},
                      LineCase{Act(cmd::LineToPlace, "a", "b", 0), P, "draw a line relative to (a , b)"},
                      LineCase{Act(cmd::LoadImage, "i.bmp", "", 1), P, "draw image \"i.bmp\" unscaled"},
                      LineCase{Act(cmd::LoadImage, "i.bmp", "", 0), P, "draw image \"i.bmp\""},
                      LineCase{Act(cmd::SaveImage, "o.bmp"), P, "save image as \"o.bmp\""},
                      LineCase{Act(cmd::Text, "hi", "", 1), P, "draw the text \"hi\" unscaled"},
                      LineCase{Act(cmd::Text, "hi", "", 2), P, "draw the text \"hi\""},
                      LineCase{Act(cmd::RotatedText, "yo", "", 1), P,
                               "draw the rotated text \"yo\" unscaled"},
                      LineCase{Act(cmd::SetVariable, "x", "x+1"), P, "set variable x to x+1"},
                      LineCase{Act(cmd::SetVariable, "{2}", "{1}"), P, "set variable {2} to {1}"},
                      LineCase{Act(cmd::CompareValues, "x>3"), I, "if x>3 then"}),
    [](const auto& row) { return "Case" + std::to_string(row.index); });

}  // namespace
}  // namespace tuvik
