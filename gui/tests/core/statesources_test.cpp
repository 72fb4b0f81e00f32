// statesources_test.cpp - the dirty-flag poll and the instrument state sources, on the real server
// and with exact answers from a scripted peer
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "guiserver.h"
#include "journalview.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/guilockds.h"
#include "panelcore/statesources.h"
#include "riglink/vyrinstrument.h"
#include "scriptedgui.h"

namespace {

using StateSourcesTest = GuiServerTest;

TEST_F(StateSourcesTest, AnotherClientsRunNotifiesTheRunStopViewsOnceAndRereadsTheSystemState) {
  std::vector<std::string> journal;
  JournalView runView("run", journal);
  ConditionList conditions;
  CoreSources::mRunStopDs->RegisterView(&runView, conditions);
  ASSERT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions));  // what changed before
  journal.clear();
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SGEN:GLOB:INIT:CONT ON", answer));

  EXPECT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions));
  EXPECT_EQ((std::vector<std::string>{"run"}), journal);
  EXPECT_EQ(1u, CoreSources::mRunStopDs->IsRunning());
  EXPECT_EQ(SysRunning, CoreSources::mSystemStateDs->GetState());
  EXPECT_EQ(0u, CoreSources::mDirtyFlagDs->IsInFWUpdate());

  // The GUI stops it again itself: the views hear of it at once.
  EXPECT_EQ(0, CoreSources::mRunStopDs->Stop(conditions));
  EXPECT_EQ(0u, CoreSources::mRunStopDs->IsRunning());
  EXPECT_EQ(SysProg, CoreSources::mSystemStateDs->GetState());
  EXPECT_EQ(2u, journal.size());
  CoreSources::mRunStopDs->UnregisterView(&runView, conditions);
}

TEST_F(StateSourcesTest, LockTellsWithoutBlockUnlockUnderOne) {
  std::vector<std::string> journal;
  JournalView lockView("lock", journal);
  ConditionList conditions;
  CoreSources::mGuiLockDs->RegisterView(&lockView, conditions);
  Mark();
  EXPECT_EQ(0, CoreSources::mGuiLockDs->Lock(conditions));
  EXPECT_EQ(1u, CoreSources::mGuiLockDs->IsLocked());
  Dstring answer;
  FrontdeskInst::Call(Cmd(":SGEN:GLOB:PER?"), answer, conditions);
  EXPECT_EQ(0, CountInLog("SYST:CLI:BLOC")) << LogSinceMark();
  EXPECT_EQ(0, CoreSources::mGuiLockDs->UnLock(conditions));
  EXPECT_EQ(0u, CoreSources::mGuiLockDs->IsLocked());
  FrontdeskInst::Call(Cmd(":SGEN:GLOB:PER?"), answer, conditions);
  EXPECT_EQ(1, CountInLog("SYST:CLI:BLOC")) << LogSinceMark();
  EXPECT_EQ(1, CountInLog("SYST:CLI:UNL")) << LogSinceMark();
  EXPECT_EQ(2u, journal.size());
  CoreSources::mGuiLockDs->UnregisterView(&lockView, conditions);

  // Without registrations a blocking update sends nothing at all.
  Mark();
  EXPECT_EQ(0, CoreSources::mGuiLockDs->UnLock(conditions));
  FrontdeskInst::Call(Cmd(":SGEN:GLOB:PER?"), answer, conditions);
  EXPECT_EQ(0, CountInLog("SYST:CLI:BLOC")) << LogSinceMark();
}

TEST_F(StateSourcesTest, DemoSystemHasNoMultiplexerSoThePortLockStaysFree) {
  ConditionList conditions;
  EXPECT_EQ(0, CoreSources::mDataPortOneLockDs->UpdateFromFW(conditions));
  EXPECT_EQ(DataPortFree, CoreSources::mDataPortOneLockDs->GetState());
  EXPECT_EQ("UnknownData", CoreSources::mDataPortOneLockDs->getFoundCmdPath());
  EXPECT_EQ(0, CoreSources::mConnectDs->UpdateFromFW(conditions));
  EXPECT_EQ(1u, CoreSources::mConnectDs->IsConnected());
  EXPECT_EQ(0, CoreSources::mPLLStateDs->UpdateFromFW(conditions));
  EXPECT_EQ(PLLLocked, CoreSources::mPLLStateDs->GetState());
}

TEST_F(StateSourcesTest, ConnectionIsSwitchedAndReadBack) {
  std::vector<std::string> journal;
  JournalView view("connect", journal);
  ConditionList conditions;
  ConnectDs& connect = *CoreSources::mConnectDs;
  connect.RegisterView(&view, conditions);
  EXPECT_EQ(0, connect.Disconnect(conditions));
  EXPECT_EQ(0u, connect.IsConnected());
  EXPECT_EQ(0, connect.Connect(conditions));
  EXPECT_EQ(1u, connect.IsConnected());
  EXPECT_EQ(2u, journal.size());
  connect.UnregisterView(&view, conditions);
}

using DirtyFlagScriptTest = ScriptedGuiTest;

