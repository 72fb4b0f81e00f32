// zarvos_test.cpp - events, named mutexes, threads, program start and the clock of the wrapper
#include "memops/zarvmemops.h"
#include "zarvrt/zarvos.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class ZarvOsTest : public ::testing::Test {
 protected:
  void SetUp() override { table = ZarvMemOpsNew("os", 0, 0, 0); }
  void TearDown() override { table->destroy(table); }
  ZarvMemOps* table = nullptr;
};

// Started threads release their records through their table after the test has seen them
// run: that table lives as long as the program.
ZarvMemOps* ThreadTable() {
  static ZarvMemOps* table = ZarvMemOpsNew("threads", 0, 0, 0);
  return table;
}

void WaitUntilSet(const std::atomic<int>& flag, int value) {
  for (int round = 0; round < 2000 && flag.load() != value; ++round) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

TEST_F(ZarvOsTest, EventResetsItselfAndAZeroWaitOnlyTests) {
  ZarvOsEvent* event = ZarvOsEventCreate(table);
  ASSERT_NE(event, nullptr);
  const auto before = std::chrono::steady_clock::now();
  EXPECT_TRUE(ZarvOsEventPoll(event));
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
  EXPECT_TRUE(ZarvOsEventWait(event, 10));
  EXPECT_FALSE(ZarvOsEventSet(event));
  EXPECT_FALSE(ZarvOsEventWait(event, -1));
  EXPECT_TRUE(ZarvOsEventPoll(event));  // released one waiter: not signalled any more
  std::thread setter([event] { ZarvOsEventSet(event); });
  EXPECT_FALSE(ZarvOsEventWait(event, 5000));
  setter.join();
  EXPECT_FALSE(ZarvOsEventClose(table, event));
  EXPECT_TRUE(ZarvOsEventSet(nullptr));
}

TEST_F(ZarvOsTest, MutexesOfOneNameAreOneMutexAndRecursive) {
  ZarvOsMutex* first = ZarvOsMutexCreate(table, "zarvTestShared");
  ZarvOsMutex* second = ZarvOsMutexCreate(table, "zarvTestShared");
  ZarvOsMutex* other = ZarvOsMutexCreate(table, nullptr);
  ASSERT_TRUE(first && second && other);
  EXPECT_FALSE(ZarvOsMutexLock(first));
  EXPECT_FALSE(ZarvOsMutexLock(first));  // recursive for the owner
  bool blocked = false;
  bool otherFree = false;
  std::thread contender([&] {
    blocked = ZarvOsMutexLockTimed(second, 50);
    otherFree = !ZarvOsMutexLockTimed(other, 50);
    if (otherFree) ZarvOsMutexUnlock(other);
  });
  contender.join();
  EXPECT_TRUE(blocked);
  EXPECT_TRUE(otherFree);
  EXPECT_FALSE(ZarvOsMutexUnlock(first));
  EXPECT_FALSE(ZarvOsMutexUnlock(first));
  std::thread taker([&] {
    blocked = ZarvOsMutexLockTimed(second, 50);
    ZarvOsMutexUnlock(second);
  });
  taker.join();
  EXPECT_FALSE(blocked);
  EXPECT_FALSE(ZarvOsMutexClose(table, first));
  EXPECT_FALSE(ZarvOsMutexClose(table, second));
  EXPECT_FALSE(ZarvOsMutexClose(table, other));
}

TEST_F(ZarvOsTest, MutexOfAnEndedOwnerAnswersTrueOnceAndIsFreeAfterwards) {
  ZarvOsMutex* mutex = ZarvOsMutexCreate(table, "zarvTestAbandoned");
  ASSERT_NE(mutex, nullptr);
  std::thread owner([mutex] { ZarvOsMutexLock(mutex); });
  owner.join();
  EXPECT_TRUE(ZarvOsMutexLock(mutex));
  EXPECT_FALSE(ZarvOsMutexLock(mutex));
  EXPECT_FALSE(ZarvOsMutexUnlock(mutex));
  ZarvOsMutexClose(table, mutex);
}

namespace {

struct ThreadProbe {
  std::atomic<int> ran{0};
  int argument = 0;
};

void ProbeEntry(void* argument) {
  auto* probe = static_cast<ThreadProbe*>(argument);
  probe->ran.store(probe->argument);
}

}  // namespace

TEST_F(ZarvOsTest, ThreadStartsByPriority) {
  struct Case {
    int priority;
    bool started;
  };
  const Case cases[] = {{0, true}, {50, true}, {1, true}, {49, true}, {99, false}, {-5, false}, {200, false}};
  for (const Case& c : cases) {
    ThreadProbe probe;
    probe.argument = 7;
    const bool failed = ZarvOsThreadCreate(ThreadTable(), ProbeEntry, &probe, 0, c.priority);
    EXPECT_EQ(failed, !c.started) << c.priority;
    if (c.started) {
      WaitUntilSet(probe.ran, 7);
      EXPECT_EQ(probe.ran.load(), 7) << c.priority;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      EXPECT_EQ(probe.ran.load(), 0) << c.priority;
    }
  }
}

TEST_F(ZarvOsTest, RaisedPrioritiesRunTheEntryOnlyWhenTheProcessMaySetThem) {
  for (int priority : {30, 51, 98}) {
    ThreadProbe probe;
    probe.argument = 3;
    const bool failed = ZarvOsThreadCreate(ThreadTable(), ProbeEntry, &probe, 0, priority);
    if (!failed) WaitUntilSet(probe.ran, 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(probe.ran.load(), failed ? 0 : 3) << priority;
  }
}

TEST_F(ZarvOsTest, StartsWithoutTableEachRunTheirOwnEntryAndArgument) {
  ThreadProbe probes[8];
  for (int i = 0; i < 8; ++i) {
    probes[i].argument = i + 1;
    ASSERT_FALSE(ZarvOsThreadCreate(nullptr, ProbeEntry, &probes[i], 64 * 1024, 0));
  }
  for (int i = 0; i < 8; ++i) {
    WaitUntilSet(probes[i].ran, i + 1);
    EXPECT_EQ(probes[i].ran.load(), i + 1);
  }
}

TEST_F(ZarvOsTest, ElapsedTimeUsesMillisecondsAndSecondsApart) {
  EXPECT_NEAR(ZarvOsTimeDifference({1, 900, 0, 0}, {3, 100, 0, 0}), 1.2f, 1e-5f);
  EXPECT_EQ(ZarvOsTicksPerSecond(), 1000u);
  ZarvOsTimeStamp* stamp = ZarvOsTimeNow(table);
  ASSERT_NE(stamp, nullptr);
  EXPECT_FALSE(ZarvOsSleep(20));
  const float elapsed = ZarvOsTimeElapsed(table, stamp);
  EXPECT_GE(elapsed, 0.015f);
  EXPECT_LT(elapsed, 5.0f);
}

TEST_F(ZarvOsTest, SpawnStartsAProgramOrAnswersMinusOne) {
  char program[] = "/bin/true";
  char* arguments[] = {program, nullptr};
  const long process = ZarvOsSpawn(program, arguments);
  ASSERT_GT(process, 0);
  int status = -1;
  EXPECT_EQ(waitpid(static_cast<pid_t>(process), &status, 0), process);
  EXPECT_EQ(status, 0);
  char missing[] = "/nonexistent/zarv-program";
  char* missingArguments[] = {missing, nullptr};
  char* environment[] = {nullptr};
  EXPECT_EQ(ZarvOsSpawnEnv(missing, missingArguments, environment), -1);
}
