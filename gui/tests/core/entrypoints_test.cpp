// entrypoints_test.cpp - the GUI library's start, polling and end on the real firmware server,
// with the kit on the headless backend's fake clock
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "display/headless.h"
#include "guiserver.h"
#include "journalview.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "panelcore/apphandles.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/guilockds.h"
#include "panelcore/neighbours.h"
#include "panelcore/polling.h"
#include "panelcore/statesources.h"
#include "panelcore/startupchoice.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "riglink/vyrinstrument.h"
#include "vyrbuildtree.h"

namespace {

// What the next start-up chooses: a fresh connection and handle on the demonstration system.
panelcore::StartUpChoice* nextChoice = nullptr;

class EntryPointsTest : public GuiServerTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(server_->Listening()) << server_->Output();
    VYREnvironment::SetEnv(VYRKESSLOGDIR, server_->Directory().c_str());
    CORE_SetNDApp("panelcore_tests", &backend_);
    RES_LibInstall();
    // The neighbour table lives for the whole process: what other libraries' tests installed in
    // it would change the start-up, so these tests begin with an empty one.
    panelcore::GetNeighbours() = panelcore::Neighbours();
    ConditionList conditions;
    ASSERT_EQ(0, panelcore::Init(conditions));
    panelcore::GetNeighbours().chooseStartUp = [](unsigned long, panelcore::StartUpChoice& choice, ConditionList&) {
      if (nextChoice == nullptr) return 1;
      choice = *nextChoice;
      return 0;
    };
  }
  void TearDown() override {
    ConditionList conditions;
    if (!ended_) panelcore::End(conditions);
    panelcore::GetNeighbours() = panelcore::Neighbours();
    nextChoice = nullptr;
    RES_LibExit();
  }
  // A start-up that chooses option on a connection and handle of its own.
  void StartUp(int option, const char* setting = "UNTITLED") {
    choice_.instrument = new riglink::VyrInstrument;
    ASSERT_EQ(0, choice_.instrument->ConnectToServer(server_->Address().c_str()));
    choice_.handle = CreateHandle(*choice_.instrument, "GUI");
    ASSERT_NE(0u, choice_.handle.length());
    choice_.option = option;
    choice_.setting = setting;
    nextChoice = &choice_;
    panelcore::RegistrationFinished();
  }
  // Runs the kit as the main loop does until the server has seen one more dirty-flag query; the
  // kit's time then. A tick that finds flags set queries no more until the synchronous pass has
  // read them, so the pass runs whenever it is due (flags set by the server's own clean-up of an
  // earlier test's handles would otherwise stop the ticks' queries).
  long long NextPoll() {
    const int before = CountInLog("DFL?");
    for (int i = 0; i < 10 && CountInLog("DFL?") == before; ++i) {
      NDEvent::ProcessNext();
      if (panelcore::IsSyncPassDue() != 0) panelcore::SyncAlarmProc();
    }
    return NDEvent::Now();
  }
  // The command lines of the log since the mark.
  std::vector<std::string> Commands() const {
    std::vector<std::string> lines;
    const std::string log = LogSinceMark();
    std::size_t start = 0;
    for (std::size_t end = log.find('\n'); end != std::string::npos; end = log.find('\n', start)) {
      lines.push_back(log.substr(start, end - start));
      start = end + 1;
    }
    return lines;
  }

  display::HeadlessBackend backend_;
  panelcore::StartUpChoice choice_;
  bool ended_ = false;
};

