// handlers_test.cpp - service-request handlers on the handler thread, delivery switched off and
// on by the library, and the event queue's limit
#include "bridgefixture.h"

#include "bridgeprocess.h"
#include "eventqueue.h"
#include "lanserver.h"
#include "lanlink/l488.h"
#include "t488session.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>
#include <unistd.h>

namespace lanbridge_test {
namespace {

// What the handlers saw, and the library's on/off hook.
struct Seen {
  std::mutex lock;
  std::condition_variable changed;
  std::vector<std::thread::id> serviceRequests;
  QxinstOnOffHook hook = nullptr;
  int state = 1;
};
Seen* seen = nullptr;

void RegisterHook(QxinstOnOffHook hook) { seen->hook = hook; }
int State() { return seen->state; }
void IgnorePrint(const char*) {}
const QxinstServices kHookServices{RegisterHook, State, IgnorePrint};

void OnServiceRequest(void* argument) {
  auto* record = static_cast<Seen*>(argument);
  std::lock_guard<std::mutex> hold(record->lock);
  record->serviceRequests.push_back(std::this_thread::get_id());
  record->changed.notify_all();
}

class HandlerTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    seen = &seen_;
    ASSERT_EQ(entries.takeServices(&kHookServices), 0);
  }
  void TearDown() override {
    BridgeTest::TearDown();
    entries.takeServices(nullptr);
    seen = nullptr;
  }
  bool WaitForServiceRequests(std::size_t count) {
    std::unique_lock<std::mutex> hold(seen_.lock);
    return seen_.changed.wait_for(hold, std::chrono::seconds(10),
                                  [&] { return seen_.serviceRequests.size() >= count; });
  }
  static bool WaitUntil(const std::function<bool()>& done) {
    for (int tries = 0; tries < 2000 && !done(); ++tries) usleep(5000);
    return done();
  }
  Seen seen_;
};

// The server's model keeps the client's status byte in the network link: *SRE 16 enables message
// available, so the answer of each later query raises a service request, which runs the handler
// on the handler thread, and waits there while delivery is off.
TEST_F(HandlerTest, AServiceRequestOfTheServerRunsItsHandlerOnTheHandlerThreadOnlyWhileDeliveryIsOn) {
  lanlink_test::DescribeSerialTester(demo_);
  ASSERT_NO_FATAL_FAILURE(StartServer(false, {"VYRKESSNOCHECKS=1"}));
  void* session = OpenOk("inst0");
  ASSERT_NE(session, nullptr);
  ASSERT_EQ(entries.installServiceRequest(session, OnServiceRequest, &seen_), 0);
  ASSERT_NE(seen_.hook, nullptr);  // the first handler of the process registers the hook
  lanbridge::D488Session* record = RecordsOf(session).session;
  EXPECT_EQ(record->mask & 1, 1);
  EXPECT_EQ(record->stopped, 0);
  ASSERT_EQ(Write(session, ":VYR:INST:HAND:CRE? LA,\"S275XA\",\"S275XA\""), 0);
  EXPECT_EQ(Read(session), (Reply{0, "_LA\n", 4}));
  ASSERT_EQ(Write(session, ":_LA:*CLS;:_LA:*SRE 16"), 0);
  ASSERT_EQ(Write(session, ":_LA:*SRE?"), 0);
  ASSERT_TRUE(WaitForServiceRequests(1));
  EXPECT_NE(seen_.serviceRequests[0], std::this_thread::get_id());
  std::uint8_t status = 0;
  EXPECT_EQ(entries.control(session, 0, kWaitMs, 3, 0, 0, &status), 0);
  // The summary bits follow the modules' own cycles; message available and the request are this test's.
  EXPECT_EQ(status & 0x50, 0x50) << "message available with the request";
  EXPECT_EQ(Read(session), (Reply{0, "16\n", 4}));
  EXPECT_EQ(entries.control(session, 0, kWaitMs, 3, 0, 0, &status), 0);
  EXPECT_EQ(status & 0x50, 0) << "the answer was read";
  // Switched off, the next request is taken from the queue but its handler waits.
  seen_.hook(0);
  ASSERT_EQ(Write(session, ":_LA:*SRE?"), 0);
  EXPECT_EQ(Read(session), (Reply{0, "16\n", 4}));
  ASSERT_TRUE(WaitUntil([&] { return record->waitMarker == 0; }));
  {
    std::lock_guard<std::mutex> hold(seen_.lock);
    EXPECT_EQ(seen_.serviceRequests.size(), 1u) << "the first answer came while nothing was enabled";
  }
  seen_.hook(1);
  EXPECT_TRUE(WaitForServiceRequests(2));
  EXPECT_EQ(seen_.serviceRequests[1], seen_.serviceRequests[0]);
  ASSERT_EQ(entries.installServiceRequest(session, nullptr, nullptr), 0);
  EXPECT_EQ(seen_.hook, nullptr);  // the last handler unregisters it
  EXPECT_EQ(static_cast<lanbridge::T488Session*>(session)->thread, nullptr);
}

