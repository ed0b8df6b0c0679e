#include "interp/world.h"

#include <gtest/gtest.h>

#include "base/run_state.h"
#include "draw/canvas.h"
#include "draw/picture.h"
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
void Disturb() {
  RunState& rs = runState();
  rs.slow = rs.paused = rs.stepRequested = rs.exitRequested = true;
  rs.leftButtonDown = rs.rightButtonDown = true;
  rs.lastKey = 'q';
  FixRandomSeed(7);
  SelectPicture(PictureId::Large);
  ResetSequence();
  SetCursorVisible(true);
  SetMousePosition(3, 4);
  SetVariable("mine", Real6::From(5));
  turtle().x = Real6::From(9);
  SaveEnvironment("place");
}

TEST(World, ResetPutsEveryPieceBackToTheStart) {
  RecordingHost host;
  ResetWorld(&host);
  const int freshVariables = VariableCount();

  RecordingHost other;  // installs itself, as a window would
  Disturb();
  ResetWorld(&host);

  EXPECT_EQ(&tuvik::host(), &host);
  const RunState& rs = runState();
  EXPECT_FALSE(rs.running || rs.slow || rs.paused || rs.stepRequested || rs.exitRequested);
  EXPECT_FALSE(rs.leftButtonDown || rs.rightButtonDown);
  EXPECT_EQ(rs.lastKey, 0);
  EXPECT_EQ(CurrentPicture(), PictureId::Small);
  EXPECT_FALSE(CursorVisible());
  EXPECT_EQ(MouseX(), 0);
  EXPECT_EQ(MouseY(), 0);
  EXPECT_EQ(FindVariable("mine"), nullptr);
  EXPECT_EQ(VariableCount(), freshVariables);
  EXPECT_EQ(turtle().x.value(), 0);
  EXPECT_EQ(EnvironmentCount(), 0);
  EXPECT_EQ(ProgramLevel(), 0);
  EXPECT_EQ(CallDepth(), 0);
  Random fresh;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(appRandom().Next(1000000), fresh.Next(1000000)) << i;
  for (int y = 0; y < PictureImage(PictureId::Small).height(); y += 40)
    EXPECT_EQ(CurrentCanvas().Pixel(5, y), 0xFFFFFF) << y;
  EXPECT_TRUE(host.boxes.empty());
}

TEST(World, ResetWithoutHostRestoresTheSilentDefault) {
  RecordingHost host;
  ResetWorld(nullptr);
  EXPECT_NE(&tuvik::host(), &host);
  GetVariable("nothing");  // the silent default swallows the box
  EXPECT_TRUE(host.boxes.empty());
}

TEST(World, ResetAfterARunForgetsItsNesting) {
  RecordingHost host;
  ResetWorld(&host);
  Kids_Program p = testing::MakeProgram({testing::Call(2)});
  testing::SetProc(p, 2, {testing::Act(cmd::ExitProcedure)});
  RunProgram(p, 1);
  ASSERT_NE(ProgramLevel(), 0);
  ResetWorld(&host);
  EXPECT_EQ(ProgramLevel(), 0);
  EXPECT_EQ(CallDepth(), 0);
}

}  // namespace
}  // namespace tuvik
