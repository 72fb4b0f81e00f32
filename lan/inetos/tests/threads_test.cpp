// threads_test.cpp - threads, priorities, sleeping and pointer checks of the layer
#include "inetos/inetos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct ThreadRun {
  std::promise<void> started;
  std::promise<void> finish;
  int creatorNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  std::atomic<int> niceOffset{0};
  std::atomic<bool> done{false};
};

void Procedure(void* argument) {
  ThreadRun& run = *static_cast<ThreadRun*>(argument);
  run.niceOffset = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())) - run.creatorNice;
  run.started.set_value();
  run.finish.get_future().wait();
  run.done = true;
}

void WaitUntilEnded(InetThread* thread) {
  for (int i = 0; i < 500 && inet_threadRunning(thread) == 1; ++i) inet_sleep(2);
}

TEST(InetThreads, RunningAnswersOneUntilTheProcedureReturns) {
  ThreadRun run;
  InetThread* thread = inet_createThread(Procedure, &run, 0, 30000);
  ASSERT_NE(thread, nullptr);
  run.started.get_future().wait();
  EXPECT_EQ(inet_threadRunning(thread), 1);
  run.finish.set_value();
  WaitUntilEnded(thread);
  EXPECT_EQ(inet_threadRunning(thread), 0);
  EXPECT_TRUE(run.done);
  EXPECT_EQ(inet_closeThreadHandle(thread), 0);
  EXPECT_EQ(inet_threadRunning(nullptr), 0);
  EXPECT_EQ(inet_closeThreadHandle(nullptr), 17);
  EXPECT_EQ(inet_createThread(nullptr, nullptr, 0, 0), nullptr);
}

TEST(InetThreads, ClosingTheHandleLeavesTheThreadRunning) {
  ThreadRun run;
  InetThread* thread = inet_createThread(Procedure, &run, 0, 0);
  ASSERT_NE(thread, nullptr);
  run.started.get_future().wait();
  EXPECT_EQ(inet_closeThreadHandle(thread), 0);
  run.finish.set_value();
  for (int i = 0; i < 500 && !run.done; ++i) inet_sleep(2);
  EXPECT_TRUE(run.done);
}

TEST(InetThreads, BelowNormalLowersTheThreadAndAboveNormalNeverFails) {
  // A thread is lowered by at most the room left below the creator's priority (none at nice 19,
  // the lowest), and raised only where the process may raise priorities.
  constexpr int kLowestPriorityNice = 19;
  const int room = kLowestPriorityNice - getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  const struct {
    int priority;
    int minimumOffset;
    int maximumOffset;
  } cases[] = {{-1, std::min(1, room), std::min(5, room)}, {0, 0, 0}, {1, -5, 0}};
  for (const auto& c : cases) {
    ThreadRun run;
    InetThread* thread = inet_createThread(Procedure, &run, c.priority, 0);
    ASSERT_NE(thread, nullptr) << c.priority;
    run.started.get_future().wait();
    EXPECT_GE(run.niceOffset, c.minimumOffset) << c.priority;
    EXPECT_LE(run.niceOffset, c.maximumOffset) << c.priority;
    run.finish.set_value();
    WaitUntilEnded(thread);
    inet_closeThreadHandle(thread);
  }
}

TEST(InetThreads, SleepLastsAtLeastTheTime) {
  const auto start = std::chrono::steady_clock::now();
  inet_sleep(30);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

TEST(InetPointers, RangesAreJudgedWithoutTouchingThem) {
  char buffer[8];
  const struct {
    const char* name;
    void* address;
    std::size_t length;
    int bad;
  } cases[] = {
      {"own buffer", buffer, sizeof buffer, 0},
      {"null with a length", nullptr, 1, 1},
      {"null and empty", nullptr, 0, 0},
      {"wraps around", reinterpret_cast<void*>(UINTPTR_MAX - 3), 8, 1},
      {"ends at the top", reinterpret_cast<void*>(UINTPTR_MAX - 7), 8, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(inet_isBadReadPtr(c.address, c.length), c.bad) << c.name;
    EXPECT_EQ(inet_isBadWritePtr(c.address, c.length), c.bad) << c.name;
  }
}

}  // namespace
