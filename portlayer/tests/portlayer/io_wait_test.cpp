// io_wait_test.cpp - Io waits: repeats while busy, time-outs, the bound, pacing between polls
#include "io_test_support.h"

#include <chrono>
#include <climits>

namespace {

using modulebus::kStatusBusy;
using modulebus::kStatusDone;
using modulebus::kStatusError;
using modulebus::kStatusOther;
using modulebus::Op;
using modulebus::RegisterWrite;
using Lines = std::vector<std::string>;

class IoWait : public SimulatedBusIo {};

TEST_F(IoWait, WriteWithWaitRepeatsWhileBusy) {
  module.ScriptStatus({kStatusBusy, kStatusBusy, kStatusDone});
  std::uint32_t word = 3;
  EXPECT_EQ(io.WrDataInRegWithWait(kVxi, handle, 127, &word, 0, errors, 1, 30, OtherStatIsError),
            IoSuccess);
  EXPECT_EQ(Calls(Op::WriteRegister).size(), 3u);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}}));
  EXPECT_TRUE(Conditions(errors).empty());
}

// With a clock that moves a second per reading, a wait of 5 s polls 5 times.
TEST_F(IoWait, WaitsEndAtTheirTimeOut) {
  FakeWaitClock clock;
  module.SetIdleStatus(kStatusBusy);
  for (const unsigned long seconds : {5ul, 700ul}) {
    bus.ClearLog();
    IoErrString caseErrors;
    std::uint32_t word = 3;
    EXPECT_EQ(io.WrDataInRegWithWait(kVxi, handle, 127, &word, 0, caseErrors, 1, seconds,
                                     OtherStatIsError),
              IoFailed);
    EXPECT_EQ(Calls(Op::WriteRegister).size(), seconds);
    EXPECT_EQ(Conditions(caseErrors), (Lines{"FW_ERR_UNEXPECTED_MODULE_STAT|BUSY_STAT"}));
  }
}

// With time-outs off no wait gives up: a module that stays busy for far longer than the
// wait's own time-out (a second per poll on the clock) is waited for until it is done.
TEST_F(IoWait, WaitsWithTimeOutsOffGoOnUntilTheModuleIsDone) {
  FakeWaitClock clock;
  io.SetTimeOutEnabled(0);
  constexpr unsigned long kBusyPolls = 700;
  const std::vector<unsigned long> busy(kBusyPolls, kStatusBusy);
  module.HoldLockElsewhere(kBusyPolls);
  EXPECT_EQ(io.LockHandleWithWait(kVxi, handle, &message, 1), IoSuccess);
  EXPECT_EQ(Calls(Op::Lock).size(), kBusyPolls + 1);
  module.ScriptStatus(busy);
  unsigned long status = 0;
  EXPECT_EQ(io.WaitForExpStatWithWaitS(kVxi, handle, 999, status, errors, 1, 1, OtherStatIsError),
            IoSuccess);
  EXPECT_EQ(status, kStatusDone);
  module.ScriptStatus(busy);
  EXPECT_EQ(io.WaitForExpStatWithWait(kVxi, handle, 999, errors, 1, 1, OtherStatIsError),
            IoSuccess);
  module.ScriptStatus(busy);
  char buffer[8];
  unsigned long count = 0;
  EXPECT_EQ(io.RdBlkDataWithWait(kVxi, handle, count, buffer, 1, errors, 1, 1, OtherStatIsError),
            IoSuccess);
  module.ScriptStatus(busy);
  std::uint32_t word = 0;
  EXPECT_EQ(io.RdDataOutRegWithWait(kVxi, handle, 272, &word, 1, errors, 1, 1), IoSuccess);
  module.ScriptStatus(busy);
  EXPECT_EQ(io.WrDataInRegWithWait(kVxi, handle, 127, &word, 0, errors, 1, 1, OtherStatIsError),
            IoSuccess);
  module.ScriptStatus(busy);
  EXPECT_EQ(io.SetBusTermination(kVxi, handle, 1, errors, 1, 5), IoSuccess);
  EXPECT_TRUE(Conditions(errors).empty());
}

TEST_F(IoWait, PollingYieldsTheProcessorInsteadOfSpinning) {
  module.HoldLockElsewhere(ULONG_MAX);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(io.LockHandleWithWait(kVxi, handle, &message, 1), IoBusy);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
  // A millisecond's sleep between polls allows about a thousand attempts in a second.
  EXPECT_LT(Calls(Op::Lock).size(), 2000u);
}

TEST_F(IoWait, BlockReadWithWaitEndsWithTheTimeOutConditionOnFailure) {
  bus.FailNext(Op::ReadBlock, "cable pulled");
  char buffer[8];
  unsigned long count = 0;
  EXPECT_EQ(io.RdBlkDataWithWait(kVxi, handle, count, buffer, 1, errors, 1, 30, OtherStatIsError),
            IoFailed);
  EXPECT_EQ(Conditions(errors), (Lines{"FW_MOD_IO_WEXL_ERROR|cable pulled",
                                       "FW_ERR_UNEXPECTED_MODULE_STAT|DONE_STAT"}));
}

