// commandgate_test.cpp - the gate admits only while open and its drain waits for every entry
#include "sessions/meta/commandgate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

namespace {

TEST(CommandGate, AdmitsOnlyBetweenOpenAndClose) {
  CommandGate gate;
  EXPECT_FALSE(gate.Enter(7)) << "a gate starts closed";
  gate.Open();
  ASSERT_TRUE(gate.Enter(7));
  gate.Leave(7);
  int unblocks = 0;
  gate.CloseAndDrain([&] { ++unblocks; });
  EXPECT_EQ(unblocks, 0) << "nothing was inside to unblock";
  EXPECT_FALSE(gate.Enter(7));
  EXPECT_FALSE(gate.Enter(7)) << "a refused entry leaves nothing behind";
  gate.Open();
  ASSERT_TRUE(gate.Enter(7)) << "a reconnect opens it again";
  gate.Leave(7);
  gate.CloseAndDrain([] {});
}

// Holders enter and stay until the drain has begun; churners enter and leave without pause
// while the gate closes, half of them with the key of a holder, so that they count on the same
// slot. The drain must return only after every holder has left, and once a thread has seen the
// gate closed no entry of its may be admitted.
TEST(CommandGate, DrainWaitsForEveryAdmittedEntryAndAdmitsNoneAfterClose) {
  constexpr int kHolders = 8;
  constexpr int kChurners = 8;
  CommandGate gate;
  gate.Open();
  std::latch admitted(kHolders + kChurners);
  std::latch release(1);
  std::atomic<bool> released{false};
  const auto releaseOnce = [&] {
    if (!released.exchange(true)) release.count_down();
  };
  std::atomic<int> holdersLeft{0};
  std::atomic<bool> closed{false};
  std::atomic<bool> drained{false};
  std::atomic<int> faults{0};

  std::vector<std::thread> threads;
  for (int i = 0; i < kHolders; ++i)
    threads.emplace_back([&, key = i] {
      if (!gate.Enter(key)) {
        ++faults;
        admitted.count_down();
        return;
      }
      admitted.count_down();
      release.wait();
      if (drained) ++faults;
      ++holdersLeft;
      gate.Leave(key);
    });
  for (int i = 0; i < kChurners; ++i)
    threads.emplace_back([&, key = i % 2 == 0 ? i : kHolders + i] {
      bool first = true;
      for (;;) {
        const bool sawClosed = closed;
        if (!gate.Enter(key)) break;
        const bool late = sawClosed || drained;
        gate.Leave(key);
        if (late) {
          ++faults;
          break;
        }
        if (first) admitted.count_down();
        first = false;
      }
      if (first) admitted.count_down();
    });

  admitted.wait();
  std::thread drainer([&] {
    gate.CloseAndDrain([&] {
      // The gate is closed by now: from here on no entry may get in.
      closed = true;
      if (gate.Enter(0)) {
        ++faults;
        gate.Leave(0);
      }
      releaseOnce();
    });
    EXPECT_EQ(holdersLeft, kHolders) << "the drain returned before every admitted entry left";
    drained = true;
    // A drain that did not wait would never have unblocked the holders.
    releaseOnce();
  });
  drainer.join();
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(closed) << "the holders inside were unblocked";
  EXPECT_EQ(faults, 0);
  EXPECT_FALSE(gate.Enter(0));
}

}  // namespace
