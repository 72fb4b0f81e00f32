// messageexchange_test.cpp - the message exchange control's table, its protocol errors between a
// client and the device side, and the status byte
#include "exchange/clientinput.h"
#include "exchange/inputchannel.h"
#include "exchange/linkside.h"
#include "exchange/messageexchange.h"
#include "exchange/outputring.h"
#include "exchange/outputwriter.h"
#include "exchange/statusbyte.h"
#include "exchangefixture.h"
#include "linkobjects.h"
#include "processids.h"

#include <algorithm>
#include <functional>
#include <future>

using namespace lanlink_test;

namespace {

void StateNotify(int state, void*) { exchangeLog->Add({100, state}); }
void StatusRequestHandler(void*, unsigned value) { exchangeLog->Add({200, static_cast<long>(value)}); }

struct Outcome {
  int state;
  int result;
  bool operator==(const Outcome&) const = default;
};

class MessageExchangeTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    for (int slot : {lanlink::kDeviceClear, lanlink::kUnterminated, lanlink::kInterrupted, lanlink::kDeadlock})
      device->notifications[slot] = {lanlink::FunctionId(&TaggedCall), lanlink::IdOf(&slotTags[slot])};
    device->notifications[lanlink::kServiceRequestChange] = {lanlink::FunctionId(&StateNotify), 0};
  }
  // Puts the device into a state with nothing pending, then raises the event as the server does.
  Outcome RaiseFrom(int state, unsigned event) {
    lanlink::DiscardInput(device);
    device->pendingCondition = lanlink::kPendingNone;
    device->readerState = lanlink::kReaderIdle;
    device->keptEvent = lanlink::kNoKeptEvent;
    device->exchangeState = static_cast<std::uint16_t>(state);
    const int result = lanlink::RaiseEventLocked(device, event);
    return {device->exchangeState, result};
  }
  int Write(const std::string& text) {
    int written = 0;
    return lanlink::WriteBytes(session, 10000, lanlink::kWriteWithEnd,
                               reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()),
                               &written);
  }
  std::uint8_t Poll() {
    std::uint8_t status = 0;
    EXPECT_EQ(lanlink::SerialPoll(session, 1000, &status), 0);
    return status;
  }

  int slotTags[lanlink::kNotificationCount] = {0, 0, 14, 0, 0, 16, 17, 18, 0};
};

}  // namespace

