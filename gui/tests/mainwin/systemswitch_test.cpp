// systemswitch_test.cpp - the main window switching server, system and setting on the real
// firmware server: a recent start-up recalled, the start-up dialog cancelled or answered, and
// polling started again when the block after the switch is refused
#include <string>

#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "mainwin/settingmru.h"
#include "mainwin/startup.h"
#include "mainwin/startupconfig.h"
#include "mainwindowfixture.h"
#include "oikit/ndevent.h"
#include "oikit/ndmdi.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/guilockds.h"
#include "panelcore/polling.h"
#include "panelcore/profiles.h"
#include "panelcore/vyrtextlabel.h"
#include "registry/registry.h"
#include "riglink/vyrinstrument.h"
#include "clicks.h"

namespace {

class SystemSwitchTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Show();
    Poll();
    port_ = std::to_string(server_->Port()).c_str();
  }
  // The recent list: the entries given, most recent first.
  void Recent(std::initializer_list<SettingMRUItem> entries) {
    ConditionList conditions;
    ASSERT_EQ(0, ReadSettingMRU(conditions));
    GetSettingMRU()->clearAndDestroy();
    for (auto it = std::rbegin(entries); it != std::rend(entries); ++it) AddToSettingMRU(new SettingMRUItem(*it));
    ASSERT_EQ(0, WriteSettingMRU(conditions));
  }
  SettingMRUItem FirstRecent() {
    ConditionList conditions;
    EXPECT_EQ(0, ReadSettingMRU(conditions));
    return GetSettingMRU()->entries() != 0 ? *GetSettingMRU()->GetItem(1) : SettingMRUItem();
  }
  std::string SettingLabel() const {
    const auto* label = dynamic_cast<const VyrTextLabel*>(main_->GetNamedWgt("PanelSetting.VyrTextLabelSetting"));
    return label != nullptr ? label->GetText() : "?";
  }

  Dstring port_;
};

TEST_F(SystemSwitchTest, RecallingTheCurrentServerHandleAndUseOnlyMovesTheEntryToTheFront) {
  const SettingMRUItem use("127.0.0.1", port_, "DEMO", 4, "", "YDEL");
  Recent({SettingMRUItem("127.0.0.1", port_, "DEMO", 3, "", "YDEL"), use});
  OpenTool();
  const int children = main_->GetMDIChildArea()->GetChildCount();
  const Dstring handle = FrontdeskInst::GetAppHandle();
  riglink::VyrInstrument* instrument = FrontdeskInst::mInstrument;
  Mark();
  EXPECT_EQ(1, main_->NfyItemHit(172));
  EXPECT_EQ(4, FirstRecent().mSettingOption);
  EXPECT_EQ(children, main_->GetMDIChildArea()->GetChildCount());
  EXPECT_EQ(handle, FrontdeskInst::GetAppHandle());
  EXPECT_EQ(instrument, FrontdeskInst::mInstrument);
  EXPECT_EQ(0, CountInLog(":HAND:DEST")) << LogSinceMark();
  EXPECT_EQ(0, CountInLog(":MMEM:SETT:LOAD") + CountInLog(":MMEM:SETT:NEW")) << LogSinceMark();
}

TEST_F(SystemSwitchTest, RecallingASettingThatHasGoneShowsTheFailureAndEndsWithANewSetting) {
  Recent({SettingMRUItem("127.0.0.1", port_, "DEMO", 2, "GONESET", "YDEL")});
  OpenTool();
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "ERROR", nd_answer::kOK);
  Mark();
  main_->RecallFromMRU(1);
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:LOAD \"GONESET\", YDEL --> 1")) << LogSinceMark();
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:NEW --> 0")) << LogSinceMark();
  EXPECT_EQ("UNTITLED", SettingLabel());
  EXPECT_EQ(0, main_->GetMDIChildArea()->GetChildCount());  // the tool windows closed
  EXPECT_EQ(1u, panelcore::IsPolling());
  EXPECT_EQ(3, FirstRecent().mSettingOption);
}

