// systemstate_test.cpp - the guarded transitions of the system state and its recovery EndRun
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flagsrecorder.h"
#include "framework/qzTavGlobals.h"
#include "qzcommon/qzException.h"
#include "registry/scopedregistryroot.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

struct Flags {
  bool initialized, connected, ready, running;
};

// Brings a fresh state to the flags through its own transitions.
void Reach(CqzSystemState& state, const Flags& flags) {
  if (flags.initialized) state.SetInitialized();
  if (flags.connected) state.SetConnected();
  if (flags.ready) state.SetReady();
  if (flags.running) state.SetRunning();
}

Flags Read(const CqzSystemState& state) {
  return {state.IsInitialized(), state.IsConnected(), state.IsReady(), state.IsRunning()};
}

std::string Text(const Flags& f) {
  return std::string("i") + (f.initialized ? "1" : "0") + " c" + (f.connected ? "1" : "0") + " r" +
         (f.ready ? "1" : "0") + " run" + (f.running ? "1" : "0");
}

class SystemStateTest : public ::testing::Test {
 protected:
  ~SystemStateTest() override { CqzWorkspaceModel::ReleaseInstance(); }

  // The open flag of the workspace's firmware-server connection, which EndRun asks.
  static void SetConnectionOpen(bool open) { GetWorkspaceModel()->m_serverMgr.m_connection.m_open = open; }

  registry::ScopedRegistryRoot registry_;
  BoxRecorder boxes_;
};

