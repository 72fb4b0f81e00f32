// update_engine_test.cpp - opening modules, the ready checks and the self-test start on the bus
#include "flashtool_test_support.h"

#include "portlayer/io_types.h"

namespace flashtool_test {
namespace {

using modulebus::Op;

class EngineTest : public FlashtoolTest {
protected:
  void SetUp() override {
    module = bus.AddModule({"VXI0", 24, 4095, 708, 0, 3});
    ModeA24 mode = 1;
    ASSERT_TRUE(engine->OpenModule("VXI0", 24, mode, handle, error));
    bus.ClearLog();
  }
  std::vector<modulebus::Call> CallsOf(Op op) const {
    std::vector<modulebus::Call> calls;
    for (const modulebus::Call& call : module.Calls())
      if (call.op == op) calls.push_back(call);
    return calls;
  }
  modulebus::SimModule module{bus, "VXI0", 24};
  void* handle = nullptr;
  std::string error;
};

TEST_F(EngineTest, OpenModuleReleasesWithZeroAndRefusesAddressesFrom255) {
  EXPECT_TRUE(module.IsLocked());
  ModeA24 mode = 1;
  EXPECT_TRUE(engine->OpenModule("VXI0", 0, mode, handle, error));
  EXPECT_EQ(handle, nullptr);
  EXPECT_FALSE(module.IsLocked());
  EXPECT_EQ(CallsOf(Op::Unlock).size(), 1u);
  EXPECT_EQ(CallsOf(Op::Close).size(), 1u);

  struct Case {
    unsigned long address;
    const char* text;
  };
  for (Case c : {Case{255, "<Error> VXI address out of range(0 - 254): <255>"},
                 Case{300, "<Error> VXI address out of range(0 - 254): <300>"}}) {
    EXPECT_FALSE(engine->OpenModule("VXI0", c.address, mode, handle, error));
    EXPECT_EQ(error, c.text);
    EXPECT_TRUE(Logged(std::string("\t\t") + c.text));
  }
}

TEST_F(EngineTest, ARefusedUnlockStillClosesTheReleasedModule) {
  const std::size_t open = bus.OpenSessions();
  bus.FailNext(Op::Unlock, "refused");
  ModeA24 mode = 1;
  EXPECT_FALSE(engine->OpenModule("VXI0", 0, mode, handle, error));
  EXPECT_EQ(error.rfind("<VISA Error> ", 0), 0u) << error;
  EXPECT_EQ(handle, nullptr);
  EXPECT_EQ(CallsOf(Op::Close).size(), 1u);
  EXPECT_EQ(bus.OpenSessions(), open - 1);
}

TEST_F(EngineTest, OpenModuleReportsAMissingModuleAndALockHeldElsewhere) {
  ModeA24 mode = 1;
  void* other = nullptr;
  EXPECT_FALSE(engine->OpenModule("VXI0", 99, mode, other, error));
  EXPECT_EQ(error.rfind("<VISA Error> (VXI0) ", 0), 0u) << error;
  EXPECT_EQ(other, nullptr);

  bus.AddModule({"VXI0", 40, 4095, 708, 0, 4}).HoldLockElsewhere(ULONG_MAX);
  EXPECT_FALSE(engine->OpenModule("VXI0", 40, mode, other, error));
  EXPECT_EQ(error.rfind("<VISA Error> (VXI0) ", 0), 0u) << error;
  EXPECT_EQ(other, nullptr);
}

TEST_F(EngineTest, AHealthyModuleIsStillForcedReadyOnce) {
  EXPECT_TRUE(engine->WaitModuleReady(handle, 1, 90, error));
  EXPECT_TRUE(Logged("\t\t<Check Module> module in busy state"));
  EXPECT_TRUE(Logged("\t\t<Check Module> trying to force module into ready state..."));
  std::vector<modulebus::Call> writes = CallsOf(Op::WriteA24);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].reg, 32u);
  EXPECT_EQ(writes[0].value, 4u);
}