TEST_F(SystemSwitchTest, AnEntryNamingTheServerByAnotherHostTextRunsTheGuiOnANewConnection) {
  Recent({SettingMRUItem("localhost", port_, "DEMO", 3, "", "YDEL")});
  const Dstring oldHandle = FrontdeskInst::GetAppHandle();
  ASSERT_STRNE("localhost", FrontdeskInst::mInstrument->GetHost());
  Mark();
  main_->RecallFromMRU(1);
  ASSERT_NE(nullptr, FrontdeskInst::mInstrument);
  EXPECT_STREQ("localhost", FrontdeskInst::mInstrument->GetHost());
  EXPECT_NE(0u, FrontdeskInst::GetAppHandle().length());
  // The old handle is destroyed on the old connection before the new one takes over.
  const std::string log = LogSinceMark();
  const std::size_t destroyed = log.find(":VYR:INST:HAND:DEST " + std::string(oldHandle.c_str()) + " --> 0");
  const std::size_t created = log.find(":VYR:INST:HAND:CRE?");
  ASSERT_NE(std::string::npos, destroyed) << log;
  EXPECT_LT(created, destroyed);  // the new handle first, on the new connection
  EXPECT_EQ(1, CountInLog(":MMEM:SETT:NEW --> 0")) << log;
  ConditionList conditions;
  Dstring answer;
  EXPECT_EQ(0, FrontdeskInst::Call(Cmd(":SYST?"), answer, conditions));
  EXPECT_EQ(1u, panelcore::IsPolling());
}

TEST_F(SystemSwitchTest, CancellingTheStartUpDialogChangesNothing) {
  OpenTool();
  const Dstring handle = FrontdeskInst::GetAppHandle();
  riglink::VyrInstrument* instrument = FrontdeskInst::mInstrument;
  AnswerDialog([](StartUpConfig*) -> StartUpConfig* { return nullptr; });
  Mark();
  EXPECT_EQ(1, main_->NfyItemHit(170));
  EXPECT_EQ(1, DialogsShown());
  EXPECT_EQ(handle, FrontdeskInst::GetAppHandle());
  EXPECT_EQ(instrument, FrontdeskInst::mInstrument);
  EXPECT_EQ(1, main_->GetMDIChildArea()->GetChildCount());
  EXPECT_EQ(0, CountInLog(":HAND:DEST")) << LogSinceMark();
  EXPECT_EQ(0, CountInLog(":MMEM:SETT:LOAD") + CountInLog(":MMEM:SETT:NEW")) << LogSinceMark();
}

TEST_F(SystemSwitchTest, CancelInTheRealStartUpDialogGivesUpOnlyWhatTheStoredSetOpened) {
  // The stored set names the server by another host text: it opens a connection and a handle of
  // its own beside the GUI's.
  StoreSet("use");
  ConditionList conditions;
  ASSERT_EQ(0, VYRRegistryProfile::SetValue(registry::Hive::LocalMachine, StartUpSetKey(1), "Server",
                                            Dstring("localhost"), conditions));
  mainwin::SetStartUpDialogProc(nullptr);  // the real dialog
  NDEvent::StartCBackAlarm(
      [](void* backend) { ClickNewest(*static_cast<display::HeadlessBackend*>(backend), 275, 406); }, &backend_, 10);
  const Dstring handle = FrontdeskInst::GetAppHandle();
  riglink::VyrInstrument* instrument = FrontdeskInst::mInstrument;
  Mark();
  main_->SystemConfiguration();
  EXPECT_EQ(handle, FrontdeskInst::GetAppHandle());
  EXPECT_EQ(instrument, FrontdeskInst::mInstrument);
  EXPECT_EQ(1, CountInLog(":VYR:INST:HAND:CRE?")) << LogSinceMark();
  EXPECT_EQ(1, CountInLog(":VYR:INST:HAND:DEST")) << LogSinceMark();  // the set's handle, once
  EXPECT_EQ(0, CountInLog(":VYR:INST:HAND:DEST " + std::string(handle.c_str()) + " -->")) << LogSinceMark();
  Dstring answer;
  EXPECT_EQ(0, FrontdeskInst::Call(Cmd(":SYST?"), answer, conditions));
}

TEST_F(SystemSwitchTest, AnotherClientsLockBeforeTheSwitchKeepsEverythingAndPollingNoticesIt) {
  Dstring other;
  auto client = OtherClient(other);
  AnswerDialog([&](StartUpConfig* config) -> StartUpConfig* {
    Dstring answer;
    EXPECT_EQ(0, client->Call(":" + other + ":SYST:CLI:LOCK", answer));
    return config;
  });
  const Dstring handle = FrontdeskInst::GetAppHandle();
  Mark();
  main_->SystemConfiguration();  // the block is refused: nothing is shown and nothing changes
  EXPECT_EQ(handle, FrontdeskInst::GetAppHandle());
  EXPECT_EQ(0, CountInLog(":MMEM:SETT:NEW") + CountInLog(":HAND:DEST")) << LogSinceMark();
  ASSERT_EQ(1u, panelcore::IsPolling());
  for (int i = 0; i < 3; ++i) panelcore::AsyncAlarmProc(nullptr);
  EXPECT_EQ(1u, CoreSources::mGuiLockDs->IsLocked());
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SYST:CLI:UNL", answer));
  panelcore::AsyncAlarmProc(nullptr);
  EXPECT_EQ(0u, CoreSources::mGuiLockDs->IsLocked());
}

}  // namespace
