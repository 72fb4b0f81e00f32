// callbackchannel_test.cpp - the device's callback channel: queue limit, stopping, dispatch, ids
#include "callbackchannel.h"

#include "lanlink/lanlinkcalls.h"
#include "linkfixture.h"
#include "processids.h"

#include <future>
#include <semaphore>
#include <thread>

using namespace lanlink_test;
using lanlink::ChannelRecord;

namespace {

// The callbacks are plain functions whose arguments carry test values, so they reach the log and
// the gate through these pointers. SetUp aims them at the members of the running test.
CallLog* channelLog = nullptr;
std::counting_semaphore<100>* dispatchGate = nullptr;

// A marker that waits for the gate, then records its argument.
void GatedMarker(void* argument) {
  // Blocks the channel's thread itself, so one release lets exactly one marker through.
  dispatchGate->acquire();
  channelLog->Add({static_cast<long>(reinterpret_cast<std::intptr_t>(argument))});
}

void CountingMarker(void* argument) { channelLog->Add({static_cast<long>(reinterpret_cast<std::intptr_t>(argument))}); }

// Pointers are logged as 1 or 0, because their values change from run to run and could not be
// compared.
void SessionCountNotify(void* driverObject, int count, int opened, void* argument) {
  channelLog->Add({driverObject != nullptr ? 1L : 0L, count, opened, argument != nullptr ? 1L : 0L});
}

class CallbackChannelTest : public ServedDeviceTest {
 protected:
  void SetUp() override {
    ServedDeviceTest::SetUp();
    channelLog = &log;
    dispatchGate = &gate;
  }
  void TearDown() override {
    // A marker waiting at the gate holds the channel's thread, so the gate opens before the device
    // is taken down. Fifty exceeds the 34 markers that the largest test posts.
    gate.release(50);
    ServedDeviceTest::TearDown();
  }
  // Looked up through device at each call, so it still fits after a test has repeated TearDown and
  // SetUp.
  ChannelRecord* Channel() { return lanlink::RecordAt<ChannelRecord>(device->callbackChannel); }
  int Post(std::uint32_t kind, std::uint32_t word1, std::uint32_t word2, std::uint32_t word3 = 0) {
    return lanlink::PostCallback(Channel(), kind, word1, word2, word3, nullptr, true);
  }
  // The small number travels as a pointer value that is never dereferenced; the marker casts it
  // back and logs it.
  std::uint32_t Argument(std::intptr_t value) {
    return lanlink::IdOf(reinterpret_cast<void*>(value));
  }
  // Posts the marker that holds the thread at the gate, and waits (at most 10 s) until it is taken.
  void HoldThread() {
    ASSERT_EQ(Post(lanlink::kCallbackMarker, lanlink::FunctionId(&GatedMarker), Argument(1)), 0);
    for (int i = 0; i < 10000 && Channel()->queued != 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(Channel()->queued, 0u);
  }
  // Waits (at most 10 s) until the channel's thread has ended.
  bool ThreadEnds() {
    // The channel's thread changes this flag while the test polls it, hence the atomic loads.
    for (int i = 0; i < 10000 && __atomic_load_n(&Channel()->running, __ATOMIC_ACQUIRE); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !__atomic_load_n(&Channel()->running, __ATOMIC_ACQUIRE);
  }

  CallLog log;
  std::counting_semaphore<100> gate{0};
};

}  // namespace

TEST_F(CallbackChannelTest, ThirtyThirdPostWaitsUntilTheQueueIsEmpty) {
  const std::uint32_t gated = lanlink::FunctionId(&GatedMarker);
  HoldThread();
  // Marker 1 is already taken, so markers 2 to 33 are the 32 requests that fill the queue, and
  // marker 34 has to wait. It is posted from a thread of its own because the call blocks.
  for (std::intptr_t i = 2; i <= 33; ++i) ASSERT_EQ(Post(lanlink::kCallbackMarker, gated, Argument(i)), 0);
  EXPECT_EQ(Channel()->queued, 32u);
  auto late = std::async(std::launch::async, [&] { return Post(lanlink::kCallbackMarker, gated, Argument(34)); });
  for (int i = 0; i < 10000 && !Channel()->serverWaiting; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(Channel()->serverWaiting, 1);
  gate.release(2);  // two dispatched, one more taken: the queue is not empty
  log.WaitFor(2);
  EXPECT_EQ(late.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  // Markers 1 and 2 have run, so 32 are left, counting the late one; 40 permits are enough for
  // them.
  gate.release(40);
  EXPECT_EQ(late.get(), 0);
  const auto calls = log.WaitFor(34);
  ASSERT_EQ(calls.size(), 34u);
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i], std::vector<long>{static_cast<long>(i + 1)});
}

TEST_F(CallbackChannelTest, StopFreesQueuedRequestsUnrunAndLaterPostsGetThree) {
  const std::uint32_t gated = lanlink::FunctionId(&GatedMarker);
  HoldThread();
  std::vector<std::uint32_t> queued;
  for (std::intptr_t i = 2; i <= 6; ++i) ASSERT_EQ(Post(lanlink::kCallbackMarker, gated, Argument(i)), 0);
  // The list can be walked here because the thread is held at the gate and nobody else posts. The
  // offsets are kept to look at the blocks after the stop.
  for (std::uint32_t at = Channel()->firstRequest; at != 0; at = lanlink::RecordAt<lanlink::CallbackRequest>(at)->next)
    queued.push_back(at);
  ASSERT_EQ(queued.size(), 5u);
  auto stop = std::async(std::launch::async, [&] { lanlink::StopChannel(Channel()); });
  // The gate must stay shut until stopping is set; otherwise the thread could finish marker 1 and
  // take marker 2 as well.
  for (int i = 0; i < 10000 && !Channel()->stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  gate.release(1);  // only the request already taken runs
  stop.get();
  EXPECT_EQ(log.WaitFor(1).size(), 1u);
  EXPECT_EQ(Channel()->queued, 0u);
  // The block header lies directly before the request, and an owner of 0 marks the block as free.
  for (std::uint32_t at : queued) EXPECT_EQ(reinterpret_cast<lanlink::BlockHeader*>(base + at)[-1].owner, 0u);
  EXPECT_EQ(Post(lanlink::kCallbackMarker, gated, Argument(7)), 3);
  EXPECT_EQ(Channel()->queued, 0u);
}

TEST_F(CallbackChannelTest, SessionOpenCloseKindPassesCountAndOpenedFromItsSignedWord) {
  int object = 0;
  device->driverObject = lanlink::IdOf(&object);
  const std::uint32_t notify = lanlink::FunctionId(&SessionCountNotify);
  ASSERT_EQ(Post(lanlink::kCallbackSessionOpenClose, notify, 3, Argument(5)), 0);
  // The sign tells opening from closing: 3 arrives as count 3 with opened 1, -2 as count 2 with
  // opened 0, and 0 as count 0 with opened 0.
  ASSERT_EQ(Post(lanlink::kCallbackSessionOpenClose, notify, static_cast<std::uint32_t>(-2), Argument(5)), 0);
  ASSERT_EQ(Post(lanlink::kCallbackSessionOpenClose, notify, 0, 0), 0);
  EXPECT_EQ(log.WaitFor(3),
            (std::vector<std::vector<long>>{{1, 3, 1, 1}, {1, 2, 0, 1}, {1, 0, 0, 0}}));
}

TEST_F(CallbackChannelTest, UnknownKindOrAWordThatIsNotOwnFunctionEndsTheThreadWithoutRunningAnything) {
  struct Case {
    const char* what;
    std::uint32_t kind;
    bool objectAsFunction;
  };
  const Case cases[] = {{"kind 99", 99, false}, {"object id as marker function", lanlink::kCallbackMarker, true},
                        {"unregistered id as notification", lanlink::kCallbackDeviceClear, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before has ended its channel's thread, so every case needs a new device and
    // channel.
    TearDown();
    SetUp();
    int object = 0;
    const std::uint32_t word1 = c.objectAsFunction ? lanlink::IdOf(&object) : 0xFFFF;
    ASSERT_EQ(Post(c.kind, word1, 0), 0);
    EXPECT_TRUE(ThreadEnds());
    EXPECT_EQ(object, 0);
    // A thread that ended by itself does not stop the channel: the post still returns 0, not the 3
    // of a stopped one, and the request stays queued.
    ASSERT_EQ(Post(lanlink::kCallbackMarker, lanlink::FunctionId(&CountingMarker), Argument(1)), 0);
    EXPECT_EQ(Channel()->queued, 1u);  // nobody takes it any more
  }
}
