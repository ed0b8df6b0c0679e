#pragma once
// The turtle, the two pictures and the cursor. The drawing module owns the
// pictures; the window only shows them.

#include <QImage>
#include <string_view>

#include "env/turtle_state.h"
#include "vars/real6.h"

namespace tuvik {

struct Kids_Action;
class Canvas;

enum class PictureId { Small, Large };  // 385 x 245 and 769 x 489

// The bitmaps of the two pictures (32-bit RGB).
QImage& PictureImage(PictureId id);
PictureId CurrentPicture();
void SelectPicture(PictureId id);
Real6 Scale();
Real6 OriginX();
Real6 OriginY();
// The canvas of a picture; every drawing operation paints on the current one.
Canvas& PictureCanvas(PictureId id);
Canvas& CurrentCanvas();
// The last mouse position over the picture, pixels from the centre.
int32_t MouseX();
int32_t MouseY();

// Sine and cosine of a turtle angle; an angle of magnitude 2^63 or more
// gives 0 for both.
Extended SinOf(Extended angle);
Extended CosOf(Extended angle);
inline constexpr Extended kPi = 3.14159265358979323846264338327950288L;
inline constexpr Extended kTwoPi = 2 * kPi;

void VariablesToTurtle();
void TurtleToVariables();
// The same conversions computed afresh by name every time; the fast ones
// must agree with them (tests compare the two).
void VariablesToTurtleReference();
void TurtleToVariablesReference();
int32_t TurtlePixelX(Real6 forward, Real6 left);
int32_t TurtlePixelY(Real6 forward, Real6 left);

void DrawTurtleCursor();
void ClearPicture();
// The reset of every start (the program, New, loading into the editor, each
// run): the variables, the saved environments, then the picture, which
// resets the environments once more.
void ResetSequence();
bool CursorVisible();
void SetCursorVisible(bool visible);
void SetMousePosition(int32_t pixelX, int32_t pixelY);
int32_t ColorUnderTurtle();

// Writes `text` with the current canvas font, brush and colour so that its
// box, turned by `textAngle` (radians, clockwise on the screen) about its
// top-left corner, is centred on pixel (x, y).
void DrawCenteredText(int32_t x, int32_t y, std::string_view text, Real6 textAngle);

// One action of a running program (every code the engine does not handle
// itself). Errors that end a run are raised as RunError.
void ExecuteDrawingCommand(const Kids_Action& action);

}  // namespace tuvik
