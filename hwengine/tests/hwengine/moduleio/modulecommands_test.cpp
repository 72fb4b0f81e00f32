// modulecommands_test.cpp - module command sequences, the BIOS version read and the divider property
#include "hwengine/moduleio/modulecommands.h"

#include <memory>

#include "../networkfixture.h"
#include "hwengine/objectmodel/extclkperderproperty.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

using modulebus::Call;
using modulebus::kStatusBusy;
using modulebus::kStatusOther;
using modulebus::Op;
using modulebus::Reaction;
using modulebus::RegisterWrite;
using Strings = std::vector<std::string>;

// A driver whose only job is to be the item the command helper reaches the module through.
class CommandDriver : public HardwareDriver {
public:
  ExState Link(ConditionList&) override { return 0; }
  int Execute(ExState&, ConditionList&) override { return 0; }
  int GoAgain(ExState&, ConditionList&) override { return 0; }
};

class ModuleCommandTest : public NetworkFixture {
protected:
  ModuleCommandTest() { FloatProperty("CMD_TARGET", {AddPin("OUT", 3)}, nullptr, driver); }

  ExState Command(unsigned long pin, unsigned long command) {
    return ExecuteModuleCommand(*driver, DataItem(pin), DataItem(command), status, io,
                                conditions);
  }
  std::vector<Op> OpsAfterOpening() const {
    std::vector<Op> ops;
    for (const Call& call : module.Calls())
      if (call.op != Op::Open && call.op != Op::Lock) ops.push_back(call.op);
    return ops;
  }

  CommandDriver* driver = new CommandDriver;
  unsigned long status = 0;
};

TEST_F(ModuleCommandTest, ACommandIsFramedInRegister33AfterThePinIsAccepted) {
  io.SetIoMode(FwIoWaitForDone);
  EXPECT_EQ(Command(3, 0x123), 0);
  EXPECT_EQ(status, 1u);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}, {33, 0x20001}, {33, 0x123},
                                                  {33, 0x20002}}));
  // The pin selection and the opening word wait for the module in I/O mode 0; the command
  // and the closing word are written in mode 1 and do not.
  EXPECT_EQ(OpsAfterOpening(),
            (std::vector<Op>{Op::WriteRegister, Op::QueryExpectedStatus, Op::WriteRegister,
                             Op::QueryExpectedStatus, Op::WriteRegister, Op::WriteRegister}));
  EXPECT_EQ(io.GetIoMode(), FwIoWaitForDone) << "the I/O mode is restored";
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(ModuleCommandTest, AModuleThatDoesNotAcceptThePinGetsNoCommand) {
  module.ScriptStatus({kStatusBusy});
  EXPECT_EQ(Command(3, 0x123), 0);
  EXPECT_EQ(status, kStatusBusy);
  EXPECT_EQ(OpsAfterOpening(), std::vector<Op>{Op::WriteRegister});
  EXPECT_TRUE(Writes().empty()) << "a busy module did not take the pin";
}

TEST_F(ModuleCommandTest, AFailedStepEndsTheSequenceAndRestoresTheMode) {
  struct Case {
    std::vector<unsigned long> statuses;  // of the writes to register 33, in order
    std::vector<RegisterWrite> writes;
  };
  const Case cases[] = {
      {{kStatusOther}, {{127, 3}, {33, 0x20001}}},
      {{1, kStatusOther}, {{127, 3}, {33, 0x20001}, {33, 0x123}}},
      {{1, 1, kStatusOther}, {{127, 3}, {33, 0x20001}, {33, 0x123}, {33, 0x20002}}},
  };
  for (const Case& c : cases) {
    bus.ClearLog();
    conditions.remove();
    io.SetIoMode(FwIoWaitForDone);
    module.ScriptRegisterStatus(33, c.statuses);
    EXPECT_EQ(Command(3, 0x123), 2);
    EXPECT_EQ(Writes(), c.writes);
    EXPECT_EQ(ConditionTokens(), Strings{"FW_ERR_UNEXPECTED_MODULE_STAT"});
    EXPECT_EQ(io.GetIoMode(), FwIoWaitForDone);
  }
  bus.ClearLog();
  conditions.remove();
  bus.FailNext(Op::WriteRegister, "pin refused");
  EXPECT_EQ(Command(3, 0x123), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_MOD_IO_WEXL_ERROR"});
  EXPECT_TRUE(Writes().empty());
}

TEST_F(ModuleCommandTest, ADriverWithoutAPinCannotSendCommands) {
  CommandDriver lonely;
  EXPECT_EQ(ExecuteModuleCommand(lonely, DataItem(3ul), DataItem(1ul), status, io, conditions),
            2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_SYSTEM_STARTUP_ERR"});
  EXPECT_TRUE(module.Calls().empty());
}

TEST_F(ModuleCommandTest, TheBiosVersionIsTheModuleSoftwareVersionOfTheIdentity) {
  module.OnCommand(402, 1,
                   Reaction{{}, {}, {{'<', 'V', ',', ' ', 'M', 'o', 'd', 'u', 'l', 'e', ' ', 'S',
                                      'o', 'f', 't', 'w', 'a', 'r', 'e', ' ', 'V', 'e', 'r', 's',
                                      'i', 'o', 'n', ' ', '=', ' ', '5', '.', '6', '9', '.', '3',
                                      '.', '6', '5', ',', ' ', 'B', '>'}},
                            {}});
  Dstring version;
  EXPECT_EQ(ReadModuleBiosVersion(instrument, io, version, conditions), 0);
  EXPECT_EQ(version, "5.69.3.65");
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{402, 1}, {32, 4}}));

  Dstring failed;
  bus.FailNext(Op::WriteRegister, "gone");
  EXPECT_EQ(ReadModuleBiosVersion(instrument, io, failed, conditions), 2);
  EXPECT_EQ(failed, "");

  Instrument offline("OFF");
  offline.SetIoPathToken(IoPathOffline, 0);
  Dstring demo;
  bus.ClearLog();
  EXPECT_EQ(ReadModuleBiosVersion(offline, io, demo, conditions), 0);
  EXPECT_EQ(demo, "9.99");
  EXPECT_TRUE(bus.Log().empty());
}

TEST(ExtClkPerDerPropertyTest, TheRowGetsTheDividerLimits) {
  const unsigned one = 1;
  std::unique_ptr<Property> property(
      MakeExtClkPerDerProperty("EXT_CLK_PER_DER", DIuintT, &one, "", 0, 0));
  EXPECT_EQ(property->GetName(), "EXT_CLK_PER_DER");
  EXPECT_TRUE(property->LowLimit() == DataItem(1ul));
  EXPECT_TRUE(property->HighLimit() == DataItem(16ul));
}

}  // namespace
