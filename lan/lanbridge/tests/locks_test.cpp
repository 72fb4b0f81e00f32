// locks_test.cpp - user locks across processes, the order of queued waiters, lock time-outs,
// the 32 sessions of an instrument and the slots of a killed process
#include "bridgefixture.h"
#include "childprocess.h"
#include "t488session.h"

#include "inetos/inetos.h"
#include "lanlink/driverobject.h"
#include "memops/zarvmemops.h"

#include <mutex>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace lanbridge_test {
namespace {

// The waiters queued on a lock, first to last.
std::vector<lanbridge::D488Waiter*> Queue(const lanbridge::D488Lock* lock) {
  std::vector<lanbridge::D488Waiter*> waiters;
  for (auto* waiter = lanbridge::RecordAt<lanbridge::D488Waiter>(lock->first); waiter != nullptr;
       waiter = lanbridge::RecordAt<lanbridge::D488Waiter>(waiter->next)) {
    waiters.push_back(waiter);
  }
  return waiters;
}

class LockTest : public BridgeTest {
 protected:
  lanbridge::D488Lock* InstrumentLock(void* session) {
    return lanbridge::RecordAt<lanbridge::D488Lock>(RecordsOf(session).session->instrumentLock);
  }
  // Waits until that many waiters stand in the lock's queue.
  static bool QueueReaches(const lanbridge::D488Lock* lock, std::size_t count) {
    for (int tries = 0; tries < 2000; ++tries) {
      if (Queue(lock).size() == count) return true;
      usleep(5000);
    }
    return false;
  }
};

// An instrument of this process that takes more sessions than the server's.
class WideDeviceTest : public LockTest {
 protected:
  void SetUp() override {
    LockTest::SetUp();
    host_ = ZarvMemOpsNew("host", 0, 0, 0);
    int status = -1;
    device_ = lanlink_openMSWin("lbwide", 4, "", 0, 0, 4096, 4096, 64, host_, nullptr, nullptr, &status);
    ASSERT_NE(device_, nullptr) << status;
  }
  void TearDown() override {
    LockTest::TearDown();
    if (device_ != nullptr) device_->table->close(device_);
    host_->destroy(host_);
  }
  ZarvMemOps* host_ = nullptr;
  LanDriverObject* device_ = nullptr;
};

TEST_F(LockTest, AUserLockInAnotherProcessFailsTransfersWith11OrMakesThemWaitWithFlagBit0) {
  ASSERT_NO_FATAL_FAILURE(StartServer(false));
  // Asked before any lock: a raw-socket query waits while a session of this driver holds the
  // instrument, which it may still do when the answer of its queued write is compared.
  const std::string identity = SocketAnswer(":VYR:IDN?");
  void* child = nullptr;
  ChildProcess holder({[&] { return Open("inst0", -1, &child); }, [&] { return entries.lock(child, 0, kWaitMs); },
                       [&] { return entries.unlock(child); }, [&] { return entries.close(child); }});
  ASSERT_EQ(holder.Next(), 0);
  ASSERT_EQ(holder.Next(), 0);
  void* session = OpenOk("inst0");
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(Write(session, ":VYR:IDN?"), 11);
  EXPECT_EQ(entries.lock(session, 0, kWaitMs), 11);
  int waited = -1;
  std::thread writer([&] { waited = Write(session, ":VYR:IDN?", 0x09); });
  const bool queued = QueueReaches(InstrumentLock(session), 1);
  EXPECT_EQ(holder.Next(), 0);  // the child's unlock hands the lock to the queued write
  writer.join();
  ASSERT_TRUE(queued);
  EXPECT_EQ(waited, 0);
  EXPECT_EQ(Read(session), (Reply{0, identity, 4}));
  EXPECT_EQ(holder.Next(), 0);
  EXPECT_EQ(entries.unlock(session), 12);
}

TEST_F(WideDeviceTest, WaitersAreServedFirstQueuedFirstThenByPriority) {
  void* holder = OpenOk("lbwide");
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(entries.lock(holder, 0, 0), 0);
  std::mutex orderLock;
  std::vector<int> order;
  std::vector<std::thread> waiters;
  // The first is queued at normal priority, then one at nice 10, then one at nice 5.
  const int niceness[] = {0, 10, 5};
  for (int index = 0; index < 3; ++index) {
    void* session = OpenOk("lbwide");
    ASSERT_NE(session, nullptr);
    waiters.emplace_back([&, session, index] {
      setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), niceness[index]);
      if (entries.lock(session, 1, 0) != 0) return;
      {
        std::lock_guard<std::mutex> hold(orderLock);
        order.push_back(index);
      }
      entries.unlock(session);
    });
    ASSERT_TRUE(QueueReaches(InstrumentLock(holder), static_cast<std::size_t>(index + 1)));
  }
  const std::vector<lanbridge::D488Waiter*> queue = Queue(InstrumentLock(holder));
  EXPECT_EQ(queue[0]->priority, 581);
  EXPECT_EQ(queue[1]->priority, 2 * 256 + 3 * 16 + 5);  // nice 5: below normal
  ASSERT_EQ(entries.unlock(holder), 0);
  for (std::thread& waiter : waiters) waiter.join();
  EXPECT_EQ(order, (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(InstrumentLock(holder)->holds, 0);
}

TEST_F(WideDeviceTest, ALockWaitThatTimesOutGives15AndLeavesTheQueueAsItWas) {
  void* holder = OpenOk("lbwide");
  void* queued = OpenOk("lbwide");
  void* late = OpenOk("lbwide");
  ASSERT_EQ(entries.lock(holder, 0, 0), 0);
  ASSERT_EQ(entries.lock(holder, 0, 0), 0);  // nested
  std::thread first([&] { EXPECT_EQ(entries.lock(queued, 1, 0), 0); });
  ASSERT_TRUE(QueueReaches(InstrumentLock(holder), 1));
  const std::vector<lanbridge::D488Waiter*> before = Queue(InstrumentLock(holder));
  EXPECT_EQ(entries.lock(late, 1, 100), 15);
  EXPECT_EQ(Queue(InstrumentLock(holder)), before);
  EXPECT_EQ(InstrumentLock(holder)->holds, 2);
  EXPECT_EQ(entries.unlock(holder), 0);
  EXPECT_EQ(entries.unlock(holder), 0);
  first.join();
  EXPECT_EQ(entries.unlock(queued), 0);
  EXPECT_EQ(entries.unlock(queued), 12);
}

TEST_F(WideDeviceTest, ThirtyTwoSessionsThenNineAndTheLastCloseFreesTheDevice) {
  std::vector<void*> opened;
  for (int index = 0; index < 32; ++index) {
    opened.push_back(OpenOk("lbwide"));
    ASSERT_NE(opened.back(), nullptr) << index;
  }
  void* refused = nullptr;
  EXPECT_EQ(Open("lbwide", -1, &refused), 9);
  const int deviceNumber = static_cast<lanbridge::T488Session*>(opened[0])->deviceNumber;
  EXPECT_EQ(lanbridge::DeviceAt(deviceNumber)->sessionCount, 32);
  Close(opened[5]);
  EXPECT_NE(OpenOk("lbwide"), nullptr);
  for (void* session : std::vector<void*>(sessions_)) Close(session);
  EXPECT_EQ(lanbridge::DeviceAt(deviceNumber), nullptr);
}

TEST_F(WideDeviceTest, AnOpenWithNoFreeSlotFreesTheSlotsAndLocksOfAKilledProcess) {
  std::vector<void*> childSessions(20);
  std::vector<std::function<int()>> steps;
  steps.emplace_back([&] {
    for (void*& session : childSessions) {
      if (const int status = Open("lbwide", -1, &session); status != 0) return status;
    }
    return entries.lock(childSessions[0], 0, 0);
  });
  ChildProcess child(steps);
  ASSERT_EQ(child.Next(), 0);
  for (int index = 0; index < 12; ++index) ASSERT_NE(OpenOk("lbwide"), nullptr);
  void* waiting = sessions_[0];
  std::thread queued([&] { EXPECT_EQ(entries.lock(waiting, 1, 0), 0); });
  ASSERT_TRUE(QueueReaches(InstrumentLock(waiting), 1));
  void* refused = nullptr;
  EXPECT_EQ(Open("lbwide", -1, &refused), 9);
  child.Kill();
  void* session = OpenOk("lbwide");
  ASSERT_NE(session, nullptr);
  queued.join();  // the killed holder's lock went to the queued waiter
  EXPECT_EQ(RecordsOf(session).device->sessionCount, 13);
  EXPECT_EQ(entries.lock(session, 0, 0), 11);
  EXPECT_EQ(entries.unlock(waiting), 0);
  EXPECT_EQ(entries.lock(session, 0, 0), 0);
  EXPECT_EQ(entries.unlock(session), 0);
}

// Sessions in the same slot of two instruments share their session mutex: a give-back after a
// transfer lock that failed on one must leave the other's transfer holding it.
TEST_F(WideDeviceTest, AGiveBackAfterAFailedTransferLockLeavesTheSessionMutexToItsHolder) {
  ZarvMemOps* otherHost = ZarvMemOpsNew("host", 0, 0, 0);
  int status = -1;
  LanDriverObject* other = lanlink_openMSWin("lbother", 5, "", -1, 0, 4096, 4096, 64, otherHost, nullptr, nullptr, &status);
  ASSERT_NE(other, nullptr) << status;
  auto* holder = static_cast<lanbridge::T488Session*>(OpenOk("lbwide"));
  auto* refused = static_cast<lanbridge::T488Session*>(OpenOk("lbother"));
  void* locker = OpenOk("lbother");
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(refused, nullptr);
  ASSERT_EQ(holder->slot, refused->slot);
  ASSERT_EQ(entries.lock(locker, 0, 0), 0);
  lanbridge::D488Request request{static_cast<std::int32_t>(kWaitMs), 0, 0, 0, 0, 0};
  ASSERT_EQ(lanbridge::D488_control(holder->deviceNumber, holder->slot, 100, &request), 0);
  EXPECT_EQ(lanbridge::D488_control(refused->deviceNumber, refused->slot, 100, &request), 11);
  EXPECT_EQ(lanbridge::D488_control(refused->deviceNumber, refused->slot, 101, &request), 0);
  int taken = -1;
  std::thread outsider([&] {
    int created = -1;
    InetMutex* mutex = inet_createMutex(("D488[" + std::to_string(holder->slot) + "].session_lock").c_str(), &created);
    taken = inet_lockMutex(mutex, 100);
    if (taken == 0) inet_unlockMutex(mutex);
    inet_closeMutex(mutex);
  });
  outsider.join();
  EXPECT_NE(taken, 0);
  EXPECT_EQ(lanbridge::D488_control(holder->deviceNumber, holder->slot, 101, &request), 0);
  EXPECT_EQ(entries.unlock(locker), 0);
  for (void* session : std::vector<void*>(sessions_)) Close(session);
  other->table->close(other);
  otherHost->destroy(otherHost);
}

}  // namespace
}  // namespace lanbridge_test
