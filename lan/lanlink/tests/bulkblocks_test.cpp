// bulkblocks_test.cpp - long program messages and responses that travel in blocks of the region
#include "exchange/clientinput.h"
#include "exchange/inputchannel.h"
#include "exchange/messageexchange.h"
#include "exchange/outputwriter.h"
#include "exchangefixture.h"
#include "linkobjects.h"
#include "linkstatus.h"
#include "processsweep.h"
#include "sharedallocator.h"

#include "memops/zarvmemops.h"
#include "regionlayout.h"

#include <future>
#include <sys/wait.h>
#include <unistd.h>

using namespace lanlink_test;

namespace {

// Bytes of every value, newlines and the termination character among them, in a long period.
std::string Pattern(std::size_t n) {
  std::string bytes(n, '\0');
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
  return bytes;
}

// The default device (input buffers of 4096 items, a ring of 4096 bytes) with the message
// exchange control off, so that only the transport is at work.
class BulkBlockTest : public ExchangeTest {
 protected:
  BulkBlockTest() = default;
  explicit BulkBlockTest(lanlink::DeviceSpec spec) : ExchangeTest(spec) {}
  void SetUp() override {
    ExchangeTest::SetUp();
    device->exchangeState = lanlink::kExchangeOff;
    ownedAtStart_ = OwnedBlocks();
  }
  int Write(const std::string& bytes, unsigned flags, long timeoutMs = 10000, int* written = nullptr) {
    int count = 0;
    const int status = lanlink::WriteBytes(session, timeoutMs, flags, reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<int>(bytes.size()), &count);
    if (written != nullptr) *written = count;
    return status;
  }
  // The device side's read of n data bytes in pieces of an odd size.
  std::string ReadInput(std::size_t n) {
    std::string bytes;
    unsigned char piece[5003];
    while (bytes.size() < n) {
      const int want = static_cast<int>(std::min(sizeof piece, n - bytes.size()));
      const int got = lanlink::ReadBytes(device, piece, want);
      bytes.append(reinterpret_cast<const char*>(piece), static_cast<std::size_t>(got));
      if (got < want) break;
    }
    return bytes;
  }
  void Put(const std::string& bytes) {
    lanlink::PutData(device, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<std::uint32_t>(bytes.size()));
  }
  // The client's reads in pieces of an odd size until the end of the response.
  std::string ReadToEnd() {
    std::string got;
    ReadResult last{};
    while ((last.reason & lanlink::kReasonEnd) == 0 && last.status == 0) {
      last = Read(7001);
      got += last.bytes;
    }
    EXPECT_EQ(last.status, 0);
    return got;
  }
  // Whether the heap holds as many blocks in use as when the test began: bulk blocks came back.
  bool RegionHasItsRoomBack() const { return OwnedBlocks() == ownedAtStart_; }

 private:
  static int OwnedBlocks() {
    int owned = 0;
    for (std::uint32_t offset = lanlink::kFirstBlock; offset != 0;) {
      const lanlink::BlockHeader* header = lanlink::BlockAt(offset);
      if (header == nullptr) break;
      owned += header->owner != 0 ? 1 : 0;
      offset = header->next;
    }
    return owned;
  }
  int ownedAtStart_ = 0;
};

// Input buffers of two items, too few for a block reference.
class TinyInputTest : public BulkBlockTest {
 protected:
  TinyInputTest() : BulkBlockTest({"tiny", 21, nullptr, -1, 0, 2, 64, 10}) {}
};

// One byte, the sizes around the smallest bulk run, exact multiples of a block and more than the
// whole region holds.
const std::size_t kSizes[] = {1, 8191, 8192, 16383, 16384, lanlink::kBulkBlockSize, 2 * lanlink::kBulkBlockSize,
                              2 * lanlink::kBulkBlockSize + 1, 300000};

}  // namespace

TEST_F(BulkBlockTest, ProgramMessagesOfEverySizeArriveWholeInOrderWithEnd) {
  for (const std::size_t size : kSizes) {
    SCOPED_TRACE(size);
    const std::string message = Pattern(size);
    auto writer = std::async(std::launch::async, [&] {
      int written = 0;
      const int status = Write(message, lanlink::kWriteWithEnd, 10000, &written);
      return std::pair{status, written};
    });
    std::string got(1, static_cast<char>(lanlink::ReadItem(device)));
    got += ReadInput(size - 1);
    EXPECT_EQ(lanlink::ReadItem(device), message.back() == '\n' ? lanlink::kLexNewlineEnd : lanlink::kLexEnd);
    EXPECT_EQ(writer.get(), (std::pair{0, static_cast<int>(size)}));
    EXPECT_TRUE(got == message);
    EXPECT_EQ(device->inputBlocks, 0);
  }
  EXPECT_TRUE(RegionHasItsRoomBack());
}

