// synchronisation_test.cpp - statuses of the layer's mutexes, semaphores and events, plain and checked
#include "drvrcore/checkedos.h"
#include "inetos/inetos.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long ElapsedMs(Clock::time_point start) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// A mutex taken by another thread, held until the object goes away.
class HeldElsewhere {
 public:
  explicit HeldElsewhere(InetMutex* mutex) : mutex_(mutex) {
    holder_ = std::thread([this] {
      inet_lockMutex(mutex_, 0);
      taken_.set_value();
      release_.get_future().wait();
      inet_unlockMutex(mutex_);
    });
    taken_.get_future().wait();
  }
  ~HeldElsewhere() { Release(); }
  void Release() {
    if (!holder_.joinable()) return;
    release_.set_value();
    holder_.join();
  }

 private:
  InetMutex* mutex_;
  std::promise<void> taken_;
  std::promise<void> release_;
  std::thread holder_;
};

struct Objects {
  Objects() {
    int status = -1;
    mutex = inet_createMutex("case", &status);
    EXPECT_EQ(status, 0);
    empty = inet_createSemaphore(0, 2, nullptr, &status);
    EXPECT_EQ(status, 0);
    one = CoreCreateSemaphore(1, &status);
    EXPECT_EQ(status, 0);
    event = inet_createEvent(nullptr, &status);
    EXPECT_EQ(status, 0);
  }
  ~Objects() {
    EXPECT_EQ(inet_closeMutex(mutex), 0);
    EXPECT_EQ(inet_closeSemaphore(empty), 0);
    EXPECT_EQ(CoreCloseSemaphore(one), 0);
    EXPECT_EQ(inet_closeEvent(event), 0);
  }
  InetMutex* mutex = nullptr;
  InetSemaphore* empty = nullptr;  // count 0, maximum 2
  InetSemaphore* one = nullptr;    // count 1, maximum 32767
  InetEvent* event = nullptr;
};

struct StatusCase {
  const char* name;
  std::function<int(Objects&)> run;
  int expected;
};

TEST(InetLayer, CallsAnswerTheStatusesOfTheTable) {
  const StatusCase cases[] = {
      {"lock free mutex", [](Objects& o) { int s = inet_lockMutex(o.mutex, 10); inet_unlockMutex(o.mutex); return s; }, 0},
      {"lock held mutex times out",
       [](Objects& o) { HeldElsewhere other(o.mutex); return inet_lockMutex(o.mutex, 30); }, 15},
      {"unlock not held", [](Objects& o) { return inet_unlockMutex(o.mutex); }, 17},
      {"unlock held by another thread",
       [](Objects& o) { HeldElsewhere other(o.mutex); return inet_unlockMutex(o.mutex); }, 17},
      {"close held by another thread",
       [](Objects& o) { HeldElsewhere other(o.mutex); return inet_closeMutex(o.mutex); }, 17},
      {"missing mutex", [](Objects&) { return inet_lockMutex(nullptr, 10); }, 17},
      {"empty semaphore times out", [](Objects& o) { return inet_waitSemaphore(o.empty, 20); }, 15},
      {"counted semaphore", [](Objects& o) { return inet_waitSemaphore(o.one, 20); }, 0},
      {"release past the maximum", [](Objects& o) { return inet_releaseSemaphore(o.empty, 3); }, 17},
      {"release up to the maximum", [](Objects& o) { return inet_releaseSemaphore(o.empty, 2); }, 0},
      {"release of no count", [](Objects& o) { return inet_releaseSemaphore(o.empty, 0); }, 17},
      {"missing semaphore", [](Objects&) { return inet_waitSemaphore(nullptr, 10); }, 17},
      {"unsignalled event times out", [](Objects& o) { return inet_waitEvent(o.event, 20); }, 15},
      {"signalled event", [](Objects& o) { inet_setEvent(o.event); return inet_waitEvent(o.event, 20); }, 0},
      {"event resets after one wait",
       [](Objects& o) { inet_setEvent(o.event); inet_waitEvent(o.event, 20); return inet_waitEvent(o.event, 20); }, 15},
      {"two signals are one",
       [](Objects& o) { inet_setEvent(o.event); inet_setEvent(o.event); inet_waitEvent(o.event, 20); return inet_waitEvent(o.event, 20); }, 15},
      {"poll takes the signal",
       [](Objects& o) { inet_setEvent(o.event); inet_pollEvent(o.event); return inet_waitEvent(o.event, 20); }, 15},
      {"poll without signal", [](Objects& o) { return inet_pollEvent(o.event); }, 0},
      {"missing event", [](Objects&) { return inet_setEvent(nullptr); }, 17},
      {"checked lock of a missing lock", [](Objects&) { return CoreLock(nullptr, 10); }, 7},
      {"checked unlock of a missing lock", [](Objects&) { return CoreUnlock(nullptr); }, 7},
      {"checked close of a missing lock", [](Objects&) { return CoreCloseLock(nullptr); }, 7},
      {"checked wait on a missing semaphore", [](Objects&) { return CoreWaitSemaphore(nullptr, -1); }, 7},
      {"checked release of a missing semaphore", [](Objects&) { return CoreReleaseSemaphore(nullptr, 1); }, 7},
      {"checked close of a missing semaphore", [](Objects&) { return CoreCloseSemaphore(nullptr); }, 7},
      {"checked lock held elsewhere times out",
       [](Objects& o) { HeldElsewhere other(o.mutex); return CoreLock(o.mutex, 20); }, 15},
      {"checked wait of 0 on an empty semaphore", [](Objects& o) { return CoreWaitSemaphore(o.empty, 0); }, 15},
      {"checked wait of 0 on a counted semaphore", [](Objects& o) { return CoreWaitSemaphore(o.one, 0); }, 0},
      {"checked negative wait on a counted semaphore", [](Objects& o) { return CoreWaitSemaphore(o.one, -5); }, 0},
      {"checked sleep", [](Objects&) { return CoreSleep(1); }, 0},
  };
  for (const StatusCase& c : cases) {
    Objects objects;
    EXPECT_EQ(c.run(objects), c.expected) << c.name;
  }
}