bool Has(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

TEST_F(EntryPointsTest, NewSettingThenDirtyFlagsEverySecondEachInItsOwnBlock) {
  Mark();
  StartUp(panelcore::kSettingNew);
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:NEW")) << LogSinceMark();
  EXPECT_EQ(choice_.handle, FrontdeskInst::GetAppHandle());
  EXPECT_EQ(choice_.instrument, FrontdeskInst::mInstrument);
  ASSERT_EQ(1u, panelcore::IsPolling());
  // The dirty-flag source lives for the whole process: a flag an earlier test left set would
  // hold back the first tick's query until a synchronous pass read it, so one reads it now.
  panelcore::SyncAlarmProc();

  Mark();
  const long long started = NDEvent::Now();
  std::vector<long long> ticks;
  for (int i = 0; i < 4; ++i) ticks.push_back(NextPoll());
  EXPECT_EQ(started + 1000, ticks[0]);  // the first tick at 1.0 s
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    EXPECT_GE(ticks[i] - ticks[i - 1], 500);
    EXPECT_NEAR(1000, ticks[i] - ticks[i - 1], 2);
  }
  // Each query lies between a block and its release, alone.
  int polls = 0;
  bool blocked = false;
  int pollsInBlock = 0;
  for (const std::string& line : Commands()) {
    if (Has(line, ":SYST:CLI:BLOC")) {
      EXPECT_FALSE(blocked) << line;
      blocked = true;
      pollsInBlock = 0;
    } else if (Has(line, ":SYST:CLI:UNL")) {
      blocked = false;
    } else if (Has(line, "DFL?")) {
      ++polls;
      EXPECT_TRUE(blocked) << line;
      EXPECT_EQ(1, ++pollsInBlock) << line;
    }
  }
  EXPECT_FALSE(blocked);
  EXPECT_EQ(4, polls) << LogSinceMark();
}

TEST_F(EntryPointsTest, OpenOfASettingTheServerLacksShowsTheFailureMakesANewOneAndWritesNoProfile) {
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "", 1);
  Mark();
  StartUp(panelcore::kSettingOpen, "NO\"SUCH");
  EXPECT_EQ(0u, alerts_.Pending());
  // The name stays one quoted string: its inner quote is doubled.
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:LOAD \"NO\"\"SUCH\", YDEL")) << LogSinceMark();
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:NEW")) << LogSinceMark();
  EXPECT_EQ(0, CountInLog("CONF:PROF")) << LogSinceMark();
  EXPECT_EQ(1u, panelcore::IsPolling());
}

TEST_F(EntryPointsTest, AnotherClientsLockLocksOnceItsUnlockForcesAFullUpdateOnTheNextSyncPass) {
  StartUp(panelcore::kSettingUse);
  std::vector<std::string> journal;
  JournalView lockView("lock", journal);
  JournalView fullView("full", journal);
  ConditionList conditions;
  CoreSources::mGuiLockDs->RegisterView(&lockView, conditions);
  CoreSources::mDirtyFlagDs->RegisterView(&fullView, conditions);
  NextPoll();
  panelcore::SyncAlarmProc();
  journal.clear();

  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SYST:CLI:LOCK", answer));
  for (int i = 0; i < 3; ++i) panelcore::AsyncAlarmProc(nullptr);
  EXPECT_EQ(1u, CoreSources::mGuiLockDs->IsLocked());
  EXPECT_EQ((std::vector<std::string>{"lock"}), journal);

  ASSERT_EQ(0, client->Call(":" + other + ":SYST:CLI:UNL", answer));
  panelcore::AsyncAlarmProc(nullptr);
  EXPECT_EQ(0u, CoreSources::mGuiLockDs->IsLocked());
  EXPECT_EQ((std::vector<std::string>{"lock", "lock"}), journal);
  EXPECT_EQ(1u, CoreSources::mDirtyFlagDs->IsDirty());
  EXPECT_EQ(1u, panelcore::IsSyncPassDue());
  panelcore::SyncAlarmProc();
  EXPECT_EQ((std::vector<std::string>{"lock", "lock", "full"}), journal);
  EXPECT_EQ(0u, CoreSources::mDirtyFlagDs->IsDirty());
  CoreSources::mGuiLockDs->UnregisterView(&lockView, conditions);
  CoreSources::mDirtyFlagDs->UnregisterView(&fullView, conditions);
}

// A view that runs a tick from inside the full update, as a modal loop in a notification would.
class NestedTickView : public VyrDsView {
public:
  int NfyViewDataUpdated(VyrDs*, ConditionList&) override {
    panelcore::AsyncAlarmProc(nullptr);
    return 0;
  }
  int Match(const Dstring&) override { return 0; }
};

