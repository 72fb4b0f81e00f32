// moduleio_test.cpp - module access over the simulated bus: handles, locks, transfers, answers
#include "hwengine/moduleio/moduleio.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "portlayer/io_wait.h"
#include "basetypes/dataitem.h"
#include "../networkfixture.h"

namespace {

using modulebus::Call;
using modulebus::kStatusBusy;
using modulebus::kStatusDone;
using modulebus::kStatusError;
using modulebus::kStatusOther;
using modulebus::Op;
using modulebus::RegisterWrite;
using Strings = std::vector<std::string>;

// A clock that moves one second on every reading, so that the 90 s waits end after a few
// polls.
std::uint64_t SecondPerClockReading() {
  static std::uint64_t now = 0;
  return now += 1000;
}

class FakeWaitClock {
public:
  FakeWaitClock() : previous_(SetWaitClock(SecondPerClockReading)) {}
  ~FakeWaitClock() { SetWaitClock(previous_); }

private:
  WaitClock previous_;
};

class ModuleIoTest : public NetworkFixture {
protected:
  std::vector<Op> Ops() const {
    std::vector<Op> ops;
    for (const Call& call : module.Calls()) ops.push_back(call.op);
    return ops;
  }
  std::vector<Call> CallsOf(Op op) const {
    std::vector<Call> calls;
    for (const Call& call : module.Calls())
      if (call.op == op) calls.push_back(call);
    return calls;
  }
  // The message of the only condition.
  std::string OnlyMessage() const {
    EXPECT_EQ(conditions.length(), 1u);
    return conditions.length() ? conditions[0].message.c_str() : "";
  }
};

TEST_F(ModuleIoTest, FirstTransferOpensAndLocksAndLaterOnesOnlyTransfer) {
  EXPECT_EQ(io.WrDataInRegWithWait(instrument, 256, DataItem(3ul), 0, conditions, 30), 0);
  EXPECT_EQ(io.WrDataInRegWithWait(instrument, 257, DataItem(4ul), 0, conditions, 30), 0);
  EXPECT_EQ(Ops(), (std::vector<Op>{Op::Open, Op::Lock, Op::WriteRegister, Op::WriteRegister}));
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{256, 3}, {257, 4}}));
  EXPECT_NE(instrument.GetHandle(), nullptr);
  EXPECT_EQ(instrument.IsLocked(), 1);
  EXPECT_TRUE(module.IsLocked());

  EXPECT_EQ(io.Unlock(instrument, conditions), 0);
  EXPECT_EQ(instrument.IsLocked(), 0);
  EXPECT_FALSE(module.IsLocked());
  EXPECT_NE(instrument.GetHandle(), nullptr);  // handles stay open between transactions
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(ModuleIoTest, OpenStoresTheAccessModeTheTransportHandsBack) {
  bus.AddModule({"VXI0", 24, 4095, 0, 0, 0, 2});
  instrument.SetAccessMode(1, 1);
  EXPECT_EQ(io.Open(instrument, conditions), 0);
  EXPECT_EQ(instrument.GetAccessMode(), 2);
  EXPECT_EQ(instrument.GetFlags() & Instrument::kChangedWhileOpen, 0u);
}

TEST_F(ModuleIoTest, WrittenItemsBecomeOneRegisterWord) {
  struct Case {
    DataItem value;
    std::uint32_t word;
  };
  const Case cases[] = {{DataItem(7ul), 7u},
                        {DataItem(-5l), 0xFFFFFFFBu},
                        {DataItem(1.5f), 0x3FC00000u}};
  for (const Case& c : cases) {
    bus.ClearLog();
    EXPECT_EQ(io.WrDataInRegWithWait(instrument, 300, c.value, 0, conditions, 30), 0);
    EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{300, c.word}}));
  }
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(ModuleIoTest, ItemsOfOtherKindsAreRefusedBeforeAnyAccess) {
  const DataItem values[] = {DataItem(Dstring("AUX")), DataItem(2.5), DataItem()};
  for (const DataItem& value : values) {
    conditions.remove();
    unsigned long status = 0;
    EXPECT_EQ(io.WrDataInRegWithWait(instrument, 300, value, 0, conditions, 30), 2);
    EXPECT_EQ(io.WrDataInRegWithError(instrument, 300, value, 0, status, OtherStatAccepted,
                                      conditions),
              2);
    EXPECT_EQ(ConditionTokens(),
              (Strings{"FW_IO_WRONG_TYPE_OF_PARAM_ERR", "FW_IO_WRONG_TYPE_OF_PARAM_ERR"}));
  }
  EXPECT_TRUE(module.Calls().empty());
}

