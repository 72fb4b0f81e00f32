// measstate_test.cpp - the run state of a measurement window: its guards, its own source name
// and an EndRun that never throws
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flagsrecorder.h"
#include "framework/qzTavGlobals.h"
#include "mdimeasurement/qzMeasState.h"
#include "qzcommon/qzException.h"
#include "registry/scopedregistryroot.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

class MeasStateTest : public ::testing::Test {
 protected:
  ~MeasStateTest() override { CqzWorkspaceModel::ReleaseInstance(); }
  static void SetConnectionOpen(bool open) { GetWorkspaceModel()->m_serverMgr.m_connection.m_open = open; }

  // The code of the refusal, 0 when the call went through.
  template <class Call>
  static HRESULT Refusal(Call call) {
    try {
      call();
    } catch (CqzException* failure) {
      const HRESULT code = failure->GetCode();
      EXPECT_EQ(failure->GetSource(), "MDIMeasurement/qzMeasState");
      delete failure;
      return code;
    }
    return 0;
  }

  registry::ScopedRegistryRoot registry_;
  BoxRecorder boxes_;
  CqzMeasState state_;
};

TEST_F(MeasStateTest, TheViewsCourseGoesThroughSetUpConnectedReadyRunningAndBack) {
  EXPECT_TRUE(state_.SetInitialized());
  EXPECT_TRUE(state_.SetConnected());
  EXPECT_TRUE(state_.IsConnected() && state_.IsInitialized() && !state_.IsReady() && !state_.IsRunning());
  EXPECT_EQ(Refusal([&] { state_.SetRunning(); }), static_cast<HRESULT>(0xE0000002));
  EXPECT_TRUE(state_.SetReady());
  EXPECT_TRUE(state_.SetRunning());
  EXPECT_EQ(Refusal([&] { state_.SetReady(); }), static_cast<HRESULT>(0xE0000004));
  EXPECT_EQ(Refusal([&] { state_.SetInitialized(); }), static_cast<HRESULT>(0xE0000005));
  EXPECT_TRUE(state_.SetStopped());
  EXPECT_TRUE(state_.IsReady() && !state_.IsRunning());
  EXPECT_EQ(Refusal([&] { state_.SetStopped(); }), static_cast<HRESULT>(0xE0000006));
  EXPECT_TRUE(state_.IsConnected() && state_.IsReady() && state_.IsInitialized() && !state_.IsRunning());
}

TEST_F(MeasStateTest, EndRunWithoutAnOpenConnectionReconnectsAndLeavesReadyFalse) {
  SetConnectionOpen(false);
  state_.SetInitialized();
  state_.SetConnected();
  FlagsRecorder recorder(state_);
  EXPECT_TRUE(state_.EndRun());
  EXPECT_EQ(recorder.notes, (std::vector<std::string>{"connected=0", "connected=1"}));
  EXPECT_TRUE(state_.IsConnected());
  EXPECT_FALSE(state_.IsReady());
}

TEST_F(MeasStateTest, EndRunWithAnOpenConnectionMakesAConnectedStateReady) {
  SetConnectionOpen(true);
  state_.SetInitialized();
  state_.SetConnected();
  EXPECT_TRUE(state_.EndRun());
  EXPECT_TRUE(state_.IsReady());
  EXPECT_TRUE(boxes_.texts.empty());
}

TEST_F(MeasStateTest, AFailingEndRunEndsTheApplicationsRunTooAndThrowsNothing) {
  SetConnectionOpen(false);
  // Neither this state nor the application's is initialised: both reconnections are refused.
  bool answered = true;
  EXPECT_NO_THROW(answered = state_.EndRun());
  EXPECT_FALSE(answered);
  // The application's EndRun and its one retry report first, then this state's.
  EXPECT_EQ(boxes_.texts, std::vector<std::string>(3, "Not Ready to Connect"));
}

}  // namespace