TEST_F(MessageExchangeTest, EveryCellOfTheTransitionTableWithNothingPending) {
  // Rows: states 0 to 9; columns: events 0 to 7; {new state, result}.
  const Outcome expected[10][8] = {
      {{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {7, 2}, {0, 0}, {0, 0}},
      {{1, 0}, {1, 0}, {3, 0}, {0, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 0}},
      {{7, 2}, {7, 2}, {4, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}},
      {{3, 0}, {3, 0}, {3, 0}, {6, 0}, {3, 0}, {4, 0}, {3, 0}, {3, 0}},
      {{1, 1}, {7, 2}, {4, 0}, {6, 0}, {4, 0}, {4, 0}, {5, 0}, {4, 0}},
      {{1, 1}, {7, 2}, {5, 0}, {7, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0}},
      {{1, 1}, {6, 0}, {6, 0}, {6, 0}, {6, 0}, {6, 0}, {7, 0}, {6, 0}},
      {{1, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}},
      {{8, 0}, {8, 0}, {8, 0}, {8, 0}, {8, 0}, {8, 0}, {7, 3}, {8, 0}},
      {{9, 0}, {9, 0}, {9, 0}, {9, 0}, {9, 0}, {9, 0}, {9, 0}, {9, 0}},
  };
  for (int state = 0; state < 10; ++state) {
    for (unsigned event = 0; event < 8; ++event) {
      SCOPED_TRACE(testing::Message() << "state " << state << " event " << event);
      EXPECT_EQ(RaiseFrom(state, event), expected[state][event]);
      const int result = expected[state][event].result;
      const int pending = result == 1 || result == 2 ? lanlink::kPendingUnterminated : lanlink::kPendingNone;
      EXPECT_EQ(device->pendingCondition, pending);
      if (result == 1 || result == 2) {
        EXPECT_EQ(device->readerState, lanlink::kReaderDiscard);
      }
    }
  }
  EXPECT_EQ(RaiseFrom(7, 0), (Outcome{1, 0}));
  EXPECT_EQ(device->keptEvent, lanlink::kEventReadStarts);
  EXPECT_EQ(RaiseFrom(3, 8), (Outcome{3, 0}));
}

TEST_F(MessageExchangeTest, CellsWhoseActionDependsOnInputWaitersAndTheKeptEvent) {
  auto pendingInput = [&] { lanlink::InjectToken(device, 'x', nullptr); };
  struct Case {
    const char* what;
    int state;
    unsigned event;
    std::function<void()> arrange;
    Outcome outcome;
    int pending;
  };
  const Case cases[] = {
      {"idle check with input", 1, 3, pendingInput, {1, 0}, lanlink::kPendingNone},
      {"end of message with input", 3, 3, pendingInput, {1, 1}, lanlink::kPendingUnterminated},
      {"end of message with input", 5, 3, pendingInput, {1, 1}, lanlink::kPendingUnterminated},
      {"read while the device side waits for input", 1, 5,
       [&] { lanlink::ReadSide(device)->readerWaiting = lanlink::FillSide(device)->readerWaiting = 1; },
       {7, 2}, lanlink::kPendingUnterminated},
      {"output full while a client waits to write", 3, 4, [&] { device->clientWaitFlags = lanlink::kWaitInputRoom; },
       {8, 3}, lanlink::kPendingDeadlock},
      {"input full while the device side waits to write", 3, 7, [&] { device->deviceWaitsForOutputRoom = 1; },
       {8, 3}, lanlink::kPendingDeadlock},
      {"leave deadlock with input", 8, 6, pendingInput, {1, 3}, lanlink::kPendingNone},
      {"leave deadlock with a kept event", 8, 6, [&] { device->keptEvent = lanlink::kEventReadStarts; }, {0, 3},
       lanlink::kPendingNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lanlink::DiscardInput(device);
    device->pendingCondition = lanlink::kPendingNone;
    device->keptEvent = lanlink::kNoKeptEvent;
    device->exchangeState = static_cast<std::uint16_t>(c.state);
    c.arrange();
    EXPECT_EQ(lanlink::RaiseEventLocked(device, c.event), c.outcome.result);
    EXPECT_EQ(device->exchangeState, c.outcome.state);
    EXPECT_EQ(device->pendingCondition, c.pending);
    device->clientWaitFlags = 0;
    device->deviceWaitsForOutputRoom = 0;
  }
  EXPECT_EQ(DrainedCalls(), (std::vector<std::vector<long>>{{17}, {17}, {16}, {18}, {18}}));
}

TEST_F(MessageExchangeTest, AReadWithoutAQueryIsUnterminated) {
  auto reader = std::async(std::launch::async, [&] { return Read(100); });
  EXPECT_EQ(lanlink::ReadItem(device), lanlink::kLexUnterminated);
  EXPECT_EQ(DrainedCalls(), (std::vector<std::vector<long>>{{16}}));
  lanlink::AcknowledgeCondition(device);
  lanlink::PutData(device, reinterpret_cast<const unsigned char*>("x"), 1);
  lanlink::PutToken(device, 0x100);
  EXPECT_EQ(reader.get(), (ReadResult{0, "x\n", lanlink::kReasonEnd}));
  EXPECT_EQ(device->exchangeState, 7);
}

TEST_F(MessageExchangeTest, ANewMessageBeforeTheResponseIsReadInterruptsAndDropsIt) {
  ASSERT_EQ(Write("Q?"), 0);
  unsigned char query[2] = {};
  ASSERT_EQ(lanlink::ReadBytes(device, query, 2), 2);
  ASSERT_EQ(lanlink::ReadItem(device), lanlink::kLexEnd);
  EXPECT_EQ(lanlink::RaiseEventLocked(device, lanlink::kEventQuery), 0);
  EXPECT_EQ(lanlink::RaiseEventLocked(device, lanlink::kEventMessageEnd), 0);
  EXPECT_EQ(device->exchangeState, 6);
  lanlink::PutData(device, reinterpret_cast<const unsigned char*>("R"), 1);
  lanlink::PutToken(device, 0x100);
  EXPECT_TRUE(lanlink::OutputReadable(device));

  auto writer = std::async(std::launch::async, [&] { return Write("A"); });
  EXPECT_EQ(lanlink::ReadItem(device), lanlink::kLexInterrupted);
  EXPECT_FALSE(lanlink::OutputReadable(device));
  EXPECT_EQ(device->statusByte & lanlink::kStatusMessageAvailable, 0);
  lanlink::AcknowledgeCondition(device);
  EXPECT_EQ(writer.get(), 0);
  EXPECT_EQ(lanlink::ReadItem(device), 'A');
  EXPECT_EQ(device->exchangeState, 1);
  EXPECT_EQ(DrainedCalls(), (std::vector<std::vector<long>>{{17}}));
}

TEST_F(MessageExchangeTest, AQueryAndItsResponseRunThroughTheStatesWithoutError) {
  ASSERT_EQ(Write("Q?"), 0);
  unsigned char query[2] = {};
  ASSERT_EQ(lanlink::ReadBytes(device, query, 2), 2);
  ASSERT_EQ(lanlink::ReadItem(device), lanlink::kLexEnd);
  lanlink::RaiseEventLocked(device, lanlink::kEventQuery);
  lanlink::PutData(device, reinterpret_cast<const unsigned char*>("R"), 1);
  lanlink::PutToken(device, 0x100);
  lanlink::RaiseEventLocked(device, lanlink::kEventMessageEnd);
  EXPECT_EQ(Read(100), (ReadResult{0, "R\n", lanlink::kReasonEnd}));
  EXPECT_EQ(device->exchangeState, 7);
  EXPECT_EQ(device->pendingCondition, lanlink::kPendingNone);
  EXPECT_EQ(device->statusByte & lanlink::kStatusMessageAvailable, 0);
  EXPECT_EQ(Write("N"), 0);
  EXPECT_EQ(device->exchangeState, 1);
}

TEST_F(MessageExchangeTest, ADeviceClearReplacesInputDropsOutputAndHoldsClientsUntilAcknowledged) {
  ASSERT_EQ(Write("AB"), 0);
  lanlink::PutData(device, reinterpret_cast<const unsigned char*>("R"), 1);
  ASSERT_EQ(lanlink::Clear(session, 1000), 0);
  EXPECT_FALSE(lanlink::OutputReadable(device));
  EXPECT_EQ(lanlink::ReadItem(device), lanlink::kLexDeviceClear);
  auto writer = std::async(std::launch::async, [&] { return Write("C"); });
  lanlink::AcknowledgeCondition(device);
  EXPECT_EQ(writer.get(), 0);
  EXPECT_EQ(lanlink::ReadItem(device), 'C');
  EXPECT_EQ(device->readerState, lanlink::kReaderIdle);
  EXPECT_EQ(DrainedCalls(), (std::vector<std::vector<long>>{{14}}));
}

TEST_F(MessageExchangeTest, StatusByteRequestsServiceAndASerialPollReadsIt) {
  session->serviceRequestEnabled = 1;
  session->serviceRequestHandler = lanlink::FunctionId(&StatusRequestHandler);
  session->serviceRequestValue = 7;
  const lanlink::LinkSide server{device, nullptr};
  ASSERT_EQ(lanlink::LockMutexId(device->handleMutex, 0), 0);
  lanlink::SetServiceRequestEnable(server, 0x01);
  lanlink::SetStatusBits(server, 0x01);
  lanlink::SetStatusBits(server, 0x01);  // already set: no second request
  lanlink::UnlockMutexId(device->handleMutex);
  EXPECT_EQ(Poll(), 0x41);
  EXPECT_EQ(Poll(), 0x01);
  EXPECT_EQ(lanlink::ReadStatus(device), 0x41);  // an enabled bit is still set
  auto calls = log.WaitFor(3);
  std::sort(calls.begin(), calls.end());
  EXPECT_EQ(calls, (std::vector<std::vector<long>>{{100, 0}, {100, 1}, {200, 7}}));

  ASSERT_EQ(lanlink::LockMutexId(device->handleMutex, 0), 0);
  lanlink::SetServiceRequestEnable(server, 0xFF);
  EXPECT_EQ(device->serviceRequestEnable, 0xBF);
  lanlink::SetStatusBits(server, 0x40);  // request service is the transport's own bit
  EXPECT_EQ(device->statusByte, 0x01);
  lanlink::ClearStatusBits(server, 0x01);
  EXPECT_EQ(lanlink::ReadStatus(device), 0x00);
  lanlink::UnlockMutexId(device->handleMutex);
}
