/*
 * Checks the text listing of a program line by line: indent, style and wording. Small programs are
 * built from action lists, passed to buildListing and compared whole with the expected lines. One
 * table covers layout, meaning blocks, bodies of controlling commands and odd action counts, and
 * the other covers the wording of single commands. Unused action slots are filled with a visible
 * command, so a listing that reads past a procedure's count fails.
 */
#include "listing/listing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tuvik {

// How gtest shows a listing line in a failure.
void PrintTo(const ListingLine& l, std::ostream* os);
void PrintTo(const ListingLine& l, std::ostream* os) {
  // Indexed by the numeric value of the style, so the names must stay in the order of the
  // LineStyle enumerators. A new style needs an entry here, or printing it would read past the
  // array.
  static const char* const kStyles[] = {"plain", "bold", "italic"};
  *os << "{" << l.indent << ", " << kStyles[static_cast<int>(l.style)] << ", \"" << l.text << "\"}";
}

namespace {

constexpr LineStyle kP = LineStyle::Plain;
constexpr LineStyle kB = LineStyle::Bold;
constexpr LineStyle kI = LineStyle::Italic;

// The absolute flag comes last here, though it is second in Action, so that the many actions
// without it can leave it out. The braces fill Action by member order, so reordering its members
// would break this line.
Action act(int32_t code, std::string value1 = "", std::string value2 = "", int32_t absolute = 0) {
  return {code, absolute, std::move(value1), std::move(value2)};
}

// Procedures by number; slots above each count hold junk the listing must
// never read.
Program make(const std::vector<std::pair<int, std::vector<Action>>>& procs) {
  // Every slot of every procedure first gets a "repeat 2 times". It is a controlling command, so a
  // single slot read by mistake adds an italic line and would also indent what follows it. The
  // given actions then overwrite the slots from 0 up to the count.
  Program program;
  for (Procedure& proc : program.procedures)
    for (Action& a : proc.actions) a = act(cmd::Repeat2);
  for (const auto& [n, actions] : procs) {
    program.procedure(n).actionCount = static_cast<int32_t>(actions.size());
    // Procedure numbers start at 1 but slots start at 0. Nothing checks the length here, so a list
    // must not be longer than kMaxActions.
    for (size_t i = 0; i < actions.size(); ++i) program.procedure(n).actions[i] = actions[i];
  }
  return program;
}

// The lines of procedure n around its body lines.
std::vector<ListingLine> framed(int n, std::vector<ListingLine> body) {
  // Three lines come before the body, an empty one, the title and the begin line, and one comes
  // after it. A body of 1 line therefore gives 5 lines in all. The frame sits at indent 1, which
  // puts the outermost actions at indent 2.
  std::vector<ListingLine> lines = {
      {1, kP, ""}, {1, kP, "PROCEDURE " + std::to_string(n)}, {1, kB, "begin procedure"}};
  lines.insert(lines.end(), body.begin(), body.end());
  lines.push_back({1, kB, "end procedure"});
  return lines;
}

// Holds the finished program and its full expected listing, both built when the table is
// registered, before any test runs.
struct ListingCase {
  const char* name;
  Program program;
  std::vector<ListingLine> lines;
};

// Without this overload gtest would have to print the parameter in its generic form, which for a
// whole Program is no help. The name is enough to find the row.
void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.name; }

class Listing : public ::testing::TestWithParam<ListingCase> {};

// Compares whole vectors, so a missing or extra line fails just as a wrong one does.
TEST_P(Listing, GivesTheseLines) { EXPECT_EQ(buildListing(GetParam().program), GetParam().lines); }

