// runstate_test.cpp - stopping and restarting the system around the items of a transaction
#include <string>
#include <vector>

#include "frameworkfixture.h"
#include "rigmodel/kessadmtransactionhdlg.h"

namespace {

using Strings = std::vector<std::string>;

class RunState : public FrameworkFixture {
protected:
  void SetUp() override {
    if (!RecordRunStopWrites()) GTEST_SKIP() << "a module driver handles RUN_STOP";
    ASSERT_TRUE(Start());
    RunStopWrites().clear();
  }
};

TEST_F(RunState, APauseStopsARunningSystemAndRestartsItWithoutRunPreparation) {
  app.context.running = 1;
  for (const char* message : {":_T:PAUS;:_T:CGR1:MOD2:CONN1:HIL 1", ":_T:PAUS;:_T:FAIL"}) {
    RunStopWrites().clear();
    Run(message);
    EXPECT_EQ(RunStopWrites(), (Strings{"3", "1", "4", "0", "2"})) << message;
    EXPECT_EQ(app.context.running, 1);
    EXPECT_EQ(app.context.pause, 0);
  }
  EXPECT_EQ(app.sequenceParser.preparations, 0);
  EXPECT_DOUBLE_EQ(Value("OPC", "CLK1:MCLK"), 0.0);
}

TEST_F(RunState, AStopRequestLeavesTheSystemStoppedUnlessTheTransactionFails) {
  app.context.running = 1;
  EXPECT_EQ(Run(":_T:CONT 0;:_T:CGR1:MOD2:CONN1:HIL 1"), 0);
  EXPECT_EQ(RunStopWrites(), (Strings{"3", "1"}));
  EXPECT_EQ(app.context.running, 0);

  app.context.running = 1;
  RunStopWrites().clear();
  EXPECT_EQ(Run(":_T:CONT 0;:_T:FAIL"), 1);
  EXPECT_EQ(RunStopWrites(), (Strings{"3", "1", "5", "0", "2"}));
  EXPECT_EQ(app.context.running, 1);
  EXPECT_EQ(app.sequenceParser.preparations, 1);
}

TEST_F(RunState, AStartRequestStartsAStoppedSystemAfterASuccessfulTransaction) {
  EXPECT_EQ(Run(":_T:CONT 1;:_T:FAIL"), 1);
  EXPECT_TRUE(RunStopWrites().empty());
  EXPECT_EQ(app.context.running, 0);
  ErrorTokens();

  EXPECT_EQ(Run(":_T:CONT 1"), 0);
  EXPECT_EQ(RunStopWrites(), (Strings{"5", "0", "2"}));
  EXPECT_EQ(app.context.running, 1);
  EXPECT_EQ(app.sequenceParser.preparations, 1);
}

TEST_F(RunState, ARefusedRunPreparationStartsNothing) {
  app.sequenceParser.answer = 2;
  EXPECT_EQ(Run(":_T:CONT 1"), 1);
  EXPECT_EQ(ErrorTokens(), Strings{"KESS_NO_RESOURCE_AVAILABLE"});
  EXPECT_TRUE(RunStopWrites().empty());
  EXPECT_EQ(app.context.running, 0);
}

TEST_F(RunState, AnArmedStartStopSourceArmsBeforeTheStart) {
  ASSERT_EQ(Commit("STST_COND_SRC", "CLK1:EXT IN", One(2ul)), 0);
  KessAdmTransActionHdlg::SetCurrent(&app.context);
  EXPECT_EQ(app.handler.SetRunStop("_T", 5, conditions), 0);
  EXPECT_EQ(RunStopWrites(), (Strings{"5", "0", "6", "7", "2"}));
}

TEST_F(RunState, CycleRunStopHaltsThenResumes) {
  KessAdmTransActionHdlg::SetCurrent(&app.context);
  EXPECT_EQ(KessAdmTransActionHdlg::CycleRunStop(conditions), 0);
  EXPECT_EQ(RunStopWrites(), (Strings{"3", "1"}));
}

TEST_F(RunState, AbortKeepsTheRunStateAndTheSequenceMark) {
  KessAdmTransActionHdlg::SetCurrent(&app.context);
  app.context.running = 1;
  KessAdmTransActionHdlg::SetSequenceChanged();
  app.transaction.Begin(conditions);
  KessAdmTransActionHdlg::RequestPause();
  KessAdmTransActionHdlg::RequestStop();
  EXPECT_EQ(app.transaction.Abort(conditions), 0);
  EXPECT_EQ(app.context.running, 1);
  EXPECT_EQ(KessAdmTransActionHdlg::IsSequenceChanged(), 1);
  EXPECT_EQ(app.context.pause, 0);
  EXPECT_EQ(app.context.stopRequested, 0);
  EXPECT_TRUE(RunStopWrites().empty());
}

}  // namespace
