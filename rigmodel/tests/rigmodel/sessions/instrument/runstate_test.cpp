// runstate_test.cpp - stopping and restarting the system around the items of a transaction
#include <cstdint>
#include <vector>

#include "../../frameworkfixture.h"
#include "modulebus/module_bus.h"
#include "rigmodel/kessadmtransactionhdlg.h"

namespace {

using Commands = std::vector<std::uint32_t>;

// The run commands of the clock module, the master: stop 1, start 3, arm 2, arm without
// restart 6, step 11. The normal modules' start and stop (run/stop values 0 and 1) go to the
// data modules only.
class RunState : public FrameworkFixture {
protected:
  // Starting the system may itself write run commands, so the log is cleared and each test counts
  // from an empty one.
  void SetUp() override {
    ASSERT_TRUE(StartWithClockOnBus());
    ClearRunCommands();
  }
  // The words written to the clock module's command register since the last clear.
  Commands RunCommands() const {
    Commands words;
    for (const modulebus::RegisterWrite& write : clock.Writes())
      if (write.reg == 32) words.push_back(write.value);
    return words;
  }
  // Clears the log of the whole shared bus, not only that of the clock module.
  void ClearRunCommands() { modulebus::Bus::Shared().ClearLog(); }

  modulebus::SimModule clock = modulebus::Bus::Shared().Module("VXI0", 1);
};

// The second message fails on purpose: a pause restarts the system whether or not the transaction
// succeeds, so both messages must give 1, 6, 3. The run preparation count stays 0 over both.
TEST_F(RunState, APauseStopsARunningSystemAndRestartsItWithoutRunPreparation) {
  app.context.running = 1;
  for (const char* message : {":_T:PAUS;:_T:CGR1:MOD2:CONN1:HIL 1", ":_T:PAUS;:_T:FAIL"}) {
    ClearRunCommands();
    Run(message);
    // Stop, arm without restart, start.
    EXPECT_EQ(RunCommands(), (Commands{1, 6, 3})) << message;
    EXPECT_EQ(app.context.running, 1);
    EXPECT_EQ(app.context.pause, 0);
  }
  EXPECT_EQ(app.sequenceParser.preparations, 0);
  EXPECT_DOUBLE_EQ(Value("OPC", "CLK1:MCLK"), 0.0);
}

// A successful message stops the system and leaves it so. A failed one restores the earlier state,
// but with the plain arm 2 and one run preparation, where a pause uses 6 and none.
TEST_F(RunState, AStopRequestLeavesTheSystemStoppedUnlessTheTransactionFails) {
  app.context.running = 1;
  EXPECT_EQ(Run(":_T:CONT 0;:_T:CGR1:MOD2:CONN1:HIL 1"), 0);
  EXPECT_EQ(RunCommands(), (Commands{1}));
  EXPECT_EQ(app.context.running, 0);

  // The first message left the system stopped, so the running state is set by hand for the second
  // part.
  app.context.running = 1;
  ClearRunCommands();
  EXPECT_EQ(Run(":_T:CONT 0;:_T:FAIL"), 1);
  EXPECT_EQ(RunCommands(), (Commands{1, 2, 3}));
  EXPECT_EQ(app.context.running, 1);
  EXPECT_EQ(app.sequenceParser.preparations, 1);
}

// The start is carried out only after success: the failed message writes no command at all, and
// its request does not linger. The next message prepares the run once, arms and starts.
TEST_F(RunState, AStartRequestStartsAStoppedSystemAfterASuccessfulTransaction) {
  EXPECT_EQ(Run(":_T:CONT 1;:_T:FAIL"), 1);
  EXPECT_TRUE(RunCommands().empty());
  EXPECT_EQ(app.context.running, 0);
  ErrorTokens();

  EXPECT_EQ(Run(":_T:CONT 1"), 0);
  EXPECT_EQ(RunCommands(), (Commands{2, 3}));
  EXPECT_EQ(app.context.running, 1);
  EXPECT_EQ(app.sequenceParser.preparations, 1);
}

// The preparation comes before the first command, so its refusal leaves out even the arm. Its
// status 2 reaches the sender as 1.
TEST_F(RunState, ARefusedRunPreparationStartsNothing) {
  app.sequenceParser.answer = 2;
  EXPECT_EQ(Run(":_T:CONT 1"), 1);
  EXPECT_EQ(ErrorTokens(), std::vector<std::string>{"KESS_NO_RESOURCE_AVAILABLE"});
  EXPECT_TRUE(RunCommands().empty());
  EXPECT_EQ(app.context.running, 0);
}

// The handler is called directly and not through a message, so the current context must be set
// first. An ordinary start gives 2, 3; with this source the step 11 comes in between.
TEST_F(RunState, AnArmedStartStopSourceArmsBeforeTheStart) {
  ASSERT_EQ(Commit("STST_COND_SRC", "CLK1:EXT IN", One(2ul)), 0);
  KessAdmTransActionHdlg::SetCurrent(&app.context);
  EXPECT_EQ(app.handler.SetRunStop("_T", 5, conditions), 0);
  // Arm, step the central module, start.
  EXPECT_EQ(RunCommands(), (Commands{2, 11, 3}));
}

// Only the clock module's command register is compared here, and it sees the single stop.
TEST_F(RunState, CycleRunStopHaltsThenResumes) {
  KessAdmTransActionHdlg::SetCurrent(&app.context);
  EXPECT_EQ(KessAdmTransActionHdlg::CycleRunStop(conditions), 0);
  EXPECT_EQ(RunCommands(), (Commands{1}));
}

// The requests are made after Begin and belong to the transaction, so Abort clears them. The
// running state and the sequence mark were set before it and survive. No command is written,
// although a pause and a stop had been requested.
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
  EXPECT_TRUE(RunCommands().empty());
}

}  // namespace