TEST(InetLayer, CreateAnswersNineForAnImpossibleSemaphore) {
  const struct {
    long initial;
    long maximum;
  } cases[] = {{3, 2}, {-1, 2}, {0, 0}};
  for (const auto& c : cases) {
    int status = 0;
    EXPECT_EQ(inet_createSemaphore(c.initial, c.maximum, "s", &status), nullptr) << c.initial << "/" << c.maximum;
    EXPECT_EQ(status, 9);
  }
}

TEST(InetLayer, CheckedSemaphoreHoldsTheMaximum) {
  int status = -1;
  InetSemaphore* semaphore = CoreCreateSemaphore(0, &status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(CoreReleaseSemaphore(semaphore, kCoreSemaphoreMaximum), 0);
  EXPECT_EQ(CoreReleaseSemaphore(semaphore, 1), 17);
  EXPECT_EQ(CoreWaitSemaphore(semaphore, 0), 0);
  EXPECT_EQ(CoreReleaseSemaphore(semaphore, 1), 0);
  EXPECT_EQ(CoreCloseSemaphore(semaphore), 0);
}

TEST(InetLayer, CheckedWaitOfZeroReturnsAfterAMillisecond) {
  int status = -1;
  InetSemaphore* semaphore = CoreCreateSemaphore(0, &status);
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(CoreWaitSemaphore(semaphore, 0), 15);
  EXPECT_GE(ElapsedMs(start), 1);
  CoreCloseSemaphore(semaphore);
}

// Time-outs of 0 or less wait until the other thread gives way, however long that is.
TEST(InetLayer, ZeroAndNegativeTimeOutsWaitWithoutLimit) {
  int status = -1;
  InetMutex* mutex = inet_createMutex(nullptr, &status);
  InetSemaphore* semaphore = CoreCreateSemaphore(0, &status);
  InetSemaphore* plain = inet_createSemaphore(0, 1, nullptr, &status);
  InetEvent* event = inet_createEvent(nullptr, &status);
  const struct {
    const char* name;
    std::function<int()> wait;
    std::function<void()> giveWay;
  } cases[] = {
      {"mutex, 0", [&] { int s = inet_lockMutex(mutex, 0); inet_unlockMutex(mutex); return s; }, nullptr},
      {"plain semaphore, 0", [&] { return inet_waitSemaphore(plain, 0); }, [&] { inet_releaseSemaphore(plain, 1); }},
      {"checked semaphore, -1", [&] { return CoreWaitSemaphore(semaphore, -1); },
       [&] { CoreReleaseSemaphore(semaphore, 1); }},
      {"event, -3", [&] { return inet_waitEvent(event, -3); }, [&] { inet_setEvent(event); }},
  };
  for (const auto& c : cases) {
    std::unique_ptr<HeldElsewhere> holder;
    if (c.giveWay == nullptr) holder = std::make_unique<HeldElsewhere>(mutex);
    const Clock::time_point start = Clock::now();
    std::future<int> waiter = std::async(std::launch::async, c.wait);
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(150)), std::future_status::timeout) << c.name;
    if (holder != nullptr) holder->Release();
    else c.giveWay();
    EXPECT_EQ(waiter.get(), 0) << c.name;
    EXPECT_GE(ElapsedMs(start), 150) << c.name;
  }
  inet_closeMutex(mutex);
  CoreCloseSemaphore(semaphore);
  inet_closeSemaphore(plain);
  inet_closeEvent(event);
}

TEST(InetLayer, MutexIsRecursiveAndCloseReleasesEveryHold) {
  int status = -1;
  InetMutex* mutex = inet_createMutex(nullptr, &status);
  ASSERT_EQ(inet_lockMutex(mutex, 10), 0);
  ASSERT_EQ(inet_lockMutex(mutex, 10), 0);
  const auto tryElsewhere = [mutex] {
    return std::async(std::launch::async, [mutex] {
      const int s = inet_lockMutex(mutex, 20);
      if (s == 0) inet_unlockMutex(mutex);
      return s;
    }).get();
  };
  EXPECT_EQ(inet_unlockMutex(mutex), 0);
  EXPECT_EQ(tryElsewhere(), 15) << "one hold is left";
  EXPECT_EQ(inet_unlockMutex(mutex), 0);
  EXPECT_EQ(tryElsewhere(), 0);
  EXPECT_EQ(inet_unlockMutex(mutex), 17);

  ASSERT_EQ(inet_lockMutex(mutex, 10), 0);
  ASSERT_EQ(inet_lockMutex(mutex, 10), 0);
  EXPECT_EQ(inet_closeMutex(mutex), 0);
}

}  // namespace
