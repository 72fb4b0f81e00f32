// startupsequence_test.cpp - the GUI's start-up from the registry's parameter set on the real
// firmware server: the dialog when the set asks for it, is incomplete or SHIFT is held
#include <string>

#include "basetypes/conditionlist.h"
#include "mainwin/settingmru.h"
#include "mainwin/startupconfig.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/polling.h"
#include "panelcore/profiles.h"
#include "panelcore/startupchoice.h"
#include "registry/registry.h"
#include "startupfixture.h"

namespace {

using StartUpSequenceTest = StartUpTest;

TEST_F(StartUpSequenceTest, FromAnEmptyRegistryTheDialogMakesANewSettingOnDemoAndTheSetIsStored) {
  const Dstring port = std::to_string(server_->Port()).c_str();
  AnswerDialog([port](StartUpConfig* config) {
    ConditionList conditions;
    // The environment's server answered: the set is connected, but names no system yet.
    EXPECT_EQ(1u, config->IsConnected());
    EXPECT_EQ(0u, config->GetHandle().length());
    EXPECT_EQ(0, config->OpenSystem("DEMO", conditions, 0));
    config->SetSettingOption(panelcore::kSettingNew);
    config->SetShowDialog(0);
    return config;
  });
  Mark();
  StartUp();
  EXPECT_EQ(1, DialogsShown());
  EXPECT_EQ(1, CountInLog(":VYR:INST:HAND:CRE? _DEMO,\"KESS\",\"DEMO\"")) << LogSinceMark();
  const Dstring handle = FrontdeskInst::GetAppHandle();
  ASSERT_NE(0u, handle.length());
  EXPECT_EQ(1, CountInLog(":" + std::string(handle.c_str()) + ":MMEM:SETT:NEW")) << LogSinceMark();
  EXPECT_EQ(1u, panelcore::IsPolling());
  EXPECT_EQ("new", ReadSetValue("SettingOption"));
  EXPECT_EQ(port, ReadSetValue("Port"));
  EXPECT_EQ("YDEL", ReadSetValue("CableDelay"));
  EXPECT_EQ("DEMO", ReadSetValue("System"));
  EXPECT_EQ("0", ReadSetValue("OnStartupShowDialog"));
  ConditionList conditions;
  int exists = 0;
  SettingMRUItem::SlotExists(1, exists, conditions);
  EXPECT_EQ(1, exists);
  ASSERT_EQ(0, ReadSettingMRU(conditions));
  ASSERT_EQ(1u, GetSettingMRU()->entries());
  EXPECT_EQ("Local host:" + port + ", [DEMO], new setting", GetSettingMRU()->GetItem(1)->GetMenuLabel());
}

TEST_F(StartUpSequenceTest, ACompleteStoredSetStartsWithoutTheDialogAndShiftBringsItBack) {
  StoreSet("use");
  Mark();
  StartUp();
  EXPECT_EQ(0, DialogsShown());
  EXPECT_EQ(1u, panelcore::IsPolling());
  EXPECT_EQ(0, CountInLog(":MMEM:SETT:NEW")) << LogSinceMark();
  ConditionList conditions;
  ended_ = true;
  ASSERT_EQ(0, panelcore::End(conditions));

  // SHIFT held at start: the dialog opens although the set is complete and says not to.
  ASSERT_EQ(0, panelcore::Init(conditions));
  ended_ = false;
  backend_.SetModifiersAtStart(0x01);
  AnswerDialog([](StartUpConfig* config) { return config; });
  StartUp();
  EXPECT_EQ(1, DialogsShown());
  EXPECT_EQ(1u, panelcore::IsPolling());
}

// The commands of a start-up that needs no dialog, up to the first poll.
constexpr int kStartUpCommandBound = 12;

TEST_F(StartUpSequenceTest, AStartUpWithoutTheDialogSendsAtMostADozenCommands) {
  StoreSet("new");
  Mark();
  StartUp();
  ASSERT_EQ(1u, panelcore::IsPolling());
  // Each call is one line of the call log: the command, " --> ", its status and answer.
  const int commands = CountInLog(" --> ");
  EXPECT_GT(commands, 5) << LogSinceMark();
  EXPECT_LE(commands, kStartUpCommandBound) << LogSinceMark();
  RecordProperty("commands", commands);
}

TEST_F(StartUpSequenceTest, CancelOfTheDialogEndsTheStartUpWithoutConnectionOrPolling) {
  Mark();
  StartUp();  // the empty registry asks for the dialog; the test's answer is Cancel
  EXPECT_EQ(1, DialogsShown());
  EXPECT_EQ(0u, panelcore::IsPolling());
  EXPECT_EQ(0, FrontdeskInst::IsConnectedToServer());
  EXPECT_EQ(0, CountInLog("HAND:CRE")) << LogSinceMark();
}

TEST_F(StartUpSequenceTest, AnIncompleteAnswerBringsTheDialogBackUntilItIsComplete) {
  StoreSet("open", "UNTITLED", "0");  // an open of "UNTITLED" cannot start
  int asked = 0;
  AnswerDialog([&asked](StartUpConfig* config) {
    if (++asked == 2) config->SetSettingOption(panelcore::kSettingUse);
    return config;
  });
  StartUp();
  EXPECT_EQ(2, DialogsShown());
  EXPECT_EQ(1u, panelcore::IsPolling());
  EXPECT_EQ("use", ReadSetValue("SettingOption"));
}

}  // namespace
