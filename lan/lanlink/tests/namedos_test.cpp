// namedos_test.cpp - the OS layer lanlink links: its named objects reach other processes
#include "inetos/inetos.h"

#include "regionfixture.h"

using namespace lanlink_test;

namespace {

class NamedOsTest : public RegionTest {};

// Runs body in a forked child; its exit code, or -1.
template <class Body>
int RunForked(Body body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(NamedOsTest, NamedMutexEventAndSemaphoreAreTheSameObjectsInAnotherProcess) {
  int status = -1;
  InetMutex* mutex = inet_createMutex("inet_ShMemHndlMutex_00000000_00000001", &status);
  ASSERT_EQ(status, 0);
  InetEvent* event = inet_createEvent("inet_SrvWaitEvent_00000000_00000001", &status);
  ASSERT_EQ(status, 0);
  InetSemaphore* semaphore = inet_createSemaphore(0, 32, "inet_DrvClbkSem_00000000_00000001", &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(inet_lockMutex(mutex, 0), 0);

  EXPECT_EQ(RunForked([] {
              int childStatus = -1;
              InetMutex* same = inet_createMutex("inet_ShMemHndlMutex_00000000_00000001", &childStatus);
              InetEvent* sameEvent = inet_createEvent("inet_SrvWaitEvent_00000000_00000001", &childStatus);
              InetSemaphore* sameSemaphore =
                  inet_createSemaphore(0, 32, "inet_DrvClbkSem_00000000_00000001", &childStatus);
              if (childStatus != 0 || inet_lockMutex(same, 30) != 15) return 1;
              if (inet_releaseSemaphore(sameSemaphore, 32) != 0) return 2;
              if (inet_releaseSemaphore(sameSemaphore, 1) != 17) return 3;
              if (inet_setEvent(sameEvent) != 0) return 4;
              inet_closeEvent(sameEvent);
              inet_closeSemaphore(sameSemaphore);
              return inet_closeMutex(same);
            }),
            0);
  EXPECT_EQ(inet_waitEvent(event, 1000), 0);
  EXPECT_EQ(inet_waitSemaphore(semaphore, 1000), 0);
  EXPECT_EQ(inet_releaseSemaphore(semaphore, 2), 17);  // 31 left: two more pass the maximum
  EXPECT_EQ(inet_unlockMutex(mutex), 0);
  EXPECT_EQ(inet_unlockMutex(mutex), 17);

  // A holder that dies hands the mutex over.
  EXPECT_EQ(RunForked([] {
              int childStatus = -1;
              InetMutex* same = inet_createMutex("inet_ShMemHndlMutex_00000000_00000001", &childStatus);
              if (inet_lockMutex(same, 0) != 0) return 1;
              _exit(0);
            }),
            0);
  EXPECT_EQ(inet_lockMutex(mutex, 1000), 0);
  EXPECT_EQ(inet_closeMutex(mutex), 0);
  EXPECT_EQ(inet_closeEvent(event), 0);
  EXPECT_EQ(inet_closeSemaphore(semaphore), 0);
}

TEST_F(NamedOsTest, UnnamedObjectsAreEachTheirOwnAndPollTakesAPendingSignal) {
  int status = -1;
  InetEvent* first = inet_createEvent(nullptr, &status);
  InetEvent* second = inet_createEvent("", &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(inet_setEvent(first), 0);
  EXPECT_EQ(inet_waitEvent(second, 20), 15);
  EXPECT_EQ(inet_pollEvent(first), 0);
  EXPECT_EQ(inet_waitEvent(first, 20), 15);
  EXPECT_EQ(inet_createSemaphore(3, 2, nullptr, &status), nullptr);
  EXPECT_EQ(status, 9);
  EXPECT_EQ(inet_waitEvent(nullptr, 1), 17);
  inet_closeEvent(first);
  inet_closeEvent(second);
}
