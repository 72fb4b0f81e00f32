// oslayer_test.cpp - locks, events, timers, sleeping, ticks and threads
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "../../basetypes/sleeptime.h"
#include "basetypes/eventobj.h"
#include "basetypes/meastimer.h"
#include "basetypes/mutex.h"
#include "basetypes/osthread.h"

namespace {

using Clock = std::chrono::steady_clock;

// A steady clock never goes back, so a change of the system time can't distort the measured span.
double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

TEST(OsTime, TimeDiffAcrossWrap) {
  // Ticks wrap at 32 bits: from 4294967290 it takes 6 to reach 0 and 5 more to reach 5, which
  // makes 11.
  struct Case {
    unsigned long start, end, diff;
  } cases[] = {{4294967290UL, 5, 11}, {100, 250, 150}, {0, 4294967295UL, 4294967295UL}, {7, 7, 0}};
  for (const Case& c : cases) EXPECT_EQ(PortableTimeDiff(c.start, c.end), c.diff);
}

TEST(OsTime, SleepDurationsRoundToMilliseconds) {
  struct Case {
    // Halves round up, so 0.5 gives 1, and negative times give 0.
    double ms;
    unsigned long rounded;
  } cases[] = {{0.4, 0}, {1.6, 2}, {0.5, 1}, {0.0, 0}, {-3.0, 0}, {1000.49, 1000}};
  for (const Case& c : cases) EXPECT_EQ(RoundedMilliseconds(c.ms), c.rounded) << c.ms;
}

TEST(OsTime, SleepLastsAtLeastTheRoundedTime) {
  Clock::time_point start = Clock::now();
  // The argument is in seconds: 1.6 ms rounds to 2, and the sleep may not end before that.
  PortableSleep(0.0016f);
  EXPECT_GE(MillisecondsSince(start), 2.0);
  start = Clock::now();
  PortableSleepMS(14.6f);
  EXPECT_GE(MillisecondsSince(start), 15.0);
}

TEST(OsTime, TickCountAndTimerAdvance) {
  unsigned long before = PortableGetTickCount();
  // The count stays within 32 bits even where unsigned long is wider, as the wrap arithmetic
  // requires.
  EXPECT_LE(before, 0xFFFFFFFFUL);
  MeasTimer timer;
  PortableSleepMS(30);
  // One millisecond less than the sleep allows for ticks counted in whole milliseconds.
  EXPECT_GE(PortableTimeDiff(before, PortableGetTickCount()), 29u);
  EXPECT_GE(timer.Get(), 0.029f);
  // Get returns seconds; a result in milliseconds would reach 30 here and fail.
  EXPECT_LT(timer.Get(), 30.0f);
  timer.Reset();
  // Below the 30 ms already slept, so this holds only if Reset restarted the timer.
  EXPECT_LT(timer.Get(), 0.025f);
}

TEST(OsMutex, OwnerMayTakeItAgainOthersWait) {
  Mutex lock;
  lock.Get();
  lock.Get();  // must not block
  std::atomic<bool> entered{false};
  std::thread other([&] {
    lock.Get();
    entered = true;
    lock.Release();
  });
  // Two Gets need two Releases; after this one the other thread must still be waiting.
  lock.Release();
  PortableSleepMS(50);
  EXPECT_FALSE(entered);  // still held once
  lock.Release();
  other.join();
  EXPECT_TRUE(entered);
}

TEST(OsEvent, ZeroWaitReportsState) {
  EventObj event;
  // 258 is the value of EventObj::WaitTimedOut, and 0 means the event was set.
  EXPECT_EQ(event.Wait(0), 258u);
  event.Set();
  EXPECT_EQ(event.Wait(0), 0u);
  EXPECT_EQ(event.Wait(0), 0u);  // manual reset: stays set
  event.Reset();
  EXPECT_EQ(event.Wait(0), EventObj::WaitTimedOut);
}

TEST(OsEvent, TimedWaitTimesOut) {
  EventObj event;
  Clock::time_point start = Clock::now();
  EXPECT_EQ(event.Wait(40), 258u);
  EXPECT_GE(MillisecondsSince(start), 39.0);
}

TEST(OsEvent, SetWakesEveryWaiter) {
  EventObj event;
  std::atomic<int> woken{0};
  std::thread waiters[3] = {
      std::thread([&] { event.Wait(); ++woken; }),
      std::thread([&] { event.Wait(); ++woken; }),
      std::thread([&] { if (event.Wait(10000) == 0) ++woken; }),
  };
  PortableSleepMS(20);
  // No waiter may get through before Set, neither the untimed ones nor the one with a time limit.
  EXPECT_EQ(woken, 0);
  event.Set();
  for (std::thread& t : waiters) t.join();
  EXPECT_EQ(woken, 3);
}

// Shared by a test and the thread it starts. The thread writes argumentSeen and niceSeen before it
// sets done, and the test reads them after waiting for done, so the event orders the accesses.
struct ThreadProbe {
  EventObj started;
  EventObj done;
  int argumentSeen = 0;
  int niceSeen = 0;
  bool ranPastEnd = false;
};

TEST(OsThread, StartThreadRunsFunctionWithArgument) {
  ThreadProbe probe;
  StartThread([](void* raw) {
    auto* p = static_cast<ThreadProbe*>(raw);
    p->argumentSeen = 42;
    p->done.Set();
  }, &probe);
  ASSERT_EQ(probe.done.Wait(5000), 0u);
  EXPECT_EQ(probe.argumentSeen, 42);
}

TEST(OsThread, EndThreadStopsTheCallingThread) {
  ThreadProbe probe;
  StartThread([](void* raw) {
    auto* p = static_cast<ThreadProbe*>(raw);
    p->started.Set();
    // Set before EndThread, because nothing after that call runs.
    p->done.Set();
    EndThread();
    p->ranPastEnd = true;  // never reached
  }, &probe);
  ASSERT_EQ(probe.done.Wait(5000), 0u);
  // Gives the thread time to run on, so that a return from EndThread would show in the flag.
  PortableSleepMS(50);
  EXPECT_FALSE(probe.ranPastEnd);
}

TEST(OsThread, LowestPriorityLowersTheThread) {
  // Linux keeps a nice value per thread, so asking with a thread id reads just that thread's.
  int mainNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  ThreadProbe probe;
  StartThread([](void* raw) {
    auto* p = static_cast<ThreadProbe*>(raw);
    SetPriorityOfCurrentThread(ThreadPriorityLowest);
    p->niceSeen = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    p->done.Set();
  }, &probe);
  ASSERT_EQ(probe.done.Wait(5000), 0u);
  // 19 is the weakest nice value Linux has.
  EXPECT_EQ(probe.niceSeen, 19);
  EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), mainNice);  // only that thread
}

}  // namespace
