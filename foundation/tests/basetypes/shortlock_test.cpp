// shortlock_test.cpp - exclusion and hand-over of the pools' short lock, spinning and sleeping
#include "../../basetypes/shortlock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// More threads than this machine has cores, so that holders are preempted and waiters sleep as
// well as spin; inside, a second thread would see the owner mark set or lose an increment.
TEST(ShortLock, OneHolderAtATimeAmongManyThreads) {
  constexpr int kThreads = 32;
  constexpr int kRounds = 20000;
  ShortLock lock;
  long counter = 0;
  std::atomic<bool> owned{false};
  std::atomic<int> overlaps{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int k = 0; k < kRounds; ++k) {
        std::lock_guard<ShortLock> hold(lock);
        if (owned.exchange(true, std::memory_order_relaxed)) overlaps.fetch_add(1);
        ++counter;
        owned.store(false, std::memory_order_relaxed);
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(overlaps.load(), 0);
  EXPECT_EQ(counter, long{kThreads} * kRounds);
}

// Holders that keep the lock far longer than the spin lasts: the waiters sleep, each wakes only
// after the holder before it let go, and none is left asleep.
TEST(ShortLock, SleepingWaitersGetTheLockOnlyAfterTheHolderLetsGo) {
  constexpr int kWaiters = 4;
  ShortLock lock;
  lock.lock();
  std::atomic<bool> released{false};
  std::atomic<int> early{0};
  std::atomic<int> done{0};
  std::vector<std::thread> waiters;
  for (int t = 0; t < kWaiters; ++t)
    waiters.emplace_back([&] {
      lock.lock();
      if (!released.load()) early.fetch_add(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      done.fetch_add(1);
      lock.unlock();
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(done.load(), 0);
  released.store(true);
  lock.unlock();
  for (std::thread& waiter : waiters) waiter.join();
  EXPECT_EQ(early.load(), 0);
  EXPECT_EQ(done.load(), kWaiters);
  // Free again afterwards.
  lock.lock();
  lock.unlock();
}

}  // namespace
