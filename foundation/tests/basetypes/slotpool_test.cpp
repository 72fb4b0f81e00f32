// slotpool_test.cpp - block bookkeeping and thread safety of the 50-slot pool
#include "../../basetypes/slotpool.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {

struct Payload {
  double a, b, c;
};

TEST(SlotPool, BlocksAreAddedPerFiftyAndFreedWhenUnused) {
  SlotPool<Payload> pool;
  std::vector<void*> slots;
  struct Step {
    unsigned allocatedTotal;
    unsigned long blocks;
  } steps[] = {{1, 1}, {50, 1}, {51, 2}, {100, 2}, {101, 3}};
  for (const Step& step : steps) {
    while (slots.size() < step.allocatedTotal) slots.push_back(pool.allocate());
    EXPECT_EQ(pool.blockCount(), step.blocks) << step.allocatedTotal;
  }
  EXPECT_EQ(std::set<void*>(slots.begin(), slots.end()).size(), slots.size());

  pool.release(slots[100]);  // the only slot of the third block
  EXPECT_EQ(pool.blockCount(), 2u);
  for (int k = 0; k < 50; ++k) pool.release(slots[k]);  // the whole first block
  EXPECT_EQ(pool.blockCount(), 1u);
  pool.release(slots[99]);
  slots[99] = pool.allocate();  // the free slot of the second block, no new block
  EXPECT_EQ(pool.blockCount(), 1u);
  void* extra = pool.allocate();  // the second block is full again: a new one
  EXPECT_EQ(pool.blockCount(), 2u);
  pool.release(extra);
  EXPECT_EQ(pool.blockCount(), 1u);
  for (int k = 50; k < 100; ++k) pool.release(slots[k]);
  EXPECT_EQ(pool.blockCount(), 0u);
  pool.release(nullptr);
}

TEST(SlotPool, ReleasedSlotIsHandedOutNext) {
  SlotPool<Payload> pool;
  void* first = pool.allocate();
  void* second = pool.allocate();
  pool.release(first);
  EXPECT_EQ(pool.allocate(), first);
  pool.release(first);
  pool.release(second);
}

TEST(SlotPool, ThreadsShareOnePool) {
  SlotPool<Payload> pool;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&pool, t] {
      std::vector<Payload*> mine;
      for (int round = 0; round < 200; ++round) {
        for (int k = 0; k < 30; ++k) mine.push_back(new (pool.allocate()) Payload{1.0 * t, 0, 0});
        for (Payload* p : mine) {
          EXPECT_EQ(p->a, 1.0 * t);
          pool.release(p);
        }
        mine.clear();
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(pool.blockCount(), 0u);
}

}  // namespace
