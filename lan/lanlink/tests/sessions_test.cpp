// sessions_test.cpp - sessions on a served device: open by name, limits, notifications, closing
#include "sessions.h"

#include "callbackchannel.h"
#include "lanlink/lanlinkcalls.h"
#include "linkfixture.h"
#include "linkobjects.h"
#include "processids.h"
#include "sharedallocator.h"

#include "memops/zarvmemops.h"

#include <future>
#include <thread>

using namespace lanlink_test;
using lanlink::SessionRecord;

namespace {

CallLog* sessionLog = nullptr;

void OpenCloseNotify(void* driverObject, int count, int opened, void* argument) {
  sessionLog->Add({driverObject != nullptr ? 1L : 0L, count, opened, argument != nullptr ? 1L : 0L});
}

void InterruptHandler(void* argument, unsigned value, unsigned mask) {
  sessionLog->Add({argument != nullptr ? 1L : 0L, static_cast<long>(value), static_cast<long>(mask)});
}

void Marker(void*) { sessionLog->Add({-1}); }

void ServiceRequestHandler(void*, unsigned value) { sessionLog->Add({-2, static_cast<long>(value)}); }

class SessionsTest : public ServedDeviceTest {
 protected:
  void SetUp() override {
    ServedDeviceTest::SetUp();
    sessionLog = &log;
    int status = 0;
    allocator = inet_shMemOpsNew(&status);
    ASSERT_NE(allocator, nullptr);
  }
  void TearDown() override {
    for (SessionRecord* session : sessions) lanlink::CloseSession(session);
    ServedDeviceTest::TearDown();
  }
  int Open(const char* name, int address = -1, lanlink::OpenedSession* result = nullptr) {
    lanlink::OpenedSession opened;
    const int status = lanlink::OpenSession(name, address, allocator, &opened);
    if (opened.session != nullptr) sessions.push_back(opened.session);
    if (result != nullptr) *result = opened;
    return status;
  }
  // Waits until the device's channel has run everything posted so far.
  void DrainDeviceChannel(std::size_t callsSoFar) {
    lanlink::PostCallback(lanlink::RecordAt<lanlink::ChannelRecord>(device->callbackChannel), lanlink::kCallbackMarker,
                          lanlink::FunctionId(&Marker), 0, 0, nullptr, true);
    log.WaitFor(callsSoFar + 1);
  }

  ZarvMemOps* allocator = nullptr;
  std::vector<SessionRecord*> sessions;
  CallLog log;
};

}  // namespace

TEST_F(SessionsTest, OpenLinksTheSessionAndTellsTheDeviceSideItsCount) {
  int object = 0;
  int argument = 0;
  device->driverObject = lanlink::IdOf(&object);
  device->notifications[lanlink::kSessionOpenClose] = {lanlink::FunctionId(&OpenCloseNotify), lanlink::IdOf(&argument)};
  lanlink::OpenedSession first, second;
  ASSERT_EQ(Open("inst0", -1, &first), 0);
  ASSERT_EQ(Open("qxib8", 11, &second), 0);
  EXPECT_EQ(first.mode, lanlink::kLanMode);
  EXPECT_EQ(second.mode, lanlink::kGpibAddressed);
  EXPECT_EQ(second.busAddress, 11);
  EXPECT_EQ(device->sessionCount, 2);
  EXPECT_EQ(device->firstSession, OffsetOf(second.session));
  EXPECT_EQ(second.session->nextSession, OffsetOf(first.session));
  EXPECT_EQ(first.session->linked, 1);
  EXPECT_NE(first.session->callbackChannel, 0u);
  EXPECT_EQ(lanlink::ObjectOf<lanlink::DeviceRecord>(first.session->device), device);
  EXPECT_EQ(device->operation, 0u);  // the session in progress was put back
  EXPECT_EQ(log.WaitFor(2), (std::vector<std::vector<long>>{{1, 1, 1, 1}, {1, 2, 1, 1}}));

  lanlink::CloseSession(sessions.back());
  sessions.pop_back();
  EXPECT_EQ(device->sessionCount, 1);
  EXPECT_EQ(device->firstSession, OffsetOf(first.session));
  EXPECT_EQ(log.WaitFor(3).back(), (std::vector<long>{1, 1, 0, 1}));
}

TEST_F(SessionsTest, EleventhSessionGetsNineAndBadNamesTwentyOne) {
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Open(i % 2 == 0 ? "inst0" : "8"), 0);
  EXPECT_EQ(Open("inst0"), 9);
  EXPECT_EQ(Open("inst1"), 21);
  EXPECT_EQ(Open("inst0", 3), 21);
  EXPECT_EQ(Open(""), 21);
  EXPECT_EQ(sessions.size(), 10u);
  lanlink::CloseSession(sessions.back());
  sessions.pop_back();
  EXPECT_EQ(Open("9", 0), 0);
}

TEST_F(SessionsTest, ClosedDeviceStaysUntilItsLastSessionCloses) {
  ASSERT_EQ(Open("inst0"), 0);
  const std::uint32_t at = OffsetOf(device);
  lanlink::CloseServedDevice(device);
  device = nullptr;
  auto* record = reinterpret_cast<lanlink::DeviceRecord*>(base + at);
  EXPECT_EQ(record->state, lanlink::kDeviceClosed);
  EXPECT_EQ(lanlink::Drivers()->firstDevice, 0u);
  EXPECT_EQ(lanlink::Drivers()->devicesInUse, 1u);  // the number stays taken
  EXPECT_NE(reinterpret_cast<lanlink::BlockHeader*>(base + at)[-1].owner, 0u);
  EXPECT_EQ(Open("inst0"), 21);

  lanlink::CloseSession(sessions.front());
  sessions.clear();
  EXPECT_EQ(reinterpret_cast<lanlink::BlockHeader*>(base + at)[-1].owner, 0u);
  EXPECT_EQ(lanlink::Drivers()->devicesInUse, 0u);
}

