// stripedcount_test.cpp - the striped count's sum over many threads, its wrap and its slots
#include "basetypes/stripedcount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <latch>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// More threads than slots, so that some share a slot; every add and every take-back counts.
TEST(StripedCount, SumIsEveryThreadsAddsLessItsTakeBacks) {
  constexpr int kThreads = StripedCountSlots + 16;
  constexpr int kRounds = 20000;
  StripedCount<unsigned long> count;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int k = 0; k < kRounds; ++k) {
        count.Add(3);
        count.Subtract(1);
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(count.Sum(), 2ul * kThreads * kRounds);
}

TEST(StripedCount, UnsignedSumWrapsAsOneCounterWould) {
  StripedCount<std::uint32_t> count;
  count.Add(0xFFFFFFF0u);
  std::thread other([&] { count.Add(0x20u); });
  other.join();
  EXPECT_EQ(count.Sum(), 0x10u);
}

// Threads that ask together take slots in turn: as many as there are slots all get one of their own.
TEST(StripedCount, ThreadsThatAskTogetherHaveSlotsOfTheirOwn) {
  std::latch started(StripedCountSlots);
  std::mutex lock;
  std::set<std::size_t> slots;
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < StripedCountSlots; ++t)
    threads.emplace_back([&] {
      const std::size_t slot = StripedCountSlotOfThisThread();
      EXPECT_EQ(StripedCountSlotOfThisThread(), slot) << "a thread keeps its slot";
      // Each thread holds on until all have taken theirs.
      started.arrive_and_wait();
      std::lock_guard<std::mutex> hold(lock);
      slots.insert(slot);
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(slots.size(), StripedCountSlots);
}

}  // namespace
