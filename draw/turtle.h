#pragma once
// The one live turtle, the sine and cosine of its heading, and the pixels
// of the points around it on the current picture.

#include <QPoint>
#include <cstdint>

#include "vars/real6.h"
#include "vars/turtle_state.h"

namespace tuvik {

namespace turtle_detail {
extern TurtleState theTurtle;  // constant-initialised: no guard on each use
}
inline TurtleState& turtle() { return turtle_detail::theTurtle; }

// Sine and cosine of a turtle angle; an angle of magnitude 2^63 or more
// gives 0 for both.
Extended sinOf(Extended angle);
Extended cosOf(Extended angle);
inline constexpr Extended kPi = 3.14159265358979323846264338327950288L;
inline constexpr Extended kTwoPi = 2 * kPi;

// The pixel `forward` steps ahead of the turtle and `left` steps to its
// left, on the current picture.
int32_t turtlePixelX(Real6 forward, Real6 left);
int32_t turtlePixelY(Real6 forward, Real6 left);
// turtlePixelX/Y(0, 0): the pixel under the turtle.
int32_t turtleOwnPixelX();
int32_t turtleOwnPixelY();

// A turtle on a picture: all that the pixels around it depend on, kept so
// that they can be worked out later for where the turtle then stood.
struct TurtleOnPicture {
  Extended originX = 0, originY = 0, scale = 0, x = 0, y = 0, angle = 0;
};
// turtlePixelX and then turtlePixelY for that turtle on that picture: one
// formula for the live turtle and for a kept one.
QPoint turtlePixelOn(const TurtleOnPicture& on, Real6 forward, Real6 left);

}  // namespace tuvik
