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
  EXPECT_FALSE(gate.Enter()) << "a gate starts closed";
  gate.Open();
  ASSERT_TRUE(gate.Enter());
  gate.Leave();
  int unblocks = 0;
  gate.CloseAndDrain([&] { ++unblocks; });
  EXPECT_EQ(unblocks, 0) << "nothing was inside to unblock";
  EXPECT_FALSE(gate.Enter());
  EXPECT_FALSE(gate.Enter()) << "a refused entry leaves nothing behind";
  gate.Open();
  ASSERT_TRUE(gate.Enter()) << "a reconnect opens it again";
  gate.Leave();
  gate.CloseAndDrain([] {});
}

// Holders enter and stay until the drain has begun; churners enter and leave without pause
// while the gate closes. The drain must return only after every holder has left, and once a
// thread has seen the gate closed no entry of its may be admitted.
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
    threads.emplace_back([&] {
      if (!gate.Enter()) {
        ++faults;
        admitted.count_down();
        return;
      }
      admitted.count_down();
      release.wait();
      if (drained) ++faults;
      ++holdersLeft;
      gate.Leave();
    });
  for (int i = 0; i < kChurners; ++i)
    threads.emplace_back([&] {
      bool first = true;
      for (;;) {
        const bool sawClosed = closed;
        if (!gate.Enter()) break;
        const bool late = sawClosed || drained;
        gate.Leave();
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
      if (gate.Enter()) {
        ++faults;
        gate.Leave();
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
  EXPECT_FALSE(gate.Enter());
}

}  // namespace
