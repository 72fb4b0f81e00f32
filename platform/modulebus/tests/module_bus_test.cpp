// module_bus_test.cpp - the simulated module bus: register files, scripts, locks, lists, log
#include "modulebus/module_bus.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace modulebus {
namespace {

class ModuleBusTest : public ::testing::Test {
protected:
  void* OpenModule(const char* interface = "VXI0", unsigned long address = 24) {
    void* handle = nullptr;
    int mode = 1;
    EXPECT_EQ(bus.Open(handle, interface, address, mode, &message), 0);
    return handle;
  }
  int Write(void* handle, unsigned long reg, std::uint32_t word, unsigned long& status) {
    return bus.AccessRegister(handle, 0, reg, &word, 0, status, &message);
  }
  std::uint32_t Read(void* handle, unsigned long reg, unsigned long& status) {
    std::uint32_t word = 0xDEADBEEF;
    EXPECT_EQ(bus.AccessRegister(handle, 1, reg, &word, 1, status, &message), 0);
    return word;
  }

  Bus bus;
  SimModule module = bus.AddModule({"VXI0", 24, 4095, 0x123, 1, 5, 2});
  const char* message = nullptr;
};

TEST_F(ModuleBusTest, WrittenWordIsReadBackAndLogged) {
  void* handle = OpenModule("vxi0");  // interface names compare without case
  unsigned long status = 0;
  EXPECT_EQ(Write(handle, 127, 3, status), 0);
  EXPECT_EQ(status, kStatusDone);
  EXPECT_EQ(Read(handle, 127, status), 3u);
  EXPECT_EQ(module.Register(127), 3u);
  EXPECT_EQ(module.Writes(), (std::vector<RegisterWrite>{{127, 3}}));
  std::vector<Call> log = bus.Log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].op, Op::Open);
  EXPECT_EQ(log[2].op, Op::ReadRegister);
  EXPECT_EQ(log[2].value, 3u);
}

TEST_F(ModuleBusTest, OpenOfAnEmptyPlaceFailsWithAMessage) {
  void* handle = nullptr;
  int mode = 1;
  EXPECT_EQ(bus.Open(handle, "VXI0", 25, mode, &message), 1);
  EXPECT_STREQ(message, "SIMBUS: no module answers at VXI0::25");
  EXPECT_FALSE(bus.Log().back().ok);
}

TEST_F(ModuleBusTest, OpenHandsBackTheModulesAccessMode) {
  void* handle = nullptr;
  int mode = 1;
  ASSERT_EQ(bus.Open(handle, "VXI0", 24, mode, &message), 0);
  EXPECT_EQ(mode, 2);
}

TEST_F(ModuleBusTest, ClosedHandleIsRefused) {
  void* handle = OpenModule();
  void* copy = handle;
  ASSERT_EQ(bus.Close(handle, &message), 0);
  EXPECT_EQ(handle, nullptr);
  unsigned long status = 0;
  EXPECT_EQ(Write(copy, 1, 1, status), 1);
  EXPECT_NE(std::strstr(message, "no open module path"), nullptr);
}

TEST_F(ModuleBusTest, RegisterStatusComesBeforeModuleStatusThenIdle) {
  void* handle = OpenModule();
  module.ScriptRegisterStatus(127, {kStatusBusy});
  module.ScriptStatus({kStatusOther});
  module.SetIdleStatus(kStatusError);
  unsigned long status = 0;
  const unsigned long expected[] = {kStatusBusy, kStatusOther, kStatusError};
  for (unsigned long want : expected) {
    Write(handle, 127, 1, status);
    EXPECT_EQ(status, want);
  }
}

TEST_F(ModuleBusTest, BusyOrErrorWriteIsNotTaken) {
  void* handle = OpenModule();
  module.ScriptStatus({kStatusBusy, kStatusError, kStatusDone});
  unsigned long status = 0;
  for (std::uint32_t word : {1u, 2u, 3u})
    Write(handle, 40, word, status);
  EXPECT_EQ(module.Writes(), (std::vector<RegisterWrite>{{40, 3}}));
  EXPECT_EQ(module.Calls().size(), 4u);  // open and three writes
}

