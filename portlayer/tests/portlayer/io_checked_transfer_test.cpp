// io_checked_transfer_test.cpp - status checks and error-queue retries of Io over the simulated bus
#include "io_test_support.h"

namespace {

using modulebus::kStatusBusy;
using modulebus::kStatusDone;
using modulebus::kStatusError;
using modulebus::kStatusOther;
using modulebus::Op;
using modulebus::RegisterWrite;
using Lines = std::vector<std::string>;

class IoCheckedTransfer : public SimulatedBusIo {
protected:
  void Script(const std::vector<unsigned long>& statuses, const std::vector<std::string>& queue) {
    FreshModule();
    module.ScriptStatus(statuses);
    for (const std::string& text : queue)
      module.PushError(text);
  }
};

TEST_F(IoCheckedTransfer, WaitForExpStatWithErrorJudgesTheModuleStatus) {
  struct Case {
    std::vector<unsigned long> statuses;
    std::vector<std::string> queue;
    OtherStatHandling other;
    IoState result;
    Lines conditions;
  };
  const Case cases[] = {
      {{kStatusDone}, {}, OtherStatIsError, IoSuccess, {}},
      {{kStatusBusy}, {}, OtherStatIsError, IoBusy, {}},
      {{kStatusOther},
       {},
       OtherStatIsError,
       IoFailed,
       {"FW_ERR_UNEXPECTED_MODULE_STAT|OTHER_STAT"}},
      {{kStatusOther}, {}, OtherStatAccepted, IoSuccess, {}},
      {{kStatusError, kStatusDone},
       {"overheat"},
       OtherStatIsError,
       IoDoneWithNote,
       {"FW_ERR_MSG_FROM_A_MODULE_PAST|overheat"}},
      {{kStatusError, kStatusDone}, {}, OtherStatIsError, IoSuccess, {}},
      {{kStatusError, kStatusError},
       {"x"},
       OtherStatIsError,
       IoFailed,
       {"FW_ERR_MSG_FROM_A_MODULE_PAST|x", "FW_ERR_UNEXPECTED_MODULE_STAT|ERROR_STAT"}},
  };
  for (const Case& c : cases) {
    Script(c.statuses, c.queue);
    IoErrString caseErrors;
    unsigned long status = 0;
    EXPECT_EQ(io.WaitForExpStatWithError(kVxi, handle, 999, status, c.other, caseErrors, 1),
              c.result);
    EXPECT_EQ(Conditions(caseErrors), c.conditions);
  }
  bus.FailNext(Op::QueryExpectedStatus, "no answer");
  unsigned long status = 0;
  EXPECT_EQ(io.WaitForExpStatWithError(kVxi, handle, 999, status, OtherStatIsError, errors, 1),
            IoFailed);
  EXPECT_EQ(Conditions(errors), (Lines{"FW_MOD_IO_WEXL_ERROR|no answer"}));
}

TEST_F(IoCheckedTransfer, WriteWithErrorRetriesOnceAfterAnErrorStatus) {
  struct Case {
    std::vector<unsigned long> statuses;
    OtherStatHandling other;
    IoState result;
    unsigned long status;
    size_t attempts;
    std::vector<RegisterWrite> taken;
    Lines conditions;
  };
  const Case cases[] = {
      {{kStatusDone}, OtherStatIsError, IoSuccess, kStatusDone, 1, {{5, 9}}, {}},
      {{kStatusBusy}, OtherStatIsError, IoSuccess, kStatusBusy, 1, {}, {}},
      {{kStatusError, kStatusDone},
       OtherStatIsError,
       IoDoneWithNote,
       kStatusDone,
       2,
       {{5, 9}},
       {"FW_ERR_MSG_FROM_A_MODULE_PAST|bad value"}},
      {{kStatusError, kStatusError},
       OtherStatIsError,
       IoFailed,
       kStatusError,
       2,
       {},
       {"FW_ERR_MSG_FROM_A_MODULE_PAST|bad value", "FW_ERR_UNEXPECTED_MODULE_STAT|ERROR_STAT"}},
      {{kStatusOther},
       OtherStatIsError,
       IoFailed,
       kStatusOther,
       1,
       {{5, 9}},
       {"FW_ERR_UNEXPECTED_MODULE_STAT|OTHER_STAT"}},
      {{kStatusOther}, OtherStatAccepted, IoSuccess, kStatusOther, 1, {{5, 9}}, {}},
  };
  for (const Case& c : cases) {
    Script(c.statuses, {"bad value"});
    IoErrString caseErrors;
    std::uint32_t word = 9;
    unsigned long status = 0;
    EXPECT_EQ(io.WrDataInRegWithError(kVxi, handle, 5, &word, 0, status, c.other, caseErrors, 1),
              c.result);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Calls(Op::WriteRegister).size(), c.attempts);
    EXPECT_EQ(Writes(), c.taken);
    EXPECT_EQ(Conditions(caseErrors), c.conditions);
  }
}

