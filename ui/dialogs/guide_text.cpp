#include "ui/dialogs/guide_text.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

#include "model/command_table.h"

namespace tuvik::ui {

namespace {

constexpr const char* kNoValues = "";

constexpr std::array<GuideText, 83> kTexts{{
    {cmd::Red,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle paints in red from now on. Red is the colour it starts with."),
     kNoValues},
    {cmd::Blue, QT_TRANSLATE_NOOP("GuideText", "The turtle paints in blue from now on."), kNoValues},
    {cmd::Green, QT_TRANSLATE_NOOP("GuideText", "The turtle paints in green from now on."), kNoValues},
    {cmd::Yellow, QT_TRANSLATE_NOOP("GuideText", "The turtle paints in yellow from now on."), kNoValues},
    {cmd::White,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle paints in white from now on. White on white is hard to see, but the black "
                       "edges of shapes "
                       "still show."),
     kNoValues},
    {cmd::Black, QT_TRANSLATE_NOOP("GuideText", "The turtle paints in black from now on."), kNoValues},
    {cmd::MuchLarger,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle gets twice as big. Its shapes get bigger and its steps get longer."),
     kNoValues},
    {cmd::MuchSmaller,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle gets half as big. Its shapes get smaller and its steps get shorter."),
     kNoValues},
    {cmd::Larger,
     QT_TRANSLATE_NOOP("GuideText", "The turtle gets a bit bigger. Do it twice and it is twice as big."),
     kNoValues},
    {cmd::Smaller,
     QT_TRANSLATE_NOOP("GuideText", "The turtle gets a bit smaller. Do it twice and it is half as big."),
     kNoValues},
    {cmd::LittleLarger,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle gets just a little bigger. Use it many times to grow slowly."),
     kNoValues},
    {cmd::LittleSmaller,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle gets just a little smaller. Use it many times to shrink slowly."),
     kNoValues},
    {cmd::ThinLines,
     QT_TRANSLATE_NOOP("GuideText",
                       "Lines are drawn thin from now on, one dot wide. The turtle starts with thin lines."),
     kNoValues},
    {cmd::NormalLines,
     QT_TRANSLATE_NOOP("GuideText", "Lines are drawn a bit thicker from now on, three dots wide."),
     kNoValues},
    {cmd::ThickLines, QT_TRANSLATE_NOOP("GuideText", "Lines are drawn thick from now on, seven dots wide."),
     kNoValues},
    {cmd::Move,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The turtle walks one step forward without drawing. One step is as long as a square is wide."),
     kNoValues},
    {cmd::DrawLine,
     QT_TRANSLATE_NOOP("GuideText", "The turtle walks one step forward and draws a line behind it."),
     kNoValues},
    {cmd::MoveBack,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle walks one step backward without drawing. It keeps looking the same way."),
     kNoValues},
    {cmd::DrawLineBack,
     QT_TRANSLATE_NOOP("GuideText", "The turtle walks one step backward and draws a line."), kNoValues},
    {cmd::MoveToCenter,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle jumps back to the middle of the picture. It keeps looking the same way "
                       "and draws nothing."),
     kNoValues},
    {cmd::RotateLeft90,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle turns left a quarter of the way round, like the corner of a square. It "
                       "stays on its spot."),
     kNoValues},
    {cmd::RotateLeft45,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle turns left half as much as a corner of a square. Eight of these turn it "
                       "all the way round."),
     kNoValues},
    {cmd::RotateLeft6,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The turtle turns left a tiny bit. Sixty of these turn it all the way round, so many of them make a "
         "curve."),
     kNoValues},
    {cmd::RotateRight90,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle turns right a quarter of the way round, like the corner of a square. It "
                       "stays on its spot."),
     kNoValues},
    {cmd::RotateRight45,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle turns right half as much as a corner of a square. Eight of these turn it "
                       "all the way round."),
     kNoValues},
    {cmd::RotateRight6,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle turns right a tiny bit. Sixty of these turn it all the way round, so many "
                       "of them make a "
                       "curve."),
     kNoValues},
    {cmd::DrawSquare,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle draws a square filled with its colour, with a black edge. The turtle sits "
                       "in the middle and "
                       "does not move."),
     kNoValues},
    {cmd::DrawCircle,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The turtle draws a round circle filled with its colour, with a black edge. The turtle sits in the "
         "middle."),
     kNoValues},
    {cmd::DrawFlatTriangle,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The turtle draws a wide, low triangle filled with its colour. It turns with the turtle."),
     kNoValues},
    {cmd::DrawTriangle,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The turtle draws a triangle filled with its colour. Its tip points to the turtle's left."),
     kNoValues},
    {cmd::DrawRectangle,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle draws a rectangle, twice as long as it is high, filled with its colour. "
                       "It turns with the "
                       "turtle."),
     kNoValues},
    {cmd::DrawFlatRectangle,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The turtle draws a long, thin rectangle filled with its colour. It turns with the turtle."),
     kNoValues},
    {cmd::RandomMove,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle jumps to a place somewhere on the picture, chosen by chance. It draws "
                       "nothing on the way."),
     kNoValues},
    {cmd::RandomLine,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle jumps to a place chosen by chance and draws a line all the way there."),
     kNoValues},
    {cmd::FillArea,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The turtle pours its colour where it stands. The paint spreads over every touching dot of the same "
         "colour, until it meets a line."),
     kNoValues},
    {cmd::ClearImage,
     QT_TRANSLATE_NOOP("GuideText", "The whole picture becomes white again. The turtle stays where it is."),
     kNoValues},
    {cmd::MoveToMouse,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The turtle jumps to where the mouse was last seen over the picture. Until the mouse comes over the "
         "picture, that is the middle."),
     kNoValues},
    {cmd::LineToMouse,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle draws a line to where the mouse was last seen over the picture. Until the "
                       "mouse comes over "
                       "the picture, that is the middle."),
     kNoValues},
    {cmd::Repeat2,
     QT_TRANSLATE_NOOP("GuideText",
                       "The next action happens 2 times. Put Begin Block and End Block around several "
                       "actions to repeat them "
                       "all."),
     kNoValues},
    {cmd::Repeat3,
     QT_TRANSLATE_NOOP("GuideText",
                       "The next action happens 3 times. Put Begin Block and End Block around several "
                       "actions to repeat them "
                       "all."),
     kNoValues},
    {cmd::Repeat4,
     QT_TRANSLATE_NOOP("GuideText",
                       "The next action happens 4 times. Four lines and four left turns make a square."),
     kNoValues},
    {cmd::Repeat5,
     QT_TRANSLATE_NOOP("GuideText",
                       "The next action happens 5 times. Put Begin Block and End Block around several "
                       "actions to repeat them "
                       "all."),
     kNoValues},
    {cmd::Repeat10,
     QT_TRANSLATE_NOOP("GuideText",
                       "The next action happens 10 times. Put Begin Block and End Block around several "
                       "actions to repeat them "
                       "all."),
     kNoValues},
    {cmd::Repeat100,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The next action happens 100 times. That is a lot: try it with Random Move and a small circle."),
     kNoValues},
    {cmd::IfLeftMouseButton,
     QT_TRANSLATE_NOOP("GuideText",
                       "The next action only happens while you hold the left mouse button down over the "
                       "picture. Otherwise it "
                       "is skipped."),
     kNoValues},
    {cmd::IfRightMouseButton,
     QT_TRANSLATE_NOOP("GuideText",
                       "The next action only happens while you hold the right mouse button down over the "
                       "picture. Otherwise it "
                       "is skipped."),
     kNoValues},
    {cmd::IfNoMouseButton,
     QT_TRANSLATE_NOOP("GuideText",
                       "The next action only happens when no mouse button is held down. In the example "
                       "nobody pressed one, so "
                       "the circle turned blue."),
     kNoValues},
    {cmd::IfRed,
     QT_TRANSLATE_NOOP(
         "GuideText", "The next action only happens when the turtle stands on red. Otherwise it is skipped."),
     kNoValues},
    {cmd::IfBlue,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The next action only happens when the turtle stands on blue. Otherwise it is skipped."),
     kNoValues},
    {cmd::IfGreen,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The next action only happens when the turtle stands on green. Otherwise it is skipped."),
     kNoValues},
    {cmd::IfYellow,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The next action only happens when the turtle stands on yellow. Otherwise it is skipped."),
     kNoValues},
    {cmd::IfWhite,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The next action only happens when the turtle stands on white, like a clean spot of the picture. "
         "Otherwise it is skipped."),
     kNoValues},
    {cmd::IfBlack,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The next action only happens when the turtle stands on black. Otherwise it is skipped."),
     kNoValues},
    {cmd::BeginBlock,
     QT_TRANSLATE_NOOP("GuideText",
                       "Begins a group of actions that count as one. Put it right after a repeat or an If, "
                       "and close the group "
                       "with End Block."),
     kNoValues},
    {cmd::EndBlock,
     QT_TRANSLATE_NOOP("GuideText",
                       "Ends the group that Begin Block began. The actions after it run only once again."),
     kNoValues},
    {cmd::StopProgram,
     QT_TRANSLATE_NOOP("GuideText", "The whole program stops here. The actions after it do not happen."),
     kNoValues},
    {cmd::SaveEnvironment,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The turtle remembers where it is, which way it looks and how big it is, under a name. Restore "
         "Environment brings it back."),
     QT_TRANSLATE_NOOP("GuideText", "The name to remember it by, for example: start")},
    {cmd::RestoreEnvironment,
     QT_TRANSLATE_NOOP("GuideText",
                       "The turtle goes back to a place it remembered with Save Environment. It looks the "
                       "same way and is as "
                       "big as it was then."),
     QT_TRANSLATE_NOOP("GuideText", "The name it was remembered by, for example: middle")},
    {cmd::ChangeColor,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The turtle paints in any colour you like from now on. Pick the colour in the colour box."),
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The colour, chosen in the colour box. It is kept as a number, for example 33023 is orange.")},
    {cmd::ChangeLineWidth,
     QT_TRANSLATE_NOOP("GuideText",
                       "Lines and edges get as thick as you say from now on. 0 means no lines at all."),
     QT_TRANSLATE_NOOP("GuideText", "How many dots wide, for example: 6")},
    {cmd::PlaySound,
     QT_TRANSLATE_NOOP("GuideText", "Plays a sound file. The program goes on while the sound plays."),
     QT_TRANSLATE_NOOP("GuideText",
                       "The name of the sound file, next to the program, for example: chime.wav")},
    {cmd::ExecuteProgramFile,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "Runs another program file, as if its actions were right here. Then this program goes on."),
     QT_TRANSLATE_NOOP("GuideText", "The name of the program file, for example: star.tvk")},
    {cmd::CheckColor,
     QT_TRANSLATE_NOOP("GuideText",
                       "The next action only happens when the turtle stands on the colour you picked. "
                       "Otherwise it is skipped."),
     QT_TRANSLATE_NOOP("GuideText", "The colour, chosen in the colour box. For example 65535 is yellow.")},
    {cmd::RepeatTimes,
     QT_TRANSLATE_NOOP("GuideText",
                       "The next action happens as many times as you say. Put Begin Block and End Block "
                       "around several actions "
                       "to repeat them all."),
     QT_TRANSLATE_NOOP("GuideText", "How many times: a number or a sum, for example: 8")},
    {cmd::Sleep, QT_TRANSLATE_NOOP("GuideText", "The program waits a while before it goes on."),
     QT_TRANSLATE_NOOP("GuideText",
                       "How long to wait, in thousandths of a second: 1000 is one second. For example: 300")},
    {cmd::ExitProcedure,
     QT_TRANSLATE_NOOP("GuideText",
                       "This procedure stops here, and the one that called it goes on. The actions after it "
                       "in this strip do "
                       "not happen."),
     kNoValues},
    {cmd::CheckKey,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "The next action only happens when the last key you pressed is this one. In the example no key was "
         "pressed, so the circle stayed red."),
     QT_TRANSLATE_NOOP("GuideText", "The key, for example: x")},
    {cmd::ChangeSize,
     QT_TRANSLATE_NOOP("GuideText", "The turtle gets bigger or smaller by as much as you say."),
     QT_TRANSLATE_NOOP("GuideText",
                       "How big, in percent: 200 makes it twice as big, 50 half as big, 100 keeps it. For "
                       "example: 250. With "
                       "Absolute "
                       "ticked, 100 is the normal size.")},
    {cmd::ChangeAngle,
     QT_TRANSLATE_NOOP("GuideText", "The turtle turns as far as you say. Bigger numbers turn it further."),
     QT_TRANSLATE_NOOP("GuideText",
                       "How far to turn left, in degrees: 90 is a corner, 360 all the way round, a minus "
                       "sign turns right. For "
                       "example: "
                       "30. With Absolute ticked the turtle looks that way: 0 is right, 90 is up.")},
    {cmd::MoveToPlace, QT_TRANSLATE_NOOP("GuideText", "The turtle jumps to a new place without drawing."),
     QT_TRANSLATE_NOOP(
         "GuideText",
         "Two numbers: steps forward, and steps to the left. For example 2 and 0 is two steps forward. With "
         "Absolute ticked "
         "they are a place on the picture: 0 and 0 is the middle, then right and up, like -4 and 2 in the "
         "example.")},
    {cmd::LineToPlace, QT_TRANSLATE_NOOP("GuideText", "The turtle draws a line to a new place."),
     QT_TRANSLATE_NOOP(
         "GuideText",
         "Two numbers: steps forward, and steps to the left. With Absolute ticked they are a place on the "
         "picture: 0 and 0 "
         "is the middle, then right and up. For example: 4 and -2.")},
    {cmd::LoadImage,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "Draws a picture from a file, with the turtle in its middle. It grows and shrinks with the turtle."),
     QT_TRANSLATE_NOOP("GuideText",
                       "The name of the picture file, for example: smile.bmp. With Absolute ticked the "
                       "picture keeps its own "
                       "size.")},
    {cmd::SaveImage,
     QT_TRANSLATE_NOOP("GuideText",
                       "Saves the picture as it is now into a file. You can draw it again later with Load "
                       "Image from File."),
     QT_TRANSLATE_NOOP("GuideText", "The name of the file to write, for example: my-picture.bmp")},
    {cmd::Text,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "Writes your words on the picture, with the turtle in their middle. They grow and shrink with the "
         "turtle."),
     QT_TRANSLATE_NOOP("GuideText",
                       "The words to write, for example: Hello! With Absolute ticked they keep one size.")},
    {cmd::RotatedText,
     QT_TRANSLATE_NOOP("GuideText",
                       "Writes your words the way the turtle looks, so they can go up, down or slanted."),
     QT_TRANSLATE_NOOP("GuideText",
                       "The words to write, for example: Hello! With Absolute ticked they keep one size.")},
    {cmd::SetVariable,
     QT_TRANSLATE_NOOP("GuideText",
                       "Gives a name to a number, so the program can use it later. Some names move the "
                       "turtle: x, y, angle, "
                       "size and color."),
     QT_TRANSLATE_NOOP("GuideText",
                       "The name, and its number or a sum. For example: n and 3, or n and n + 1.")},
    {cmd::CompareValues,
     QT_TRANSLATE_NOOP("GuideText",
                       "The next action only happens when what you write is true. Otherwise it is skipped."),
     QT_TRANSLATE_NOOP("GuideText",
                       "Something that is true or not, for example: x < 2. That means: the turtle is not yet "
                       "2 steps right of "
                       "the middle.")},
    {cmd::CallProcedure1,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "Runs the actions of strip 1, then comes back here. A strip can even call itself to draw again and "
         "again."),
     kNoValues},
    {cmd::CallProcedure2,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "Runs the actions of strip 2, then comes back here. Use it to draw the same thing many times."),
     kNoValues},
    {cmd::CallProcedure3,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "Runs the actions of strip 3, then comes back here. Use it to draw the same thing many times."),
     kNoValues},
    {cmd::CallProcedure4,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "Runs the actions of strip 4, then comes back here. Use it to draw the same thing many times."),
     kNoValues},
    {cmd::CallProcedure5,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "Runs the actions of strip 5, then comes back here. Use it to draw the same thing many times."),
     kNoValues},
    {cmd::CallProcedure6,
     QT_TRANSLATE_NOOP(
         "GuideText",
         "Runs the actions of strip 6, then comes back here. Use it to draw the same thing many times."),
     kNoValues},
}};

