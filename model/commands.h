#pragma once
// The one table of the 83 command codes. The model, the file reader, the
// listing, the palette and the value dialog all read it; adding a command
// touches one row.

#include <cstdint>
#include <span>

namespace tuvik {

enum PalettePage : uint8_t { kPageEasy = 1, kPageNormal = 2, kPageAdvanced = 4 };

struct CommandInfo {
  int32_t code;
  const char* hint;  // the palette icon's tooltip, exactly
  uint8_t pages;     // PalettePage bits
  bool valued;       // carries absolute, value1 and value2 in files
  const char* default1;
  const char* default2;
  // Further columns (listing text and style, ...) are added by the model.
};

// All 83 commands in ascending code order.
std::span<const CommandInfo> CommandTable();
// nullptr for a number that is no command.
const CommandInfo* FindCommand(int32_t code);

}  // namespace tuvik