TEST_F(DirtyFlagScriptTest, AllDefersToTheSynchronousPassAndEmptyNotifiesNobody) {
  std::vector<std::string> journal;
  JournalView view("view", journal, ":SGEN:GLOB:PER");
  ConditionList conditions;
  CoreSources::mDirtyFlagDs->RegisterView(&view, conditions);
  Script("_GUI:DFL?", {{0, "\"\""}, {0, "\"ALL\""}});
  EXPECT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(0u, CoreSources::mDirtyFlagDs->IsDirty());
  EXPECT_EQ(0u, CoreSources::mDirtyFlagDs->IsInFWUpdate());

  Script("_GUI:SGEN:GLOB:CONN?", {{0, "OFF"}});
  EXPECT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(1u, CoreSources::mDirtyFlagDs->IsDirty());
  EXPECT_EQ(1u, CoreSources::mDirtyFlagDs->IsInFWUpdate());
  ClearCommands();
  EXPECT_EQ(0, CoreSources::mDirtyFlagDs->Update(conditions));
  EXPECT_EQ((std::vector<std::string>{"view"}), journal);
  EXPECT_EQ(0u, CoreSources::mConnectDs->IsConnected());  // every state source re-read
  const std::vector<std::string> commands = Commands();
  EXPECT_EQ(1, std::count(commands.begin(), commands.end(), ":_GUI:SYST:CLI:BLOC"));
  EXPECT_EQ(1, std::count(commands.begin(), commands.end(), "_GUI:SGEN:GLOB:SYST:STAT?"));
  EXPECT_EQ(0u, CoreSources::mDirtyFlagDs->IsDirty());
  CoreSources::mDirtyFlagDs->UnregisterView(&view, conditions);
}

int CountingProc(VyrDs*, void* client, ConditionList&) {
  ++*static_cast<int*>(client);
  return 0;
}
int MatchesPeriod(VyrDs*, void*, const Dstring& header) { return header == ":SGEN:GLOB:PER" ? 1 : 0; }

TEST_F(DirtyFlagScriptTest, HeaderListNotifiesEachMatchOnceAndUnknownHeadersNobody) {
  std::vector<std::string> journal;
  JournalView period("period", journal, ":SGEN:GLOB:PER"), mux("mux", journal, ":SGEN:GLOB:MUX"),
      period2("period2", journal, ":SGEN:GLOB:PER");
  ConditionList conditions;
  DirtyFlagDs& flags = *CoreSources::mDirtyFlagDs;
  flags.RegisterView(&period, conditions);
  flags.RegisterView(&mux, conditions);
  flags.RegisterView(&period2, conditions);
  int matched = 0, everyPass = 0;
  flags.RegisterProc(CountingProc, MatchesPeriod, &matched);
  flags.RegisterProc(CountingProc, &everyPass);
  Script("_GUI:DFL?", {{0, "\":SGEN:GLOB:PER;:SGEN:GLOB:PER;;:NO:SUCH\""}, {0, "\":NO:SUCH\""}});
  EXPECT_EQ(0, flags.UpdateFromFW(conditions));
  EXPECT_EQ((std::vector<std::string>{"period", "period2"}), journal);
  EXPECT_EQ(1, matched);
  EXPECT_EQ(1, everyPass);
  flags.UnregisterProc(CountingProc, &everyPass);
  journal.clear();
  EXPECT_EQ(0, flags.UpdateFromFW(conditions));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(1, matched);
  flags.UnregisterProc(CountingProc, MatchesPeriod, &matched);
  for (JournalView* view : {&period, &mux, &period2}) flags.UnregisterView(view, conditions);
}

int Refusing(VyrDs*, void* client, ConditionList&) {
  ++*static_cast<int*>(client);
  return -19;
}

TEST_F(DirtyFlagScriptTest, AFailingNotificationEndsThePass) {
  ConditionList conditions;
  DirtyFlagDs& flags = *CoreSources::mDirtyFlagDs;
  int first = 0, second = 0;
  flags.RegisterProc(Refusing, &first);
  flags.RegisterProc(Refusing, &second);
  Script("_GUI:DFL?", {{0, "\":X\""}});
  EXPECT_EQ(-19, flags.UpdateFromFW(conditions));
  EXPECT_EQ(1, first);
  EXPECT_EQ(0, second);
  EXPECT_EQ(0u, flags.IsInFWUpdate());
  flags.UnregisterProc(Refusing, &first);
  flags.UnregisterProc(Refusing, &second);
}

TEST_F(DirtyFlagScriptTest, StateAnswersDecodeByTheirTables) {
  ConditionList conditions;
  SystemStateDs& system = *CoreSources::mSystemStateDs;
  PLLStateDs& pll = *CoreSources::mPLLStateDs;
  std::vector<std::string> journal;
  JournalView pllView("pll", journal);
  pll.RegisterView(&pllView, conditions);
  Script("_GUI:SGEN:GLOB:SYST:STAT?", {{0, "HALT"}, {0, "WHAT"}});
  Script("_GUI:SGEN:GLOB:PLL:STAT?", {{0, "UNKN"}, {0, "LUNL"}, {0, "UDAT"}});
  system.UpdateFromFW(conditions);
  EXPECT_EQ(SysHalt, system.GetState());
  system.UpdateFromFW(conditions);
  EXPECT_EQ(SysHalt, system.GetState());  // an answer outside the table keeps the state
  pll.UpdateFromFW(conditions);
  EXPECT_EQ(PLLUnknown, pll.GetState());
  EXPECT_TRUE(journal.empty());  // UNKN was the value already
  pll.UpdateFromFW(conditions);
  EXPECT_EQ(PLLOther, pll.GetState());
  pll.UpdateFromFW(conditions);
  EXPECT_EQ(PLLUdat, pll.GetState());
  EXPECT_EQ(2u, journal.size());
  EXPECT_EQ(1, system.Match(":SGEN:GLOB:SYST:STAT"));
  EXPECT_EQ(0, system.Match(":SGEN:GLOB:SYST"));
  pll.UnregisterView(&pllView, conditions);
}

}  // namespace
