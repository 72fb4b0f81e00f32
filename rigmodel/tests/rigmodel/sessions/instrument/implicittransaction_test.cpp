// implicittransaction_test.cpp - set commands of a message queued, executed, checked or dropped
#include <cstdlib>
#include <string>
#include <vector>

#include "../../frameworkfixture.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/kessadmtransactionhdlg.h"

namespace {

using Strings = std::vector<std::string>;

class ImplicitTransaction : public FrameworkFixture {
protected:
  void SetUp() override { ASSERT_TRUE(Start()); }

  double Level(const char* property = "HIL", const char* pin = "0102001") {
    return Value(property, pin);
  }
  // The high level of the generator's first front end before any set.
  static constexpr double kResetLevel = 1.0;
  bool Idle() const {
    return app.context.items.entries() == 0 && app.context.transactionOpen == 0 &&
           app.context.firmwareTransaction == 0;
  }
};

TEST_F(ImplicitTransaction, SetsAreQueuedThenExecutedAndCheckedInOneFirmwareTransaction) {
  EXPECT_EQ(Run(":_T:CGR1:MOD2:CONN1:HIL 1.5;:_T:SYST:PER 2E-8"), 0);
  EXPECT_EQ(app.handler.log, (Strings{"execute 14", "execute 50", "check 14", "check 50"}));
  EXPECT_DOUBLE_EQ(Level(), 1.5);
  EXPECT_DOUBLE_EQ(Value("PERIOD", "CLK1:MCLK"), 2e-8);
  EXPECT_TRUE(Idle());
  EXPECT_TRUE(ErrorTokens().empty());
}

TEST_F(ImplicitTransaction, AQueryRunsAfterTheSetsBeforeItAreCommitted) {
  EXPECT_EQ(Run(":_T:CGR1:MOD2:CONN1:HIL 1.25;:_T:CGR1:MOD2:CONN1:HIL?"), 0)
      << testing::PrintToString(ErrorTokens());
  EXPECT_DOUBLE_EQ(std::atof(answer.c_str()), 1.25);
}

TEST_F(ImplicitTransaction, ACheckFailureRollsBackEveryPropertyOfTheTransaction) {
  ASSERT_EQ(Run(":_T:CGR1:MOD2:CONN1:HIL 1"), 0);
  const double period = Value("PERIOD", "CLK1:MCLK");
  app.handler.log.clear();
  EXPECT_EQ(Run(":_T:CGR1:MOD2:CONN1:HIL 1.75;:_T:CGR1:MOD2:CONN2:LOL 0.5;:_T:SYST:PER 3E-8;"
                ":_T:REF"),
            1);
  EXPECT_EQ(ErrorTokens(), Strings{"KESS_INVALID_HANDLE"});
  // The second pass goes on after the refusal.
  EXPECT_EQ(app.handler.log, (Strings{"execute 14", "execute 15", "execute 50", "execute 60",
                                      "check 14", "check 15", "check 50", "check 60"}));
  EXPECT_DOUBLE_EQ(Level(), 1.0);
  EXPECT_DOUBLE_EQ(Level("LOL", "0102002"), 0.0);
  EXPECT_DOUBLE_EQ(Value("PERIOD", "CLK1:MCLK"), period);
  EXPECT_TRUE(Idle());
}

TEST_F(ImplicitTransaction, AnExecutionFailureLetsTheOtherItemsRunThenRollsBack) {
  const double period = Value("PERIOD", "CLK1:MCLK");
  EXPECT_EQ(Run(":_T:FAIL;:_T:CGR1:MOD2:CONN1:HIL 1.6;:_T:SYST:PER 4E-8"), 1);
  EXPECT_EQ(app.handler.log, (Strings{"execute 61", "execute 14", "execute 50"}));
  EXPECT_EQ(ErrorTokens(), Strings{"KESS_WRONG_NR_OF_ARGUMENTS"});
  EXPECT_DOUBLE_EQ(Level(), kResetLevel);
  EXPECT_DOUBLE_EQ(Value("PERIOD", "CLK1:MCLK"), period);
}

TEST_F(ImplicitTransaction, ARefusalWithoutAConditionIsReportedAsASeriousError) {
  EXPECT_EQ(Run(":_T:SER"), 1);
  EXPECT_EQ(ErrorTokens(), Strings{"KESS_ADM_SERIOUS_EXECUTE_ERROR"});
}

TEST_F(ImplicitTransaction, AParserErrorAbortsTheMessageWithoutExecutingItsSets) {
  EXPECT_NE(Run(":_T:CGR1:MOD2:CONN1:HIL 5;:_T:SYST:PER 5E-8;:_T:NOSUCH 1"), 0);
  EXPECT_TRUE(app.handler.log.empty());
  EXPECT_DOUBLE_EQ(Level(), kResetLevel);
  EXPECT_TRUE(Idle());
  // The next message starts afresh.
  EXPECT_EQ(Run(":_T:CGR1:MOD2:CONN1:HIL 1.75"), 0);
  EXPECT_DOUBLE_EQ(Level(), 1.75);
}

TEST_F(ImplicitTransaction, RestrictedCommandsAreRefusedWhileTheModelRunsTheSystem) {
  app.context.running = 1;
  EXPECT_EQ(Run(":_T:REST;:_T:CGR1:MOD2:CONN1:HIL 7"), 1);
  EXPECT_EQ(ErrorTokens(), Strings{"KESS_ADM_INVALID_COMMAND_IN_RUN_STATE"});
  EXPECT_TRUE(app.handler.log.empty());
  EXPECT_DOUBLE_EQ(Level(), kResetLevel);
  EXPECT_EQ(app.context.running, 1);
  EXPECT_TRUE(Idle());
}

// The clock module on the simulated module bus, which reports the run state the test scripts.
class ImplicitTransactionOnBus : public ImplicitTransaction {
protected:
  void SetUp() override { ASSERT_TRUE(StartWithClockOnBus()); }
};

TEST_F(ImplicitTransactionOnBus, CommandsThatNeedASystemNotHaltedAreRefusedWhileItIs) {
  ClockAnswers(4);  // "RUN_STATE": the system is halted
  app.context.running = 1;
  KessAdmTransActionHdlg::SetCurrent(&app.context);
  ASSERT_EQ(Commit("CONNECT", "0102001", One(0ul)), 0);
  app.transaction.Begin(conditions);
  EXPECT_EQ(KessAdmTransActionHdlg::RequireNotHalted("CONNECT", "0102001", conditions), 0);
  EXPECT_EQ(app.context.restrictions, 2u);
  EXPECT_EQ(app.transaction.End("_T", conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"KESS_ADM_INVALID_COMMAND_WHILE_HALTED"});
}

// The commands that set a pin's level registered with the level, under the connector, and
// under the terminal and port it is connected to.
class ValueChangeLists : public ImplicitTransaction {
protected:
  Dstring Command(int opCode, std::initializer_list<unsigned long> numbers) {
    DataParcel parcel;
    for (unsigned long number : numbers) parcel.append(DataItem(number));
    return parser.ConstructCommand("_T", opCode, kHighLevel, parcel, 0);
  }
  ExState Register(const char* port, const char* pin, int portNumber, int terminal) {
    KessAdmTransActionHdlg::SetCurrent(&app.context);
    ExState state = KessAdmTransActionHdlg::BeginTransaction(conditions);
    state = std::max(state, app.handler.SetScpiStringsOfPin("_T", port, pin, 0, portNumber,
                                                            terminal, conditions));
    return std::max(state, KessAdmTransActionHdlg::EndTransaction(VcRcNewRecord, conditions));
  }
};

TEST_F(ValueChangeLists, TheValueChangeListNamesTheCommandsOfTheChangedProperties) {
  const Dstring connector = Command(25, {1, 2, 1});
  ASSERT_NE(connector.length(), 0u);
  ASSERT_EQ(Register("", "0102001", 0, 0), 0) << testing::PrintToString(ConditionTokens());
  ASSERT_EQ(Run(":_T:CGR1:MOD2:CONN1:HIL 1.25;:_T:SYST:PER 3E-8"), 0);
  EXPECT_EQ(Run(":VC:_T:CGR1:MOD2:CONN1:HIL"), 0);
  EXPECT_EQ(answer, "\"" + std::string(connector.c_str()) + "\"");
  EXPECT_EQ(Run(":RC:_T:CGR1:MOD2:CONN1:HIL"), 0);
  EXPECT_NE(answer.find(connector.c_str()), std::string::npos);
}

TEST_F(ValueChangeLists, AConnectedPinRegistersItsTerminalAndPortCommandsToo) {
  ASSERT_EQ(Register("P1", "0102001", 2, 3), 0) << testing::PrintToString(ConditionTokens());
  ASSERT_EQ(Run(":_T:CGR1:MOD2:CONN1:HIL 1.75"), 0);
  EXPECT_EQ(Run(":VC:_T:CGR1:MOD2:CONN1:HIL"), 0);
  const std::string expected = std::string(Command(25, {1, 2, 1}).c_str()) + ";" +
                               Command(3, {2, 3}).c_str() + ";" + Command(1, {2}).c_str();
  EXPECT_EQ(answer, "\"" + expected + "\"");
}

TEST_F(ValueChangeLists, APropertyWhoseCommandCannotBeBuiltIsReported) {
  app.handler.rowWithoutCommand = true;
  EXPECT_EQ(Register("", "0102001", 0, 0), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"KESS_TERMINAL_ERROR_PARSER_SCPI_CMD_CONSTRUCT_FAILED"});
}

}  // namespace
