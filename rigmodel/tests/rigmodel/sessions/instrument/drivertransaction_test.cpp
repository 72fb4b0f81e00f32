// drivertransaction_test.cpp - a module that fails on the bus rolls the whole transaction back
#include "../../frameworkfixture.h"
#include "modulebus/module_bus.h"
#include "rigmodel/transactionitem.h"

namespace {

// The clock module sits on the simulated module bus (VXI0, logical address 1); its
// single-steps driver writes the steps per system frequency divider into register 258.
class DriverTransaction : public FrameworkFixture {
protected:
  void SetUp() override { ASSERT_TRUE(StartWithClockOnBus()); }

  // One single-step set and the other properties in one message.
  int SetAll(unsigned long steps, const char* period, const char* level) {
    KessAdmTransActionHdlg::SetCurrent(&app.context);
    app.transaction.Begin(conditions);
    DataParcel input;
    input.append(DataItem(Dstring("_T")));
    DataParcel value = One(steps);
    KessAdmTransActionHdlg::SetContextFlag();
    KessAdmTransActionHdlg::QueueTransActionItem(0, 90, 0, input, value, &stepsHandler,
                                                 conditions);
    const std::string message = std::string(":_T:SYST:PER ") + period +
                                ";:_T:CGR1:MOD2:CONN1:HIL " + level;
    return Run(message.c_str());
  }

  // Sets "SINGLE_STEPS" of the clock module from its item's value.
  class StepsHandler : public ConnectorHandler {
  public:
    ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) override {
      return SetProperty("SINGLE_STEPS", "CLK1:MCLK", item->side, conditions);
    }
  } stepsHandler;
};

TEST_F(DriverTransaction, TheDriverWritesTheCommittedValueToTheModule) {
  EXPECT_EQ(SetAll(3, "2E-8", "1.5"), 0) << testing::PrintToString(ErrorTokens());
  EXPECT_DOUBLE_EQ(Value("SINGLE_STEPS", "CLK1:MCLK"), 3.0);
  EXPECT_EQ(modulebus::Bus::Shared().Module("VXI0", 1).Register(258), 3u);
}

TEST_F(DriverTransaction, ABusFailureOfTheDriverRollsBackEveryPropertyOfTheTransaction) {
  ASSERT_EQ(SetAll(3, "2E-8", "1.5"), 0);
  modulebus::Bus::Shared().FailNext(modulebus::Op::WriteRegister, "bus fault", 10);
  EXPECT_EQ(SetAll(7, "4E-8", "2.5"), 1);
  EXPECT_FALSE(ErrorTokens().empty());
  EXPECT_DOUBLE_EQ(Value("SINGLE_STEPS", "CLK1:MCLK"), 3.0);
  EXPECT_DOUBLE_EQ(Value("PERIOD", "CLK1:MCLK"), 2e-8);
  EXPECT_DOUBLE_EQ(Value("HIL", "0102001"), 1.5);
  EXPECT_EQ(app.context.items.entries(), 0u);
}

}  // namespace
