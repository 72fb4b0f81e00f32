// slotpool_test.cpp - block bookkeeping, spare blocks, runs and thread safety of the 50-slot pool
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

TEST(SlotPool, EmptiedBlocksAreKeptUpToTheBoundAndReused) {
  SlotPool<Payload> pool(3);
  std::vector<void*> slots;
  for (int k = 0; k < 500; ++k) slots.push_back(pool.allocate());  // ten blocks
  const std::set<void*> first(slots.begin(), slots.end());
  EXPECT_EQ(pool.blockCount(), 10u);
  EXPECT_EQ(pool.spareBlockCount(), 0u);
  for (int k = 0; k < 50; ++k) pool.release(slots[k]);
  EXPECT_EQ(pool.blockCount(), 9u);
  EXPECT_EQ(pool.spareBlockCount(), 1u);
  for (int k = 50; k < 500; ++k) pool.release(slots[k]);
  EXPECT_EQ(pool.blockCount(), 0u);
  EXPECT_EQ(pool.spareBlockCount(), 3u);  // the bound, however many blocks were emptied

  // The spares serve the next 150 slots; only the 151st needs a new block.
  slots.clear();
  for (int k = 0; k < 150; ++k) slots.push_back(pool.allocate());
  EXPECT_EQ(pool.spareBlockCount(), 0u);
  EXPECT_EQ(pool.blockCount(), 3u);
  for (void* slot : slots) EXPECT_EQ(first.count(slot), 1u);
  slots.push_back(pool.allocate());
  EXPECT_EQ(pool.blockCount(), 4u);
  for (void* slot : slots) pool.release(slot);
  EXPECT_EQ(pool.spareBlockCount(), 3u);
}

TEST(SlotPool, RunsHandOutDistinctSlotsAndShareTheFreeList) {
  SlotPool<Payload> pool;
  void* single = pool.allocate();  // 49 free slots in the first block
  std::vector<void*> run(120);
  pool.allocate(run.data(), run.size());  // 49 free ones, a whole block, 21 of a third
  EXPECT_EQ(pool.blockCount(), 3u);
  std::set<void*> distinct(run.begin(), run.end());
  distinct.insert(single);
  EXPECT_EQ(distinct.size(), 121u);
  for (int k = 0; k < 29; ++k) run.push_back(pool.allocate());  // the rest of the third block
  EXPECT_EQ(pool.blockCount(), 3u);
  run.push_back(pool.allocate());
  EXPECT_EQ(pool.blockCount(), 4u);
  pool.allocate(run.data(), 0);
  for (void* slot : run) pool.release(slot);
  pool.release(single);
  EXPECT_EQ(pool.blockCount(), 0u);
  EXPECT_EQ(pool.spareBlockCount(), 0u);  // a pool without a bound keeps nothing
}

// A run given back at once: whole blocks in order, a block given back out of order, a
// block only partly given back and single slots; afterwards every slot is handed out again.
TEST(SlotPool, RunsGiveBackWholeBlocksAndSingleSlots) {
  SlotPool<Payload> pool(2);
  std::vector<void*> slots(260);
  pool.allocate(slots.data(), 250);                  // five whole blocks
  for (int k = 250; k < 260; ++k) slots[k] = pool.allocate();  // ten slots of a sixth
  EXPECT_EQ(pool.blockCount(), 6u);
  std::swap(slots[100], slots[101]);                 // the third block out of order
  std::vector<void*> back(slots.begin(), slots.begin() + 170);   // three blocks and 20 of a fourth
  back.insert(back.end(), slots.begin() + 250, slots.begin() + 255);
  pool.release(back.data(), back.size());
  EXPECT_EQ(pool.blockCount(), 3u);
  EXPECT_EQ(pool.spareBlockCount(), 2u);  // the bound; the third emptied block is freed
  std::vector<void*> again(185);
  pool.allocate(again.data(), again.size());  // 65 free slots, two spares, a new block
  std::set<void*> distinct(again.begin(), again.end());
  distinct.insert(slots.begin() + 170, slots.begin() + 250);
  distinct.insert(slots.begin() + 255, slots.end());
  EXPECT_EQ(distinct.size(), 185u + 80u + 5u);
  EXPECT_EQ(pool.blockCount(), 6u);
  pool.release(again.data(), again.size());
  pool.release(slots.data() + 170, 80);
  pool.release(slots.data() + 255, 5);
  pool.release(nullptr, 0);
  EXPECT_EQ(pool.blockCount(), 0u);
  EXPECT_EQ(pool.spareBlockCount(), 2u);
}

