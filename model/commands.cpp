#include "model/commands.h"

#include <algorithm>
#include <array>

namespace tuvik {

namespace {

constexpr uint8_t E = kPageEasy;
constexpr uint8_t N = kPageNormal;
constexpr uint8_t A = kPageAdvanced;
constexpr LineStyle P = LineStyle::Plain;
constexpr LineStyle B = LineStyle::Bold;
constexpr LineStyle I = LineStyle::Italic;

// A command without values and without a body.
constexpr CommandInfo Plain(int32_t code, const char* hint, uint8_t pages, LineStyle style,
                            const char* text) {
  return {code, hint, pages, false, "", "", false, style, text, nullptr};
}
// A command without values whose next action is its body.
constexpr CommandInfo Control(int32_t code, const char* hint, uint8_t pages, const char* text) {
  return {code, hint, pages, false, "", "", true, I, text, nullptr};
}
constexpr CommandInfo Valued(int32_t code, const char* hint, const char* default1, const char* default2,
                             bool controlling, LineStyle style, const char* text,
                             const char* textAbsolute = nullptr) {
  return {code, hint, A, true, default1, default2, controlling, style, text, textAbsolute};
}

constexpr std::array kCommands = {
    Plain(cmd::Red, "Red", E | N, P, "set color to red"),
    Plain(cmd::Blue, "Blue", E | N, P, "set color to blue"),
    Plain(cmd::Green, "Green", E | N, P, "set color to green"),
    Plain(cmd::Yellow, "Yellow", E | N, P, "set color to yellow"),
    Plain(cmd::White, "White", E | N, P, "set color to white"),
    Plain(cmd::Black, "Black", E | N, P, "set color to black"),
    Plain(cmd::MuchLarger, "Much Larger", E | N, P, "set size much larger"),
    Plain(cmd::MuchSmaller, "Much Smaller", E | N, P, "set size much smaller"),
    Plain(cmd::Larger, "Larger", E | N, P, "set size larger"),
    Plain(cmd::Smaller, "Smaller", E | N, P, "set size smaller"),
    Plain(cmd::LittleLarger, "Little Larger", N, P, "set size a little larger"),
    Plain(cmd::LittleSmaller, "Little Smaller", N, P, "set size a little smaller"),
    Plain(cmd::ThinLines, "Thin Lines", N, P, "set line width thin"),
    Plain(cmd::NormalLines, "Normal Lines", N, P, "set line width medium"),
    Plain(cmd::ThickLines, "Thick Lines", N, P, "set line width thick"),
    Plain(cmd::Move, "Move", E | N, P, "move one step"),
    Plain(cmd::DrawLine, "Draw Line", E | N, P, "draw a line one step"),
    Plain(cmd::MoveBack, "Move Back", E | N, P, "move one step back"),
    Plain(cmd::DrawLineBack, "Draw Line Back", E | N, P, "draw a line one step back"),
    Plain(cmd::MoveToCenter, "Move to Center", N, P, "move to the center"),
    Plain(cmd::RotateLeft90, "Rotate Left 90", E | N, P, "rotate left 90 degrees"),
    Plain(cmd::RotateLeft45, "Rotate Left 45", E | N, P, "rotate left 45 degrees"),
    Plain(cmd::RotateLeft6, "Rotate Left 6", N, P, "rotate left 6 degrees"),
    Plain(cmd::RotateRight90, "Rotate Right 90", E | N, P, "rotate right 90 degrees"),
    Plain(cmd::RotateRight45, "Rotate Right 45", E | N, P, "rotate right 45 degrees"),
    Plain(cmd::RotateRight6, "Rotate Right 6", N, P, "rotate right 6 degrees"),
    // The hints of 203 and 204 are crossed over against their listing texts
    // (and "Trangle" is misspelt); both are what the children know.
    Plain(cmd::DrawSquare, "Draw Square", E | N | A, P, "draw a filled square"),
    Plain(cmd::DrawCircle, "Draw Circle", E | N | A, P, "draw a filled circle"),
    Plain(cmd::DrawFlatTriangle, "Draw Flat Triangle", E | N | A, P, "draw a filled triangle"),
    Plain(cmd::DrawTriangle, "Draw Trangle", E | N | A, P, "draw a filled flat triangle"),
    Plain(cmd::DrawRectangle, "Draw Rectangle", E | N | A, P, "draw a filled rectangle"),
    Plain(cmd::DrawFlatRectangle, "Draw Flat Rectangle", E | N | A, P, "draw a filled thin rectangle"),
    Plain(cmd::RandomMove, "Random Move", N | A, P, "move to a random place"),
    Plain(cmd::RandomLine, "Random Line", N | A, P, "draw a line to a random place"),
    Plain(cmd::FillArea, "Fill the Area", E | N | A, P, "flood fill from current position"),
    Plain(cmd::ClearImage, "Clear Image", E | N | A, P, "erase the image"),
    Plain(cmd::MoveToMouse, "Move to Mouse", N | A, P, "move to the mouse position"),
    Plain(cmd::LineToMouse, "Line to Mouse", N | A, P, "draw a line to the mouse position"),
    Control(cmd::Repeat2, "Repeat 2x", E | N, "repeat 2 times"),
    Control(cmd::Repeat3, "Repeat 3x", E | N, "repeat 3 times"),
    Control(cmd::Repeat4, "Repeat 4x", E | N, "repeat 4 times"),
    Control(cmd::Repeat5, "Repeat 5x", E | N, "repeat 5 times"),
    Control(cmd::Repeat10, "Repeat 10x", E | N, "repeat 10 times"),
    Control(cmd::Repeat100, "Repeat 100x", E | N, "repeat 100 times"),
    Control(cmd::IfLeftMouseButton, "If Left Mousebutton", N | A, "if the left mousebutton is pressed then"),
    Control(cmd::IfRightMouseButton, "If Right Mousebutton", N | A,
            "if the right mousebutton is pressed then"),
    Control(cmd::IfNoMouseButton, "If No Mousebutton", N | A, "if no mousebutton is pressed then"),
    Control(cmd::IfRed, "If Red", N, "if color at cursor is red then"),
    Control(cmd::IfBlue, "If Blue", N, "if color at cursor is blue then"),
    Control(cmd::IfGreen, "If Green", N, "if color at cursor is green then"),
    Control(cmd::IfYellow, "If Yellow", N, "if color at cursor is yellow then"),
    Control(cmd::IfWhite, "If White", N, "if color at cursor is white then"),
    Control(cmd::IfBlack, "If Black", N, "if color at cursor is black then"),
    Plain(cmd::BeginBlock, "Begin Block", E | N | A, B, "begin block"),
    Plain(cmd::EndBlock, "End Block", E | N | A, B, "end block"),
    Plain(cmd::StopProgram, "Stop Program", N | A, B, "stop program"),
    Valued(cmd::SaveEnvironment, "Save Environment", "default", "", false, P, "save environment \"{1}\""),
    Valued(cmd::RestoreEnvironment, "Restore Environment", "default", "", false, P,
           "restore environment \"{1}\""),
    Valued(cmd::ChangeColor, "Change Color", "0", "", false, P, "set color to {1}"),
    Valued(cmd::ChangeLineWidth, "Change Line Width", "1", "", false, P, "set line width to {1}"),
    Valued(cmd::PlaySound, "Play Sound", "sound.wav", "", false, P, "play sound file \"{1}\""),
    Valued(cmd::ExecuteProgramFile, "Execute Program from File", "program.tvk", "", false, B,
           "call program \"{1}\""),
    Valued(cmd::CheckColor, "Check for a Color", "0", "", true, I, "if color at cursor is {1} then"),
    Valued(cmd::RepeatTimes, "Repeat some Times", "1", "", true, I, "repeat {1} times"),
    Valued(cmd::Sleep, "Sleep", "200", "", false, P, "sleep for {1} milliseconds"),
    Plain(cmd::ExitProcedure, "Exit current procedure", A, B, "exit the procedure"),
    Valued(cmd::CheckKey, "Check for pressed key", "x", "", true, I, "if last key pressed is \"{k}\" then"),
    Valued(cmd::ChangeSize, "Change Size", "100", "", false, P, "change size to {1}%",
           "set size absolutely to {1}%"),
    Valued(cmd::ChangeAngle, "Change Angle", "180", "", false, P, "rotate with {1} degrees",
           "set angle absolutely to {1} degrees"),
    Valued(cmd::MoveToPlace, "Move to a Place", "0", "0", false, P, "move relative to ({1} , {2})",
           "move absolutely to ({1} , {2})"),
    Valued(cmd::LineToPlace, "Line to a Place", "0", "0", false, P, "draw a line relative to ({1} , {2})",
           "draw a line absolutely to ({1} , {2})"),
    Valued(cmd::LoadImage, "Load Image from File", "img.bmp", "", false, P, "draw image \"{1}\"",
           "draw image \"{1}\" unscaled"),
    Valued(cmd::SaveImage, "Save Image to File", "img.bmp", "", false, P, "save image as \"{1}\""),
    Valued(cmd::Text, "Text", "hello", "", false, P, "draw the text \"{1}\"",
           "draw the text \"{1}\" unscaled"),
    Valued(cmd::RotatedText, "Rotated Text", "hello", "", false, P, "draw the rotated text \"{1}\"",
           "draw the rotated text \"{1}\" unscaled"),
    Valued(cmd::SetVariable, "Set variable", "", "", false, P, "set variable {1} to {2}"),
    Valued(cmd::CompareValues, "Compare values", "", "", true, I, "if {1} then"),
    Plain(cmd::CallProcedure1, "Call Procedure 1", E | N | A, B, "call procedure 1"),
    Plain(cmd::CallProcedure2, "Call Procedure 2", E | N | A, B, "call procedure 2"),
    Plain(cmd::CallProcedure3, "Call Procedure 3", E | N | A, B, "call procedure 3"),
    Plain(cmd::CallProcedure4, "Call Procedure 4", E | N | A, B, "call procedure 4"),
    Plain(cmd::CallProcedure5, "Call Procedure 5", E | N | A, B, "call procedure 5"),
    Plain(cmd::CallProcedure6, "Call Procedure 6", E | N | A, B, "call procedure 6"),
};

static_assert(kCommands.size() == 83);

constexpr bool Ascending() {
  for (size_t i = 1; i < kCommands.size(); ++i)
    if (kCommands[i - 1].code >= kCommands[i].code) return false;
  return true;
}
static_assert(Ascending(), "FindCommand searches by halves");

// The engine asks for every skipped action whether it controls the next
// one: answered by one index, not a search.
constexpr int32_t kHighestCode = kCommands.back().code;
constexpr auto kControlling = [] {
  std::array<bool, kHighestCode + 1> marks{};
  for (const CommandInfo& c : kCommands) marks[static_cast<size_t>(c.code)] = c.controlling;
  return marks;
}();

}  // namespace

std::span<const CommandInfo> CommandTable() { return kCommands; }

const CommandInfo* FindCommand(int32_t code) {
  const auto it = std::lower_bound(kCommands.begin(), kCommands.end(), code,
                                   [](const CommandInfo& c, int32_t v) { return c.code < v; });
  return it != kCommands.end() && it->code == code ? &*it : nullptr;
}

bool IsControllingCommand(int32_t code) {
  return code >= 0 && code <= kHighestCode && kControlling[static_cast<size_t>(code)];
}

}  // namespace tuvik
