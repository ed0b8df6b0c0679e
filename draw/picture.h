#pragma once
// The turtle, the two pictures and the cursor. The drawing module owns the
// pictures; the window only shows them.

#include <QImage>

#include "vars/real6.h"

namespace tuvik {

struct Kids_Action;

enum class PictureId { Small, Large };  // 385 x 245 and 769 x 489

struct TurtleState {
  Real6 x, y, angle, size;
  int32_t color = 255;
  int32_t linewidth = 1;
};

TurtleState& turtle();

// The bitmaps of the two pictures (32-bit RGB).
QImage& PictureImage(PictureId id);
PictureId CurrentPicture();
void SelectPicture(PictureId id);
Real6 Scale();

void VariablesToTurtle();
void TurtleToVariables();
int32_t TurtlePixelX(Real6 forward, Real6 left);
int32_t TurtlePixelY(Real6 forward, Real6 left);

void DrawTurtleCursor();
void ClearPicture();
bool CursorVisible();
void SetCursorVisible(bool visible);
void SetMousePosition(int32_t pixelX, int32_t pixelY);
int32_t ColorUnderTurtle();

// One action of a running program (every code the engine does not handle
// itself). Errors that end a run are raised as RunError.
void ExecuteDrawingCommand(const Kids_Action& action);

}  // namespace tuvik
