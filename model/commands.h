#pragma once
// The one table of the 83 command codes. The model, the file reader, the
// listing, the palette and the value dialog all read it; adding a command
// touches one row.

#include <cstdint>
#include <span>

namespace tuvik {

enum PalettePage : uint8_t { kPageEasy = 1, kPageNormal = 2, kPageAdvanced = 4 };

// How a listing line is shown: actions plain, repeats and conditions italic,
// structure (blocks, calls, stops, the procedure frame) bold.
enum class LineStyle { Plain, Bold, Italic };

struct CommandInfo {
  int32_t code;
  const char* hint;      // the palette icon's tooltip, exactly
  uint8_t pages;         // PalettePage bits
  bool valued;           // carries absolute, value1 and value2 in files
  const char* default1;  // "" when the command sets no default
  const char* default2;
  // The action that follows this one is its body (repeats and conditions).
  bool controlling;
  LineStyle listStyle;
  // The listing text. "{1}" stands for value1, "{2}" for value2 and "{k}"
  // for the first character of value1 (nothing when value1 is empty); every
  // other character is literal.
  const char* listText;
  // The text when absolute is 1; nullptr when absolute changes nothing.
  const char* listTextAbsolute;
};

// All 83 commands in ascending code order.
std::span<const CommandInfo> CommandTable();
// nullptr for a number that is no command.
const CommandInfo* FindCommand(int32_t code);
// Whether the action after one of this code is its body.
bool IsControllingCommand(int32_t code);

}  // namespace tuvik