TEST_F(BulkBlockTest, AByteReadFromABlockCanBeGivenBackAndATokenAfterTheBlockStopsTheRead) {
  const std::string message = Pattern(10000);
  ASSERT_EQ(Write(message, 0), 0);
  ASSERT_EQ(lanlink::Trigger(session, 1000), 0);
  EXPECT_EQ(lanlink::ReadItem(device), static_cast<unsigned char>(message[0]));
  EXPECT_EQ(lanlink::ReadItem(device), static_cast<unsigned char>(message[1]));
  lanlink::UnreadItem(device);
  EXPECT_EQ(lanlink::ReadItem(device), static_cast<unsigned char>(message[1]));
  EXPECT_TRUE(ReadInput(20000) == message.substr(2));
  EXPECT_EQ(lanlink::ReadItem(device), lanlink::kLexTrigger);
  lanlink::UnreadItem(device);
  EXPECT_EQ(lanlink::ReadItem(device), lanlink::kLexTrigger);
  EXPECT_EQ(device->inputBlocks, 0);
}

TEST_F(BulkBlockTest, AWriterThatFindsTheBlocksTakenTimesOutWithWhatItPut) {
  const std::string message = Pattern(200000);
  int written = 0;
  EXPECT_EQ(Write(message, lanlink::kWriteWithEnd, 50, &written), lanlink::kLinkTimeout);
  ASSERT_GT(written, 0);
  ASSERT_LT(written, 200000);
  EXPECT_EQ(lanlink::ItemsPending(device), written);  // a block's bytes count one item each
  EXPECT_TRUE(ReadInput(static_cast<std::size_t>(written)) == message.substr(0, static_cast<std::size_t>(written)));
  EXPECT_EQ(lanlink::ItemsPending(device), 0);
  lanlink::DiscardInput(device);
  EXPECT_EQ(device->inputBlocks, 0);
  EXPECT_TRUE(RegionHasItsRoomBack());
}

TEST_F(BulkBlockTest, ResponsesOfEverySizeComeBackWholeWithEnd) {
  for (const std::size_t size : kSizes) {
    SCOPED_TRACE(size);
    const std::string response = Pattern(size);
    auto writer = std::async(std::launch::async, [&] {
      Put(response);
      lanlink::PutToken(device, 0x100);
    });
    EXPECT_TRUE(ReadToEnd() == response + "\n");
    writer.get();
    EXPECT_EQ(device->outputBlocks, 0);
  }
  EXPECT_TRUE(RegionHasItsRoomBack());
}

// Bulk blocks are taken again without clearing: a shorter transfer after a longer one of other
// bytes must bring only its own bytes, whatever the blocks held before.
TEST_F(BulkBlockTest, BlocksTakenAgainCarryOnlyTheBytesOfTheirNewTransfer) {
  const std::size_t sizes[] = {3 * lanlink::kBulkBlockSize, lanlink::kBulkBlockSize - 1, lanlink::kBulkBlockSize + 1,
                               16 * 1024};
  char fill = 'a';
  for (const std::size_t size : sizes) {
    SCOPED_TRACE(size);
    const std::string bytes(size, fill++);
    const std::string response(size, fill++);
    auto writer = std::async(std::launch::async, [&] { return Write(bytes, lanlink::kWriteWithEnd); });
    EXPECT_TRUE(ReadInput(size) == bytes);
    EXPECT_EQ(lanlink::ReadItem(device), lanlink::kLexEnd);
    EXPECT_EQ(writer.get(), 0);
    auto putter = std::async(std::launch::async, [&] {
      Put(response);
      lanlink::PutToken(device, 0x100);
    });
    EXPECT_TRUE(ReadToEnd() == response + "\n");
    putter.get();
  }
  EXPECT_TRUE(RegionHasItsRoomBack());
}