TEST_F(EntryPointsTest, ATickDuringASynchronousPassPollsNothing) {
  StartUp(panelcore::kSettingUse);
  NestedTickView nested;
  ConditionList conditions;
  CoreSources::mDirtyFlagDs->RegisterView(&nested, conditions);
  CoreSources::mDirtyFlagDs->ForceUpdate();
  Mark();
  panelcore::SyncAlarmProc();
  EXPECT_EQ(0, CountInLog("DFL?")) << LogSinceMark();
  EXPECT_EQ(0u, panelcore::IsSyncPassDue());
  CoreSources::mDirtyFlagDs->UnregisterView(&nested, conditions);
  // Outside a pass the same tick polls.
  panelcore::AsyncAlarmProc(nullptr);
  EXPECT_EQ(1, CountInLog("DFL?")) << LogSinceMark();
}

TEST_F(EntryPointsTest, StartUpSelfTestRunsOnlyWithLoopLevelsAndNotWhenTurnedOff) {
  auto& neighbours = panelcore::GetNeighbours();
  neighbours.initNumLoopLevels = [](ConditionList&) { return 0; };
  static std::vector<int> opened;
  opened.clear();
  neighbours.openSelfTest = [](int mode) { opened.push_back(mode); };
  Mark();
  StartUp(panelcore::kSettingUse);
  EXPECT_EQ(1, CountInLog(":SYST:PON SHOR")) << LogSinceMark();
  EXPECT_EQ(1, CountInLog(":SYST:TEST:GLOB SHOR")) << LogSinceMark();
  EXPECT_EQ(2, CountInLog(":SYST:MQU:LENG?")) << LogSinceMark();
  EXPECT_TRUE(opened.empty());  // the demonstration system passes its tests
  EXPECT_EQ(1u, CoreSources::mDirtyFlagDs->IsDirty());  // a full update waits for the first tick
}

TEST_F(EntryPointsTest, NoLoopLevelsOrTurnedOffMeansNoSelfTestButPollingStarts) {
  Mark();
  StartUp(panelcore::kSettingUse);
  EXPECT_EQ(0, CountInLog(":SYST:PON")) << LogSinceMark();
  EXPECT_EQ(1u, panelcore::IsPolling());
  ConditionList conditions;
  ended_ = true;
  EXPECT_EQ(0, panelcore::End(conditions));

  ASSERT_EQ(0, panelcore::Init(conditions));
  ended_ = false;
  auto& neighbours = panelcore::GetNeighbours();
  neighbours.chooseStartUp = [](unsigned long, panelcore::StartUpChoice& choice, ConditionList&) {
    choice = *nextChoice;
    return 0;
  };
  neighbours.initNumLoopLevels = [](ConditionList&) { return 0; };
  neighbours.omitSelftestsOnStartup = [] { return 1u; };
  Mark();
  StartUp(panelcore::kSettingUse);
  EXPECT_EQ(0, CountInLog(":SYST:PON")) << LogSinceMark();
  EXPECT_EQ(1u, panelcore::IsPolling());
}

TEST_F(EntryPointsTest, EndDestroysTheHandleAndEndWithoutAHandleSendsNothing) {
  StartUp(panelcore::kSettingUse);
  const Dstring handle = choice_.handle;
  Mark();
  ConditionList conditions;
  ended_ = true;
  EXPECT_EQ(0, panelcore::End(conditions));
  EXPECT_EQ(1, CountInLog(":VYR:INST:HAND:DEST " + std::string(handle.c_str()))) << LogSinceMark();
  EXPECT_EQ(nullptr, CoreSources::mDirtyFlagDs);
  EXPECT_EQ(nullptr, CoreSources::mGuiLockDs);
  EXPECT_EQ(0u, panelcore::IsPolling());

  // A start-up that was cancelled leaves no handle: End sends nothing.
  ASSERT_EQ(0, panelcore::Init(conditions));
  nextChoice = nullptr;
  panelcore::RegistrationFinished();
  EXPECT_EQ(0u, panelcore::IsPolling());
  Mark();
  EXPECT_EQ(0, panelcore::End(conditions));
  EXPECT_EQ("", LogSinceMark());
  EXPECT_EQ(nullptr, CoreSources::mConnectDs);
}

