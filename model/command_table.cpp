#include "model/command_table.h"

#include <algorithm>
#include <array>

namespace tuvik {

namespace {

constexpr uint8_t kE = PageEasy;
constexpr uint8_t kN = PageNormal;
constexpr uint8_t kA = PageAdvanced;
constexpr LineStyle kP = LineStyle::Plain;
constexpr LineStyle kB = LineStyle::Bold;
constexpr LineStyle kI = LineStyle::Italic;

// A command without values and without a body.
constexpr CommandInfo plain(int32_t code, const char* hint, uint8_t pages, LineStyle style,
                            const char* text) {
  return {code, hint, pages, false, "", "", false, style, text, nullptr};
}
// A command without values whose next action is its body.
constexpr CommandInfo control(int32_t code, const char* hint, uint8_t pages, const char* text) {
  return {code, hint, pages, false, "", "", true, kI, text, nullptr};
}
constexpr CommandInfo valued(int32_t code, const char* hint, const char* default1, const char* default2,
                             bool controlling, LineStyle style, const char* text,
                             const char* textAbsolute = nullptr) {
  return {code, hint, kA, true, default1, default2, controlling, style, text, textAbsolute};
}

constexpr std::array kCommands = {
    plain(cmd::Red, "Red", kE | kN, kP, "set color to red"),
    plain(cmd::Blue, "Blue", kE | kN, kP, "set color to blue"),
    plain(cmd::Green, "Green", kE | kN, kP, "set color to green"),
    plain(cmd::Yellow, "Yellow", kE | kN, kP, "set color to yellow"),
    plain(cmd::White, "White", kE | kN, kP, "set color to white"),
    plain(cmd::Black, "Black", kE | kN, kP, "set color to black"),
    plain(cmd::MuchLarger, "Much Larger", kE | kN, kP, "set size much larger"),
    plain(cmd::MuchSmaller, "Much Smaller", kE | kN, kP, "set size much smaller"),
    plain(cmd::Larger, "Larger", kE | kN, kP, "set size larger"),
    plain(cmd::Smaller, "Smaller", kE | kN, kP, "set size smaller"),
    plain(cmd::LittleLarger, "Little Larger", kN, kP, "set size a little larger"),
    plain(cmd::LittleSmaller, "Little Smaller", kN, kP, "set size a little smaller"),
    plain(cmd::ThinLines, "Thin Lines", kN, kP, "set line width thin"),
    plain(cmd::NormalLines, "Normal Lines", kN, kP, "set line width medium"),
    plain(cmd::ThickLines, "Thick Lines", kN, kP, "set line width thick"),
    plain(cmd::Move, "Move", kE | kN, kP, "move one step"),
    plain(cmd::DrawLine, "Draw Line", kE | kN, kP, "draw a line one step"),
    plain(cmd::MoveBack, "Move Back", kE | kN, kP, "move one step back"),
    plain(cmd::DrawLineBack, "Draw Line Back", kE | kN, kP, "draw a line one step back"),
    plain(cmd::MoveToCenter, "Move to Center", kN, kP, "move to the center"),
    plain(cmd::RotateLeft90, "Rotate Left 90", kE | kN, kP, "rotate left 90 degrees"),
    plain(cmd::RotateLeft45, "Rotate Left 45", kE | kN, kP, "rotate left 45 degrees"),
    plain(cmd::RotateLeft6, "Rotate Left 6", kN, kP, "rotate left 6 degrees"),
    plain(cmd::RotateRight90, "Rotate Right 90", kE | kN, kP, "rotate right 90 degrees"),
    plain(cmd::RotateRight45, "Rotate Right 45", kE | kN, kP, "rotate right 45 degrees"),
    plain(cmd::RotateRight6, "Rotate Right 6", kN, kP, "rotate right 6 degrees"),
    // The hints of 203 and 204 are crossed over against their listing texts
    // (and "Trangle" is misspelt); both are what the children know.
    plain(cmd::DrawSquare, "Draw Square", kE | kN | kA, kP, "draw a filled square"),
    plain(cmd::DrawCircle, "Draw Circle", kE | kN | kA, kP, "draw a filled circle"),
    plain(cmd::DrawFlatTriangle, "Draw Flat Triangle", kE | kN | kA, kP, "draw a filled triangle"),
    plain(cmd::DrawTriangle, "Draw Trangle", kE | kN | kA, kP, "draw a filled flat triangle"),
    plain(cmd::DrawRectangle, "Draw Rectangle", kE | kN | kA, kP, "draw a filled rectangle"),
    plain(cmd::DrawFlatRectangle, "Draw Flat Rectangle", kE | kN | kA, kP, "draw a filled thin rectangle"),
    plain(cmd::RandomMove, "Random Move", kN | kA, kP, "move to a random place"),
    plain(cmd::RandomLine, "Random Line", kN | kA, kP, "draw a line to a random place"),
    plain(cmd::FillArea, "Fill the Area", kE | kN | kA, kP, "flood fill from current position"),
    plain(cmd::ClearImage, "Clear Image", kE | kN | kA, kP, "erase the image"),
    plain(cmd::MoveToMouse, "Move to Mouse", kN | kA, kP, "move to the mouse position"),
    plain(cmd::LineToMouse, "Line to Mouse", kN | kA, kP, "draw a line to the mouse position"),
    control(cmd::Repeat2, "Repeat 2x", kE | kN, "repeat 2 times"),
    control(cmd::Repeat3, "Repeat 3x", kE | kN, "repeat 3 times"),
    control(cmd::Repeat4, "Repeat 4x", kE | kN, "repeat 4 times"),
    control(cmd::Repeat5, "Repeat 5x", kE | kN, "repeat 5 times"),
    control(cmd::Repeat10, "Repeat 10x", kE | kN, "repeat 10 times"),
    control(cmd::Repeat100, "Repeat 100x", kE | kN, "repeat 100 times"),
    control(cmd::IfLeftMouseButton, "If Left Mousebutton", kN | kA,
            "if the left mousebutton is pressed then"),
    control(cmd::IfRightMouseButton, "If Right Mousebutton", kN | kA,
            "if the right mousebutton is pressed then"),
    control(cmd::IfNoMouseButton, "If No Mousebutton", kN | kA, "if no mousebutton is pressed then"),
    control(cmd::IfRed, "If Red", kN, "if color at cursor is red then"),
    control(cmd::IfBlue, "If Blue", kN, "if color at cursor is blue then"),
    control(cmd::IfGreen, "If Green", kN, "if color at cursor is green then"),
    control(cmd::IfYellow, "If Yellow", kN, "if color at cursor is yellow then"),
    control(cmd::IfWhite, "If White", kN, "if color at cursor is white then"),
    control(cmd::IfBlack, "If Black", kN, "if color at cursor is black then"),
    plain(cmd::BeginBlock, "Begin Block", kE | kN | kA, kB, "begin block"),
    plain(cmd::EndBlock, "End Block", kE | kN | kA, kB, "end block"),
    plain(cmd::StopProgram, "Stop Program", kN | kA, kB, "stop program"),
    valued(cmd::SaveEnvironment, "Save Environment", "default", "", false, kP, "save environment \"{1}\""),
    valued(cmd::RestoreEnvironment, "Restore Environment", "default", "", false, kP,
           "restore environment \"{1}\""),
    valued(cmd::ChangeColor, "Change Color", "0", "", false, kP, "set color to {1}"),
    valued(cmd::ChangeLineWidth, "Change Line Width", "1", "", false, kP, "set line width to {1}"),
    valued(cmd::PlaySound, "Play Sound", "sound.wav", "", false, kP, "play sound file \"{1}\""),
    valued(cmd::ExecuteProgramFile, "Execute Program from File", "program.tvk", "", false, kB,
           "call program \"{1}\""),
    valued(cmd::CheckColor, "Check for a Color", "0", "", true, kI, "if color at cursor is {1} then"),
    valued(cmd::RepeatTimes, "Repeat some Times", "1", "", true, kI, "repeat {1} times"),
    valued(cmd::Sleep, "Sleep", "200", "", false, kP, "sleep for {1} milliseconds"),
    plain(cmd::ExitProcedure, "Exit current procedure", kA, kB, "exit the procedure"),
    valued(cmd::CheckKey, "Check for pressed key", "x", "", true, kI, "if last key pressed is \"{k}\" then"),
    valued(cmd::ChangeSize, "Change Size", "100", "", false, kP, "change size to {1}%",
           "set size absolutely to {1}%"),
    valued(cmd::ChangeAngle, "Change Angle", "180", "", false, kP, "rotate with {1} degrees",
           "set angle absolutely to {1} degrees"),
    valued(cmd::MoveToPlace, "Move to a Place", "0", "0", false, kP, "move relative to ({1} , {2})",
           "move absolutely to ({1} , {2})"),
    valued(cmd::LineToPlace, "Line to a Place", "0", "0", false, kP, "draw a line relative to ({1} , {2})",
           "draw a line absolutely to ({1} , {2})"),
    valued(cmd::LoadImage, "Load Image from File", "img.bmp", "", false, kP, "draw image \"{1}\"",
           "draw image \"{1}\" unscaled"),
    valued(cmd::SaveImage, "Save Image to File", "img.bmp", "", false, kP, "save image as \"{1}\""),
    valued(cmd::Text, "Text", "hello", "", false, kP, "draw the text \"{1}\"",
           "draw the text \"{1}\" unscaled"),
    valued(cmd::RotatedText, "Rotated Text", "hello", "", false, kP, "draw the rotated text \"{1}\"",
           "draw the rotated text \"{1}\" unscaled"),
    valued(cmd::SetVariable, "Set variable", "", "", false, kP, "set variable {1} to {2}"),
    valued(cmd::CompareValues, "Compare values", "", "", true, kI, "if {1} then"),
    plain(cmd::CallProcedure1, "Call Procedure 1", kE | kN | kA, kB, "call procedure 1"),
    plain(cmd::CallProcedure2, "Call Procedure 2", kE | kN | kA, kB, "call procedure 2"),
    plain(cmd::CallProcedure3, "Call Procedure 3", kE | kN | kA, kB, "call procedure 3"),
    plain(cmd::CallProcedure4, "Call Procedure 4", kE | kN | kA, kB, "call procedure 4"),
    plain(cmd::CallProcedure5, "Call Procedure 5", kE | kN | kA, kB, "call procedure 5"),
    plain(cmd::CallProcedure6, "Call Procedure 6", kE | kN | kA, kB, "call procedure 6"),
};

static_assert(kCommands.size() == 83);

constexpr bool ascending() {
  for (size_t i = 1; i < kCommands.size(); ++i)
    if (kCommands[i - 1].code >= kCommands[i].code) return false;
  return true;
}
static_assert(ascending(), "FindCommand searches by halves");

// The engine asks for every skipped action whether it controls the next
// one: answered by one index, not a search.
constexpr int32_t kHighestCode = kCommands.back().code;
constexpr auto kControlling = [] {
  std::array<bool, kHighestCode + 1> marks{};
  for (const CommandInfo& c : kCommands) marks[static_cast<size_t>(c.code)] = c.controlling;
  return marks;
}();

}  // namespace

std::span<const CommandInfo> commandTable() { return kCommands; }

const CommandInfo* findCommand(int32_t code) {
  const auto it = std::lower_bound(kCommands.begin(), kCommands.end(), code,
                                   [](const CommandInfo& c, int32_t v) { return c.code < v; });
  return it != kCommands.end() && it->code == code ? &*it : nullptr;
}

bool isControllingCommand(int32_t code) {
  return code >= 0 && code <= kHighestCode && kControlling[static_cast<size_t>(code)];
}

}  // namespace tuvik