// Takes the first list by value, so the lines are appended to a copy and the caller's list stays
// as it was.
std::vector<ListingLine> concat(std::vector<ListingLine> a, const std::vector<ListingLine>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A controlling command puts the one action after it a step deeper, and chains add up: "repeat 2
// times" at 2, "if" at 3, the move at 4, then back to 2 for the next action. A block counts as one
// action: after a repeat at 2, its begin and end stand at 3 and its contents at 4. A stray end
// block does not pull the indent below 2. A controlling command in last place simply has no body,
// and a procedure without actions leaves no lines at all, not even its frame.
INSTANTIATE_TEST_SUITE_P(
    Programs, Listing,
    ::testing::Values(
        ListingCase{"Empty", make({}), {}},
        ListingCase{
            "TriangleTextsCrossTheHints",
            make({{1, {act(cmd::DrawFlatTriangle), act(cmd::DrawTriangle), act(cmd::DrawFlatRectangle)}}}),
            framed(1, {{2, kP, "draw a filled triangle"},
                       {2, kP, "draw a filled flat triangle"},
                       {2, kP, "draw a filled thin rectangle"}})},
        ListingCase{"OnlyProceduresWithActions",
                    make({{1, {act(cmd::Move)}}, {3, {act(cmd::CallProcedure1)}}}),
                    concat(framed(1, {{2, kP, "move one step"}}), framed(3, {{2, kB, "call procedure 1"}}))},
        ListingCase{"RepeatedBlock",
                    make({{1,
                           {act(cmd::Repeat4), act(cmd::BeginBlock), act(cmd::Move), act(cmd::RotateLeft90),
                            act(cmd::EndBlock)}}}),
                    framed(1, {{2, kI, "repeat 4 times"},
                               {3, kB, "begin block"},
                               {4, kP, "move one step"},
                               {4, kP, "rotate left 90 degrees"},
                               {3, kB, "end block"}})},
        ListingCase{"TwoControllingInARow",
                    make({{2, {act(cmd::Repeat2), act(cmd::IfRed), act(cmd::Move), act(cmd::DrawLine)}}}),
                    framed(2, {{2, kI, "repeat 2 times"},
                               {3, kI, "if color at cursor is red then"},
                               {4, kP, "move one step"},
                               {2, kP, "draw a line one step"}})},
        ListingCase{
            "MoveToAPlace",
            make({{1, {act(cmd::MoveToPlace, "10", "20", 1), act(cmd::MoveToPlace, "10", "20", 0)}}}),
            framed(1, {{2, kP, "move absolutely to (10 , 20)"}, {2, kP, "move relative to (10 , 20)"}})},
        ListingCase{
            "KeyUsesFirstCharacterOnly",
            make({{1, {act(cmd::CheckKey, "abc"), act(cmd::Move), act(cmd::CheckKey, ""), act(cmd::Move)}}}),
            framed(1, {{2, kI, "if last key pressed is \"a\" then"},
                       {3, kP, "move one step"},
                       {2, kI, "if last key pressed is \"\" then"},
                       {3, kP, "move one step"}})},
        ListingCase{"ControllingLastHasNoBody",
                    make({{1,
                           {
                               act(cmd::Move),
                               act(cmd::RepeatTimes, "n"),
                           }}}),
                    framed(1, {{2, kP, "move one step"}, {2, kI, "repeat n times"}})},
        ListingCase{"ControllingChainAtTheEnd",
                    make({{1, {act(cmd::CompareValues, "a>1"), act(cmd::IfLeftMouseButton)}}}),
                    framed(1, {{2, kI, "if a>1 then"}, {3, kI, "if the left mousebutton is pressed then"}})},
        ListingCase{
            "BlockWithoutEndTakesTheRest",
            make({{1, {act(cmd::BeginBlock), act(cmd::Move), act(cmd::Repeat3), act(cmd::DrawLine)}}}),
            framed(1, {{2, kB, "begin block"},
                       {3, kP, "move one step"},
                       {3, kI, "repeat 3 times"},
                       {4, kP, "draw a line one step"}})},
        ListingCase{"EndBlockOutsideBlock",
                    make({{1, {act(cmd::EndBlock), act(cmd::Repeat5), act(cmd::EndBlock)}}}),
                    framed(1, {{2, kB, "end block"}, {2, kI, "repeat 5 times"}, {3, kB, "end block"}})},
        ListingCase{
            "NestedBlocks",
            make({{1,
                   {act(cmd::BeginBlock), act(cmd::BeginBlock), act(cmd::StopProgram), act(cmd::EndBlock),
                    act(cmd::ExitProcedure), act(cmd::EndBlock), act(cmd::Black)}}}),
            framed(1, {{2, kB, "begin block"},
                       {3, kB, "begin block"},
                       {4, kB, "stop program"},
                       {3, kB, "end block"},
                       {3, kB, "exit the procedure"},
                       {2, kB, "end block"},
                       {2, kP, "set color to black"}})},
        ListingCase{"BodyIsABlock",
                    make({{1,
                           {act(cmd::IfNoMouseButton), act(cmd::BeginBlock), act(cmd::ClearImage),
                            act(cmd::EndBlock), act(cmd::FillArea)}}}),
                    framed(1, {{2, kI, "if no mousebutton is pressed then"},
                               {3, kB, "begin block"},
                               {4, kP, "erase the image"},
                               {3, kB, "end block"},
                               {2, kP, "flood fill from current position"}})},
        ListingCase{
            "UnknownCodes", make({{1, {act(5001), act(0), act(-7)}}}),
            framed(1, {{2, kI, "UNKNOWN COMMAND"}, {2, kI, "UNKNOWN COMMAND"}, {2, kI, "UNKNOWN COMMAND"}})},
        ListingCase{"CountOutsideTheSlots",
                    [] {
                      // Procedure 1 is ordinary and shows that the bad counts of its neighbours do
                      // not disturb it.
                      Program p = make({{1, {act(cmd::Move)}}});
                      // A negative count is treated as no actions, so procedure 2 must be absent
                      // from the expected lines.
                      p.procedure(2).actionCount = -3;
                      // A count above the slots is cut to kMaxActions, which makes the filler
                      // commands of make part of the listing.
                      p.procedure(3).actionCount = 40;
                      return p;
                    }(),
                    [] {
                      std::vector<ListingLine> body;
                      // 28 repeats in a row, each the body of the one before.
                      for (int i = 0; i < kMaxActions; ++i) body.push_back({2 + i, kI, "repeat 2 times"});
                      // Nothing stands between the two frames, which is how the test sees that
                      // procedure 2 was left out.
                      return concat(framed(1, {{2, kP, "move one step"}}), framed(3, body));
                    }()}),
    [](const auto& row) { return std::string(row.param.name); });

// The expected indent is not part of a row, since a lone action always stands at 2.
struct LineCase {
  Action action;
  LineStyle style;
  const char* text;
};

// Shows the command code with the expected text, because the generated test names carry nothing
// but the row's index.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.action.code << " " << c.text; }

class ActionText : public ::testing::TestWithParam<LineCase> {};

TEST_P(ActionText, ShowsTheValuesAsStored) {
  // Procedure 4 is the one filled, so the listing also has to pass over three empty procedures
  // before it.
  const auto lines = buildListing(make({{4, {GetParam().action}}}));
  // Three frame lines, the action and the end line make 5. This must be an ASSERT, since the next
  // line reads index 3 and a shorter list would be read out of bounds.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], (ListingLine{2, GetParam().style, GetParam().text}));
}

// Values go into the text without being evaluated, trimmed or treated as patterns: "w*2" stays an
// expression, " x " keeps its spaces, and "{2}" and "{1}" come out as they are even though they
// look like placeholders. Where a command has two wordings, the absolute flag picks one: size 50
// reads "set size absolutely to 50%" with 1 and "change size to 50%" with 0. The text row with
// flag 2 gets the wording without "unscaled", so for that command a nonzero flag is not enough.
INSTANTIATE_TEST_SUITE_P(
    Codes, ActionText,
    ::testing::Values(LineCase{act(cmd::Red), kP, "set color to red"},
                      LineCase{act(cmd::LittleSmaller), kP, "set size a little smaller"},
                      LineCase{act(cmd::NormalLines), kP, "set line width medium"},
                      LineCase{act(cmd::MoveToCenter), kP, "move to the center"},
                      LineCase{act(cmd::RotateRight6), kP, "rotate right 6 degrees"},
                      LineCase{act(cmd::RandomLine), kP, "draw a line to a random place"},
                      LineCase{act(cmd::LineToMouse), kP, "draw a line to the mouse position"},
                      LineCase{act(cmd::Repeat100), kI, "repeat 100 times"},
                      LineCase{act(cmd::IfBlack), kI, "if color at cursor is black then"},
                      LineCase{act(cmd::CallProcedure6), kB, "call procedure 6"},
                      LineCase{act(cmd::SaveEnvironment, "home"), kP, "save environment \"home\""},
                      LineCase{act(cmd::RestoreEnvironment, " x "), kP, "restore environment \" x \""},
                      LineCase{act(cmd::ChangeColor, "255"), kP, "set color to 255"},
                      LineCase{act(cmd::ChangeLineWidth, "w*2"), kP, "set line width to w*2"},
                      LineCase{act(cmd::PlaySound, "a.wav"), kP, "play sound file \"a.wav\""},
                      LineCase{act(cmd::ExecuteProgramFile, "p.tvk"), kB, "call program \"p.tvk\""},
                      LineCase{act(cmd::CheckColor, "0"), kI, "if color at cursor is 0 then"},
                      LineCase{act(cmd::RepeatTimes, "3"), kI, "repeat 3 times"},
                      LineCase{act(cmd::Sleep, "200"), kP, "sleep for 200 milliseconds"},
                      LineCase{act(cmd::ChangeSize, "50", "", 1), kP, "set size absolutely to 50%"},
                      LineCase{act(cmd::ChangeSize, "50", "", 0), kP, "change size to 50%"},
                      LineCase{act(cmd::ChangeAngle, "90", "", 1), kP, "set angle absolutely to 90 degrees"},
                      LineCase{act(cmd::ChangeAngle, "90", "", 0), kP, "rotate with 90 degrees"},
                      LineCase{act(cmd::LineToPlace, "a", "b", 1), kP, "draw a line absolutely to (a , b)"},
                      LineCase{act(cmd::LineToPlace, "a", "b", 0), kP, "draw a line relative to (a , b)"},
                      LineCase{act(cmd::LoadImage, "i.bmp", "", 1), kP, "draw image \"i.bmp\" unscaled"},
                      LineCase{act(cmd::LoadImage, "i.bmp", "", 0), kP, "draw image \"i.bmp\""},
                      LineCase{act(cmd::SaveImage, "o.bmp"), kP, "save image as \"o.bmp\""},
                      LineCase{act(cmd::Text, "hi", "", 1), kP, "draw the text \"hi\" unscaled"},
                      LineCase{act(cmd::Text, "hi", "", 2), kP, "draw the text \"hi\""},
                      LineCase{act(cmd::RotatedText, "yo", "", 1), kP,
                               "draw the rotated text \"yo\" unscaled"},
                      LineCase{act(cmd::SetVariable, "x", "x+1"), kP, "set variable x to x+1"},
                      LineCase{act(cmd::SetVariable, "{2}", "{1}"), kP, "set variable {2} to {1}"},
                      LineCase{act(cmd::CompareValues, "x>3"), kI, "if x>3 then"}),
    [](const auto& row) { return "Case" + std::to_string(row.index); });

}  // namespace
}  // namespace tuvik