TEST_F(IoWait, DataOutReadWaitsWhileBusyAndJudgesOtherStatuses) {
  struct Case {
    std::vector<unsigned long> statuses;
    IoState result;
    std::uint32_t word;
    Lines conditions;
  };
  const Case cases[] = {
      {{kStatusBusy, kStatusDone}, IoSuccess, 7, {}},
      {{kStatusOther}, IoFailed, 7, {"FW_ERR_UNEXPECTED_MODULE_STAT|OTHER_STAT"}},
      {{kStatusError, kStatusDone}, IoDoneWithNote, 8, {"FW_ERR_MSG_FROM_A_MODULE_PAST|late"}},
  };
  for (const Case& c : cases) {
    FreshModule();
    module.ScriptStatus(c.statuses);
    module.ScriptReads(272, {7, 8});
    module.PushError("late");
    IoErrString caseErrors;
    std::uint32_t word = 0;
    EXPECT_EQ(io.RdDataOutRegWithWait(kVxi, handle, 272, &word, 1, caseErrors, 1, 30), c.result);
    EXPECT_EQ(word, c.word);
    EXPECT_EQ(Conditions(caseErrors), c.conditions);
  }
}

TEST_F(IoWait, ComplexReadSendsTheCommandReadsTheBlockAndAcknowledges) {
  modulebus::Reaction answer;
  answer.statuses = {kStatusBusy};
  answer.blocks = {{0, 0, 0, 4, 'R', '2', '3'}};
  module.OnCommand(402, 0x9001, answer);
  std::vector<char> buffer(modulebus::kMaxBlockBytes);
  unsigned long count = 0;
  EXPECT_EQ(io.RdCplxDataWithWait(kVxi, handle, 402, 0x9001, count, buffer.data(), 0, errors, 1, 30,
                                  OtherStatIsError),
            IoSuccess);
  EXPECT_EQ(count, 7u);
  EXPECT_EQ(std::string(buffer.data() + 4, 3), "R23");
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{402, 0x9001}, {32, 4}}));
  EXPECT_EQ(Calls(Op::ReadBlock).size(), 2u);  // busy once, then the block
}

TEST_F(IoWait, ComplexReadWhoseCommandFailsReadsNothing) {
  bus.FailNext(Op::WriteRegister, "cable pulled");
  char buffer[16];
  unsigned long count = 0;
  EXPECT_EQ(io.RdCplxDataWithWait(kVxi, handle, 402, 0x9001, count, buffer, 0, errors, 1, 30,
                                  OtherStatIsError),
            IoFailed);
  EXPECT_TRUE(Calls(Op::ReadBlock).empty());
  EXPECT_EQ(Calls(Op::WriteRegister).size(), 1u);
}

TEST_F(IoWait, SimpleReadTakesTheAnswerFromTheDataOutRegister) {
  modulebus::Reaction answer;
  answer.reads = {{272, 1234}};
  module.OnCommand(400, 0x8091, answer);
  std::uint32_t word = 0;
  EXPECT_EQ(
      io.RdSimpleDataWithWait(kVxi, handle, 400, 0x8091, &word, 0, errors, 1, 30, OtherStatIsError),
      IoSuccess);
  EXPECT_EQ(word, 1234u);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{400, 0x8091}, {32, 4}}));
}

TEST_F(IoWait, BusTerminationWritesRegisterZeroUntilDone) {
  struct Case {
    unsigned long on;
    std::vector<unsigned long> statuses;
    IoState result;
    std::vector<RegisterWrite> taken;
    Lines conditions;
  };
  const Case cases[] = {
      {1, {kStatusDone}, IoSuccess, {{0, 1}}, {}},
      {7, {kStatusBusy, kStatusDone}, IoSuccess, {{0, 1}}, {}},
      {0, {kStatusDone}, IoSuccess, {{0, 0}}, {}},
      {1, {kStatusOther}, IoFailed, {{0, 1}}, {"FW_ERR_UNEXPECTED_MODULE_STAT|OTHER_STAT"}},
      {1, {kStatusError}, IoFailed, {}, {"FW_ERR_UNEXPECTED_MODULE_STAT|ERROR_STAT"}},
  };
  for (const Case& c : cases) {
    FreshModule();
    module.ScriptStatus(c.statuses);
    IoErrString caseErrors;
    EXPECT_EQ(io.SetBusTermination(kVxi, handle, c.on, caseErrors, 1, 5), c.result);
    EXPECT_EQ(Writes(), c.taken);
    EXPECT_EQ(Conditions(caseErrors), c.conditions);
  }
}

}  // namespace
