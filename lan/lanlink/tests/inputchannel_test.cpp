// inputchannel_test.cpp - a client's bytes, END marks and triggers as items the device side reads
#include "exchange/clientinput.h"
#include "exchange/inputchannel.h"
#include "exchangefixture.h"
#include "linkobjects.h"
#include "processids.h"

#include <future>

using namespace lanlink_test;
using lanlink::SessionRecord;

namespace {

void AddressNotify(int state, void*) { exchangeLog->Add({-2, state}); }

// A device whose input buffers hold four items each (plus the spare), with one session on it.
class InputChannelTest : public ExchangeTest {
 protected:
  InputChannelTest() : ExchangeTest({"small", 20, nullptr, -1, 0, 4, 64, 10}) {}
  int Write(std::vector<unsigned char> bytes, unsigned flags = 0, long timeoutMs = 10000, int* written = nullptr) {
    int count = 0;
    const int status =
        lanlink::WriteBytes(session, timeoutMs, flags, bytes.data(), static_cast<int>(bytes.size()), &count);
    if (written != nullptr) *written = count;
    return status;
  }
  std::vector<std::uint16_t> ReadItems(std::size_t n) {
    std::vector<std::uint16_t> items;
    while (items.size() < n) items.push_back(lanlink::ReadItem(device));
    return items;
  }

};

using Items = std::vector<std::uint16_t>;

}  // namespace

TEST_F(InputChannelTest, BytesBecomeDataItemsAndTheLastCarriesEnd) {
  struct Case {
    std::vector<unsigned char> bytes;
    unsigned flags;
    Items items;
  };
  const Case cases[] = {
      {{0x41, 0x42}, lanlink::kWriteWithEnd, {0x41, 0x42, lanlink::kLexEnd}},
      {{0x41, 0x0A}, lanlink::kWriteWithEnd, {0x41, lanlink::kLexNewlineEnd}},
      {{0x41, 0x0A}, 0, {0x41, 0x0A}},
      {{0x0A}, lanlink::kWriteWithEnd, {lanlink::kLexNewlineEnd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items.size());
    ASSERT_EQ(Write(c.bytes, c.flags), 0);
    EXPECT_EQ(lanlink::ItemsPending(device), static_cast<int>(c.items.size()));
    EXPECT_EQ(ReadItems(c.items.size()), c.items);
    EXPECT_EQ(lanlink::ItemsPending(device), 0);
  }
  int written = -1;
  EXPECT_EQ(Write({}, lanlink::kWriteWithEnd, 10000, &written), 0);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(lanlink::ItemsPending(device), 0);
}

TEST_F(InputChannelTest, EndAfterTheLastFreeItemGoesIntoTheSpareItem) {
  ASSERT_EQ(Write({'X', 'Y', 'Z'}), 0);
  ASSERT_EQ(Write({'Q'}, lanlink::kWriteWithEnd), 0);
  EXPECT_EQ(lanlink::FillSide(device)->freeItems, 0);
  EXPECT_EQ(ReadItems(5), (Items{'X', 'Y', 'Z', 'Q', lanlink::kLexEnd}));
  EXPECT_EQ(lanlink::ItemsPending(device), 0);
}

TEST_F(InputChannelTest, InjectedDeviceClearReplacesAllPendingInputUntilNewInputComes) {
  ASSERT_EQ(Write({'A', 'B', 'C', 'D'}), 0);
  EXPECT_EQ(ReadItems(2), (Items{'A', 'B'}));  // halfway through the read side
  ASSERT_EQ(Write({'E', 'F'}), 0);              // and more waiting on the fill side
  ASSERT_EQ(lanlink::LockMutexId(device->handleMutex, 0), 0);
  lanlink::InjectToken(device, lanlink::kLexDeviceClear, nullptr);
  lanlink::UnlockMutexId(device->handleMutex);
  EXPECT_EQ(ReadItems(3), (Items(3, lanlink::kLexDeviceClear)));
  EXPECT_EQ(lanlink::ItemsPending(device), 0);
  ASSERT_EQ(Write({'G'}, lanlink::kWriteWithEnd), 0);
  EXPECT_EQ(ReadItems(2), (Items{'G', lanlink::kLexEnd}));
}

TEST_F(InputChannelTest, ReadBytesStopsAtATokenAndGivesItBack) {
  ASSERT_EQ(Write({0x31, 0x32, 0x0A}, lanlink::kWriteWithEnd), 0);
  unsigned char buffer[10] = {};
  EXPECT_EQ(lanlink::ReadBytes(device, buffer, 0), 0);
  EXPECT_EQ(lanlink::ReadBytes(device, buffer, 10), 2);
  EXPECT_EQ(buffer[0], 0x31);
  EXPECT_EQ(buffer[1], 0x32);
  EXPECT_EQ(lanlink::ReadItem(device), lanlink::kLexNewlineEnd);
}

TEST_F(InputChannelTest, WriteLargerThanTheBufferWaitsForTheDeviceSideAcrossSwaps) {
  const std::vector<unsigned char> bytes = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
  auto writer = std::async(std::launch::async, [&] {
    int written = 0;
    const int status = Write(bytes, lanlink::kWriteWithEnd, 10000, &written);
    return std::pair{status, written};
  });
  Items expected(bytes.begin(), bytes.end());
  expected.push_back(lanlink::kLexEnd);
  EXPECT_EQ(ReadItems(expected.size()), expected);
  EXPECT_EQ(writer.get(), (std::pair{0, 10}));
}

TEST_F(InputChannelTest, FullInputTimesOutWithTheBytesPutAndAClosedDeviceRefuses) {
  int written = 0;
  EXPECT_EQ(Write({'0', '1', '2', '3', '4', '5'}, 0, 30, &written), 15);
  EXPECT_EQ(written, 4);
  EXPECT_EQ(lanlink::ItemsPending(device), 4);
  lanlink::DiscardInput(device);
  EXPECT_EQ(lanlink::ItemsPending(device), 0);
  EXPECT_EQ(Write({'A'}), 0);  // the time-out left the mutex free and the session usable

  lanlink::CloseServedDevice(device);
  device = nullptr;
  EXPECT_EQ(Write({'A'}, 0, 1000, &written), 3);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(lanlink::Trigger(session, 1000), 3);
}

TEST_F(InputChannelTest, TriggerPutsGetAndTellsTheTriggerAndAddressFunctions) {
  int triggerTag = 15;
  device->notifications[lanlink::kTrigger] = {lanlink::FunctionId(&TaggedCall), lanlink::IdOf(&triggerTag)};
  device->notifications[lanlink::kMyAddressChange] = {lanlink::FunctionId(&AddressNotify), 0};
  ASSERT_EQ(Write({'A'}), 0);
  ASSERT_EQ(Write({'B'}), 0);  // still a listener: no change to tell
  ASSERT_EQ(lanlink::Trigger(session, 1000), 0);
  ASSERT_EQ(Write({'C'}), 0);
  EXPECT_EQ(ReadItems(4), (Items{'A', 'B', lanlink::kLexTrigger, 'C'}));
  EXPECT_EQ(DrainedCalls(), (std::vector<std::vector<long>>{{-2, 0x04}, {-2, 0x24}, {15}, {-2, 0x04}}));
  EXPECT_EQ(device->interfaceState, 0x04);
}
