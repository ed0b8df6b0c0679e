/*
 * Checks that resetWorld brings the global state shared by the engine, drawing and variable code
 * back to its start. The tests first move that state away, by hand or by running a program, then
 * reset and read it through the public accessors. The reset also chooses the host: the one passed
 * in, or a silent default for null.
 */
#include "interp/world.h"

#include <gtest/gtest.h>

#include "base/run_state.h"
#include "draw/canvas.h"
#include "draw/cursor.h"
#include "draw/gui/gui_drawing.h"
#include "draw/picture.h"
#include "draw/turtle.h"
#include "env/environments.h"
#include "interp/engine.h"
#include "program_builder.h"
#include "support/recording_host.h"
#include "vars/random.h"
#include "vars/variables.h"

namespace tuvik {
namespace {

using testing::RecordingHost;

// Leaves every piece of core state away from its start.
void disturb() {
  // A piece of state added to the core needs a line here and a check in the test below, or a reset
  // that forgets it goes unnoticed.
  RunState& rs = runState();
  rs.slow = rs.paused = rs.stepRequested = rs.exitRequested = true;
  rs.leftButtonDown = rs.rightButtonDown = true;
  rs.lastKey = 'q';
  fixRandomSeed(7);
  selectPicture(PictureId::Large);
  resetSequence();
  setCursorVisible(true);
  setMousePosition(3, 4);
  setVariable("mine", Real6::from(5));
  turtle().x = Real6::from(9);
  saveEnvironment("place", turtle());
}

TEST(World, ResetPutsEveryPieceBackToTheStart) {
  RecordingHost host;
  resetWorld(&host);
  // The count after a first reset is the baseline, so the test holds even if a reset creates
  // variables of its own.
  const int freshVariables = variableCount();

  RecordingHost other;  // installs itself, as a window would
  disturb();
  resetWorld(&host);

  EXPECT_EQ(&tuvik::host(), &host);
  const RunState& rs = runState();
  EXPECT_FALSE(rs.running || rs.slow || rs.paused || rs.stepRequested || rs.exitRequested);
  EXPECT_FALSE(rs.leftButtonDown || rs.rightButtonDown);
  EXPECT_EQ(rs.lastKey, 0);
  EXPECT_EQ(currentPicture(), PictureId::Small);
  EXPECT_FALSE(cursorVisible());
  EXPECT_EQ(mouseX(), 0);
  EXPECT_EQ(mouseY(), 0);
  EXPECT_EQ(findVariable("mine"), nullptr);
  EXPECT_EQ(variableCount(), freshVariables);
  EXPECT_EQ(turtle().x.value(), 0);
  EXPECT_EQ(environmentCount(), 0);
  EXPECT_EQ(programLevel(), 0);
  EXPECT_EQ(callDepth(), 0);
  // A default-constructed generator gives the start sequence. Five equal draws in a row show that
  // the seed 7 from disturb is gone.
  Random fresh;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(appRandom().next(1000000), fresh.next(1000000)) << i;
  for (int y = 0; y < pictureImage(PictureId::Small).height(); y += 40)
    EXPECT_EQ(currentCanvas().pixel(5, y), 0xFFFFFF) << y;
  EXPECT_TRUE(host.boxes.empty());
}

TEST(World, ResetWithoutHostRestoresTheSilentDefault) {
  RecordingHost host;
  resetWorld(nullptr);
  EXPECT_NE(&tuvik::host(), &host);
  getVariable("nothing");  // the silent default swallows the box
  EXPECT_TRUE(host.boxes.empty());
}

TEST(World, ResetAfterARunForgetsItsNesting) {
  RecordingHost host;
  resetWorld(&host);
  Program p = testing::makeProgram({testing::call(2)});
  testing::setProc(p, 2, {testing::act(cmd::ExitProcedure)});
  runProgram(p, 1);
  // The finished run must leave a level behind, or the checks after the reset would pass without
  // proving anything.
  ASSERT_NE(programLevel(), 0);
  resetWorld(&host);
  EXPECT_EQ(programLevel(), 0);
  EXPECT_EQ(callDepth(), 0);
}

}  // namespace
}  // namespace tuvik
