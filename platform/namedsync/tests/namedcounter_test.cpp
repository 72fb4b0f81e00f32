// namedcounter_test.cpp - named auto-reset events and counting semaphores across processes
#include "namedsync/namedevent.h"
#include "namedsync/namedsemaphore.h"

#include "childprocess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

using namespace namedsync_test;

namespace {

class NamedCounterTest : public ::testing::Test {
 protected:
  void SetUp() override { UseOwnNamespace(); }
};

}  // namespace

TEST_F(NamedCounterTest, EventSetWakesOneWaitOfAnotherProcessAndStaysPendingOtherwise) {
  namedsync::NamedEvent event;
  ASSERT_EQ(event.Open("ready"), namedsync::kOk);
  EXPECT_EQ(event.Wait(20), namedsync::kTimeout);  // created not signalled
  ASSERT_EQ(event.Set(), namedsync::kOk);
  ASSERT_EQ(event.Set(), namedsync::kOk);  // a second set while pending adds nothing
  EXPECT_EQ(event.Wait(0), namedsync::kOk);
  EXPECT_EQ(event.Wait(20), namedsync::kTimeout);
  EXPECT_EQ(event.Poll(), namedsync::kTimeout);
  ASSERT_EQ(event.Set(), namedsync::kOk);
  EXPECT_EQ(event.Poll(), namedsync::kOk);
  EXPECT_EQ(event.Wait(20), namedsync::kTimeout);  // the poll took the signal

  namedsync::NamedEvent answer;
  ASSERT_EQ(answer.Open("answer"), namedsync::kOk);
  const pid_t child = StartChild([] {
    namedsync::NamedEvent ready, reply;
    if (ready.Open("ready") != namedsync::kOk || reply.Open("answer") != namedsync::kOk) return 1;
    if (ready.Wait(0) != namedsync::kOk) return 2;
    return reply.Set();
  });
  ASSERT_EQ(event.Set(), namedsync::kOk);
  EXPECT_EQ(answer.Wait(10000), namedsync::kOk);
  EXPECT_EQ(WaitChild(child), 0);
}

TEST_F(NamedCounterTest, SemaphoreCountsUpToItsMaximumAcrossProcesses) {
  namedsync::NamedSemaphore semaphore;
  bool existed = true;
  ASSERT_EQ(semaphore.Open("slots", 1, 3, &existed), namedsync::kOk);
  EXPECT_FALSE(existed);
  EXPECT_EQ(semaphore.Wait(0), namedsync::kOk);
  EXPECT_EQ(semaphore.Wait(20), namedsync::kTimeout);
  EXPECT_EQ(semaphore.Release(3), namedsync::kOk);
  EXPECT_EQ(semaphore.Release(1), namedsync::kFailed);  // past the maximum: nothing added
  EXPECT_EQ(semaphore.Release(0), namedsync::kFailed);

  EXPECT_EQ(RunChild([] {
              namedsync::NamedSemaphore same;
              bool sameExisted = false;
              // The counts of a later open do not apply.
              if (same.Open("slots", 0, 9, &sameExisted) != namedsync::kOk || !sameExisted) return 1;
              for (int i = 0; i < 3; ++i)
                if (same.Wait(1000) != namedsync::kOk) return 2;
              if (same.Wait(20) != namedsync::kTimeout) return 3;
              return same.Release(2);
            }),
            0);
  EXPECT_EQ(semaphore.Wait(0), namedsync::kOk);
  EXPECT_EQ(semaphore.Wait(0), namedsync::kOk);
  EXPECT_EQ(semaphore.Wait(20), namedsync::kTimeout);

  namedsync::NamedSemaphore bad;
  EXPECT_EQ(bad.Open("bad", 2, 1), namedsync::kNoResources);
  EXPECT_EQ(bad.Wait(10), namedsync::kFailed);
}

namespace {

// Waits until the process sleeps in a futex (at most 10 s); false when it never does.
bool SleepsInFutex(pid_t process) {
  const std::string wchan = "/proc/" + std::to_string(process) + "/wchan";
  for (int tries = 0; tries < 1000; ++tries) {
    std::ifstream file(wchan);
    std::string where;
    std::getline(file, where);
    if (where.find("futex") != std::string::npos) return true;
    usleep(10000);
  }
  return false;
}

}  // namespace

// A process killed while it sleeps in a wait must not hold up the sets and waits that come later.
TEST_F(NamedCounterTest, AWaiterKilledInItsSleepHoldsUpNeitherSetsNorLaterWaits) {
  namedsync::NamedEvent event;
  ASSERT_EQ(event.Open("sleeper"), namedsync::kOk);
  auto sleeper = [] {
    alarm(20);
    namedsync::NamedEvent same;
    if (same.Open("sleeper") != namedsync::kOk) return 1;
    return same.Wait(0);
  };
  const pid_t killed = StartChild(sleeper);
  ASSERT_TRUE(SleepsInFutex(killed));
  kill(killed, SIGKILL);
  EXPECT_EQ(WaitChild(killed), -1);
  ASSERT_EQ(event.Set(), namedsync::kOk);
  ASSERT_EQ(event.Wait(1000), namedsync::kOk);
  // A live sleeper now, woken by a set of a child that the alarm ends if the set hangs.
  const pid_t waiter = StartChild(sleeper);
  ASSERT_TRUE(SleepsInFutex(waiter));
  EXPECT_EQ(RunChild([] {
              alarm(10);
              namedsync::NamedEvent same;
              return same.Open("sleeper") == namedsync::kOk ? same.Set() : 1;
            }),
            0);
  EXPECT_EQ(WaitChild(waiter), 0);
}
