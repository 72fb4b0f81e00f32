// serveranswers_test.cpp - where the firmware server answers otherwise than the GUI expects; the
// GUI keeps its behaviour and these tests record what the server does
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "guiserver.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"
#include "panelcore/profiles.h"
#include "riglink/vyrinstrument.h"

namespace {

using ServerAnswersTest = GuiServerTest;

// The dirty-flag list names the PLL state in every poll, changed or not.
TEST_F(ServerAnswersTest, PllStateIsReportedChangedInEveryPoll) {
  ConditionList conditions;
  Dstring first, second;
  ASSERT_EQ(0, FrontdeskInst::Call(handle_ + ":DFL?", first, conditions));
  ASSERT_EQ(0, FrontdeskInst::Call(handle_ + ":DFL?", second, conditions));
  EXPECT_EQ("\":SGEN:GLOB:PLL:STAT\"", second);
}

// Another client's write of the setting profile is reported as "ALL", not as its header; the
// GUI's full update reads the profile again all the same.
TEST_F(ServerAnswersTest, AnotherClientsSettingProfileWriteComesBackAsAll) {
  ConditionList conditions;
  VYRSettingProfile::Init();
  ASSERT_EQ(0, VYRSettingProfile::Read(conditions));
  CoreSources::mDirtyFlagDs->UpdateFromFW(conditions);
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":CONF:CSET:PROF:EXPR (2.0f,\"k\",(12i))", answer));
  EXPECT_EQ(0, CoreSources::mDirtyFlagDs->UpdateFromFW(conditions));
  EXPECT_EQ(1u, CoreSources::mDirtyFlagDs->IsDirty());
  EXPECT_EQ(0, CoreSources::mDirtyFlagDs->Update(conditions));
  long value = 0;
  EXPECT_EQ(0, VYRSettingProfile::GetValue("k", value, conditions));
  EXPECT_EQ(12, value);
  VYRSettingProfile::End();
  ASSERT_EQ(0, client->Call(":" + other + ":CONF:CSET:PROF:EXPR (2.0f)", answer));
}

// MOVE takes a terminal to a later place only: moving the third terminal to place 1 keeps the
// order, moving the first to place 3 puts it last.
TEST_F(ServerAnswersTest, TerminalMoveGoesOnlyTowardsTheEnd) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 3, "Data", conditions));
  DataParcel terms;
  EXPECT_EQ(0, CPortInfo::MoveTerm("PDAT", 1, 3, 1, conditions));
  CPortInfo::GetTerms("PDAT", 1, terms, conditions);
  ASSERT_EQ(3u, terms.length());
  EXPECT_STREQ("Data0", terms[0].s().c_str());
  EXPECT_EQ(0, CPortInfo::MoveTerm("PDAT", 1, 1, 3, conditions));
  CPortInfo::GetTerms("PDAT", 1, terms, conditions);
  EXPECT_STREQ("Data0", terms[2].s().c_str());
  CPortInfo::DeletePorts("PDAT", conditions);
}

}  // namespace
