// drivertransaction_test.cpp - a module that fails on the bus rolls the whole transaction back
#include <cstdlib>

#include "frameworkfixture.h"
#include "hwengine/factoryregistry.h"
#include "hwengine/singleparameterdrivers.h"
#include "modulebus/module_bus.h"
#include "rigmodel/transactionitem.h"

namespace {

// The single-step count of the clock module goes to register 126 when no module driver of
// the clock module's own takes it.
HardwareDriver* MakeSingleStepsDriver() {
  return new NoPinSingleParameterHardwareDriver("SINGLE_STEPS", 126, 0);
}

// The clock module sits on the simulated module bus (VXI0, logical address 1).
class DriverTransaction : public FrameworkFixture {
protected:
  void SetUp() override {
    setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
    FactoryRegistry::Global().Add("HwDrvR2350aSingleSteps", &MakeSingleStepsDriver);
    modulebus::Bus::Shared().AddModule({"VXI0", 1, 4095, 698, 0, 0});
    ASSERT_TRUE(Start(
        "INSTRUMENT CLK1 = R2350B { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 1 } "
        "}\n"
        "INSTRUMENT GEN1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A, R2316A } } }\n"
        "INSTRUMENT ANA1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2319A, R2319A } } }\n"));
  }
  void TearDown() override { unsetenv("VYRKESSNOBIOSVERSIONCHECKS"); }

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
  EXPECT_EQ(modulebus::Bus::Shared().Module("VXI0", 1).Register(126), 3u);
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