constexpr bool ascending() {
  for (size_t i = 1; i < kTexts.size(); ++i)
    if (kTexts[i - 1].code >= kTexts[i].code) return false;
  return true;
}
static_assert(ascending(), "findGuideText searches by halves");
static_assert(coversEveryCommandOnce(kTexts, [](const GuideText& t) { return t.code; }),
              "guide words for every command of the command table");

// The words the example pictures write. The build draws those examples
// again in every language with these words translated; naming them here
// keeps them in the catalogues.
[[maybe_unused]] constexpr const char* kExampleWords[] = {QT_TRANSLATE_NOOP("GuideExample", "Hello!")};

constexpr std::array<GuideSection, 10> kStart{{
    {QT_TRANSLATE_NOOP("GuideStart", "The turtle"),
     QT_TRANSLATE_NOOP("GuideStart",
                       "A program tells a turtle what to draw. The turtle starts in the middle of the "
                       "picture, looking to the "
                       "right, "
                       "with red paint.")},
    {QT_TRANSLATE_NOOP("GuideStart", "Drag an icon onto a strip"),
     QT_TRANSLATE_NOOP("GuideStart",
                       "Pick a page: Easy, Normal or Advanced. Press the mouse button on an icon, hold it, "
                       "move onto one of "
                       "the long "
                       "strips at the bottom and let go. The actions of a strip happen from left to right. "
                       "Drag an action onto "
                       "the "
                       "trash can to take it away; hold Ctrl while you drag to copy it.")},
    {QT_TRANSLATE_NOOP("GuideStart", "Give a value"),
     QT_TRANSLATE_NOOP("GuideStart",
                       "Some icons need a value, like how many times or which file. When you drop one, a box "
                       "asks for it: type "
                       "it and "
                       "press OK. Click an action with the right mouse button to change its value later.")},
    {QT_TRANSLATE_NOOP("GuideStart", "Run slow"),
     QT_TRANSLATE_NOOP(
         "GuideStart",
         "Press Run Slow to watch the actions one by one: a small red arrow above the strip shows which one "
         "is "
         "next. Run "
         "Fast draws at once. Pause waits, Single Step does one action, and Stop (or Esc) ends the run.")},
    {QT_TRANSLATE_NOOP("GuideStart", "What a repeat covers"),
     QT_TRANSLATE_NOOP("GuideStart",
                       "A repeat does only the one action right after it again and again. To repeat more "
                       "than one action, put "
                       "Begin "
                       "Block right after the repeat, then the actions, then End Block.")},
    {QT_TRANSLATE_NOOP("GuideStart", "Blocks"),
     QT_TRANSLATE_NOOP(
         "GuideStart",
         "Begin Block and End Block make the actions between them count as one. Use them after a repeat, or "
         "after an If "
         "that should decide about several actions.")},
    {QT_TRANSLATE_NOOP("GuideStart", "Procedures"),
     QT_TRANSLATE_NOOP("GuideStart",
                       "There are six strips, one for each procedure. Click a number button on the left to "
                       "choose the strip "
                       "that Run "
                       "starts with. Call Procedure runs the actions of another strip and then comes back.")},
    {QT_TRANSLATE_NOOP("GuideStart", "Saving"),
     QT_TRANSLATE_NOOP(
         "GuideStart",
         "Save Program keeps your program in a file and Load Program opens it again. Save Picture to a File "
         "keeps your "
         "drawing.")},
    {QT_TRANSLATE_NOOP("GuideStart", "Finding help"),
     QT_TRANSLATE_NOOP("GuideStart",
                       "Hold the mouse over an icon or an action and press F1 to read about it here. Type a "
                       "word in the search "
                       "box to "
                       "find a command. Every example picture here was drawn by its own little program.")},
    // The keys of the window for those who do not use the mouse.
    {QT_TRANSLATE_NOOP("GuideStart", "Keys"),
     QT_TRANSLATE_NOOP("GuideStart",
                       "F5 runs fast, F7 does a single step and F9 pauses a run. Alt+1 to Alt+6 choose the "
                       "strip that Run starts with. Tab and F6 go from one part of the window to the next, "
                       "the arrow keys move inside it, and Enter puts an icon onto a strip. F8 shows the "
                       "Variables window, and Shift+F8 takes the keys there and back again.")},
}};

}  // namespace

std::span<const GuideText> guideTexts() { return kTexts; }

const GuideText* findGuideText(int32_t code) {
  const auto it = std::lower_bound(kTexts.begin(), kTexts.end(), code,
                                   [](const GuideText& t, int32_t v) { return t.code < v; });
  return it != kTexts.end() && it->code == code ? &*it : nullptr;
}

std::span<const GuideSection> gettingStarted() { return kStart; }

}  // namespace tuvik::ui