TEST(SlotPool, ThreadsShareOnePool) {
  for (unsigned long bound : {0ul, 2ul}) {
    SlotPool<Payload> pool(bound);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
      threads.emplace_back([&pool, t] {
        std::vector<Payload*> mine;
        for (int round = 0; round < 200; ++round) {
          for (int k = 0; k < 30; ++k) mine.push_back(new (pool.allocate()) Payload{1.0 * t, 0, 0});
          void* run[60];
          pool.allocate(run, 60);
          for (void* slot : run) mine.push_back(new (slot) Payload{1.0 * t, 0, 0});
          for (Payload* p : mine) {
            EXPECT_EQ(p->a, 1.0 * t);
            pool.release(p);
          }
          mine.clear();
        }
      });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(pool.blockCount(), 0u);
    EXPECT_EQ(pool.spareBlockCount(), bound);
  }
}

// Caching pools are used on threads of their own only, so that no cache of the test's thread
// outlives them.
struct CachedPayload {
  double a, b, c;
};

TEST(SlotPoolThreadCache, SinglesComeFromTheThreadsSlotsWhichGoBackWhenItEnds) {
  SlotPool<CachedPayload> pool(2, ThreadCaching::kOn);
  std::thread([&pool] {
    void* first = pool.allocate();
    EXPECT_EQ(pool.blockCount(), 1u);
    pool.release(first);
    EXPECT_EQ(pool.blockCount(), 1u);  // the slot waits in the thread's cache, counted in use
    EXPECT_EQ(pool.allocate(), first);
    std::vector<void*> slots{first};
    for (int k = 0; k < 299; ++k) slots.push_back(pool.allocate());
    EXPECT_EQ(std::set<void*>(slots.begin(), slots.end()).size(), slots.size());
    EXPECT_GE(pool.blockCount(), 6u);
    for (void* slot : slots) pool.release(slot);
    // All but the at most 64 cached slots went back; those, released last, lie in the last
    // three blocks.
    EXPECT_LE(pool.blockCount(), 3u);
  }).join();
  EXPECT_EQ(pool.blockCount(), 0u);
  EXPECT_EQ(pool.spareBlockCount(), 2u);  // the bound still holds
}

TEST(SlotPoolThreadCache, SlotsReleasedOnAnotherThreadAreHandedOutAgain) {
  SlotPool<CachedPayload> pool(0, ThreadCaching::kOn);
  std::vector<CachedPayload*> made;
  std::thread([&] {
    for (int k = 0; k < 500; ++k) made.push_back(new (pool.allocate()) CachedPayload{1.0 * k, 0, 0});
  }).join();
  std::thread([&] {
    for (int k = 0; k < 500; ++k) {
      EXPECT_EQ(made[k]->a, 1.0 * k);
      pool.release(made[k]);
    }
    std::set<void*> again;
    for (int k = 0; k < 100; ++k) again.insert(pool.allocate());
    EXPECT_EQ(again.size(), 100u);
    for (void* slot : again) pool.release(slot);
  }).join();
  EXPECT_EQ(pool.blockCount(), 0u);
}

TEST(SlotPoolThreadCache, ASecondCachingPoolOfTheTypeGoesWithoutTheCache) {
  SlotPool<CachedPayload> first(0, ThreadCaching::kOn);
  SlotPool<CachedPayload> second(0, ThreadCaching::kOn);
  std::thread([&] {
    first.release(first.allocate());  // the thread's cache now serves first
    second.release(second.allocate());
    EXPECT_EQ(first.blockCount(), 1u);
    EXPECT_EQ(second.blockCount(), 0u);  // straight back to the shared free list
  }).join();
  EXPECT_EQ(first.blockCount(), 0u);
}

TEST(SlotPoolThreadCache, ThreadsShareOneCachingPool) {
  SlotPool<CachedPayload> pool(2, ThreadCaching::kOn);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&pool, t] {
      std::vector<CachedPayload*> mine;
      for (int round = 0; round < 200; ++round) {
        for (int k = 0; k < 90; ++k)
          mine.push_back(new (pool.allocate()) CachedPayload{1.0 * t, 0, 0});
        for (CachedPayload* p : mine) {
          EXPECT_EQ(p->a, 1.0 * t);
          pool.release(p);
        }
        mine.clear();
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(pool.blockCount(), 0u);
  EXPECT_EQ(pool.spareBlockCount(), 2u);
}

}  // namespace