TEST_F(ModuleBusTest, ScriptedReadsComeFirstButNotWhileBusy) {
  void* handle = OpenModule();
  module.SetRegister(272, 9);
  module.ScriptReads(272, {5, 6});
  module.ScriptStatus({kStatusBusy});
  unsigned long status = 0;
  EXPECT_EQ(Read(handle, 272, status), 9u);
  EXPECT_EQ(status, kStatusBusy);
  EXPECT_EQ(Read(handle, 272, status), 5u);
  EXPECT_EQ(Read(handle, 272, status), 6u);
  EXPECT_EQ(Read(handle, 272, status), 9u);
}

TEST_F(ModuleBusTest, CommandQueuesItsReactionAfterTheCommandItself) {
  void* handle = OpenModule();
  Reaction reaction;
  reaction.statuses = {kStatusBusy, kStatusDone};
  reaction.blocks = {{1, 2, 3}};
  reaction.reads = {{272, 77}};
  module.OnCommand(400, 0x8091, reaction);
  unsigned long status = 0;
  Write(handle, 400, 0x8091, status);
  EXPECT_EQ(status, kStatusDone);

  unsigned char buffer[8] = {};
  unsigned long count = 99;
  ASSERT_EQ(bus.ReadBlock(handle, count, buffer, 1, status, &message), 0);
  EXPECT_EQ(status, kStatusBusy);
  EXPECT_EQ(count, 0u);
  ASSERT_EQ(bus.ReadBlock(handle, count, buffer, 1, status, &message), 0);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(buffer[2], 3);
  EXPECT_EQ(Read(handle, 272, status), 77u);
}

TEST_F(ModuleBusTest, AnEmptyScriptedBlockReadsAsNoBytes) {
  void* handle = OpenModule();
  Reaction reaction;
  reaction.blocks = {{}};
  module.OnCommand(400, 0x8092, reaction);
  unsigned long status = 0;
  Write(handle, 400, 0x8092, status);
  unsigned char buffer[4] = {7, 7, 7, 7};
  unsigned long count = 99;
  ASSERT_EQ(bus.ReadBlock(handle, count, buffer, 1, status, &message), 0);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(buffer[0], 7);
}

TEST_F(ModuleBusTest, ComplexWriteIsLoggedAndFiresItsCommand) {
  void* handle = OpenModule();
  Reaction reaction;
  reaction.errors = {"bad block"};
  module.OnCommand(384, 0x8000, reaction);
  const unsigned char data[] = {9, 8, 7};
  unsigned long status = 0;
  ASSERT_EQ(bus.WriteComplex(handle, 384, 0x8000, 3, data, 0, status, &message), 0);
  Call call = bus.Log().back();
  EXPECT_EQ(call.reg, 384u);
  EXPECT_EQ(call.value, 0x8000u);
  EXPECT_EQ(call.data, (std::vector<std::uint8_t>{9, 8, 7}));

  char text[kMaxBlockBytes];
  ASSERT_EQ(bus.ReadErrorQueue(handle, status, text, &message), 0);
  EXPECT_STREQ(text, "bad block");
  ASSERT_EQ(bus.ReadErrorQueue(handle, status, text, &message), 0);
  EXPECT_STREQ(text, "");
}

TEST_F(ModuleBusTest, OversizedComplexWriteIsRefused) {
  void* handle = OpenModule();
  std::vector<std::uint8_t> data(kMaxBlockBytes + 1);
  unsigned long status = 0;
  EXPECT_EQ(bus.WriteComplex(handle, 384, 1, kMaxBlockBytes + 1, data.data(), 0, status, &message),
            1);
}

TEST_F(ModuleBusTest, LockHeldElsewhereThenByAnotherHandle) {
  void* first = OpenModule();
  void* second = OpenModule();
  module.HoldLockElsewhere(1);
  int state = 1;
  ASSERT_EQ(bus.Lock(first, state, &message), 0);
  EXPECT_EQ(state, 2);
  state = 1;
  ASSERT_EQ(bus.Lock(first, state, &message), 0);
  EXPECT_EQ(state, 1);
  EXPECT_TRUE(module.IsLocked());
  state = 1;
  bus.Lock(second, state, &message);
  EXPECT_EQ(state, 2);
  bus.Unlock(first, &message);
  state = 1;
  bus.Lock(second, state, &message);
  EXPECT_EQ(state, 1);
  bus.Close(second, &message);
  EXPECT_FALSE(module.IsLocked());
}

