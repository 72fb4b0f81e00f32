// treelock_test.cpp - the tree lock keeps message readers, shared lookups and changes apart
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <vector>

#include "../../parser/treelock.h"

namespace {

// Two counters that changes advance together, one after the other: a reader
// that ever sees them differ read while a change was under way.
struct Guarded {
  long first = 0;
  long second = 0;
};

// Message readers (each thread with readers of its own, as nested messages
// have, taking one then the other), shared lookups and changes on several
// threads at once: readers never see half a change, changes never overlap,
// and every change is done once everyone has finished.
TEST(TreeLock, ReadersAndLookupsNeverSeeHalfAChange) {
  constexpr int kReaders = 4;
  constexpr int kChanges = 2;
  constexpr int kRounds = 3000;
  Guarded guarded;
  std::atomic<int> torn{0};
  std::atomic<int> finishedReaders{0};
  std::vector<std::thread> threads;
  for (int r = 0; r < kReaders; ++r) {
    threads.emplace_back([&, r] {
      auto outer = std::make_unique<MessageReader>();
      MessageReader inner;
      for (int round = 0; round < kRounds; ++round) {
        MessageReader& reader = round % 2 == 0 ? *outer : inner;
        if (r == 0 && round % 3 == 0) {
          std::shared_lock<CommandTreeLock> lock(TreeLock());
          if (guarded.first != guarded.second) ++torn;
        } else {
          std::shared_lock<MessageReader> lock(reader);
          const long first = guarded.first;
          std::this_thread::yield();
          if (first != guarded.second) ++torn;
        }
        // A reader made and ended while changes run is listed and unlisted cleanly.
        if (round % 500 == 0) outer = std::make_unique<MessageReader>();
      }
      ++finishedReaders;
    });
  }
  for (int c = 0; c < kChanges; ++c) {
    threads.emplace_back([&] {
      while (finishedReaders < kReaders) {
        std::unique_lock<CommandTreeLock> lock(TreeLock());
        ++guarded.first;
        std::this_thread::yield();
        ++guarded.second;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(guarded.first, guarded.second);
  // The lock is free again for both kinds of holder.
  {
    std::unique_lock<CommandTreeLock> lock(TreeLock());
    ++guarded.first;
  }
  MessageReader reader;
  std::shared_lock<MessageReader> lock(reader);
  EXPECT_EQ(guarded.first, guarded.second + 1);
}

}  // namespace
