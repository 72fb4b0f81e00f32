// session_test.cpp - the GUI session on the real server: error queue, lock, nested blocks, the
// server's death, and the handle a command is addressed to
#include <signal.h>

#include <fstream>
#include <sstream>

#include "basetypes/conditionlist.h"
#include "guiserver.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "riglink/vyrinstrument.h"

namespace {

using SessionTest = GuiServerTest;

TEST_F(SessionTest, FailedCommandsBringTheHandlesQueueInOrderAtLevelTwo) {
  ConditionList conditions;
  Dstring answer;
  const int result = FrontdeskInst::Call(Cmd(":SGEN:GLOB:PER 1;:") + handle_ + ":SGEN:GLOB:MUX 128", answer, conditions);
  EXPECT_GT(result, 0);
  ASSERT_GE(conditions.length(), 1u);
  EXPECT_EQ(38302, conditions[0].tokenId);
  EXPECT_STREQ("The system period 1s is outside 375ps to 192ns", conditions[0].message.c_str());
  for (unsigned long i = 0; i < conditions.length(); ++i) EXPECT_EQ(ERROR, conditions[i].level);
  // The queue is empty afterwards.
  ConditionList none;
  EXPECT_EQ(0, FrontdeskInst::Call(Cmd(":SYST:ERR?"), answer, none));
  EXPECT_EQ(0, std::atoi(answer.c_str()));
}

TEST_F(SessionTest, RangeCoupledPrefixReadsTheQueueOfTheHandleBehindIt) {
  ConditionList conditions;
  Dstring answer;
  const int result = FrontdeskInst::Call(":RC:" + handle_ + ":NOSUCH:NODE", answer, conditions);
  EXPECT_GT(result, 0);
  ASSERT_GE(conditions.length(), 1u);
  EXPECT_NE(std::string::npos, std::string(conditions[0].message.c_str()).find("NOSUCH")) << conditions[0].message.c_str();
  // Its queue is read out: nothing is left behind.
  ConditionList none;
  EXPECT_EQ(0, FrontdeskInst::Call(Cmd(":SYST:ERR?"), answer, none));
  EXPECT_EQ(0, std::atoi(answer.c_str()));
}

TEST_F(SessionTest, AnotherClientsLockMakesEveryCallMinusNineteenSilently) {
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SYST:CLI:LOCK", answer));
  ConditionList conditions;
  EXPECT_EQ(-19, FrontdeskInst::Call(Cmd(":SGEN:GLOB:PER?"), answer, conditions));
  EXPECT_EQ(-19, FrontdeskInst::Call(Cmd(":NOSUCH"), answer, conditions));
  EXPECT_EQ(0u, conditions.length());
  FWBlocker blocker("SessionTest", conditions);
  EXPECT_EQ(-19, blocker.Block());
  EXPECT_EQ(0, FWBlocker::IsBlocked());
  EXPECT_EQ(0, FrontdeskInst::ShowErrorDlg(conditions, -19));  // no box: the script expects none
  ASSERT_EQ(0, client->Call(":" + other + ":SYST:CLI:UNL", answer));
  EXPECT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:PER?"), answer, conditions));
}

TEST_F(SessionTest, NestedGuardsSendOneBlockAndOneUnlock) {
  ConditionList conditions;
  Mark();
  {
    FWBlocker outer("SessionTest::Outer", conditions);
    ASSERT_EQ(0, outer.Block());
    EXPECT_EQ(0, outer.Block());
    {
      FWBlocker inner("SessionTest::Inner", conditions);
      EXPECT_EQ(0, inner.Block());
      EXPECT_EQ(0, outer.UnLock());  // the inner guard still holds a level
      EXPECT_EQ(0, outer.UnLock());
      EXPECT_EQ(1, FWBlocker::IsBlocked());
      Dstring answer;
      EXPECT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:PER?"), answer, conditions));
    }
    EXPECT_EQ(0, FWBlocker::IsBlocked());
  }
  FWBlocker fresh("SessionTest::Fresh", conditions);
  EXPECT_EQ(0, fresh.UnLock());
  Dstring answer;
  FrontdeskInst::Call(Cmd(":SGEN:GLOB:PER?"), answer, conditions);  // flushes the log past the UNL
  EXPECT_EQ(1, CountInLog("SYST:CLI:BLOC")) << LogSinceMark();
  EXPECT_EQ(1, CountInLog("SYST:CLI:UNL")) << LogSinceMark();
  EXPECT_LT(LogSinceMark().find("SYST:CLI:BLOC"), LogSinceMark().find("SGEN:GLOB:PER?"));
  EXPECT_LT(LogSinceMark().find("SGEN:GLOB:PER?"), LogSinceMark().find("SYST:CLI:UNL"));
}

class Indicator : public FWBusyIndicator {
public:
  void NfyFWBlocked() override { events += "B"; }
  void NfyFWUnBlocked() override { events += "U"; }
  std::string events;
};

TEST_F(SessionTest, BusyIndicationFollowsTheOutermostLevelOnly) {
  Indicator indicator;
  FWBlocker::SetBusyIndicator(&indicator);
  ConditionList conditions;
  {
    FWBlocker outer("outer", conditions);
    outer.Block();
    FWBlocker inner("inner", conditions);
    inner.Block();
  }
  FWBlocker::SetBusyIndicator(nullptr);
  EXPECT_EQ("BU", indicator.events);
}

// A suite of its own: the server it kills is no other test's.
using SessionDeathTest = GuiServerTest;

TEST_F(SessionDeathTest, ServerDeathShowsTheBoxAndEndsTheProgramWithStatusZero) {
  // Forked, so that the child kills this suite's server and writes this test's log file.
  ::testing::FLAGS_gtest_death_test_style = "fast";
  server_->Kill();
  EXPECT_EXIT(
      {
        NDAlrtW::SetResponder([](const NDAlrtRequest& request) {
          return request.text == "The user interface will be terminated\nbecause the firmware server has died." ? 4 : 99;
        });
        ConditionList conditions;
        Dstring answer;
        FrontdeskInst::Call(Cmd(":SGEN:GLOB:PER?"), answer, conditions);
        std::_Exit(7);  // Call must not come back
      },
      ::testing::ExitedWithCode(0), "");
  std::ifstream log(server_->Directory() + "/frontdesk.log");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(std::string::npos, text.str().find("Server has terminated. Shutdown.\n")) << text.str();
}

}  // namespace
