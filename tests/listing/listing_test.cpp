#include "listing/listing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tuvik {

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
    for (Kids_Action& a : proc.actions) a = Act(1011);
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
        ListingCase{"TriangleTextsCrossTheHints", Make({{1, {Act(203), Act(204), Act(206)}}}),
                    Framed(1, {{2, P, "draw a filled triangle"},
                               {2, P, "draw a filled flat triangle"},
                               {2, P, "draw a filled thin rectangle"}})},
        ListingCase{"OnlyProceduresWithActions", Make({{1, {Act(101)}}, {3, {Act(10001)}}}),
                    Concat(Framed(1, {{2, P, "move one step"}}), Framed(3, {{2, B, "call procedure 1"}}))},
        ListingCase{"RepeatedBlock", Make({{1, {Act(1013), Act(3001), Act(101), Act(111), Act(3002)}}}),
                    Framed(1, {{2, I, "repeat 4 times"},
                               {3, B, "begin block"},
                               {4, P, "move one step"},
                               {4, P, "rotate left 90 degrees"},
                               {3, B, "end block"}})},
        ListingCase{"TwoControllingInARow", Make({{2, {Act(1011), Act(2101), Act(101), Act(102)}}}),
                    Framed(2, {{2, I, "repeat 2 times"},
                               {3, I, "if color at cursor is red then"},
                               {4, P, "move one step"},
                               {2, P, "draw a line one step"}})},
        ListingCase{
            "MoveToAPlace", Make({{1, {Act(6021, "10", "20", 1), Act(6021, "10", "20", 0)}}}),
            Framed(1, {{2, P, "move absolutely to (10 , 20)"}, {2, P, "move relative to (10 , 20)"}})},
        ListingCase{"KeyUsesFirstCharacterOnly",
                    Make({{1, {Act(5601, "abc"), Act(101), Act(5601, ""), Act(101)}}}),
                    Framed(1, {{2, I, "if last key pressed is \"a\" then"},
                               {3, P, "move one step"},
                               {2, I, "if last key pressed is \"\" then"},
                               {3, P, "move one step"}})},
        ListingCase{"ControllingLastHasNoBody",
                    Make({{1,
                           {
                               Act(101),
                               Act(5301, "n"),
                           }}}),
                    Framed(1, {{2, P, "move one step"}, {2, I, "repeat n times"}})},
        ListingCase{"ControllingChainAtTheEnd", Make({{1, {Act(7002, "a>1"), Act(2001)}}}),
                    Framed(1, {{2, I, "if a>1 then"}, {3, I, "if the left mousebutton is pressed then"}})},
        ListingCase{"BlockWithoutEndTakesTheRest", Make({{1, {Act(3001), Act(101), Act(1012), Act(102)}}}),
                    Framed(1, {{2, B, "begin block"},
                               {3, P, "move one step"},
                               {3, I, "repeat 3 times"},
                               {4, P, "draw a line one step"}})},
        ListingCase{"EndBlockOutsideBlock", Make({{1, {Act(3002), Act(1014), Act(3002)}}}),
                    Framed(1, {{2, B, "end block"}, {2, I, "repeat 5 times"}, {3, B, "end block"}})},
        ListingCase{"NestedBlocks",
                    Make({{1, {Act(3001), Act(3001), Act(4001), Act(3002), Act(5501), Act(3002), Act(6)}}}),
                    Framed(1, {{2, B, "begin block"},
                               {3, B, "begin block"},
                               {4, B, "stop program"},
                               {3, B, "end block"},
                               {3, B, "exit the procedure"},
                               {2, B, "end block"},
                               {2, P, "set color to black"}})},
        ListingCase{"BodyIsABlock", Make({{1, {Act(2003), Act(3001), Act(402), Act(3002), Act(401)}}}),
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
                      Kids_Program p = Make({{1, {Act(101)}}});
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
    [](const auto& info) { return std::string(info.param.name); });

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
    ::testing::Values(LineCase{Act(1), P, "set color to red"},
                      LineCase{Act(66), P, "set size a little smaller"},
                      LineCase{Act(72), P, "set line width medium"},
                      LineCase{Act(106), P, "move to the center"},
                      LineCase{Act(118), P, "rotate right 6 degrees"},
                      LineCase{Act(303), P, "draw a line to a random place"},
                      LineCase{Act(502), P, "draw a line to the mouse position"},
                      LineCase{Act(1016), I, "repeat 100 times"},
                      LineCase{Act(2106), I, "if color at cursor is black then"},
                      LineCase{Act(10006), B, "call procedure 6"},
                      LineCase{Act(5003, "home"), P, "save environment \"home\""},
                      LineCase{Act(5004, " x "), P, "restore environment \" x \""},
                      LineCase{Act(5011, "255"), P, "set color to 255"},
                      LineCase{Act(5015, "w*2"), P, "set line width to w*2"},
                      LineCase{Act(5051, "a.wav"), P, "play sound file \"a.wav\""},
                      LineCase{Act(5101, "p.tvk"), B, "call program \"p.tvk\""},
                      LineCase{Act(5201, "0"), I, "if color at cursor is 0 then"},
                      LineCase{Act(5301, "3"), I, "repeat 3 times"},
                      LineCase{Act(5401, "200"), P, "sleep for 200 milliseconds"},
                      LineCase{Act(6012, "50", "", 1), P, "set size absolutely to 50%"},
                      LineCase{Act(6012, "50", "", 0), P, "change size to 50%"},
                      LineCase{Act(6013, "90", "", 1), P, "set angle absolutely to 90 degrees"},
                      LineCase{Act(6013, "90", "", 0), P, "rotate with 90 degrees"},
                      LineCase{Act(6022, "a", "b", 1), P, "draw a line absolutely to (a , b)"},
                      LineCase{Act(6022, "a", "b", 0), P, "draw a line relative to (a , b)"},
                      LineCase{Act(6031, "i.bmp", "", 1), P, "draw image \"i.bmp\" unscaled"},
                      LineCase{Act(6031, "i.bmp", "", 0), P, "draw image \"i.bmp\""},
                      LineCase{Act(6032, "o.bmp"), P, "save image as \"o.bmp\""},
                      LineCase{Act(6041, "hi", "", 1), P, "draw the text \"hi\" unscaled"},
                      LineCase{Act(6041, "hi", "", 2), P, "draw the text \"hi\""},
                      LineCase{Act(6042, "yo", "", 1), P, "draw the rotated text \"yo\" unscaled"},
                      LineCase{Act(7001, "x", "x+1"), P, "set variable x to x+1"},
                      LineCase{Act(7001, "{2}", "{1}"), P, "set variable {2} to {1}"},
                      LineCase{Act(7002, "x>3"), I, "if x>3 then"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace tuvik