TEST_F(EngineTest, ErrorNotificationsMakeTheModuleReadyAtOnce) {
  module.ScriptStatus({modulebus::kStatusError, modulebus::kStatusDone});
  module.PushError("-300,\"Device-specific error\"");
  EXPECT_TRUE(engine->WaitModuleReady(handle, 1, 90, error));
  EXPECT_NE(LogText().find("Module sent Error Notification(s): \n"), std::string::npos);
  EXPECT_TRUE(CallsOf(Op::WriteA24).empty());
}

TEST_F(EngineTest, AModuleStillBusyAfterTheForcedReadyFails) {
  module.SetIdleStatus(modulebus::kStatusBusy);
  EXPECT_FALSE(engine->WaitModuleReady(handle, 1, 90, error));
  EXPECT_EQ(error, "<Check Module> module still in busy state");
}

TEST_F(EngineTest, ForceModuleReadyPicksTheAddressByTheStatusWord) {
  struct Case {
    unsigned long word;
    unsigned long address;
    unsigned long value;
  };
  for (Case c : {Case{5, 120, 0}, Case{0, 32, 4}}) {
    bus.ClearLog();
    // An error status that stays after the error queue was read.
    module.ScriptStatus({modulebus::kStatusError, modulebus::kStatusError});
    module.SetStatusWord(c.word);
    EXPECT_TRUE(engine->ForceModuleReady(handle, 1, false, error)) << error;
    std::vector<modulebus::Call> writes = CallsOf(Op::WriteA24);
    ASSERT_EQ(writes.size(), 1u) << c.word;
    EXPECT_EQ(writes[0].reg, c.address);
    EXPECT_EQ(writes[0].value, c.value);
  }
  EXPECT_TRUE(Logged("<Force Module Ready> module in OTHER state, forcing it ready"));
}

TEST_F(EngineTest, ForceModuleReadyStopsARunningModuleAndReportsABusyOne) {
  EXPECT_TRUE(engine->ForceModuleReady(handle, 1, true, error));
  EXPECT_TRUE(Logged("<Force Program Mode>: stop module just in case it is running..."));
  std::vector<modulebus::Call> writes = CallsOf(Op::WriteA24);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].value, 1u);

  module.SetIdleStatus(modulebus::kStatusBusy);
  EXPECT_FALSE(engine->ForceModuleReady(handle, 1, true, error));
  EXPECT_EQ(error, "<Force Module Ready> module in busy state");
}

TEST_F(EngineTest, CheckModuleAsksForTheReportAndStartSelfTestWritesBothCommands) {
  flashtool::ModuleRecord record;
  record.handle = handle;
  EXPECT_TRUE(engine->CheckModule(record, 1, error));
  EXPECT_TRUE(engine->CheckModule(record, 0, error));
  EXPECT_TRUE(engine->CheckModule(record, 7, error));
  EXPECT_TRUE(engine->StartSelfTest(record, error));
  EXPECT_EQ(module.Writes(), (std::vector<modulebus::RegisterWrite>{
                                 {32, 9}, {32, 10}, {32, 4}, {32, 0x10000}}));
  EXPECT_EQ(CallsOf(Op::WriteRegister).back().word, 999u);

  module.ScriptRegisterStatus(32, {modulebus::kStatusOther});
  EXPECT_FALSE(engine->StartSelfTest(record, error));
  EXPECT_EQ(error.rfind("<VISA / Module Error(s)> ", 0), 0u) << error;
}

TEST_F(EngineTest, CloseAllModulesReleasesEveryOpenRecord) {
  flashtool::ModuleList modules(2);
  modules[0].handle = handle;
  handle = nullptr;
  engine->CloseAllModules(modules);
  EXPECT_EQ(modules[0].handle, nullptr);
  EXPECT_FALSE(module.IsLocked());
  EXPECT_EQ(CallsOf(Op::Close).size(), 1u);
}

}  // namespace
}  // namespace flashtool_test
