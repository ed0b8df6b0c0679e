#pragma once
// The turtle and the built-in variables that mirror it (x, y, color,
// linewidth, angle, size), in the units a program sees: steps from the
// centre, degrees, percent. Every drawing action loads the turtle from them
// before it moves it and stores it back after.

namespace tuvik {

// Loads one field at a time, so an error leaves the fields before it loaded.
void variablesToTurtle();
void turtleToVariables();

}  // namespace tuvik