TEST_F(BulkBlockTest, ATerminationCharacterInsideABlockEndsTheReadJustAfterIt) {
  std::string response(40000, 'a');
  response[20000] = ',';
  response[33000] = ',';  // in the ring records behind the block
  auto writer = std::async(std::launch::async, [&] {
    Put(response);
    lanlink::PutToken(device, 0x100);
  });
  const ReadResult first = Read(100000, lanlink::kReadStopAtTermination, ',');
  EXPECT_EQ(first.reason, lanlink::kReasonTermination);
  EXPECT_TRUE(first.bytes == response.substr(0, 20001));
  const ReadResult second = Read(100000, lanlink::kReadStopAtTermination, ',');
  EXPECT_EQ(second.reason, lanlink::kReasonTermination);
  EXPECT_TRUE(second.bytes == response.substr(20001, 13000));
  EXPECT_TRUE(ReadToEnd() == response.substr(33001) + "\n");
  writer.get();
  EXPECT_EQ(device->outputBlocks, 0);
}

TEST_F(BulkBlockTest, AReaderThatTimesOutInsideABlockKeepsWhatItReadAndGoesOnFromThere) {
  const std::string response = Pattern(20000);
  Put(response);
  EXPECT_TRUE(Read(5000) == (ReadResult{0, response.substr(0, 5000), lanlink::kReasonCount}));
  EXPECT_TRUE(Read(30000, 0, 0, 30) == (ReadResult{lanlink::kLinkTimeout, response.substr(5000), 0}));
  Put("tail");
  lanlink::PutToken(device, 0x100);
  EXPECT_EQ(Read(100), (ReadResult{0, "tail\n", lanlink::kReasonEnd}));
  EXPECT_EQ(device->outputBlocks, 0);
}

TEST_F(BulkBlockTest, ADeviceClearFreesTheBlocksOfPendingInputAndOutput) {
  Put(Pattern(20000));
  EXPECT_EQ(Read(100).bytes.size(), 100u);  // the reader is inside the block
  const std::string message = Pattern(100000);
  int written = 0;
  EXPECT_EQ(Write(message, 0, 50, &written), lanlink::kLinkTimeout);
  EXPECT_TRUE(ReadInput(100) == message.substr(0, 100));  // the device side is inside a block
  ASSERT_EQ(device->inputBlocks, 2);
  ASSERT_EQ(device->outputBlocks, 1);

  ASSERT_EQ(lanlink::Clear(session, 1000), 0);
  EXPECT_EQ(device->outputBlocks, 0);
  // The block being read and the one behind it are left to the device side, which reads on
  // without the mutex and may be at either; it passes them ended.
  EXPECT_EQ(device->inputBlocks, 2);
  EXPECT_EQ(lanlink::ReadItem(device), lanlink::kLexDeviceClear);
  EXPECT_EQ(device->inputBlocks, 0);
  lanlink::AcknowledgeCondition(device);
  EXPECT_EQ(lanlink::ItemsPending(device), 0);
  EXPECT_TRUE(RegionHasItsRoomBack());
}

TEST_F(BulkBlockTest, ADeviceClearLeavesTheBlocksAheadOfTheDeviceSideToItUntilItDropsItsInput) {
  ASSERT_EQ(Write("ab", 0), 0);
  int written = 0;
  EXPECT_EQ(Write(Pattern(100000), 0, 50, &written), lanlink::kLinkTimeout);
  EXPECT_EQ(lanlink::ReadItem(device), 'a');  // the device side is just before the blocks
  ASSERT_EQ(device->inputBlocks, 2);

  ASSERT_EQ(lanlink::Clear(session, 1000), 0);
  EXPECT_EQ(device->inputBlocks, 2);
  EXPECT_EQ(lanlink::ReadItem(device), lanlink::kLexDeviceClear);
  lanlink::AcknowledgeCondition(device);
  EXPECT_EQ(device->inputBlocks, 0);
  EXPECT_EQ(lanlink::ItemsPending(device), 0);
  EXPECT_TRUE(RegionHasItsRoomBack());
}

TEST_F(BulkBlockTest, ClosingTheDeviceFreesTheBlocksItsInputAndOutputHold) {
  int written = 0;
  EXPECT_EQ(Write(Pattern(100000), 0, 50, &written), lanlink::kLinkTimeout);
  Put(Pattern(20000));
  lanlink::CloseServedDevice(device);
  device = nullptr;
  EXPECT_TRUE(RegionHasItsRoomBack());
}

