// namedmutex_test.cpp - the named recursive mutex across processes, with a holder that dies
#include "namedsync/namedmutex.h"

#include "childprocess.h"

#include <gtest/gtest.h>

using namespace namedsync_test;

namespace {

// Checks the mutex between a parent and forked children. Each child opens the name for itself and
// reports through its exit code: 0 when its steps went as expected, another number for the step
// that did not. The namespace set before each test keeps the names apart from those of other test
// programs.
class NamedMutexTest : public ::testing::Test {
 protected:
  void SetUp() override { UseOwnNamespace(); }
};

}  // namespace

TEST_F(NamedMutexTest, HolderTakesItAgainWhileAnotherProcessTimesOut) {
  namedsync::NamedMutex mutex;
  // Starts as the opposite of the expected value, so the check shows that Open wrote it.
  bool existed = true;
  ASSERT_EQ(mutex.Open("guard", &existed), namedsync::kOk);
  EXPECT_FALSE(existed);
  ASSERT_EQ(mutex.Lock(0), namedsync::kOk);
  // The thread already holds the mutex, so this lock only raises the hold count and does not wait.
  ASSERT_EQ(mutex.Lock(100), namedsync::kOk);
  ASSERT_EQ(mutex.Unlock(), namedsync::kOk);  // still held once

  EXPECT_EQ(RunChild([] {
              namedsync::NamedMutex same;
              bool sameExisted = false;
              if (same.Open("guard", &sameExisted) != namedsync::kOk || !sameExisted) return 1;
              // Having the region open is not enough: the mutex belongs to the parent's thread, so
              // the child's unlock is refused.
              if (same.Unlock() != namedsync::kFailed) return 2;
              return same.Lock(50) == namedsync::kTimeout ? 0 : 3;
            }),
            0);
  ASSERT_EQ(mutex.Unlock(), namedsync::kOk);
  EXPECT_EQ(mutex.Unlock(), namedsync::kFailed);  // no longer held
  EXPECT_EQ(RunChild([] {
              namedsync::NamedMutex same;
              if (same.Open("guard") != namedsync::kOk) return 1;
              bool abandoned = true;
              if (same.Lock(1000, &abandoned) != namedsync::kOk || abandoned) return 2;
              return same.Unlock();
            }),
            0);
}

TEST_F(NamedMutexTest, DeadHoldersMutexIsHandedOverAbandonedOnce) {
  namedsync::NamedMutex mutex;
  ASSERT_EQ(mutex.Open("dropped"), namedsync::kOk);
  EXPECT_EQ(RunChild([] {
              namedsync::NamedMutex same;
              if (same.Open("dropped") != namedsync::kOk) return 1;
              if (same.Lock(0) != namedsync::kOk || same.Lock(0) != namedsync::kOk) return 2;
              // Runs no destructors, so Close does not release the two holds and the mutex is left
              // with a dead owner.
              _exit(0);  // dies holding it twice

            }),
            0);
  bool abandoned = false;
  ASSERT_EQ(mutex.Lock(1000, &abandoned), namedsync::kOk);
  EXPECT_TRUE(abandoned);
  ASSERT_EQ(mutex.Unlock(), namedsync::kOk);
  // The takeover made the mutex consistent, so this is an ordinary lock and the flag is cleared.
  ASSERT_EQ(mutex.Lock(1000, &abandoned), namedsync::kOk);
  EXPECT_FALSE(abandoned);
  EXPECT_EQ(mutex.Unlock(), namedsync::kOk);
}

TEST_F(NamedMutexTest, CloseReleasesTheCallersHolds) {
  namedsync::NamedMutex mutex, other;
  ASSERT_EQ(mutex.Open("closed"), namedsync::kOk);
  // Keeps the region alive after the first object closes, so the child below meets the same mutex
  // and not a freshly made one.
  ASSERT_EQ(other.Open("closed"), namedsync::kOk);
  ASSERT_EQ(mutex.Lock(0), namedsync::kOk);
  ASSERT_EQ(mutex.Lock(0), namedsync::kOk);
  mutex.Close();
  EXPECT_EQ(RunChild([] {
              namedsync::NamedMutex same;
              bool abandoned = true;
              // The parent is still alive, so a hold left behind by its Close would show up as a
              // time-out here, not as an abandoned mutex.
              if (same.Open("closed") != namedsync::kOk || same.Lock(1000, &abandoned) != namedsync::kOk) return 1;
              return abandoned ? 2 : 0;
            }),
            0);
}

TEST_F(NamedMutexTest, UnopenedMutexFails) {
  namedsync::NamedMutex mutex;
  EXPECT_EQ(mutex.Lock(10), namedsync::kFailed);
  EXPECT_EQ(mutex.Unlock(), namedsync::kFailed);
  // The empty name makes the region's Open fail with 17, which the mutex reports as 9.
  EXPECT_EQ(mutex.Open(""), namedsync::kNoResources);
}
