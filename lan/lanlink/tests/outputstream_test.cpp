// outputstream_test.cpp - the device side's response records and a client's reads of them
#include "exchange/linkside.h"
#include "exchange/messageexchange.h"
#include "exchange/outputring.h"
#include "exchange/outputwriter.h"
#include "exchange/statusbyte.h"
#include "exchangefixture.h"
#include "linkobjects.h"
#include "processids.h"
#include "regionlayout.h"

#include <future>

using namespace lanlink_test;

namespace {

// Reads with the message exchange control off, so that only the stream is at work.
class OutputStreamTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    device->exchangeState = lanlink::kExchangeOff;
  }
  void Put(const std::string& bytes) {
    lanlink::PutData(device, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<std::uint32_t>(bytes.size()));
  }
  std::vector<std::uint8_t> RingBytes(std::size_t n) const {
    const auto* at = lanlink::RecordAt<std::uint8_t>(device->outputStart);
    return {at, at + n};
  }
};

}  // namespace

TEST_F(OutputStreamTest, RecordsHaveTheirTypeBytesAndLengthsMostSignificantFirst) {
  Put(std::string(300, 'x'));
  std::vector<std::uint8_t> expected(6 + 300, 'x');
  const std::uint8_t header[] = {1, 0, 0x00, 0x00, 0x01, 0x2C};
  std::copy(std::begin(header), std::end(header), expected.begin());
  lanlink::PutToken(device, 'y');
  lanlink::PutToken(device, 0x100);
  lanlink::PutMarker(device, 0x01020304, 0x05060708);
  Put("");
  Put("ab");
  expected.insert(expected.end(), {2, 'y', 3, 5, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 'a', 'b'});
  EXPECT_EQ(RingBytes(expected.size()), expected);
  EXPECT_EQ(device->outputPublished, device->outputStart + expected.size());
  EXPECT_EQ(device->statusByte & lanlink::kStatusMessageAvailable, lanlink::kStatusMessageAvailable);
}

TEST_F(OutputStreamTest, LongDataIsSplitIntoRecordsThatFitTheRing) {
  const std::string data(10000, 'd');
  auto writer = std::async(std::launch::async, [&] { Put(data); });
  // Walks the records as they are published, freeing their room for the writer.
  std::vector<std::uint32_t> lengths;
  ASSERT_EQ(lanlink::LockMutexId(session->handleMutex, 0), 0);
  while (lengths.size() < 3) {
    std::uint8_t type = 0;
    while (lanlink::NextOutputByte(device, &type)) {
      ASSERT_EQ(type, lanlink::kRecordData);
      std::uint8_t length = 0;
      lanlink::NextOutputByte(device, &length);
      lengths.push_back(length != 0 ? length : lanlink::NextOutputWord(device));
      lanlink::SkipOutput(device, lengths.back());
      lanlink::WakeOutputWriter(lanlink::LinkSide{device, session});
    }
    if (lengths.size() < 3) {
      ASSERT_EQ(lanlink::WaitForDeviceSide(session, 10000, lanlink::kWaitOutput), 0);
    }
  }
  lanlink::UnlockMutexId(session->handleMutex);
  writer.get();
  EXPECT_EQ(lengths, (std::vector<std::uint32_t>{4076, 4076, 1848}));
}

TEST_F(OutputStreamTest, AResponseLongerThanTheRingIsReadWholeAcrossItsWraps) {
  std::string data(10000, '\0');
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + i % 26);
  auto writer = std::async(std::launch::async, [&] {
    Put(data);
    lanlink::PutToken(device, 0x100);
  });
  std::string got;
  ReadResult last{};
  while (last.reason == 0 && got.size() <= data.size()) {
    last = Read(20000 - static_cast<int>(got.size()));
    ASSERT_EQ(last.status, 0);
    got += last.bytes;
  }
  writer.get();
  EXPECT_EQ(got, data + "\n");
  EXPECT_EQ(last.reason, lanlink::kReasonEnd);
}

TEST_F(OutputStreamTest, ReadsStopAtTheirCountTheTerminationCharacterOrTheEnd) {
  Put("0123456789");
  EXPECT_EQ(Read(5), (ReadResult{0, "01234", lanlink::kReasonCount}));
  EXPECT_EQ(Read(5), (ReadResult{0, "56789", lanlink::kReasonCount}));

  Put("1");
  lanlink::PutToken(device, 0x100);
  EXPECT_EQ(Read(100), (ReadResult{0, "1\n", lanlink::kReasonEnd}));

  Put("a,b");
  EXPECT_EQ(Read(100, lanlink::kReadStopAtTermination, ','), (ReadResult{0, "a,", lanlink::kReasonTermination}));
  EXPECT_EQ(Read(100, 0, ',', 30), (ReadResult{15, "b", 0}));  // a time-out counts what was read
  EXPECT_EQ(Read(0), (ReadResult{0, "", lanlink::kReasonCount}));
}

TEST_F(OutputStreamTest, AMarkerIsPostedOnceWhetherReadPastOrDiscarded) {
  int read = 1;
  int discarded = 2;
  Put("A");
  lanlink::PutMarker(device, lanlink::FunctionId(&TaggedCall), lanlink::IdOf(&read));
  lanlink::PutToken(device, 0x100);
  EXPECT_EQ(Read(100), (ReadResult{0, "A\n", lanlink::kReasonEnd}));
  lanlink::PutMarker(device, lanlink::FunctionId(&TaggedCall), lanlink::IdOf(&discarded));
  Put("B");
  ASSERT_EQ(lanlink::LockMutexId(device->handleMutex, 0), 0);
  lanlink::DiscardOutput(lanlink::LinkSide{device, nullptr});
  lanlink::DiscardOutput(lanlink::LinkSide{device, nullptr});
  lanlink::UnlockMutexId(device->handleMutex);
  EXPECT_EQ(device->statusByte & lanlink::kStatusMessageAvailable, 0);
  EXPECT_EQ(Read(100, 0, 0, 30).status, 15);  // nothing is left to read
  EXPECT_EQ(DrainedCalls(), (std::vector<std::vector<long>>{{1}, {2}}));
}

TEST_F(OutputStreamTest, ASyncMarkerHoldsTheDeviceSideUntilAReaderReachesIt) {
  auto writer = std::async(std::launch::async, [&] {
    lanlink::PutSyncMarker(device);
    Put("z");
    lanlink::PutToken(device, 0x100);
  });
  EXPECT_EQ(Read(100), (ReadResult{0, "z\n", lanlink::kReasonEnd}));
  writer.get();
}
