// selftestwin_test.cpp - the self test window against the real server of the demonstration
// system: the module table and boxes, the commands of a run and its report, the BIOS page's
// verdicts, the start-up switch in the registry and the start-up test that follows it, and the
// print buttons with and without a printer
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "guiserver.h"
#include "oikit/ndcbox.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/neighbours.h"
#include "panelcore/profiles.h"
#include "registry/registry.h"
#include "riglink/vyrinstrument.h"
#include "selftestfixture.h"

namespace {

const char kGuiKey[] = "SOFTWARE\\Velmora\\Velmora 38655\\Gui";

class SelfTestWindow : public SelfTestKit<GuiServerTest> {
protected:
  void SetUp() override {
    SelfTestKit::SetUp();
    level = VYREnvironment::GetEnv(VYRKESSUSERLEVEL);
    ConditionList ignored;
    VYRRegistryProfile::DeleteValue(registry::Hive::LocalMachine, kGuiKey, "NoAutoSelftests", ignored);
  }
  void TearDown() override {
    VYREnvironment::SetEnv(VYRKESSUSERLEVEL, level.c_str());
    unsetenv("VYRKESSPRINTER");
    SelfTestKit::TearDown();
  }
  Dstring level;
};

TEST_F(SelfTestWindow, TheBoxesListEveryModuleOfTheSystemAfterTheAllModulesEntry) {
  Open(SELFTEST_MODULE);
  const auto& modules = win->GetModules();
  ASSERT_GE(modules.size(), 3u) << "the demonstration system has several modules";
  EXPECT_STREQ("All modules", modules[0].name.c_str());
  Dstring handle;
  auto other = OtherClient(handle);
  for (std::size_t i = 1; i < modules.size(); ++i) {
    Dstring command;
    command.sprintf(":%s:CGR%u:MOD%u:TYPE?", handle.c_str(), unsigned(modules[i].clockgroup), unsigned(modules[i].module));
    Dstring type;
    ASSERT_EQ(0, other->Call(command, type));
    const std::string model = modules[i].icon == "icoUnknown" ? "Unknown" : std::string(type.c_str()).substr(1, type.length() - 2);
    Dstring name;
    name.sprintf("CGR:%u MOD:%u %s", unsigned(modules[i].clockgroup), unsigned(modules[i].module), model.c_str());
    EXPECT_STREQ(name.c_str(), modules[i].name.c_str());
  }
  for (const char* box : {"CBoxModules"}) {
    auto* combo = Named<NDCBox>("ModuleSelftest", box);
    ASSERT_NE(nullptr, combo);
    EXPECT_EQ(int(modules.size()), combo->GetMaxElts());
    EXPECT_EQ(0, combo->GetCurElt());
  }
  EXPECT_EQ(int(modules.size()), Named<NDCBox>("BiosSoftwareRevision", "CBoxModulesBIOS")->GetMaxElts());
}

TEST_F(SelfTestWindow, AUserLevelSystemTestSendsTheShortTestAndReadsTheWholeQueue) {
  Open(SELFTEST_SYSTEM);
  Mark();
  Press("SystemSelftest", "PButSystemStart");
  EXPECT_EQ(1, CountInLog(Cmd(":SYST:TEST:GLOB SHOR").c_str()));
  EXPECT_EQ(1, CountInLog(Cmd(":SYST:MQU:LENG?").c_str()));
  const SelftestSelfTest::Page& page = win->GetPage(SELFTEST_SYSTEM);
  ASSERT_NE(0u, page.reportUrl.length()) << LogSinceMark();
  const std::string report = FileText(PathOf(page.reportUrl));
  int results = 0;
  for (std::size_t at = report.find("<hr><strong>"); at != std::string::npos; at = report.find("<hr><strong>", at + 1)) ++results;
  EXPECT_EQ(results, CountInLog(Cmd(":SYST:MQU?").c_str()));
  EXPECT_EQ(page.reportUrl.c_str(), Named<NDWebW>("SystemSelftest", "WebWidgetSystem")->GetAddress());
  Named<NDRBut>("SystemSelftest", "RButSystemService")->SetState(1);
  Press("SystemSelftest", "PButSystemStart");
  EXPECT_EQ(1, CountInLog(Cmd(":SYST:TEST:GLOB DET").c_str()));
}

TEST_F(SelfTestWindow, TheBiosPageCountsAnUpdateNeededAsFailed) {
  Open(SELFTEST_BIOS);
  Mark();
  Press("BiosSoftwareRevision", "PButBIOSStart");
  EXPECT_EQ(1, CountInLog(Cmd(":SYST:TEST:MOD:SREV SHOR").c_str()));
  const SelftestSelfTest::Page& page = win->GetPage(SELFTEST_BIOS);
  ASSERT_NE(0u, page.reportUrl.length()) << LogSinceMark();
  const std::string report = FileText(PathOf(page.reportUrl));
  int needed = 0;
  for (std::size_t at = report.find(">BIOS: Update needed<"); at != std::string::npos;
       at = report.find(">BIOS: Update needed<", at + 1))
    ++needed;
  EXPECT_GT(needed, 0) << "the demonstration modules' BIOS versions are behind\n" << report;
  EXPECT_EQ(needed, page.failed) << report;
  EXPECT_EQ(needed > 0, page.errorsFound);
  EXPECT_EQ(Entry(needed > 0 ? 29 : 30), Named<NDWgt>("BiosSoftwareRevision", "TAreaBIOSErrors")->GetLabel());
}

TEST_F(SelfTestWindow, OmitWritesTheRegistryAndTheNextStartUpTestSendsNothing) {
  VYREnvironment::SetEnv(VYRKESSUSERLEVEL, "R&D");
  SelftestSelfTest::Register();
  Open(SELFTEST_SYSTEM);
  auto* omit = dynamic_cast<NDCBut*>(win->GetNamedWgt("CButOmitOnStartup"));
  ASSERT_NE(nullptr, omit);
  EXPECT_TRUE(omit->IsVisible());
  EXPECT_EQ(0, omit->GetState());
  omit->SetState(1);
  omit->SendNfyData(NDCBut::kNfyHit, nullptr);
  ConditionList conditions;
  Dstring value;
  ASSERT_EQ(0, VYRRegistryProfile::GetValue(registry::Hive::LocalMachine, kGuiKey, "NoAutoSelftests", value, conditions));
  EXPECT_STREQ("1", value.c_str());
  EXPECT_EQ(1u, panelcore::GetNeighbours().omitSelftestsOnStartup());
  Mark();
  EXPECT_EQ(0, panelcore::DoSelfTest(conditions));
  EXPECT_EQ(0, CountInLog(Cmd(":SYST:PON SHOR").c_str()));

  omit->SetState(0);
  omit->SendNfyData(NDCBut::kNfyHit, nullptr);
  int exists = 1;
  ASSERT_EQ(0, VYRRegistryProfile::Exists(registry::Hive::LocalMachine, kGuiKey, "NoAutoSelftests", exists, conditions));
  EXPECT_EQ(0, exists);
  unsigned skip = 1;
  EXPECT_EQ(0, SelftestSelfTest::OmitSelftestsOnStartup(skip, conditions));
  EXPECT_EQ(0u, skip);
}

// Closes the self test window once its modal run has started.
void CloseSelfTest(void*) {
  if (SelftestSelfTest::self != nullptr) SelftestSelfTest::self->Terminate();
}

TEST_F(SelfTestWindow, AFailedStartUpTestOpensTheWindowRunningThatTest) {
  SelftestSelfTest::Register();
  Mark();
  NDEvent::StartCBackAlarm(CloseSelfTest, nullptr, 10);
  panelcore::GetNeighbours().openSelfTest(SELFTEST_SYSTEM);
  EXPECT_EQ(1, CountInLog(Cmd(":SYST:TEST:GLOB SHOR").c_str())) << LogSinceMark();
  EXPECT_EQ(nullptr, SelftestSelfTest::self);
}

TEST_F(SelfTestWindow, OutsideTheDeveloperLevelTheSwitchIsHiddenButShowsTheRegistry) {
  ConditionList conditions;
  ASSERT_EQ(0, VYRRegistryProfile::SetValue(registry::Hive::LocalMachine, kGuiKey, "NoAutoSelftests", Dstring("1"), conditions));
  VYREnvironment::SetEnv(VYRKESSUSERLEVEL, "User");
  Open(SELFTEST_SYSTEM);
  auto* omit = dynamic_cast<NDCBut*>(win->GetNamedWgt("CButOmitOnStartup"));
  ASSERT_NE(nullptr, omit);
  EXPECT_FALSE(omit->IsVisible());
  EXPECT_FALSE(omit->IsEnabled());
  EXPECT_EQ(1, omit->GetState());
  EXPECT_EQ(omit->GetBox().ori.y, win->GetBox().ext.y);
}

TEST_F(SelfTestWindow, PrintButtonsNeedAPrinter) {
  const char* prints[][2] = {{"SystemSelftest", "PButSystemPrint"},
                             {"ModuleSelftest", "PButModulePrint"},
                             {"PowerOnSelftest", "PButPostPrint"},
                             {"BiosSoftwareRevision", "PButBIOSPrint"}};
  unsetenv("VYRKESSPRINTER");
  Open(SELFTEST_SYSTEM);
  for (const auto& print : prints) EXPECT_FALSE(Named<NDWgt>(print[0], print[1])->IsEnabled()) << print[1];
  Close();
  setenv("VYRKESSPRINTER", ("pdf:" + ::testing::TempDir() + "selftest.pdf").c_str(), 1);
  Open(SELFTEST_SYSTEM);
  for (const auto& print : prints) EXPECT_TRUE(Named<NDWgt>(print[0], print[1])->IsEnabled()) << print[1];
  // Nothing shown yet on the module page: the no-report message.
  alerts_.Expect(NDAlrtRequest::Kind::Info, "no report", nd_answer::kOK);
  Press("ModuleSelftest", "PButModulePrint");
  EXPECT_EQ(0u, alerts_.Pending());
}

}  // namespace