TEST_F(SessionsTest, InterruptReachesTheSessionsHandlerAndCloseLetsTheServerDropItsHandles) {
  lanlink::OpenedSession opened;
  ASSERT_EQ(Open("inst0", -1, &opened), 0);
  int argument = 0;
  opened.session->interruptHandler = lanlink::FunctionId(&InterruptHandler);
  opened.session->interruptArgument = lanlink::IdOf(&argument);
  opened.session->interruptValue = 77;
  opened.session->interruptMask = 0x4;
  auto* deviceChannel = lanlink::RecordAt<lanlink::ChannelRecord>(device->callbackChannel);
  ASSERT_EQ(lanlink::PostCallback(deviceChannel, lanlink::kCallbackInterrupt, 0, 0x1, 0, nullptr, true), 0);
  ASSERT_EQ(lanlink::PostCallback(deviceChannel, lanlink::kCallbackInterrupt, 0, 0x6, 0, nullptr, true), 0);
  EXPECT_EQ(log.WaitFor(1), (std::vector<std::vector<long>>{{1, 77, 6}}));  // only the mask that shares a bit
  const std::uint32_t serverMutex = opened.session->serverSessionCallbackMutex;
  EXPECT_NE(lanlink::PointerOf(serverMutex), nullptr);

  lanlink::CloseSession(opened.session);
  sessions.clear();
  DrainDeviceChannel(1);
  EXPECT_EQ(lanlink::PointerOf(serverMutex), nullptr);
}

TEST_F(SessionsTest, ClosingTheDeviceDropsTheServersHandlesOfSessionsStillOpen) {
  lanlink::OpenedSession opened;
  ASSERT_EQ(Open("inst0", -1, &opened), 0);
  opened.session->serviceRequestEnabled = 1;
  opened.session->serviceRequestHandler = lanlink::FunctionId(&ServiceRequestHandler);
  opened.session->serviceRequestValue = 9;
  auto* deviceChannel = lanlink::RecordAt<lanlink::ChannelRecord>(device->callbackChannel);
  ASSERT_EQ(lanlink::PostCallback(deviceChannel, lanlink::kCallbackServiceRequest, 0, 0, 0, nullptr, true), 0);
  EXPECT_EQ(log.WaitFor(1).front(), (std::vector<long>{-2, 9}));  // through the server's handles of the session
  const std::uint32_t serverMutex = opened.session->serverSessionCallbackMutex;
  ASSERT_NE(lanlink::PointerOf(serverMutex), nullptr);
  lanlink::CloseServedDevice(device);
  device = nullptr;
  EXPECT_EQ(lanlink::PointerOf(serverMutex), nullptr);
}

TEST_F(SessionsTest, WaitForTheDeviceSideEndsOnItsSignalOnTimeOutAndOnClose) {
  lanlink::OpenedSession opened;
  ASSERT_EQ(Open("inst0", -1, &opened), 0);
  SessionRecord* session = opened.session;
  auto signal = [&] {
    // The device side answers the way it does: under its handle mutex, clearing the bit it serves.
    lanlink::LockMutexId(device->handleMutex, 0);
    device->clientWaitFlags &= static_cast<std::uint8_t>(~lanlink::kWaitOutput);
    lanlink::SetEventId(device->clientWaitEvent);
    lanlink::UnlockMutexId(device->handleMutex);
  };
  ASSERT_EQ(lanlink::LockMutexId(session->handleMutex, 0), 0);
  auto answer = std::async(std::launch::async, [&] {
    for (int i = 0; i < 10000 && (device->clientWaitFlags & lanlink::kWaitOutput) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    signal();
  });
  EXPECT_EQ(lanlink::WaitForDeviceSide(session, 10000, lanlink::kWaitOutput), 0);  // holds the mutex again
  answer.get();
  EXPECT_EQ(device->clientWaitFlags, 0);

  EXPECT_EQ(lanlink::WaitForDeviceSide(session, 30, lanlink::kWaitOutput), 15);  // and lets go of it
  EXPECT_EQ(device->clientWaitFlags, 0);

  lanlink::DeviceRecord* record = device;
  lanlink::CloseServedDevice(device);
  device = nullptr;
  ASSERT_EQ(lanlink::LockMutexId(session->handleMutex, 0), 0);
  EXPECT_EQ(lanlink::WaitForDeviceSide(session, 1000, lanlink::kWaitInputRoom), 3);
  EXPECT_EQ(record->clientWaitFlags, 0);
}

TEST_F(SessionsTest, ClientInAnotherProcessOpensAndClosesAndTheServerHearsBoth) {
  int object = 0;
  int argument = 0;
  device->driverObject = lanlink::IdOf(&object);
  device->notifications[lanlink::kSessionOpenClose] = {lanlink::FunctionId(&OpenCloseNotify), lanlink::IdOf(&argument)};
  const pid_t child = fork();
  if (child == 0) {
    int status = 0;
    lanlink::OpenedSession opened;
    if (lanlink::OpenSession("qxib8", -1, inet_shMemOpsNew(&status), &opened) != 0) _exit(1);
    if (opened.mode != lanlink::kGpibUnaddressed) _exit(2);
    lanlink::CloseSession(opened.session);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(log.WaitFor(2), (std::vector<std::vector<long>>{{1, 1, 1, 1}, {1, 0, 0, 1}}));
  EXPECT_EQ(device->sessionCount, 0);
  EXPECT_EQ(device->firstSession, 0u);
}