TEST_F(ModuleBusTest, LockHeldForGoodStaysHeld) {
  void* handle = OpenModule();
  module.HoldLockElsewhere(ULONG_MAX);
  for (int i = 0; i < 3; ++i) {
    int state = 1;
    bus.Lock(handle, state, &message);
    EXPECT_EQ(state, 2);
  }
}

TEST_F(ModuleBusTest, AnOpenScriptedToFailHandsItsSessionBackUntilItIsClosed) {
  module.FailOpenWithSession(1, "attribute refused");
  void* first = OpenModule();
  EXPECT_EQ(bus.OpenSessions(), 1u);
  void* failed = nullptr;
  int mode = 1;
  EXPECT_EQ(bus.Open(failed, "VXI0", 24, mode, &message), 1);
  EXPECT_STREQ(message, "attribute refused");
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(bus.OpenSessions(), 2u);
  EXPECT_EQ(bus.Close(failed, &message), 0);
  EXPECT_EQ(bus.OpenSessions(), 1u);
  void* again = OpenModule();  // once only
  bus.Close(again, &message);
  bus.Close(first, &message);
}

TEST_F(ModuleBusTest, ScriptedFailureHitsTheNextCallsOfThatOperation) {
  void* handle = OpenModule();
  bus.FailNext(Op::WriteRegister, "cable pulled", 2);
  unsigned long status = 0;
  EXPECT_EQ(Write(handle, 1, 1, status), 1);
  EXPECT_STREQ(message, "cable pulled");
  Read(handle, 1, status);  // other operations are not hit
  EXPECT_EQ(Write(handle, 1, 1, status), 1);
  EXPECT_EQ(Write(handle, 1, 1, status), 0);
}

TEST_F(ModuleBusTest, FrameListEndsWithAnEmptyEntry) {
  bus.AddModule({"VXI0", 8, 4095, 0x200, 0, 1});
  bus.AddModule({"VXI1", 9});
  FrameEntry filler{-1, -1, -1, -1, -1};
  FrameEntry list[4] = {filler, filler, filler, filler};
  ASSERT_EQ(bus.ReadFrameInfo("VXI0", 4, list, &message), 0);
  EXPECT_EQ(list[0].address, 8);
  EXPECT_EQ(list[0].model, 0x200);
  EXPECT_EQ(list[1].address, 24);
  EXPECT_EQ(list[1].slot, 5);
  EXPECT_EQ(list[2].manufacturer, 0);
  EXPECT_EQ(bus.ReadFrameInfo("VXI7", 4, list, &message), 1);
}

TEST_F(ModuleBusTest, InstrumentListHonoursPatternMaximumAndNameWidth) {
  bus.AddModule({"GPIB-VXI1", 8});
  bus.AddModule({"VXI123456789012345678901", 3});
  char names[4][30];
  int count = 0;
  ASSERT_EQ(bus.ListInstruments("VXI[0-9]*::?*INSTR", 4, names, count, &message), 0);
  ASSERT_EQ(count, 2);
  EXPECT_STREQ(names[0], "VXI0::24::INSTR");
  EXPECT_EQ(std::strlen(names[1]), 29u);
  ASSERT_EQ(bus.ListInstruments("?*VXI[0-9]*::?*INSTR", 1, names, count, &message), 0);
  EXPECT_EQ(count, 1);
}

TEST_F(ModuleBusTest, LogKeepsOnlyTheNewestCalls) {
  void* handle = OpenModule();
  bus.SetLogLimit(2);
  unsigned long status = 0;
  for (std::uint32_t word = 1; word <= 5; ++word)
    Write(handle, 1, word, status);
  std::vector<Call> log = bus.Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].value, 5u);
  bus.SetLogLimit(0);
  Write(handle, 1, 6, status);
  EXPECT_TRUE(bus.Log().empty());
  EXPECT_EQ(module.Register(1), 6u);
}

TEST_F(ModuleBusTest, ReplacingAModuleInvalidatesItsHandles) {
  void* handle = OpenModule();
  bus.AddModule({"VXI0", 24});
  unsigned long status = 0;
  EXPECT_EQ(Write(handle, 1, 1, status), 1);
}

}  // namespace
}  // namespace modulebus