TEST_F(TinyInputTest, ALongRunGoesAsItemsIntoBuffersTooSmallForABlockReference) {
  const std::string message = Pattern(8192);
  auto writer = std::async(std::launch::async, [&] { return Write(message, lanlink::kWriteWithEnd); });
  EXPECT_TRUE(ReadInput(message.size()) == message);
  EXPECT_EQ(lanlink::ReadItem(device), lanlink::kLexEnd);
  EXPECT_EQ(writer.get(), 0);
}

namespace {

// A forked client process with a session of its own on the device; its exit status is body's
// result. It is forked before the test starts threads of its own.
class ClientProcess {
 public:
  template <class Body>
  explicit ClientProcess(Body body) : child_(fork()) {
    if (child_ != 0) return;
    int status = 0;
    ZarvMemOps* allocator = inet_shMemOpsNew(&status);
    lanlink::OpenedSession opened;
    if (lanlink::OpenSession("inst0", -1, allocator, &opened) != 0) _exit(100);
    const int result = body(opened.session);
    allocator->destroy(allocator);
    _exit(result);
  }
  int Result() {
    int status = 0;
    return waitpid(child_, &status, 0) == child_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t child_;
};

int WriteFrom(lanlink::SessionRecord* client, const std::string& bytes, unsigned flags, long timeoutMs, int* written) {
  return lanlink::WriteBytes(client, timeoutMs, flags, reinterpret_cast<const unsigned char*>(bytes.data()),
                             static_cast<int>(bytes.size()), written);
}

}  // namespace

TEST_F(BulkBlockTest, AClientProcessGetsItsLongMessageBackWhole) {
  const std::string message = Pattern(300000);
  ClientProcess client([&](lanlink::SessionRecord* session) {
    int written = 0;
    if (WriteFrom(session, message, lanlink::kWriteWithEnd, 10000, &written) != 0) return 1;
    std::string echo(message.size() + 1, '\0');
    int got = 0;
    unsigned reason = 0;
    while ((reason & lanlink::kReasonEnd) == 0) {
      int piece = 0;
      if (lanlink::ReadResponse(session, 10000, 0, static_cast<int>(echo.size()) - got, 0,
                                reinterpret_cast<unsigned char*>(echo.data()) + got, &reason, &piece) != 0)
        return 2;
      got += piece;
    }
    lanlink::CloseSession(session);
    return echo == message + "\n" ? 0 : 3;
  });
  std::string got(1, static_cast<char>(lanlink::ReadItem(device)));
  got += ReadInput(message.size() - 1);
  EXPECT_EQ(lanlink::ReadItem(device), lanlink::kLexEnd);
  Put(got);
  lanlink::PutToken(device, 0x100);
  EXPECT_EQ(client.Result(), 0);
  EXPECT_EQ(device->inputBlocks, 0);
  EXPECT_EQ(device->outputBlocks, 0);
  EXPECT_TRUE(RegionHasItsRoomBack());
}

TEST_F(BulkBlockTest, BlocksOfAClientThatEndedWithItsInputPendingStayUntilTheDeviceSideReadsThem) {
  const std::string message = Pattern(100000);
  ClientProcess client([&](lanlink::SessionRecord* session) {
    int written = 0;
    const int status = WriteFrom(session, message, 0, 50, &written);
    return status == lanlink::kLinkTimeout && written > 0 && written < 100000 ? 0 : 1;
  });
  ASSERT_EQ(client.Result(), 0);
  lanlink::LockMutexId(lanlink::DriverTableMutexId(), 0);
  lanlink::SweepEndedProcesses();
  lanlink::UnlockMutexId(lanlink::DriverTableMutexId());
  // Blocks of their size would take the input's blocks, had the sweep freed them.
  void* taken[] = {inet_memalloc(lanlink::kBulkBlockSize + 8), inet_memalloc(lanlink::kBulkBlockSize + 8)};
  const auto pending = static_cast<std::size_t>(lanlink::ItemsPending(device));
  ASSERT_GT(pending, 0u);
  EXPECT_TRUE(ReadInput(pending) == message.substr(0, pending));
  for (void* block : taken) inet_memfree(block);
  lanlink::DiscardInput(device);
  EXPECT_EQ(device->inputBlocks, 0);
}