TEST_F(EntryPointsTest, TheModuleHandsOutItsDataSourcesAndTheStatesTheyRead) {
  StartUp(panelcore::kSettingUse);
  const void* sources[][2] = {
      {panelcore::GetErrorMgr(), CoreSources::mErrorMgr},
      {panelcore::GetDirtyFlagDs(), CoreSources::mDirtyFlagDs},
      {panelcore::GetRunStopDs(), CoreSources::mRunStopDs},
      {panelcore::GetSystemStateDs(), CoreSources::mSystemStateDs},
      {panelcore::GetPLLStateDs(), CoreSources::mPLLStateDs},
      {panelcore::GetDataPortOneLockStateDs(), CoreSources::mDataPortOneLockDs},
      {panelcore::GetConnectDs(), CoreSources::mConnectDs},
      {panelcore::GetGuiLockDs(), CoreSources::mGuiLockDs},
  };
  for (const auto& source : sources) {
    EXPECT_NE(nullptr, source[0]);
    EXPECT_EQ(source[1], source[0]);
  }
  EXPECT_EQ(nullptr, panelcore::GetBerSvr());  // the result views are not loaded here
  ConditionList conditions;
  ASSERT_EQ(0, CoreSources::mSystemStateDs->UpdateFromFW(conditions));
  EXPECT_EQ(SysProg, panelcore::GetSystemState());  // the demonstration system starts stopped
  EXPECT_EQ(CoreSources::mPLLStateDs->GetState(), panelcore::GetPLLState());
  EXPECT_EQ(CoreSources::mDataPortOneLockDs->GetState(), panelcore::GetDataPortOneLockState());
}

TEST(AppHandleName, ResourceNamesGiveHandlesOfAtMostTwelveCharactersNotEndingInADigit) {
  const struct {
    const char* resource;
    const char* handle;
  } cases[] = {{"Rack1", "_Rack1X"},
               {"SystemName12345", "_SystemNameX"},
               {"AB", "_AB"},
               {"SystemNames", "_SystemNames"},
               {"", "_"}};
  for (const auto& c : cases) {
    Dstring handle;
    panelcore::MakeAppHandleFromResourceName(handle, c.resource);
    EXPECT_EQ(c.handle, handle) << c.resource;
  }
}

TEST(PollScheduleTest, LateTicksShortenTheNextIntervalNeverBelowHalfASecondEarlyOnesLengthenIt) {
  panelcore::PollSchedule schedule;
  schedule.Start();
  EXPECT_FLOAT_EQ(1.0f, schedule.ExpectedNext());
  const struct {
    float lateness;  // seconds after the expected time at which the tick ends
    long interval;   // milliseconds to the next tick
  } cases[] = {{0.3f, 700}, {0.8f, 500}, {-0.2f, 1200}, {0.0f, 1000}, {3.0f, 500}};
  for (const auto& c : cases) {
    const float expected = schedule.ExpectedNext();
    const float now = expected + c.lateness;
    EXPECT_NEAR(c.interval, schedule.NextIntervalMs(now), 1) << c.lateness;
    EXPECT_FLOAT_EQ(now, schedule.LastTick());
    EXPECT_NEAR(now + c.interval / 1000.0f, schedule.ExpectedNext(), 0.002f);
  }
}

}  // namespace

namespace {

// The trigger output starts on the clock generator: the check asks, No writes nothing, Yes puts
// the sequencer in, after which the check asks no more.
TEST_F(EntryPointsTest, TheTriggerModeCheckAsksUntilTheSequencerDrivesTheTriggerOutput) {
  StartUp(panelcore::kSettingUse);
  panelcore::RegisterClasses();
  ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str())) << NDRLib::LastError();
  Dstring answer;
  ConditionList conditions;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":TRIG:MODE?"), answer, conditions));
  EXPECT_EQ("CGEN", answer);
  alerts_.Expect(NDAlrtRequest::Kind::Question, "Set its mode to SEQ?", 3);
  Mark();
  EXPECT_EQ(0, panelcore::CheckTriggerMode(conditions));
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(0, CountInLog(":TRIG:MODE SEQ")) << LogSinceMark();
  alerts_.Expect(NDAlrtRequest::Kind::Question, "Set its mode to SEQ?", 2);
  EXPECT_EQ(0, panelcore::CheckTriggerMode(conditions));
  EXPECT_EQ(0u, alerts_.Pending());
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":TRIG:MODE?"), answer, conditions));
  EXPECT_EQ("SEQ", answer);
  EXPECT_EQ(0, panelcore::CheckTriggerMode(conditions)) << "no question once the sequencer drives it";
}

}  // namespace
