// setupsupport_test.cpp - the setup support object over the eye setup and the recording platform
// table: the put protocol (ask, store, announce; refused and frozen), trimmed delay-start
// systems, setting names only while connected, settings indexes outside the list, creation
// failures, the connection and offline flags
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "setupsupportfixture.h"

namespace {

using Events = std::vector<std::string>;

TEST(SetupSupportTest, ASetterAsksStoresAndAnnouncesInOrder) {
  SetupFixture f;
  EXPECT_EQ(f.PutText(&CqzTavMeasSetupBaseImpl::put_Server, "10.0.0.7"), S_OK);
  EXPECT_EQ(f.GetText(&CqzTavMeasSetupBaseImpl::get_Server), "10.0.0.7");
  EXPECT_EQ(f.model.events, (Events{"request(15100)", "changed(15100)", "view", "datachange"}));
  EXPECT_TRUE(f.control.eventSupport.dirty);
  EXPECT_FALSE(f.model.setupChanged);
}

TEST(SetupSupportTest, APortTheWrapperRefusesIsKeptAndAnnouncedWithItsErrorRecorded) {
  SetupFixture f;
  EXPECT_EQ(f.PutText(&CqzTavMeasSetupBaseImpl::put_ServerPort, "65001"), S_OK);
  EXPECT_EQ(f.model.fake.lastCode, E_FAIL);
  EXPECT_EQ(f.model.events.back(), "datachange");
}

TEST(SetupSupportTest, ARefusedEditChangesNothingAndFrozenEventsSkipOnlyTheSinks) {
  SetupFixture f;
  f.PutText(&CqzTavMeasSetupBaseImpl::put_AnalyzerSystem, "DEMO");
  f.model.events.clear();
  f.control.eventSupport.requestAnswer = S_FALSE;
  EXPECT_EQ(f.PutText(&CqzTavMeasSetupBaseImpl::put_AnalyzerSystem, "OTHER"), S_FALSE);
  EXPECT_EQ(f.GetText(&CqzTavMeasSetupBaseImpl::get_AnalyzerSystem), "DEMO");
  EXPECT_EQ(f.model.events, (Events{"request(15104)"}));

  f.model.events.clear();
  f.model.frozen = true;
  EXPECT_EQ(f.support.put_StartDelay(2.5), S_OK);
  double delay = 0;
  EXPECT_EQ(f.support.get_StartDelay(&delay), S_OK);
  EXPECT_EQ(delay, 2.5);
  EXPECT_EQ(f.model.events, (Events{"view", "datachange"}));
}

TEST(SetupSupportTest, ABlankDelayStartSystemIsRefusedAfterAskingAndOthersAreTrimmed) {
  SetupFixture f;
  EXPECT_EQ(f.PutText(&CqzTavMeasSetupBaseImpl::put_DelayStartSystem, "   "), E_INVALIDARG);
  EXPECT_EQ(f.model.events, (Events{"request(15106)"}));
  EXPECT_EQ(f.PutText(&CqzTavMeasSetupBaseImpl::put_DelayStartSystem, "  DEMO "), S_OK);
  EXPECT_EQ(f.GetText(&CqzTavMeasSetupBaseImpl::get_DelayStartSystem), "DEMO");
}

TEST(SetupSupportTest, SettingNamesChangeOnlyWhileConnectedAndIndexesOutsideTheListAreInvalid) {
  SetupFixture f;
  EXPECT_EQ(f.PutText(&CqzTavMeasSetupBaseImpl::put_GeneratorSystemSetting, "Fast"), S_OK);
  EXPECT_TRUE(f.model.events.empty());

  for (auto name : {&CqzTavMeasSetupBaseImpl::GetAnalyzerSettingsName, &CqzTavMeasSetupBaseImpl::GetGeneratorSettingsName}) {
    BSTR untouched = nullptr;
    EXPECT_EQ((f.support.*name)(0, &untouched), E_INVALIDARG);
    EXPECT_EQ(untouched, nullptr);
    EXPECT_EQ(f.model.fake.lastCode, E_INVALIDARG);
    EXPECT_NE(TestControl<>::TakeErrorText().find("index out of range: 0"), std::string::npos);
  }
  short count = -1;
  EXPECT_EQ(f.support.GetAnalyzerSettingsCount(&count), S_OK);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(f.support.GetAnalyzerSettingsName(0, nullptr), E_POINTER);
}

TEST(SetupSupportTest, AFailedCreationIsReportedAndReleasesTheUpdateLock) {
  SetupFixture f;
  f.model.platform.Answer("qx38655_init", -5);
  f.model.platform.Answer("qx38655_error_message", 0, "No server");
  EXPECT_LT(f.Create(), 0);
  EXPECT_EQ(f.model.updateLocks, 0);
  EXPECT_FALSE(TestControl<>::TakeErrorText().empty());
  EXPECT_TRUE(std::find(f.model.events.begin(), f.model.events.end(), "view(-1)") == f.model.events.end());
}

TEST(SetupSupportTest, ConnectionAndOfflineFlags) {
  SetupFixture f;
  VARIANT_BOOL flag = VARIANT_TRUE;
  EXPECT_EQ(f.support.IsFWSConnected(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_FALSE);
  EXPECT_EQ(f.support.put_Offline(VARIANT_BOOL(5)), S_OK);
  EXPECT_EQ(f.support.get_Offline(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_TRUE);
  EXPECT_TRUE(f.model.events.empty());
  EXPECT_EQ(f.support.IsFWSConnected(nullptr), E_POINTER);
  EXPECT_EQ(f.support.put_UseAnalyzerSettings(VARIANT_BOOL(5)), S_OK);
  flag = VARIANT_FALSE;
  EXPECT_EQ(f.support.get_UseAnalyzerSettings(&flag), S_OK);
  EXPECT_EQ(flag, VARIANT_TRUE) << "any nonzero value is true, given back as -1";
}

}  // namespace
