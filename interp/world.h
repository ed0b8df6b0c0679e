#pragma once
// The core keeps its state in single instances that live for the whole
// process: the host, the run state, the engine's tables, the variables, the
// saved environments, the turtle, the two pictures with the cursor, the
// random generator. resetWorld puts all of them back to a fresh start in one
// call, for the program that embeds the core and for each test.

namespace tuvik {

class Host;

// Installs `host` (not owned; nullptr for the silent default), clears the
// run state and the engine's nesting, unfixes and restarts the random
// generator, hides the cursor, selects the small picture, runs the reset
// sequence and puts the mouse at the picture's centre. Does nothing to the
// engine during a run.
void resetWorld(Host* host = nullptr);

}  // namespace tuvik