TEST_F(SystemStateTest, TransitionsChangeTheirFlagOnlyWhenTheirRequirementsHold) {
  using Transition = std::function<bool(CqzSystemState&)>;
  const Transition initialize = [](CqzSystemState& s) { return s.SetInitialized(); };
  const Transition connect = [](CqzSystemState& s) { return s.SetConnected(); };
  const Transition ready = [](CqzSystemState& s) { return s.SetReady(); };
  const Transition run = [](CqzSystemState& s) { return s.SetRunning(); };
  const Transition stop = [](CqzSystemState& s) { return s.SetStopped(); };
  struct Case {
    const char* name;
    Flags from;
    Transition transition;
    HRESULT refusal;  // 0: allowed
    Flags to;
  } cases[] = {
      {"initialize fresh", {false, false, false, false}, initialize, 0, {true, false, false, false}},
      {"initialize twice", {true, false, false, false}, initialize, static_cast<HRESULT>(0xE0000005), {true, false, false, false}},
      {"connect before initialize", {false, false, false, false}, connect, static_cast<HRESULT>(0xE0000001), {false, false, false, false}},
      {"connect", {true, false, false, false}, connect, 0, {true, true, false, false}},
      {"connect while running", {true, true, true, true}, connect, static_cast<HRESULT>(0xE0000001), {true, true, true, true}},
      {"ready before connect", {true, false, false, false}, ready, static_cast<HRESULT>(0xE0000004), {true, false, false, false}},
      {"ready", {true, true, false, false}, ready, 0, {true, true, true, false}},
      {"ready again", {true, true, true, false}, ready, 0, {true, true, true, false}},
      {"ready while running", {true, true, true, true}, ready, static_cast<HRESULT>(0xE0000004), {true, true, true, true}},
      {"run without ready", {true, true, false, false}, run, static_cast<HRESULT>(0xE0000002), {true, true, false, false}},
      {"run", {true, true, true, false}, run, 0, {true, true, true, true}},
      {"run twice", {true, true, true, true}, run, static_cast<HRESULT>(0xE0000002), {true, true, true, true}},
      {"stop", {true, true, true, true}, stop, 0, {true, true, true, false}},
      {"stop when not running", {true, true, true, false}, stop, static_cast<HRESULT>(0xE0000006), {true, true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CqzSystemState state;
    Reach(state, c.from);
    FlagsRecorder recorder(state);
    HRESULT refused = 0;
    try {
      c.transition(state);
    } catch (CqzException* failure) {
      refused = failure->GetCode();
      EXPECT_EQ(failure->GetSource(), "Workspace Model/qzSystemState");
      delete failure;
    }
    EXPECT_EQ(refused, c.refusal);
    EXPECT_EQ(Text(Read(state)), Text(c.to));
    if (c.refusal != 0) {
      EXPECT_TRUE(recorder.notes.empty());
    }
  }
}

TEST_F(SystemStateTest, RefusalsCarryTheMessageTableTextsWithTheirTrailingBlanks) {
  CqzSystemState state;
  const struct {
    std::function<void()> call;
    const char* text;
  } cases[] = {
      {[&] { state.SetConnected(); }, "Not Ready to Connect"},
      {[&] { state.SetRunning(); }, "Not Ready to Run "},
      {[&] { state.SetReady(); }, "Change to Ready State Failed"},
      {[&] { state.SetStopped(); }, "Unable to Change to Stop State "},
      {[&] { state.SetInitialized(), state.SetInitialized(); }, "Incorrect State Initialization Failed "},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no refusal for " << c.text;
    } catch (CqzException* failure) {
      EXPECT_EQ(failure->GetMessage(), c.text);
      delete failure;
    }
  }
}

TEST_F(SystemStateTest, AllFlagsStartFalseAndSettingAFlagToItsValueNotifiesNobody) {
  CqzSystemState state;
  EXPECT_EQ(Text(Read(state)), Text({false, false, false, false}));
  EXPECT_FALSE(state.IsDownloaded());
  Reach(state, {true, true, true, false});
  FlagsRecorder recorder(state);
  EXPECT_TRUE(state.SetReady());
  EXPECT_TRUE(recorder.notes.empty());
  EXPECT_TRUE(state.SetDownload());
  EXPECT_TRUE(state.IsDownloaded());
}

TEST_F(SystemStateTest, EndRunWithTheConnectionOpenKeepsConnectedAndMakesReady) {
  SetConnectionOpen(true);
  CqzSystemState state;
  Reach(state, {true, true, true, true});
  state.m_ready.SetValue(false);
  FlagsRecorder recorder(state);
  EXPECT_TRUE(state.EndRun());
  EXPECT_EQ(recorder.notes, (std::vector<std::string>{"running=0", "ready=1"}));
  EXPECT_EQ(Text(Read(state)), Text({true, true, true, false}));
  EXPECT_TRUE(boxes_.texts.empty());
}

TEST_F(SystemStateTest, EndRunWithTheConnectionClosedClearsAndSetsConnectedSoThatItReconnects) {
  SetConnectionOpen(false);
  CqzSystemState state;
  Reach(state, {true, true, true, true});
  FlagsRecorder recorder(state);
  EXPECT_TRUE(state.EndRun());
  EXPECT_EQ(recorder.notes, (std::vector<std::string>{"running=0", "connected=0", "ready=0", "connected=1"}));
  EXPECT_EQ(Text(Read(state)), Text({true, true, false, false}));
}

TEST_F(SystemStateTest, EndRunThatCannotReconnectRetriesOnceReportsAndAnswersFalse) {
  SetConnectionOpen(false);
  CqzSystemState state;
  EXPECT_FALSE(state.EndRun());
  ASSERT_FALSE(boxes_.texts.empty());
  // The one retry fails the same way; both report, nothing repeats beyond that.
  EXPECT_EQ(boxes_.texts, (std::vector<std::string>{"Not Ready to Connect", "Not Ready to Connect"}));
  EXPECT_FALSE(state.IsConnected());
}

TEST_F(SystemStateTest, AnObserverThrowingSomethingElseInsideEndRunIsReportedAsUnknown) {
  SetConnectionOpen(true);
  CqzSystemState state;
  Reach(state, {true, true, true, true});
  struct Thrower : NqzTools::IqzObserver {
    ~Thrower() override { DisconnectAll(); }
    void Update(NqzTools::CqzSubjectBase*) override { throw 7; }
  } thrower;
  thrower.Observe(&state.m_running);
  EXPECT_FALSE(state.EndRun());
  EXPECT_EQ(boxes_.texts, (std::vector<std::string>{"Unknown exception caught "}));
  // The flag set before the failure keeps its value.
  EXPECT_FALSE(state.IsRunning());
}

TEST_F(SystemStateTest, TheWorkspaceModelExistsFromItsFirstUseUntilReleased) {
  EXPECT_FALSE(HasWorkspaceModel());
  CqzWorkspaceModel* model = GetWorkspaceModel();
  EXPECT_TRUE(HasWorkspaceModel());
  EXPECT_EQ(GetWorkspaceModel(), model);
  CqzWorkspaceModel::ReleaseInstance();
  EXPECT_FALSE(HasWorkspaceModel());
}

}  // namespace
