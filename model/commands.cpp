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
    Plain(1, "Red", E | N, P, "set color to red"),
    Plain(2, "Blue", E | N, P, "set color to blue"),
    Plain(3, "Green", E | N, P, "set color to green"),
    Plain(4, "Yellow", E | N, P, "set color to yellow"),
    Plain(5, "White", E | N, P, "set color to white"),
    Plain(6, "Black", E | N, P, "set color to black"),
    Plain(61, "Much Larger", E | N, P, "set size much larger"),
    Plain(62, "Much Smaller", E | N, P, "set size much smaller"),
    Plain(63, "Larger", E | N, P, "set size larger"),
    Plain(64, "Smaller", E | N, P, "set size smaller"),
    Plain(65, "Little Larger", N, P, "set size a little larger"),
    Plain(66, "Little Smaller", N, P, "set size a little smaller"),
    Plain(71, "Thin Lines", N, P, "set line width thin"),
    Plain(72, "Normal Lines", N, P, "set line width medium"),
    Plain(73, "Thick Lines", N, P, "set line width thick"),
    Plain(101, "Move", E | N, P, "move one step"),
    Plain(102, "Draw Line", E | N, P, "draw a line one step"),
    Plain(103, "Move Back", E | N, P, "move one step back"),
    Plain(104, "Draw Line Back", E | N, P, "draw a line one step back"),
    Plain(106, "Move to Center", N, P, "move to the center"),
    Plain(111, "Rotate Left 90", E | N, P, "rotate left 90 degrees"),
    Plain(112, "Rotate Left 45", E | N, P, "rotate left 45 degrees"),
    Plain(113, "Rotate Left 6", N, P, "rotate left 6 degrees"),
    Plain(116, "Rotate Right 90", E | N, P, "rotate right 90 degrees"),
    Plain(117, "Rotate Right 45", E | N, P, "rotate right 45 degrees"),
    Plain(118, "Rotate Right 6", N, P, "rotate right 6 degrees"),
    // The hints of 203 and 204 are crossed over against their listing texts
    // (and "Trangle" is misspelt); both are what the children know.
    Plain(201, "Draw Square", E | N | A, P, "draw a filled square"),
    Plain(202, "Draw Circle", E | N | A, P, "draw a filled circle"),
    Plain(203, "Draw Flat Triangle", E | N | A, P, "draw a filled triangle"),
    Plain(204, "Draw Trangle", E | N | A, P, "draw a filled flat triangle"),
    Plain(205, "Draw Rectangle", E | N | A, P, "draw a filled rectangle"),
    Plain(206, "Draw Flat Rectangle", E | N | A, P, "draw a filled thin rectangle"),
    Plain(302, "Random Move", N | A, P, "move to a random place"),
    Plain(303, "Random Line", N | A, P, "draw a line to a random place"),
    Plain(401, "Fill the Area", E | N | A, P, "flood fill from current position"),
    Plain(402, "Clear Image", E | N | A, P, "erase the image"),
    Plain(501, "Move to Mouse", N | A, P, "move to the mouse position"),
    Plain(502, "Line to Mouse", N | A, P, "draw a line to the mouse position"),
    Control(1011, "Repeat 2x", E | N, "repeat 2 times"),
    Control(1012, "Repeat 3x", E | N, "repeat 3 times"),
    Control(1013, "Repeat 4x", E | N, "repeat 4 times"),
    Control(1014, "Repeat 5x", E | N, "repeat 5 times"),
    Control(1015, "Repeat 10x", E | N, "repeat 10 times"),
    Control(1016, "Repeat 100x", E | N, "repeat 100 times"),
    Control(2001, "If Left Mousebutton", N | A, "if the left mousebutton is pressed then"),
    Control(2002, "If Right Mousebutton", N | A, "if the right mousebutton is pressed then"),
    Control(2003, "If No Mousebutton", N | A, "if no mousebutton is pressed then"),
    Control(2101, "If Red", N, "if color at cursor is red then"),
    Control(2102, "If Blue", N, "if color at cursor is blue then"),
    Control(2103, "If Green", N, "if color at cursor is green then"),
    Control(2104, "If Yellow", N, "if color at cursor is yellow then"),
    Control(2105, "If White", N, "if color at cursor is white then"),
    Control(2106, "If Black", N, "if color at cursor is black then"),
    Plain(3001, "Begin Block", E | N | A, B, "begin block"),
    Plain(3002, "End Block", E | N | A, B, "end block"),
    Plain(4001, "Stop Program", N | A, B, "stop program"),
    Valued(5003, "Save Environment", "default", "", false, P, "save environment \"{1}\""),
    Valued(5004, "Restore Environment", "default", "", false, P, "restore environment \"{1}\""),
    Valued(5011, "Change Color", "0", "", false, P, "set color to {1}"),
    Valued(5015, "Change Line Width", "1", "", false, P, "set line width to {1}"),
    Valued(5051, "Play Sound", "sound.wav", "", false, P, "play sound file \"{1}\""),
    Valued(5101, "Execute Program from File", "program.tvk", "", false, B, "call program \"{1}\""),
    Valued(5201, "Check for a Color", "0", "", true, I, "if color at cursor is {1} then"),
    Valued(5301, "Repeat some Times", "1", "", true, I, "repeat {1} times"),
    Valued(5401, "Sleep", "200", "", false, P, "sleep for {1} milliseconds"),
    Plain(5501, "Exit current procedure", A, B, "exit the procedure"),
    Valued(5601, "Check for pressed key", "x", "", true, I, "if last key pressed is \"{k}\" then"),
    Valued(6012, "Change Size", "100", "", false, P, "change size to {1}%", "set size absolutely to {1}%"),
    Valued(6013, "Change Angle", "180", "", false, P, "rotate with {1} degrees",
           "set angle absolutely to {1} degrees"),
    Valued(6021, "Move to a Place", "0", "0", false, P, "move relative to ({1} , {2})",
           "move absolutely to ({1} , {2})"),
    Valued(6022, "Line to a Place", "0", "0", false, P, "draw a line relative to ({1} , {2})",
           "draw a line absolutely to ({1} , {2})"),
    Valued(6031, "Load Image from File", "img.bmp", "", false, P, "draw image \"{1}\"",
           "draw image \"{1}\" unscaled"),
    Valued(6032, "Save Image to File", "img.bmp", "", false, P, "save image as \"{1}\""),
    Valued(6041, "Text", "hello", "", false, P, "draw the text \"{1}\"", "draw the text \"{1}\" unscaled"),
    Valued(6042, "Rotated Text", "hello", "", false, P, "draw the rotated text \"{1}\"",
           "draw the rotated text \"{1}\" unscaled"),
    Valued(7001, "Set variable", "", "", false, P, "set variable {1} to {2}"),
    Valued(7002, "Compare values", "", "", true, I, "if {1} then"),
    Plain(10001, "Call Procedure 1", E | N | A, B, "call procedure 1"),
    Plain(10002, "Call Procedure 2", E | N | A, B, "call procedure 2"),
    Plain(10003, "Call Procedure 3", E | N | A, B, "call procedure 3"),
    Plain(10004, "Call Procedure 4", E | N | A, B, "call procedure 4"),
    Plain(10005, "Call Procedure 5", E | N | A, B, "call procedure 5"),
    Plain(10006, "Call Procedure 6", E | N | A, B, "call procedure 6"),
};

static_assert(kCommands.size() == 83);

constexpr bool Ascending() {
  for (size_t i = 1; i < kCommands.size(); ++i)
    if (kCommands[i - 1].code >= kCommands[i].code) return false;
  return true;
}
static_assert(Ascending(), "FindCommand searches by halves");

}  // namespace

std::span<const CommandInfo> CommandTable() { return kCommands; }

const CommandInfo* FindCommand(int32_t code) {
  const auto it = std::lower_bound(kCommands.begin(), kCommands.end(), code,
                                   [](const CommandInfo& c, int32_t v) { return c.code < v; });
  return it != kCommands.end() && it->code == code ? &*it : nullptr;
}

bool IsControllingCommand(int32_t code) {
  const CommandInfo* info = FindCommand(code);
  return info && info->controlling;
}

}  // namespace tuvik