// A session whose lanlink handle is gone (not this process's, or never made) answers 17 to what
// needs the handle, as lanlink does, and closes, stopping its handler thread, without it.
TEST_F(HandlerTest, ASessionWithoutItsHandleAnswers17AndStillCloses) {
  ASSERT_NO_FATAL_FAILURE(StartServer(false));
  void* session = OpenOk("inst0");
  ASSERT_NE(session, nullptr);
  ASSERT_EQ(entries.installServiceRequest(session, OnServiceRequest, &seen_), 0);
  lanbridge::D488Session* record = RecordsOf(session).session;
  const std::uint32_t handleId = record->clientHandle;
  auto* handle = lanbridge::Local<L488Handle>(handleId);
  ASSERT_NE(handle, nullptr);
  record->clientHandle = 0;
  std::uint8_t status = 0;
  EXPECT_EQ(entries.control(session, 0, kWaitMs, 3, 0, 0, &status), 17);
  EXPECT_EQ(Write(session, ":VYR:IDN?"), 17);
  EXPECT_EQ(Read(session).status, 17);
  Close(session);
  EXPECT_EQ(seen_.hook, nullptr);
  lanbridge::ForgetLocalId(handleId);
  L488_close(handle);
}

void OnInterrupt(void*, int, int) {}

TEST_F(HandlerTest, OneThreadServesBothHandlersAndAFullQueueDropsTheNinthEvent) {
  ASSERT_NO_FATAL_FAILURE(StartServer(false));
  void* session = OpenOk("inst0");
  ASSERT_NE(session, nullptr);
  auto* local = static_cast<lanbridge::T488Session*>(session);
  seen_.hook = nullptr;
  ASSERT_EQ(entries.installInterrupt(session, OnInterrupt, nullptr), 0);
  InetThread* thread = local->thread;
  ASSERT_NE(thread, nullptr);
  ASSERT_EQ(entries.installServiceRequest(session, OnServiceRequest, &seen_), 0);
  EXPECT_EQ(local->thread, thread);
  // Delivery off holds the thread with the first event; eight more fill the queue and the
  // ninth is dropped.
  seen_.hook(0);
  lanbridge::D488Session* record = RecordsOf(session).session;
  lanbridge::ServiceRequestCallback(record);
  ASSERT_TRUE(WaitUntil([&] { return record->queued == 0 && record->waitMarker == 0; }));
  for (int event = 0; event < 9; ++event) lanbridge::ServiceRequestCallback(record);
  EXPECT_EQ(record->queued, 8);
  seen_.hook(1);
  EXPECT_TRUE(WaitForServiceRequests(9));
  EXPECT_TRUE(WaitUntil([&] { return record->queued == 0 && record->waitMarker != 0; }));
  EXPECT_EQ(seen_.serviceRequests.size(), 9u);
  ASSERT_EQ(entries.installInterrupt(session, nullptr, nullptr), 0);
  EXPECT_EQ(local->thread, thread);
  ASSERT_EQ(entries.installServiceRequest(session, nullptr, nullptr), 0);
  EXPECT_EQ(local->thread, nullptr);
}

}  // namespace
}  // namespace lanbridge_test

namespace lanbridge_test {
namespace {

struct Interrupts {
  std::mutex lock;
  std::condition_variable changed;
  std::vector<std::pair<int, int>> calls;  // reason, value
};

void OnRecordedInterrupt(void* argument, int reason, int value) {
  auto* record = static_cast<Interrupts*>(argument);
  std::lock_guard<std::mutex> hold(record->lock);
  record->calls.emplace_back(reason, value);
  record->changed.notify_all();
}

TEST_F(HandlerTest, InterruptKindsReachTheHandlerOnlyWhenEnabled) {
  ASSERT_NO_FATAL_FAILURE(StartServer(true));
  void* board = OpenOk("qxib8", -1);
  ASSERT_NE(board, nullptr);
  Interrupts interrupts;
  ASSERT_EQ(entries.installInterrupt(board, OnRecordedInterrupt, &interrupts), 0);
  ASSERT_EQ(entries.enable(board, 3, 1), 0);
  ASSERT_EQ(entries.enable(board, 16, 1), 0);
  EXPECT_EQ(entries.enable(board, 4, 1), 8);
  lanbridge::D488Session* record = RecordsOf(board).session;
  EXPECT_EQ(record->mask, lanbridge::kMaskTriggered | lanbridge::kMaskInterfaceClear);
  // lanlink's conditions: received control (not enabled), triggered, interface clear.
  lanbridge::InterruptCallback(kL488ReceivedControl, record);
  lanbridge::InterruptCallback(kL488Triggered, record);
  lanbridge::InterruptCallback(kL488InterfaceClear, record);
  {
    std::unique_lock<std::mutex> hold(interrupts.lock);
    ASSERT_TRUE(
        interrupts.changed.wait_for(hold, std::chrono::seconds(10), [&] { return interrupts.calls.size() >= 2; }));
    EXPECT_EQ(interrupts.calls, (std::vector<std::pair<int, int>>{{3, 1}, {16, 0}}));
  }
  ASSERT_EQ(entries.enable(board, 0, 0), 0);
  EXPECT_EQ(record->mask, 0);
}

}  // namespace
}  // namespace lanbridge_test
