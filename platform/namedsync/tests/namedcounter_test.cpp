// namedcounter_test.cpp - named auto-reset events and counting semaphores across processes
#include "namedsync/namedevent.h"
#include "namedsync/namedsemaphore.h"

#include "childprocess.h"

#include <gtest/gtest.h>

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
