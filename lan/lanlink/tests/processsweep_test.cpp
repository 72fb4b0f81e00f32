// processsweep_test.cpp - what clients and servers killed without closing leave behind is taken back
#include "processsweep.h"

#include "linkfixture.h"
#include "linkobjects.h"
#include "sessions.h"
#include "sharedallocator.h"

#include "namedsync/sharedregion.h"

#include <csignal>
#include <sys/stat.h>

using namespace lanlink_test;

namespace {

class ProcessSweepTest : public ServedDeviceTest {
 protected:
  // Runs body in a child that keeps the region and objects it inherited, then kills it with
  // SIGKILL once it reported ready through the pipe.
  template <class Body>
  void RunAndKill(Body body) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      const char result = body() ? 1 : 0;
      if (write(ready[1], &result, 1) != 1) _exit(1);
      pause();
      _exit(0);
    }
    char result = 0;
    ASSERT_EQ(read(ready[0], &result, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(result, 1);
  }
  int Sweep() {
    lanlink::LockMutexId(lanlink::DriverTableMutexId(), 0);
    const int freed = lanlink::SweepEndedProcesses();
    lanlink::UnlockMutexId(lanlink::DriverTableMutexId());
    return freed;
  }
  // Whether a named object of the link still has its name.
  static bool Named(const char* kind, const char* base, std::uint32_t number, std::uint32_t suffix) {
    struct stat info {};
    const std::string path = "/dev/shm" + namedsync::OsObjectName(kind + lanlink::LinkObjectName(base, number, suffix));
    return stat(path.c_str(), &info) == 0;
  }
  std::uint32_t OwnerAt(std::uint32_t offset) { return reinterpret_cast<lanlink::BlockHeader*>(base + offset)[-1].owner; }
};

}  // namespace

TEST_F(ProcessSweepTest, KilledClientsSessionIsUnlinkedAndItsBlocksFreed) {
  RunAndKill([] {
    int status = 0;
    lanlink::OpenedSession opened;
    return lanlink::OpenSession("inst0", -1, inet_shMemOpsNew(&status), &opened) == 0;
  });
  ASSERT_EQ(device->sessionCount, 1);
  const std::uint32_t session = device->firstSession;
  const std::uint32_t channel = lanlink::RecordAt<lanlink::SessionRecord>(session)->callbackChannel;
  ASSERT_TRUE(Named("semaphore.", "inet_SrvClbkSem", 0, session));
  EXPECT_GE(Sweep(), 1);  // at least the client's allocator table
  EXPECT_FALSE(Named("semaphore.", "inet_SrvClbkSem", 0, session));
  EXPECT_FALSE(Named("event.", "inet_SrvClbkWaitEvent", 0, session));
  EXPECT_EQ(device->sessionCount, 0);
  EXPECT_EQ(device->firstSession, 0u);
  EXPECT_EQ(OwnerAt(session), 0u);
  EXPECT_EQ(OwnerAt(channel), 0u);
  EXPECT_EQ(OwnerAt(OffsetOf(device)), static_cast<std::uint32_t>(getpid()));  // a live server's device stays
}

TEST_F(ProcessSweepTest, KilledServersDeviceIsRemovedAndItsNumberAndBlocksTakenBack) {
  std::uint32_t at = 0;
  RunAndKill([&] {
    lanlink::DeviceRecord* served = nullptr;
    const bool ok = lanlink::ServeDevice(lanlink::DeviceSpec{"other", 12, "", -1, 0, 64, 64, 2}, &served) == 0;
    at = OffsetOf(served);
    return ok && lanlink::Drivers()->firstDevice == at;
  });
  const lanlink::DriverTable before = *lanlink::Drivers();
  ASSERT_EQ(before.devicesInUse, 3u);
  const std::uint32_t childDevice = before.firstDevice;
  lanlink::FoundDevice found;
  ASSERT_EQ(lanlink::FindDevice("other", -1, &found), 0);
  const std::uint32_t output = found.record->outputStart;
  const std::uint32_t childPid = found.record->serverPid;
  ASSERT_TRUE(Named("mutex.", "inet_ShMemHndlMutex", 1, childPid));

  Sweep();
  EXPECT_EQ(lanlink::Drivers()->devicesInUse, 1u);
  EXPECT_EQ(lanlink::Drivers()->firstDevice, OffsetOf(device));
  EXPECT_EQ(OwnerAt(childDevice), 0u);
  EXPECT_FALSE(Named("mutex.", "inet_ShMemHndlMutex", 1, childPid));
  EXPECT_EQ(OwnerAt(output), 0u);
  EXPECT_EQ(lanlink::FindDevice("other", -1, &found), 21);
  lanlink::DeviceRecord* again = nullptr;
  ASSERT_EQ(lanlink::ServeDevice(lanlink::DeviceSpec{"other", 12, "", -1, 0, 64, 64, 2}, &again), 0);
  EXPECT_EQ(again->deviceNumber, 1);
  lanlink::CloseServedDevice(again);
}

TEST_F(ProcessSweepTest, AllocationThatFindsNoRoomTakesBackAKilledProcesssBlocksButNotListedOnes) {
  RunAndKill([] {
    int status = 0;
    lanlink::OpenedSession opened;
    if (lanlink::OpenSession("inst0", -1, inet_shMemOpsNew(&status), &opened) != 0) return false;
    int blocks = 0;
    while (inet_memalloc(4000) != nullptr) ++blocks;  // blocks nothing refers to fill the region
    return blocks > 10;
  });
  const std::uint32_t session = device->firstSession;
  void* large = inet_memalloc(4000);  // finds no room until the child's blocks are taken back
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(device->sessionCount, 0);  // the session went with the sweep
  EXPECT_EQ(OwnerAt(session), 0u);
  inet_memfree(large);
}