TEST_F(ModuleIoTest, ReadWordsAreStoredByTheItemKind) {
  struct Case {
    DataItem item;
    std::uint32_t word;
    DataItem expected;
  };
  const Case cases[] = {{DataItem(0ul), 0x80000001u, DataItem(0x80000001ul)},
                        {DataItem(0l), 0xFFFFFFFEu, DataItem(-2l)},
                        {DataItem(0.0f), 0x40490FDBu, DataItem(3.14159274f)}};
  for (Case c : cases) {
    module.SetRegister(44, c.word);
    EXPECT_EQ(io.RdDataOutRegWithWait(instrument, 44, c.item, 0, conditions, 30), 0);
    EXPECT_TRUE(c.item == c.expected) << c.word;
  }
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(ModuleIoTest, AReadIntoAStringItemIsRefusedAfterTheTransfer) {
  DataItem text(Dstring("x"));
  module.SetRegister(44, 9);
  EXPECT_EQ(io.RdDataOutRegWithWait(instrument, 44, text, 0, conditions, 30), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_IO_WRONG_TYPE_OF_PARAM_ERR"});
  EXPECT_EQ(CallsOf(Op::ReadRegister).size(), 1u);
  EXPECT_TRUE(text == DataItem(Dstring("x")));
}

TEST_F(ModuleIoTest, HandleAndLockFailuresNameTheInstrument) {
  struct Case {
    Op failing;
    std::vector<Op> calls;
  };
  const Case cases[] = {{Op::Open, {Op::Open}}, {Op::Lock, {Op::Open, Op::Lock}}};
  for (const Case& c : cases) {
    Instrument fresh("GEN7");
    fresh.SetIoPathToken(IoPathVxiRbDirect, 0);
    fresh.SetInterface("VXI0", 0);
    fresh.SetLogicalAddress(24, 0);
    conditions.remove();
    bus.ClearLog();
    bus.FailNext(c.failing, "bus unplugged");
    EXPECT_EQ(io.WrDataInRegWithWait(fresh, 300, DataItem(1ul), 0, conditions, 30), 2);
    EXPECT_EQ(ConditionTokens(), Strings{"FW_MOD_IO_WEXL_ERROR"});
    EXPECT_EQ(OnlyMessage(), "GEN7: module access failed: bus unplugged");
    EXPECT_EQ(Ops(), c.calls);
    EXPECT_EQ(fresh.IsLocked(), 0);
  }
}

TEST_F(ModuleIoTest, AModuleBusyForTheWholeLockWaitIsLeftAloneWithResultOne) {
  FakeWaitClock clock;
  module.HoldLockElsewhere(ULONG_MAX);
  EXPECT_EQ(io.WrDataInRegWithWait(instrument, 300, DataItem(1ul), 0, conditions, 30), 1);
  EXPECT_EQ(OnlyMessage(), "DG1: module access failed: Locking failed / Module BUSY");
  EXPECT_TRUE(Writes().empty());
  EXPECT_EQ(instrument.IsLocked(), 0);
}

TEST_F(ModuleIoTest, AModuleBusyForAWhileIsLockedAfterTheWait) {
  module.HoldLockElsewhere(3);
  EXPECT_EQ(io.WrDataInRegWithWait(instrument, 300, DataItem(1ul), 0, conditions, 30), 0);
  EXPECT_EQ(CallsOf(Op::Lock).size(), 4u);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{300, 1}}));
  EXPECT_EQ(instrument.IsLocked(), 1);
}

TEST_F(ModuleIoTest, TransferConditionsPutTheInstrumentNameFirstAndMapTheState) {
  struct Case {
    std::vector<unsigned long> statuses;
    std::vector<std::string> queue;
    ExState result;
    Strings messages;
  };
  const Case cases[] = {
      {{kStatusDone}, {}, 0, {}},
      {{kStatusOther},
       {},
       2,
       {"DG1: the module answered with the unexpected status OTHER_STAT"}},
      {{kStatusError, kStatusDone}, {"overheat"}, 1, {"DG1: the module reported: overheat"}},
  };
  for (const Case& c : cases) {
    conditions.remove();
    module.ScriptStatus(c.statuses);
    for (const std::string& text : c.queue) module.PushError(text);
    EXPECT_EQ(io.WrDataInRegWithWait(instrument, 300, DataItem(1ul), 0, conditions, 30), c.result);
    Strings messages;
    for (unsigned long i = 0; i < conditions.length(); ++i)
      messages.push_back(conditions[i].message.c_str());
    EXPECT_EQ(messages, c.messages);
  }
}