TEST_F(IoCheckedTransfer, TransportFailureOfATransferIsAConditionWithTheMessage) {
  struct Case {
    Op op;
    IoState (*call)(Io&, void*, IoErrString&);
  };
  const Case cases[] = {
      {Op::WriteRegister,
       [](Io& io, void* h, IoErrString& e) {
         std::uint32_t w = 1;
         unsigned long s;
         return io.WrDataInRegWithError(kVxi, h, 1, &w, 0, s, OtherStatIsError, e, 1);
       }},
      {Op::ReadBlock,
       [](Io& io, void* h, IoErrString& e) {
         char b[4];
         unsigned long n = 0, s;
         return io.RdBlkDataWithError(kVxi, h, n, b, 1, s, OtherStatIsError, e, 1);
       }},
      {Op::WriteComplex,
       [](Io& io, void* h, IoErrString& e) {
         char d[4] = {};
         unsigned long s;
         return io.WrCplxDataWithError(kVxi, h, 384, 1, 4, d, 0, s, OtherStatIsError, e, 1);
       }},
  };
  for (const Case& c : cases) {
    IoErrString caseErrors;
    bus.FailNext(c.op, "cable pulled");
    EXPECT_EQ(c.call(io, handle, caseErrors), IoFailed);
    EXPECT_EQ(Conditions(caseErrors), (Lines{"FW_MOD_IO_WEXL_ERROR|cable pulled"}));
  }
}

TEST_F(IoCheckedTransfer, ComplexWriteCarriesCommandParameterAndBytes) {
  const char data[] = {1, 2, 3, 4};
  unsigned long status = 0;
  EXPECT_EQ(io.WrCplxDataWithError(kVxi, handle, 384, 0x8000, 4, const_cast<char*>(data), 0, status,
                                   OtherStatIsError, errors, 1),
            IoSuccess);
  std::vector<modulebus::Call> calls = Calls(Op::WriteComplex);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].reg, 384u);
  EXPECT_EQ(calls[0].value, 0x8000u);
  EXPECT_EQ(calls[0].data, (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST_F(IoCheckedTransfer, IoModeZeroWaitsForTheModuleToReportDone) {
  io.SetIoMode(FwIoWaitForDone);
  module.ScriptStatus({kStatusDone, kStatusBusy, kStatusDone});
  std::uint32_t word = 1;
  unsigned long status = 0;
  EXPECT_EQ(io.WrDataInRegEW(kVxi, handle, 120, &word, 0, status, errors, 1, OtherStatIsError),
            IoSuccess);
  std::vector<modulebus::Call> queries = Calls(Op::QueryExpectedStatus);
  ASSERT_EQ(queries.size(), 2u);
  EXPECT_EQ(queries[0].value, 999u);
  io.SetIoMode(FwIoReturnAtOnce);
  bus.ClearLog();
  EXPECT_EQ(io.WrDataInRegEW(kVxi, handle, 120, &word, 0, status, errors, 1, OtherStatIsError),
            IoSuccess);
  EXPECT_TRUE(Calls(Op::QueryExpectedStatus).empty());
}

TEST_F(IoCheckedTransfer, ErrorQueueIntoACallersText) {
  struct Case {
    const char* queued;
    int length;
    const char* text;
    IoState result;
  };
  const Case cases[] = {
      {"hello world", 6, "hello", IoDoneWithNote},
      {"hello", 64, "hello", IoDoneWithNote},
      {nullptr, 64, "", IoSuccess},
  };
  for (const Case& c : cases) {
    FreshModule();
    if (c.queued) module.PushError(c.queued);
    char text[64] = "stale";
    unsigned long status = 0;
    EXPECT_EQ(io.RdErrQueue(kVxi, handle, text, c.length, status, errors, 1), c.result);
    EXPECT_STREQ(text, c.text);
  }
  bus.FailNext(Op::ReadErrorQueue, "gone");
  char text[8];
  unsigned long status = 0;
  EXPECT_EQ(io.RdErrQueue(kVxi, handle, text, 8, status, errors, 1), IoFailed);
  EXPECT_EQ(Conditions(errors), (Lines{"FW_MOD_IO_WEXL_ERROR|gone"}));
}

}  // namespace
