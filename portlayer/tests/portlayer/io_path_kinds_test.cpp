// io_path_kinds_test.cpp - the offline path simulated inside Io, and path kinds that do nothing
#include "io_test_support.h"

#include <cstdint>

namespace {

class IoPathKinds : public ::testing::Test {
protected:
  registry::ScopedRegistryRoot root;
  Io io;
  const char* message = "untouched";
  IoErrString errors;
};

TEST_F(IoPathKinds, OfflineOpenHandsOutConsecutiveHandles) {
  void* handles[3] = {};
  ModeA24 mode = 1;
  for (void*& handle : handles)
    ASSERT_EQ(io.OpenHandle(IoPathOffline, handle, "VXI0", 24, mode, &message), IoSuccess);
  const auto first = reinterpret_cast<std::uintptr_t>(handles[0]);
  EXPECT_GE(first, 1u);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(handles[1]), first + 1);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(handles[2]), first + 2);
  EXPECT_EQ(io.CloseHandle(IoPathOffline, handles[0], &message), IoSuccess);
  EXPECT_EQ(handles[0], nullptr);
}

TEST_F(IoPathKinds, OfflineModuleIsAlwaysDoneAndEmpty) {
  void* handle = reinterpret_cast<void*>(1);
  unsigned long status = 0;
  std::uint32_t word = 0xFFFFFFFF;
  EXPECT_EQ(io.RdDataOutReg(IoPathOffline, handle, 272, &word, 1, status, &message, 1), IoSuccess);
  EXPECT_EQ(word, 0u);
  EXPECT_EQ(status, 1u);
  unsigned long count = 99;
  char buffer[4];
  EXPECT_EQ(io.RdBlkData(IoPathOffline, handle, count, buffer, 1, status, &message, 1), IoSuccess);
  EXPECT_EQ(count, 0u);
  char text[16] = "stale";
  EXPECT_EQ(io.RdErrQueue(IoPathOffline, handle, text, status, &message, 1), IoSuccess);
  EXPECT_STREQ(text, "");
  unsigned long statusWord = 9;
  EXPECT_EQ(io.RdModStat(IoPathOffline, handle, statusWord, &message, 1), IoSuccess);
  EXPECT_EQ(statusWord, 0u);
  unsigned long first = 9, second = 9;
  EXPECT_EQ(io.RdModuleInfo(IoPathOffline, handle, first, second, &message), IoSuccess);
  EXPECT_EQ(first + second, 0u);
  unsigned short value16 = 9;
  unsigned long value24 = 9;
  EXPECT_EQ(io.Rd16(IoPathOffline, handle, 2, value16, &message), IoSuccess);
  EXPECT_EQ(io.Rd24(IoPathOffline, handle, 2, value24, &message, 1), IoSuccess);
  EXPECT_EQ(value16 + value24, 0u);
  EXPECT_EQ(io.LockHandleWithWait(IoPathOffline, handle, &message, 1), IoSuccess);
  EXPECT_EQ(io.WaitForExpStatWithWait(IoPathOffline, handle, 999, errors, 1, 1, OtherStatIsError),
            IoSuccess);
  word = 3;
  EXPECT_EQ(
      io.WrDataInRegWithWait(IoPathOffline, handle, 127, &word, 0, errors, 1, 1, OtherStatIsError),
      IoSuccess);
  EXPECT_EQ(io.RdSimpleDataWithWait(IoPathOffline, handle, 400, 0x8091, &word, 0, errors, 1, 1,
                                    OtherStatIsError),
            IoSuccess);
  EXPECT_EQ(word, 0u);
  EXPECT_EQ(io.SetBusTermination(IoPathOffline, handle, 1, errors, 1, 5), IoSuccess);
  EXPECT_TRUE(Conditions(errors).empty());
}

// Any path kind but offline and VXI: every operation succeeds and leaves everything alone
// except the presets.
TEST_F(IoPathKinds, OtherPathKindsDoNothingAndSucceed) {
  for (int kind : {0, 3, 7}) {
    const auto token = static_cast<IoPathToken>(kind);
    void* handle = reinterpret_cast<void*>(0x55);
    ModeA24 mode = 1;
    EXPECT_EQ(io.OpenHandle(token, handle, "VXI0", 24, mode, &message), IoSuccess);
    EXPECT_EQ(io.CloseHandle(token, handle, &message), IoSuccess);
    EXPECT_EQ(handle, reinterpret_cast<void*>(0x55));
    EXPECT_EQ(io.LockHandle(token, handle, &message), IoSuccess);
    unsigned long status = 7;
    std::uint32_t word = 0xABCD;
    EXPECT_EQ(io.RdDataOutReg(token, handle, 1, &word, 1, status, &message, 1), IoSuccess);
    EXPECT_EQ(word, 0xABCDu);
    EXPECT_EQ(status, 1u);
    unsigned long count = 42;
    EXPECT_EQ(io.RdBlkData(token, handle, count, &word, 1, status, &message, 1), IoSuccess);
    EXPECT_EQ(count, 42u);
    EXPECT_STREQ(message, "untouched");
    unsigned long first = 5, second = 6;
    EXPECT_EQ(io.RdModuleInfo(token, handle, first, second, &message), IoSuccess);
    EXPECT_EQ(first + second, 11u);
    EXPECT_EQ(message, nullptr);  // this one presets the message
    _INSTR_IN_FRAME list[1] = {{9, 9, 9, 9, 9}};
    EXPECT_EQ(io.RdFrameInfo(token, "VXI0", list, 1, errors), IoSuccess);
    EXPECT_EQ(list[0].ManufactureId, 9);
    EXPECT_EQ(io.RdErrQueue(token, handle, errors, 1), IoSuccess);
    EXPECT_EQ(
        io.WrCplxDataWithWait(token, handle, 384, 1, 4, &word, 0, errors, 1, 1, OtherStatIsError),
        IoSuccess);
    EXPECT_TRUE(Conditions(errors).empty());
    message = "untouched";
  }
}

}  // namespace
