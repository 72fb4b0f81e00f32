// plugnplaystate_test.cpp - the run-state flags' transitions and their notifications
#include <gtest/gtest.h>

#include "qzframework/qzPlugNPlayState.h"

namespace {

// Walks one state object through two connections and a run, so every expectation rests on the
// calls before it and the order must stay.
TEST(PlugNPlayStateTest, ARunGoesFromResetThroughPreparedAndRunningBack) {
  CqzPlugNPlayState state;
  EXPECT_FALSE(state.IsInitialised());
  EXPECT_FALSE(state.EndRun());
  state.Reset();
  EXPECT_TRUE(state.IsInitialised());
  // Reset already left initialised true.
  state.UpdateConnected();
  EXPECT_TRUE(state.IsConnected());
  // The flag follows the connection: connected at this point, so the update turns it false.
  state.UpdateInitialised();
  EXPECT_FALSE(state.IsInitialised()) << "only a disconnected wrapper is ready for a connection";
  state.Reset();
  state.UpdateConnected();
  state.UpdateConfigured();
  EXPECT_TRUE(state.IsConfigured());
  state.UpdatePrepared();
  state.UpdateRunning();
  EXPECT_TRUE(state.IsRunning());
  EXPECT_FALSE(state.IsIdle());
  state.UpdateRunning();
  EXPECT_FALSE(state.IsRunning()) << "an update while running clears it";
  // Sets running again so that EndRun has a run to end; it answers true once, keeps prepared, then
  // answers false.
  state.UpdateRunning();
  EXPECT_TRUE(state.EndRun());
  EXPECT_FALSE(state.IsRunning());
  EXPECT_TRUE(state.IsPrepared());
  EXPECT_FALSE(state.EndRun());
}

}  // namespace