TEST_F(ModuleIoTest, TheWithErrorTransfersAnswerABusyModuleWithZeroAndItsStatus) {
  unsigned char block[8] = {};
  const std::vector<std::function<ExState(unsigned long&)>> transfers = {
      [&](unsigned long& status) {
        return io.WrDataInRegWithError(instrument, 300, DataItem(1ul), 0, status,
                                       OtherStatIsError, conditions);
      },
      [&](unsigned long& status) {
        return io.WrCplxDataWithError(instrument, 384, 16, sizeof block, block, 0, status,
                                      OtherStatIsError, conditions);
      },
      [&](unsigned long& status) {
        unsigned long length = 0;
        std::vector<unsigned char> buffer(ModuleIo::kBlockBytes);
        return io.RdBlkDataWithError(instrument, length, buffer.data(), 1, status,
                                     OtherStatIsError, conditions);
      },
      [&](unsigned long& status) {
        return io.WaitForExpStatWithError(instrument, 999, status, OtherStatIsError, conditions);
      },
  };
  for (const auto& transfer : transfers) {
    module.ScriptStatus({kStatusBusy});
    unsigned long status = 0;
    EXPECT_EQ(transfer(status), 0);
    EXPECT_EQ(status, kStatusBusy);
    module.ScriptStatus({kStatusDone});
    EXPECT_EQ(transfer(status), 0);
    EXPECT_EQ(status, kStatusDone);
  }
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(ModuleIoTest, CommandReadsWriteTheCommandReadTheAnswerAndAcknowledge) {
  module.OnCommand(402, 0x8005, {{}, {}, {{0x12, 0x34, 0x56}}, {}});
  std::vector<unsigned char> buffer(ModuleIo::kBlockBytes);
  unsigned long length = 0;
  EXPECT_EQ(io.RdCplxDataWithWait(instrument, 402, 0x8005, length, buffer.data(), 0, conditions,
                                  30),
            0);
  EXPECT_EQ(length, 3u);
  EXPECT_EQ(buffer[1], 0x34);

  module.SetRegister(272, 77);
  DataItem value(0ul);
  EXPECT_EQ(io.RdSimpleDataWithWait(instrument, 400, 0x8091, value, 0, conditions, 30), 0);
  EXPECT_TRUE(value == DataItem(77ul));
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{402, 0x8005}, {32, 4}, {400, 0x8091}, {32, 4}}));
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(ModuleIoTest, ComplexWritesHandTheCommandSubCodeAndBytesToTheModule) {
  unsigned char block[] = {1, 2, 3, 4, 5};
  EXPECT_EQ(io.WrCplxDataWithWait(instrument, 384, 0x8000, sizeof block, block, 0, conditions, 30),
            0);
  const std::vector<Call> writes = CallsOf(Op::WriteComplex);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].reg, 384u);
  EXPECT_EQ(writes[0].value, 0x8000u);
  EXPECT_EQ(writes[0].data, (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
}

TEST_F(ModuleIoTest, SingleTransfersReportTransportFailuresAsAccessErrors) {
  struct Case {
    Op op;
    std::function<ExState()> transfer;
  };
  unsigned long status = 0;
  unsigned short value16 = 0;
  unsigned long value24 = 0;
  Dstring queue;
  const Case cases[] = {
      {Op::ReadModuleStatus, [&] { return io.RdModStat(instrument, status, conditions); }},
      {Op::Write16, [&] { return io.Wr16(instrument, 2, 1, conditions); }},
      {Op::Read16, [&] { return io.Rd16(instrument, 2, value16, conditions); }},
      {Op::ReadA24, [&] { return io.Rd24(instrument, 0x100, value24, conditions); }},
      {Op::ReadErrorQueue, [&] { return io.RdErrQueue(instrument, queue, conditions); }},
  };
  for (const Case& c : cases) {
    conditions.remove();
    bus.FailNext(c.op, "no answer");
    EXPECT_EQ(c.transfer(), 2);
    EXPECT_EQ(OnlyMessage(), "DG1: module access failed: no answer");
    conditions.remove();
    EXPECT_EQ(c.transfer(), 0);
    EXPECT_EQ(conditions.length(), 0u);
  }
}

TEST_F(ModuleIoTest, SingleTransfersGiveTheModuleAnswers) {
  module.SetStatusWord(5);
  module.Set16(2, 0xBEEF);
  module.SetA24(0x100, 0xABCDEF);
  module.PushError("-200 execution error");
  unsigned long status = 0;
  unsigned short value16 = 0;
  unsigned long value24 = 0;
  Dstring queue;
  EXPECT_EQ(io.RdModStat(instrument, status, conditions), 0);
  EXPECT_EQ(io.Rd16(instrument, 2, value16, conditions), 0);
  EXPECT_EQ(io.Rd24(instrument, 0x100, value24, conditions), 0);
  EXPECT_EQ(io.RdErrQueue(instrument, queue, conditions), 0);
  EXPECT_EQ(io.Wr16(instrument, 2, 0x1234, conditions), 0);
  EXPECT_EQ(status, 5u);
  EXPECT_EQ(value16, 0xBEEF);
  EXPECT_EQ(value24, 0xABCDEFu);
  EXPECT_EQ(queue, "-200 execution error");
  EXPECT_EQ(module.Register16(2), 0x1234);
}

TEST_F(ModuleIoTest, RdDataOutRegStoresTheWordWhetherBusyOrDone) {
  DataItem value(0ul);
  unsigned long status = 0;
  module.SetRegister(1, 1);
  module.ScriptRegisterStatus(1, {kStatusBusy});
  EXPECT_EQ(io.RdDataOutReg(instrument, 1, value, 0, status, conditions), 0);
  EXPECT_EQ(status, kStatusBusy);
  EXPECT_TRUE(value == DataItem(1ul));
  bus.FailNext(Op::ReadRegister, "gone");
  EXPECT_EQ(io.RdDataOutReg(instrument, 1, value, 0, status, conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_MOD_IO_WEXL_ERROR"});
}

TEST_F(ModuleIoTest, ModuleInfoIsReadOnlyWhileTheRecordHoldsTheUnreadCode) {
  bus.AddModule({"VXI0", 24, 0xFFC, 0x1A2});
  unsigned long manufacturer = 0;
  unsigned long model = 0;
  EXPECT_EQ(io.RdModuleInfo(instrument, manufacturer, model, conditions), 0);
  EXPECT_EQ(manufacturer, 0xFFCu);
  EXPECT_EQ(model, 0x1A2u);
  EXPECT_EQ(io.RdModuleInfo(instrument, manufacturer, model, conditions), 0);
  EXPECT_EQ(CallsOf(Op::ReadModuleInfo).size(), 1u);

  EXPECT_EQ(io.Unlock(instrument, conditions), 0);  // a second record shares the module
  Instrument known("KNOWN");
  known.SetIoPathToken(IoPathVxiRbDirect, 0);
  known.SetInterface("VXI0", 0);
  known.SetLogicalAddress(24, 0);
  known.SetModuleInfo(0xFFB, 7);
  EXPECT_EQ(io.RdModuleInfo(known, manufacturer, model, conditions), 0);
  EXPECT_EQ(manufacturer, 0xFFBu);
  EXPECT_EQ(model, 7u);
  EXPECT_EQ(CallsOf(Op::ReadModuleInfo).size(), 1u);
}

TEST_F(ModuleIoTest, AFailedModuleInfoReadStoresNothing) {
  bus.FailNext(Op::ReadModuleInfo, "no info");
  unsigned long manufacturer = 0;
  unsigned long model = 0;
  EXPECT_EQ(io.RdModuleInfo(instrument, manufacturer, model, conditions), 2);
  EXPECT_EQ(manufacturer, Instrument::kModuleInfoUnread);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_MOD_IO_WEXL_ERROR"});
}

TEST_F(ModuleIoTest, FrameInfoListsTheModulesWithAModelCode) {
  bus.AddModule({"VXI0", 24, 4095, 754, 0, 3});
  bus.AddModule({"VXI0", 40, 4095, 0, 0, 4});
  bus.AddModule({"VXI0", 56, 4095, 755, 0, 5});
  bus.AddModule({"VXI1", 24, 4095, 754, 0, 3});
  std::vector<_INSTR_IN_FRAME> frame(1);
  EXPECT_EQ(io.RdFrameInfo(instrument, frame, conditions), 0);
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].ModelCode, 754);
  EXPECT_EQ(frame[1].LogicalAddress, 56);
  EXPECT_TRUE(CallsOf(Op::Open).empty());

  bus.FailNext(Op::ReadFrameInfo, "no frame");
  EXPECT_EQ(io.RdFrameInfo(instrument, frame, conditions), 2);
  EXPECT_TRUE(frame.empty());
  EXPECT_EQ(ConditionTokens(), Strings{"FW_MOD_IO_WEXL_ERROR"});
  EXPECT_EQ(OnlyMessage().rfind("DG1: module access failed: ", 0), 0u);
}

TEST_F(ModuleIoTest, CloseUnlocksClosesAndForgetsTheHandleEvenWhenRefused) {
  EXPECT_EQ(io.OpenAndLock(instrument, conditions, 90), 0);
  bus.ClearLog();
  EXPECT_EQ(io.Close(instrument, conditions), 0);
  EXPECT_EQ(Ops(), (std::vector<Op>{Op::Unlock, Op::Close}));
  EXPECT_EQ(instrument.GetHandle(), nullptr);
  EXPECT_EQ(io.Close(instrument, conditions), 0);  // nothing to close

  EXPECT_EQ(io.Open(instrument, conditions), 0);
  bus.FailNext(Op::Close, "stuck");
  EXPECT_EQ(io.Close(instrument, conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_MOD_IO_WEXL_ERROR"});
  EXPECT_EQ(instrument.GetHandle(), nullptr);
}

TEST_F(ModuleIoTest, ARefusedUnlockStillClearsTheLockedFlag) {
  EXPECT_EQ(io.OpenAndLock(instrument, conditions, 90), 0);
  bus.FailNext(Op::Unlock, "refused");
  EXPECT_EQ(io.Unlock(instrument, conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_IO_WEXL_ERROR"});
  EXPECT_EQ(instrument.IsLocked(), 0);

  Instrument closed("CLOSED");
  closed.SetLocked(1);
  EXPECT_EQ(io.Unlock(closed, conditions), 0);
  EXPECT_EQ(closed.IsLocked(), 0);
}

TEST_F(ModuleIoTest, CheckModuleFailsAModuleInErrorOrBusy) {
  FakeWaitClock clock;
  struct Case {
    std::vector<unsigned long> statuses;
    unsigned long idle;
    bool failQuery;
    ExState result;
    Strings tokens;
  };
  const Case cases[] = {
      {{kStatusDone}, kStatusDone, false, 0, {}},
      {{}, kStatusDone, true, 2, {"FW_MOD_BOOT_ERROR"}},
      {{kStatusError, kStatusDone}, kStatusDone, false, 2, {"FW_MOD_BOOT_ERROR"}},
      {{}, kStatusBusy, false, 2, {"FW_MOD_BOOT_ERROR"}},
      {{kStatusOther}, kStatusDone, false, 2, {"FW_MOD_BOOT_ERROR"}},
  };
  for (const Case& c : cases) {
    conditions.remove();
    module.SetIdleStatus(c.idle);
    module.ScriptStatus(c.statuses);
    if (c.statuses.size() > 1) module.PushError("boot failed");
    if (c.failQuery) bus.FailNext(Op::QueryExpectedStatus, "no answer");
    EXPECT_EQ(io.CheckModule(instrument, 0, conditions), c.result);
    EXPECT_EQ(ConditionTokens(), c.tokens);
  }
}

TEST_F(ModuleIoTest, BusTerminationWritesRegisterZero) {
  EXPECT_EQ(io.SetBusTermination(instrument, 1, conditions), 0);
  EXPECT_EQ(io.SetBusTermination(instrument, 0, conditions), 0);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{0, 1}, {0, 0}}));
}

TEST_F(ModuleIoTest, OfflineInstrumentsAreServedWithoutTheBus) {
  Instrument offline("OFF1");
  offline.SetIoPathToken(IoPathOffline, 0);
  DataItem value(5ul);
  EXPECT_EQ(io.WrDataInRegWithWait(offline, 300, DataItem(1ul), 0, conditions, 30), 0);
  EXPECT_EQ(io.RdDataOutRegWithWait(offline, 300, value, 0, conditions, 30), 0);
  EXPECT_TRUE(value == DataItem(0ul));
  EXPECT_TRUE(bus.Log().empty());
  EXPECT_EQ(conditions.length(), 0u);
}

}  // namespace
