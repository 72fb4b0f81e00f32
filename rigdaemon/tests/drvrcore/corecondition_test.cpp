// corecondition_test.cpp - the driver core's locks and conditions on the operating-system layer
#include "drvrcore/corehandle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

struct Guarded {
  Guarded() { EXPECT_EQ(lock.Create(nullptr), 0); }
  ~Guarded() { lock.Close(); }
  CoreMutex lock;
  CoreCondition changed;
  int value = 0;
};

TEST(CoreCondition, NoticeWakesEveryWaiterAndTimedWaitsEnd) {
  Guarded g;
  auto waiter = [&g] {
    std::unique_lock<CoreMutex> held(g.lock);
    while (g.value == 0) g.changed.wait(held);
    return g.value;
  };
  std::future<int> first = std::async(std::launch::async, waiter);
  std::future<int> second = std::async(std::launch::async, waiter);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(first.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
  {
    std::unique_lock<CoreMutex> held(g.lock);
    g.value = 7;
    g.changed.notify_all();
  }
  EXPECT_EQ(first.get(), 7);
  EXPECT_EQ(second.get(), 7);

  std::unique_lock<CoreMutex> held(g.lock);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(g.changed.WaitFor(held, 30));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  EXPECT_TRUE(held.owns_lock());
}

// A second thread cannot take a core lock while it is held, and gets it once it is released.
TEST(CoreCondition, LockKeepsOtherThreadsOut) {
  Guarded g;
  std::unique_lock<CoreMutex> held(g.lock);
  std::future<void> other = std::async(std::launch::async, [&g] { std::lock_guard<CoreMutex> hold(g.lock); });
  EXPECT_EQ(other.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  held.unlock();
  EXPECT_EQ(other.wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

}  // namespace
