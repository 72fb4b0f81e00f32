// startupconfig_test.cpp - start-up parameter sets and the recent list: what a stored set gives
// on the real firmware server, what is written back, and the recent list's order and labels
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "mainwin/settingmru.h"
#include "mainwin/startupconfig.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/profiles.h"
#include "panelcore/startupchoice.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "riglink/vyrinstrument.h"
#include "startupfixture.h"

namespace {

const auto kHive = registry::Hive::LocalMachine;

void SetValue(const char* name, const char* value) {
  ConditionList conditions;
  ASSERT_EQ(0, VYRRegistryProfile::SetValue(kHive, StartUpSetKey(1), name, Dstring(value), conditions));
}

bool HasValue(const char* name) {
  ConditionList conditions;
  int exists = 0;
  VYRRegistryProfile::Exists(kHive, StartUpSetKey(1), name, exists, conditions);
  return exists != 0;
}

class StartUpConfigTest : public StartUpTest {
protected:
  void TearDown() override {
    ConditionList conditions;
    config_.Release(conditions);
    StartUpTest::TearDown();
  }
  StartUpConfig config_;
};

TEST_F(StartUpConfigTest, AnEmptyRegistryGivesTheEnvironmentsServerTheDefaultsAndNoHandle) {
  ConditionList conditions;
  EXPECT_EQ(0, config_.ReadFromRegistry(1, conditions));
  EXPECT_EQ(1u, config_.IsConnected());  // the environment's server answers the ping
  EXPECT_EQ(std::to_string(server_->Port()), config_.GetInstrument()->GetPort());
  EXPECT_EQ(1, config_.GetShowDialog());
  EXPECT_EQ(panelcore::kSettingNone, config_.GetSettingOption());
  EXPECT_EQ("UNTITLED", config_.GetSetting());
  EXPECT_EQ("YDEL", config_.GetCableDelay());
  EXPECT_EQ(0u, config_.GetHandle().length());
  EXPECT_EQ(0u, config_.IsComplete());
}

TEST_F(StartUpConfigTest, AnUnusablePortOrAServerThatDoesNotAnswerLeavesTheSetUnconnected) {
  for (const char* port : {"70000", "22x", "", "1"}) {
    StoreSet("use");
    SetValue("Port", port);
    ConditionList conditions;
    EXPECT_EQ(0, config_.ReadFromRegistry(1, conditions)) << port;
    EXPECT_EQ(nullptr, config_.GetInstrument()) << port;
    EXPECT_EQ(0u, config_.IsComplete()) << port;
  }
}

TEST_F(StartUpConfigTest, StoredSettingsAreCheckedAgainstTheServerAfterTheUpperCaseConversion) {
  // A setting that the server keeps, under its upper-case name.
  ConditionList conditions;
  {
    riglink::VyrInstrument other;
    ASSERT_EQ(0, other.ConnectToServer(server_->Address().c_str()));
    const Dstring handle = CreateHandle(other, "KEEPER");
    Dstring answer;
    ASSERT_EQ(0, other.Call(":" + handle + ":MMEM:SETT:SAVE \"KEPT\"", answer));
    other.Call(":VYR:INST:HAND:DEST " + handle, answer);
  }
  const struct {
    const char* setting;
    int option;
    const char* name;
    const char* cableDelay;
  } cases[] = {
      {"kept", panelcore::kSettingOpen, "KEPT", "NDEL"},       // found: the cable delay is read too
      {"untitled", panelcore::kSettingNone, nullptr, "YDEL"},  // the read ends at the setting
      {"GONE", panelcore::kSettingNone, nullptr, "YDEL"},      // no longer on the server
  };
  for (const auto& c : cases) {
    StoreSet("open", c.setting);
    SetValue("CableDelay", "NDEL");
    EXPECT_EQ(0, config_.ReadFromRegistry(1, conditions)) << c.setting;
    EXPECT_EQ(c.option, config_.GetSettingOption()) << c.setting;
    if (c.name != nullptr) {
      EXPECT_EQ(c.name, config_.GetSetting()) << c.setting;
    }
    EXPECT_EQ(c.cableDelay, config_.GetCableDelay()) << c.setting;
    EXPECT_EQ(c.option == panelcore::kSettingOpen ? 1u : 0u, config_.IsComplete()) << c.setting;
    config_.Release(conditions);
  }
  riglink::VyrInstrument other;
  ASSERT_EQ(0, other.ConnectToServer(server_->Address().c_str()));
  const Dstring handle = CreateHandle(other, "KEEPER");
  Dstring answer;
  // The system's current setting cannot be deleted: a new one takes its place first.
  ASSERT_EQ(0, other.Call(":" + handle + ":MMEM:SETT:NEW", answer));
  EXPECT_EQ(0, other.Call(":" + handle + ":MMEM:SETT:DEL \"KEPT\"", answer));
  other.Call(":VYR:INST:HAND:DEST " + handle, answer);
}

TEST_F(StartUpConfigTest, WhatIsWrittenIsReadBackAndAnUnconnectedWriteKeepsOnlyTheDialogFlag) {
  StoreSet("new", "ANY", "1");
  ConditionList conditions;
  ASSERT_EQ(0, config_.ReadFromRegistry(1, conditions));
  ASSERT_EQ(1u, config_.IsComplete());
  config_.SetShowDialog(0);
  ASSERT_EQ(0, config_.WriteToRegistry(1, conditions));
  StartUpConfig again;
  ASSERT_EQ(0, again.ReadFromRegistry(1, conditions));
  EXPECT_EQ(0, again.GetShowDialog());
  EXPECT_EQ(panelcore::kSettingNew, again.GetSettingOption());
  EXPECT_EQ(1u, again.IsComplete());
  again.Release(conditions);

  StartUpConfig unconnected;
  ASSERT_EQ(0, unconnected.WriteToRegistry(1, conditions));
  EXPECT_TRUE(HasValue("OnStartupShowDialog"));
  for (const char* name : {"Server", "Port", "System", "SettingOption", "Setting", "CableDelay"})
    EXPECT_FALSE(HasValue(name)) << name;
}

TEST_F(StartUpConfigTest, CloseSystemKeepsTheGuisOwnHandleUnlessForcedAndAFailedHandleStaysEmpty) {
  ConditionList conditions;
  ASSERT_EQ(0, config_.Connect("127.0.0.1", std::to_string(server_->Port()).c_str(), conditions));
  EXPECT_NE(0, config_.OpenSystem("NOSUCH", conditions, 0));
  EXPECT_EQ(0u, config_.GetHandle().length());
  ASSERT_EQ(0, config_.OpenSystem("DEMO", conditions, 0));
  Dstring resource;
  EXPECT_EQ(0, config_.GetCurrentResource(resource, conditions));
  EXPECT_EQ("DEMO", resource);
  // The connection and handle become the GUI's own: closing without force sends nothing.
  FrontdeskInst::mInstrument = config_.GetInstrument();
  FrontdeskInst::SetAppHandle(config_.GetHandle());
  Mark();
  EXPECT_EQ(0, config_.CloseSystem(conditions, 0));
  EXPECT_EQ(0, CountInLog("HAND:DEST")) << LogSinceMark();
  EXPECT_EQ(panelcore::kSettingNone, config_.GetSettingOption());
  // Another set on the same system takes the GUI's handle; forced, it is released.
  StartUpConfig second;
  ASSERT_EQ(0, second.Connect("127.0.0.1", std::to_string(server_->Port()).c_str(), conditions));
  EXPECT_EQ(FrontdeskInst::mInstrument, second.GetInstrument());
  ASSERT_EQ(0, second.OpenSystem("DEMO", conditions, 0));
  EXPECT_EQ(FrontdeskInst::GetAppHandle(), second.GetHandle());
  EXPECT_EQ(0, second.CloseSystem(conditions, 1));
  EXPECT_EQ(1, CountInLog("HAND:DEST")) << LogSinceMark();
  EXPECT_EQ(0, second.Disconnect(conditions));  // only forgets the GUI's connection
  EXPECT_EQ(1, FrontdeskInst::IsConnectedToServer());
  FrontdeskInst::SetAppHandle("");
  config_.SetInstrument(nullptr);  // the session ends it
}

SettingMRUItem* Entry(const char* system, int option = panelcore::kSettingUse, const char* setting = "S",
                      const char* cableDelay = "YDEL") {
  return new SettingMRUItem("127.0.0.1", "2203", system, option, setting, cableDelay);
}

std::string Systems() {
  std::string systems;
  for (unsigned long n = 1; n <= GetSettingMRU()->entries(); ++n) systems += GetSettingMRU()->GetItem(n)->mSystem.c_str();
  return systems;
}

TEST(SettingMRUTest, AnEqualEntryMovesToTheFrontANewOneDropsTheOldestAndTheRegistryKeepsTheOrder) {
  GetSettingMRU()->clearAndDestroy();
  for (const char* system : {"D", "C", "B", "A"}) AddToSettingMRU(Entry(system));
  EXPECT_EQ("ABCD", Systems());
  AddToSettingMRU(Entry("C"));
  EXPECT_EQ("CABD", Systems());
  AddToSettingMRU(Entry("E"));
  EXPECT_EQ("ECAB", Systems());

  registry::ScopedRegistryRoot root;
  ConditionList conditions;
  ASSERT_EQ(0, WriteSettingMRU(conditions));
  GetSettingMRU()->clearAndDestroy();
  ASSERT_EQ(0, ReadSettingMRU(conditions));
  EXPECT_EQ("ECAB", Systems());
  EXPECT_EQ(panelcore::kSettingUse, GetSettingMRU()->GetItem(1)->mSettingOption);
  GetSettingMRU()->clearAndDestroy();
}

TEST(SettingMRUTest, EntriesOfANewSettingIgnoreTheNameOpenedOnesCompareItAndTheCableDelay) {
  const struct {
    int option;
    const char* settingB;
    const char* delayB;
    bool equal;
  } cases[] = {{panelcore::kSettingNew, "OTHER", "NDEL", true},
               {panelcore::kSettingUse, "OTHER", "YDEL", true},
               {panelcore::kSettingOpen, "S", "YDEL", true},
               {panelcore::kSettingOpen, "OTHER", "YDEL", false},
               {panelcore::kSettingOpen, "S", "ODEL", false}};
  for (const auto& c : cases) {
    std::unique_ptr<SettingMRUItem> a(Entry("X", c.option));
    std::unique_ptr<SettingMRUItem> b(Entry("X", c.option, c.settingB, c.delayB));
    EXPECT_EQ(c.equal, a->isEqual(*b)) << c.option << c.settingB << c.delayB;
  }
  std::unique_ptr<SettingMRUItem> a(Entry("X"));
  std::unique_ptr<SettingMRUItem> b(Entry("Y"));
  EXPECT_FALSE(a->isEqual(*b));
}

TEST_F(StartUpConfigTest, MenuLabelsNameTheServerOnlyWhenItIsNotTheLocalOneOnTheDefaultPort) {
  const struct {
    const char* server;
    const char* port;
    int option;
    const char* cableDelay;
    const char* label;
  } cases[] = {
      {"127.0.0.1", "2203", panelcore::kSettingUse, "YDEL", "[SYS]"},
      {"", "2203", panelcore::kSettingUse, "YDEL", "[SYS]"},
      {"127.0.0.1", "5000", panelcore::kSettingUse, "YDEL", "Local host:5000, [SYS]"},
      {"rig7", "2203", panelcore::kSettingNew, "YDEL", "rig7, [SYS], new setting"},
      {"rig7", "5000", panelcore::kSettingOpen, "YDEL", "rig7:5000, [SYS], \"SET\" with cable delays"},
      {"rig7", "2203", panelcore::kSettingOpen, "NDEL", "rig7, [SYS], \"SET\" without cable delays"},
      {"rig7", "2203", panelcore::kSettingOpen, "ODEL", "rig7, [SYS], \"SET\" only cable delays"},
      {"rig7", "2203", panelcore::kSettingOpen, "XDEL", ""},
      {"rig7", "2203", panelcore::kSettingNone, "YDEL", ""},
  };
  for (const auto& c : cases) {
    const SettingMRUItem item(c.server, c.port, "SYS", c.option, "SET", c.cableDelay);
    EXPECT_EQ(c.label, item.GetMenuLabel()) << c.server << ":" << c.port << " " << c.option;
  }
}

}  // namespace
