// io_single_transfer_test.cpp - one-call Io operations over the simulated module bus
#include "io_test_support.h"

#include <cstring>

namespace {

using modulebus::kStatusBusy;
using modulebus::kStatusDone;
using modulebus::Op;

class IoSingleTransfer : public SimulatedBusIo {};

TEST_F(IoSingleTransfer, RegisterWriteAndReadReachTheModule) {
  std::uint32_t word = 0x1234;
  unsigned long status = 0;
  ASSERT_EQ(io.WrDataInReg(kVxi, handle, 127, &word, 0, status, &message, 1), IoSuccess);
  EXPECT_EQ(status, 1u);
  std::uint32_t read = 0;
  ASSERT_EQ(io.RdDataOutReg(kVxi, handle, 127, &read, 1, status, &message, 1), IoSuccess);
  EXPECT_EQ(read, 0x1234u);
  EXPECT_EQ(Writes(), (std::vector<modulebus::RegisterWrite>{{127, 0x1234}}));
}

TEST_F(IoSingleTransfer, BusyAnswersAreReportedAsBusy) {
  module.ScriptStatus({kStatusBusy, kStatusBusy});
  std::uint32_t word = 0;
  unsigned long status = 0;
  EXPECT_EQ(io.RdDataOutReg(kVxi, handle, 272, &word, 1, status, &message, 1), IoBusy);
  EXPECT_EQ(io.QueryExpStat(kVxi, handle, 999, status, &message, 1), IoBusy);
  EXPECT_EQ(status, kStatusBusy);
}

TEST_F(IoSingleTransfer, TransportFailureGivesZeroAndTheMessage) {
  struct Case {
    Op op;
    IoState (*call)(Io&, void*, const char**);
  };
  const Case cases[] = {
      {Op::WriteRegister,
       [](Io& io, void* h, const char** m) {
         std::uint32_t w = 1;
         unsigned long s;
         return io.WrDataInReg(kVxi, h, 1, &w, 0, s, m, 1);
       }},
      {Op::ReadBlock,
       [](Io& io, void* h, const char** m) {
         char buffer[8];
         unsigned long count = 0, s;
         return io.RdBlkData(kVxi, h, count, buffer, 1, s, m, 1);
       }},
      {Op::WriteComplex,
       [](Io& io, void* h, const char** m) {
         char data[4] = {};
         unsigned long s;
         return io.WrCplxData(kVxi, h, 384, 1, 4, data, 0, s, m, 1);
       }},
      {Op::Unlock, [](Io& io, void* h, const char** m) { return io.UnlockHandle(kVxi, h, m); }},
      {Op::Lock, [](Io& io, void* h, const char** m) { return io.LockHandle(kVxi, h, m); }},
      {Op::Write16, [](Io& io, void* h, const char** m) { return io.Wr16(kVxi, h, 2, 7, m); }},
      {Op::ReadA24,
       [](Io& io, void* h, const char** m) {
         unsigned long v;
         return io.Rd24(kVxi, h, 0x200000, v, m, 1);
       }},
      {Op::ReadModuleInfo,
       [](Io& io, void* h, const char** m) {
         unsigned long a, b;
         return io.RdModuleInfo(kVxi, h, a, b, m);
       }},
  };
  for (const Case& c : cases) {
    bus.FailNext(c.op, "cable pulled");
    message = nullptr;
    EXPECT_EQ(c.call(io, handle, &message), IoFailed) << static_cast<int>(c.op);
    EXPECT_STREQ(message, "cable pulled");
  }
}

TEST_F(IoSingleTransfer, LockHeldElsewhereIsBusyAndTheWaitGetsItWhenFreed) {
  module.HoldLockElsewhere(3);
  EXPECT_EQ(io.LockHandle(kVxi, handle, &message), IoBusy);
  EXPECT_EQ(io.LockHandleWithWait(kVxi, handle, &message, 5), IoSuccess);
  EXPECT_TRUE(module.IsLocked());
  EXPECT_EQ(Calls(Op::Lock).size(), 4u);
  EXPECT_EQ(io.UnlockHandle(kVxi, handle, &message), IoSuccess);
  EXPECT_FALSE(module.IsLocked());
}

TEST_F(IoSingleTransfer, SixteenBitAndA24AccessesRoundTrip) {
  EXPECT_EQ(io.Wr16(kVxi, handle, 6, 0xBEEF, &message), IoSuccess);
  unsigned short value16 = 0;
  EXPECT_EQ(io.Rd16(kVxi, handle, 6, value16, &message), IoSuccess);
  EXPECT_EQ(value16, 0xBEEF);
  EXPECT_EQ(io.Wr24(kVxi, handle, 0x200010, 77, &message, 2), IoSuccess);
  unsigned long value24 = 0;
  EXPECT_EQ(io.Rd24(kVxi, handle, 0x200010, value24, &message, 2), IoSuccess);
  EXPECT_EQ(value24, 77u);
  EXPECT_EQ(module.A24(0x200010), 77u);
}

TEST_F(IoSingleTransfer, ModuleInfoAndStatusWord) {
  unsigned long manufacturer = 0, model = 0;
  EXPECT_EQ(io.RdModuleInfo(kVxi, handle, manufacturer, model, &message), IoSuccess);
  EXPECT_EQ(message, nullptr);
  EXPECT_EQ(manufacturer, 4095u);
  EXPECT_EQ(model, 0x1A2u);
  module.SetStatusWord(5);
  unsigned long word = 0;
  EXPECT_EQ(io.RdModStat(kVxi, handle, word, errors, 1), IoSuccess);
  EXPECT_EQ(word, 5u);
  bus.FailNext(Op::ReadModuleStatus, "no answer");
  EXPECT_EQ(io.RdModStat(kVxi, handle, word, errors, 1), IoFailed);
  EXPECT_EQ(Conditions(errors), (std::vector<std::string>{"FW_MOD_IO_WEXL_ERROR|no answer"}));
}

TEST_F(IoSingleTransfer, FrameInfoListsTheModulesOfTheInterface) {
  bus.AddModule({"VXI0", 8, 4095, 0x300, 0, 2});
  _INSTR_IN_FRAME list[100];
  std::memset(list, 0x7f, sizeof list);
  EXPECT_EQ(io.RdFrameInfo(kVxi, "VXI0", list, 100, errors), IoSuccess);
  EXPECT_EQ(list[0].LogicalAddress, 8);
  EXPECT_EQ(list[0].ModelCode, 0x300);
  EXPECT_EQ(list[1].LogicalAddress, 24);
  EXPECT_EQ(list[1].SlotNr, 4);
  EXPECT_EQ(list[2].ManufactureId, 0);
  EXPECT_EQ(io.RdFrameInfo(kVxi, "VXI5", list, 100, errors), IoFailed);
  ASSERT_EQ(Conditions(errors).size(), 1u);
  EXPECT_EQ(Conditions(errors)[0].rfind("FW_MOD_IO_WEXL_ERROR|", 0), 0u);
  // The transport's own message travels with the condition.
  IoErrString failed;
  bus.FailNext(Op::ReadFrameInfo, "frame gone");
  EXPECT_EQ(io.RdFrameInfo(kVxi, "VXI0", list, 100, failed), IoFailed);
  EXPECT_EQ(Conditions(failed), (std::vector<std::string>{"FW_MOD_IO_WEXL_ERROR|frame gone"}));
}

TEST_F(IoSingleTransfer, InstrumentListSearchesTheChosenInterfaces) {
  bus.AddModule({"GPIB-VXI1", 8});
  struct Case {
    SearchedInterfaces searched;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {SearchAllVxi, {"GPIB-VXI1::8::INSTR", "VXI0::24::INSTR"}},
      {SearchDirectVxi, {"VXI0::24::INSTR"}},
      {SearchGpibVxi, {"GPIB-VXI1::8::INSTR"}},
  };
  for (const Case& c : cases) {
    char names[8][30];
    int count = -1;
    ASSERT_EQ(io.RdInstrList(kVxi, c.searched, names, 8, count, &message), IoSuccess);
    EXPECT_EQ(message, nullptr);
    std::vector<std::string> got(names, names + count);
    EXPECT_EQ(got, c.names) << c.searched;
  }
}

TEST_F(IoSingleTransfer, StatusNamesOfTheTransport) {
  const char* const names[] = {"UNKNOWN_STAT", "DONE_STAT",  "BUSY_STAT",
                               "OTHER_STAT",   "ERROR_STAT", "UNKNOWN_STAT"};
  for (unsigned long status = 0; status < 6; ++status)
    EXPECT_STREQ(io.modStatString(status), names[status]);
}

TEST_F(IoSingleTransfer, ClosingForgetsTheHandle) {
  EXPECT_EQ(io.CloseHandle(kVxi, handle, &message), IoSuccess);
  EXPECT_EQ(handle, nullptr);
}

}  // namespace
