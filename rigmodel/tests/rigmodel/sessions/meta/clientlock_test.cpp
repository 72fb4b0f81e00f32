// clientlock_test.cpp - lock, unlock and block of an application, with the holds of several threads
#include "rigmodel/clientlock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "basetypes/dstring.h"

namespace {

using namespace std::chrono_literals;

// A lock operation on a thread of its own, to see whether it waits.
class OtherThread {
public:
  // The launch policy is needed: a deferred operation would run on the calling thread inside get,
  // and the test could not see it wait. The destructor of such a future waits for its thread, so
  // objects captured by reference must live longer than this one.
  explicit OtherThread(std::function<int()> operation)
      : result_(std::async(std::launch::async, std::move(operation))) {}

  // True if the operation has not ended within 100 ms, so a passing check costs that time. Must
  // come before Result, which uses up the future.
  bool Waiting() { return result_.wait_for(100ms) == std::future_status::timeout; }
  // Can be called once, since get empties the future. After 10 s it reports a failure and returns
  // 0 instead of waiting without end.
  int Result() {
    if (result_.wait_for(10s) != std::future_status::ready) {
      ADD_FAILURE() << "the thread still waits";
      return 0;
    }
    return result_.get();
  }

private:
  std::future<int> result_;
};

class ClientLockTest : public ::testing::Test {
protected:
  ClientLock lock;
};

// Admission takes a hold and records the handle, but the state stays FREE: a hold is not a lock.
// It must be given back with ReleaseHold.
TEST_F(ClientLockTest, AFreeLockAdmitsAndRecordsTheHandle) {
  EXPECT_EQ(lock.Holder(), "");
  EXPECT_EQ(lock.CheckAccess(1, 0, "_A"), 0);
  EXPECT_EQ(lock.Holder(), "_A");
  EXPECT_EQ(lock.State(), ClientLock::FREE);
  lock.ReleaseHold();
}

// The hold belongs to the thread. A second access by the same thread does not nest, so the one
// ReleaseHold below is enough to let the other thread in.
TEST_F(ClientLockTest, TheHoldSerialisesCommandsOfDifferentThreads) {
  ASSERT_EQ(lock.CheckAccess(1, 0, "_A"), 0);
  EXPECT_EQ(lock.CheckAccess(1, 0, "_A"), 0) << "the same thread takes it once";
  // Access and release both run on the other thread, because the hold is its own.
  OtherThread other([&] {
    const int result = lock.CheckAccess(2, 0, "_B");
    lock.ReleaseHold();
    return result;
  });
  EXPECT_TRUE(other.Waiting());
  lock.ReleaseHold();
  EXPECT_EQ(other.Result(), 0);
}

// A lock refuses at once with -19 where a block would make the caller wait. Lock, Block and Unlock
// report success as 1, CheckAccess as 0.
TEST_F(ClientLockTest, ALockRefusesOtherHandlesButAdmitsItsOwn) {
  ASSERT_EQ(lock.Lock(1, 0, "_A"), 1);
  EXPECT_EQ(lock.State(), ClientLock::LOCKED);
  EXPECT_EQ(lock.CheckAccess(2, 0, "_B"), -19);
  EXPECT_EQ(lock.Lock(2, 0, "_B"), -19);
  EXPECT_EQ(lock.Block(2, 0, "_B"), -19);
  EXPECT_EQ(lock.Unlock(2, 0, "_B"), -19);
  // The lock belongs to the handle text, whichever client sends through it.
  EXPECT_EQ(std::async(std::launch::async, [&] {
              const int result = lock.CheckAccess(2, 0, "_A");
              lock.ReleaseHold();
              return result;
            }).get(),
            0);
  EXPECT_EQ(lock.Unlock(1, 0, "_A"), 1);
  EXPECT_EQ(lock.State(), ClientLock::FREE);
  EXPECT_EQ(lock.Holder(), "");
  EXPECT_EQ(lock.CheckAccess(2, 0, "_B"), 0);
  lock.ReleaseHold();
}

// Unlock needs no lock before it: it returns 1, and the handle is recorded as it is on admission.
TEST_F(ClientLockTest, UnlockOfAFreeLockOnlyRecordsTheHandle) {
  EXPECT_EQ(lock.Unlock(3, 0, "_C"), 1);
  EXPECT_EQ(lock.State(), ClientLock::FREE);
  EXPECT_EQ(lock.Holder(), "_C");
}

// The blocking thread is admitted again but does not call ReleaseHold. Unlock alone is enough to
// let the waiting client in.
TEST_F(ClientLockTest, ABlockMakesOtherClientsWaitUntilUnlock) {
  ASSERT_EQ(lock.Block(1, 0, "_A"), 1);
  EXPECT_EQ(lock.State(), ClientLock::BLOCKED);
  EXPECT_EQ(lock.CheckAccess(1, 0, "_A"), 0) << "the blocking handle goes on";
  OtherThread other([&] {
    const int result = lock.CheckAccess(2, 0, "_B");
    lock.ReleaseHold();
    return result;
  });
  EXPECT_TRUE(other.Waiting());
  EXPECT_EQ(lock.Unlock(1, 0, "_A"), 1);
  EXPECT_EQ(other.Result(), 0);
}

// The same client with another handle gets -22 without waiting. These calls run on the thread that
// has to end the block, so a wait would hang the test.
TEST_F(ClientLockTest, TheBlockingClientsOtherHandleIsRefusedAtOnce) {
  ASSERT_EQ(lock.Block(1, 0, "_A"), 1);
  EXPECT_EQ(lock.CheckAccess(1, 0, "_A2"), -22);
  EXPECT_EQ(lock.Lock(1, 0, "_A2"), -22);
  EXPECT_EQ(lock.Block(1, 0, "_A2"), -22);
  EXPECT_EQ(lock.Unlock(1, 0, "_A"), 1);
}

// The waiting Lock is not refused: once the block has ended it succeeds with 1 and _B becomes the
// holder.
TEST_F(ClientLockTest, LockAndBlockOfAnotherClientWaitForTheBlockToEnd) {
  ASSERT_EQ(lock.Block(1, 0, "_A"), 1);
  OtherThread locker([&] { return lock.Lock(2, 0, "_B"); });
  EXPECT_TRUE(locker.Waiting());
  EXPECT_EQ(lock.Unlock(1, 0, "_A"), 1);
  EXPECT_EQ(locker.Result(), 1);
  EXPECT_EQ(lock.State(), ClientLock::LOCKED);
  EXPECT_EQ(lock.Holder(), "_B");
}

// The second argument is the tag. Lock 7 lies on top of block 0, and until it is undone even the
// same client and handle are refused with -19 if they come with tag 0. Unlocking 7 uncovers the
// block, and unlocking 0 then frees the lock.
TEST_F(ClientLockTest, ATaggedLockInsideABlockReturnsToTheBlock) {
  ASSERT_EQ(lock.Block(1, 0, "_A"), 1);
  ASSERT_EQ(lock.Lock(1, 7, "_A"), 1);
  EXPECT_EQ(lock.CheckAccess(1, 0, "_A"), -19) << "an untagged command meets the tagged lock";
  EXPECT_EQ(lock.Unlock(1, 0, "_A"), -19);
  EXPECT_EQ(lock.Unlock(1, 7, "_A"), 1);
  EXPECT_EQ(lock.State(), ClientLock::BLOCKED);
  EXPECT_EQ(lock.CheckAccess(1, 0, "_A"), 0);
  EXPECT_EQ(lock.Unlock(1, 0, "_A"), 1);
  EXPECT_EQ(lock.State(), ClientLock::FREE);
}

// The reverse nesting: block 5 covers lock 0. After the block ends the lock is in force again, so
// _B is refused with -19 and does not wait.
TEST_F(ClientLockTest, ABlockOfTheLockingHandleKeepsTheLockForLater) {
  ASSERT_EQ(lock.Lock(1, 0, "_A"), 1);
  ASSERT_EQ(lock.Block(1, 5, "_A"), 1);
  EXPECT_EQ(lock.State(), ClientLock::BLOCKED);
  EXPECT_EQ(lock.Unlock(1, 5, "_A"), 1);
  EXPECT_EQ(lock.State(), ClientLock::LOCKED);
  EXPECT_EQ(lock.CheckAccess(2, 0, "_B"), -19);
}

// A block begins only when no command of another thread is running, so it waits for the hold
// although the state is still FREE.
TEST_F(ClientLockTest, ABlockWaitsForTheRunningCommandOfAnotherThread) {
  ASSERT_EQ(lock.CheckAccess(1, 0, "_A"), 0);
  OtherThread blocker([&] { return lock.Block(2, 0, "_B"); });
  EXPECT_TRUE(blocker.Waiting());
  lock.ReleaseHold();
  EXPECT_EQ(blocker.Result(), 1);
  EXPECT_EQ(lock.State(), ClientLock::BLOCKED);
}

// A block whose client has gone is released from another thread: whoever waited goes on.
TEST_F(ClientLockTest, ReleasingTheBlockersHandleOrClientFromAnotherThreadFreesTheWaiters) {
  // Both passes use the same lock, so the second one also needs the first to have left it free.
  // The blocking thread has ended by the time Result returns; the block stays nevertheless.
  for (const bool byName : {true, false}) {
    OtherThread blocker([&] { return lock.Block(1, 0, "_A"); });
    ASSERT_EQ(blocker.Result(), 1);
    OtherThread waiter([&] {
      const int result = lock.CheckAccess(2, 0, "_B");
      lock.ReleaseHold();
      return result;
    });
    EXPECT_TRUE(waiter.Waiting());
    // A foreign name and a foreign client number come first and must change nothing for the
    // waiter.
    lock.ReleaseByName("_OTHER");
    lock.ReleaseByClient(3);
    EXPECT_TRUE(waiter.Waiting()) << "only the holder's name or client frees it";
    if (byName) {
      lock.ReleaseByName("_A");
    } else {
      lock.ReleaseByClient(1);
    }
    EXPECT_EQ(waiter.Result(), 0) << (byName ? "by name" : "by client");
    EXPECT_EQ(lock.State(), ClientLock::FREE);
  }
}

// Needs neither the client nor the handle of the holder, and other clients are admitted
// afterwards.
TEST_F(ClientLockTest, ReleaseAllFreesAnyHolder) {
  ASSERT_EQ(lock.Lock(4, 0, "_D"), 1);
  lock.ReleaseAll();
  EXPECT_EQ(lock.State(), ClientLock::FREE);
  EXPECT_EQ(lock.CheckAccess(2, 0, "_B"), 0);
  lock.ReleaseHold();
}

}  // namespace
