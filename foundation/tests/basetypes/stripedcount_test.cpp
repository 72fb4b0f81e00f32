// stripedcount_test.cpp - the striped count's sum over many threads and keys, and its wrap
#include "basetypes/stripedcount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

// More threads than slots, each with a key of its own, so that some keys share a slot; every
// add and every take-back counts, whatever slot it went to.
TEST(StripedCount, SumIsEveryAddLessEveryTakeBack) {
  using Count = StripedCount<unsigned long>;
  constexpr int kThreads = Count::kSlots + 16;
  constexpr int kRounds = 20000;
  Count count;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&count, t] {
      for (int k = 0; k < kRounds; ++k) {
        count.Add(t, 3);
        count.Subtract(t, 1);
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(count.Sum(), 2ul * kThreads * kRounds);
}

TEST(StripedCount, UnsignedSumWrapsAsOneCounterWould) {
  StripedCount<std::uint32_t> count;
  count.Add(1, 0xFFFFFFF0u);
  count.Add(2, 0x20u);
  EXPECT_EQ(count.Sum(), 0x10u);
  count.Subtract(3, 0x11u);
  EXPECT_EQ(count.Sum(), 0xFFFFFFFFu);
}

}  // namespace
