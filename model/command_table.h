#pragma once
// The one table of the 83 command codes. The model, the file reader, the
// listing, the palette and the value dialog all read it; adding a command
// touches one row.

#include <cstdint>
#include <span>

namespace tuvik {

// The names of the 83 command codes, as stored in program files. Switch on
// these, never on bare numbers.
namespace cmd {
enum Code : int32_t {
  Red = 1,
  Blue = 2,
  Green = 3,
  Yellow = 4,
  White = 5,
  Black = 6,
  MuchLarger = 61,
  MuchSmaller = 62,
  Larger = 63,
  Smaller = 64,
  LittleLarger = 65,
  LittleSmaller = 66,
  ThinLines = 71,
  NormalLines = 72,
  ThickLines = 73,
  Move = 101,
  DrawLine = 102,
  MoveBack = 103,
  DrawLineBack = 104,
  MoveToCenter = 106,
  RotateLeft90 = 111,
  RotateLeft45 = 112,
  RotateLeft6 = 113,
  RotateRight90 = 116,
  RotateRight45 = 117,
  RotateRight6 = 118,
  DrawSquare = 201,
  DrawCircle = 202,
  DrawFlatTriangle = 203,
  DrawTriangle = 204,
  DrawRectangle = 205,
  DrawFlatRectangle = 206,
  RandomMove = 302,
  RandomLine = 303,
  FillArea = 401,
  ClearImage = 402,
  MoveToMouse = 501,
  LineToMouse = 502,
  Repeat2 = 1011,
  Repeat3 = 1012,
  Repeat4 = 1013,
  Repeat5 = 1014,
  Repeat10 = 1015,
  Repeat100 = 1016,
  IfLeftMouseButton = 2001,
  IfRightMouseButton = 2002,
  IfNoMouseButton = 2003,
  IfRed = 2101,
  IfBlue = 2102,
  IfGreen = 2103,
  IfYellow = 2104,
  IfWhite = 2105,
  IfBlack = 2106,
  BeginBlock = 3001,
  EndBlock = 3002,
  StopProgram = 4001,
  SaveEnvironment = 5003,
  RestoreEnvironment = 5004,
  ChangeColor = 5011,
  ChangeLineWidth = 5015,
  PlaySound = 5051,
  ExecuteProgramFile = 5101,
  CheckColor = 5201,
  RepeatTimes = 5301,
  Sleep = 5401,
  ExitProcedure = 5501,
  CheckKey = 5601,
  ChangeSize = 6012,
  ChangeAngle = 6013,
  MoveToPlace = 6021,
  LineToPlace = 6022,
  LoadImage = 6031,
  SaveImage = 6032,
  Text = 6041,
  RotatedText = 6042,
  SetVariable = 7001,
  CompareValues = 7002,
  CallProcedure1 = 10001,
  CallProcedure2 = 10002,
  CallProcedure3 = 10003,
  CallProcedure4 = 10004,
  CallProcedure5 = 10005,
  CallProcedure6 = 10006,
};
}  // namespace cmd

enum PalettePage : uint8_t { PageEasy = 1, PageNormal = 2, PageAdvanced = 4 };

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
std::span<const CommandInfo> commandTable();
// nullptr for a number that is no command.
const CommandInfo* findCommand(int32_t code);
// Whether the action after one of this code is its body.
bool isControllingCommand(int32_t code);

}  // namespace tuvik
