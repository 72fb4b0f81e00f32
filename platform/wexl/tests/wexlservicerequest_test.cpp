// wexlservicerequest_test.cpp - service requests of the firmware server's instrument reach a
// handler of the library through the driver
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "driverfixture.h"
#include "lanserver.h"
#include "wexl/wexl.h"

namespace {

constexpr int kMessageAvailable = 0x10;
constexpr int kRequestService = 0x40;

struct Seen {
  std::mutex lock;
  std::condition_variable changed;
  std::vector<int> sessions;
  std::vector<std::thread::id> threads;
};
Seen* seen = nullptr;

void OnServiceRequest(int session) {
  std::lock_guard<std::mutex> hold(seen->lock);
  seen->sessions.push_back(session);
  seen->threads.push_back(std::this_thread::get_id());
  seen->changed.notify_all();
}

// The firmware server serving its serial tester system as "inst0"; the session's handle "_LA"
// enables message available, so each answer read in full and followed by a query raises a
// service request.
class ServiceRequestTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    seen = &seen_;
    AddDriverInterface("inst0", 9);
    lanlink_test::DescribeSerialTester(demo_);
    unsigned short socketPort = FreeServerPort();
    daemon_ = lanlink_test::StartLanServer(demo_, socketPort, false, 0, {"VYRKESSNOCHECKS=1"});
    ASSERT_NE(daemon_, nullptr);
    ASSERT_TRUE(daemon_->WaitForOutput("listening on 127.0.0.1")) << daemon_->Output();
  }
  void TearDown() override {
    DriverTest::TearDown();
    sessions_.clear();
    if (daemon_ != nullptr) {
      daemon_->Signal(SIGTERM);
      EXPECT_EQ(daemon_->Wait(), 0) << daemon_->Output();
    }
    seen = nullptr;
  }
  bool WaitForRequests(std::size_t count) {
    std::unique_lock<std::mutex> hold(seen_.lock);
    return seen_.changed.wait_for(hold, std::chrono::seconds(10), [&] { return seen_.sessions.size() >= count; });
  }
  std::size_t Requests() {
    std::lock_guard<std::mutex> hold(seen_.lock);
    return seen_.sessions.size();
  }
  // Message available and the request of the serial poll's status byte; its summary bits follow
  // the modules' own cycles.
  static int StatusByte(int session) {
    unsigned char status = 0xFF;
    EXPECT_EQ(wexl_readstb(session, &status), kWexlOk);
    return status & (kMessageAvailable | kRequestService);
  }

  Seen seen_;
  DemoDescription demo_;
  std::unique_ptr<DaemonProcess> daemon_;
};

TEST_F(ServiceRequestTest, RunsTheHandlerOnTheDriversThreadAndHoldsItWhileDeliveryIsOff) {
  const int session = Open("inst0");
  ASSERT_NE(session, 0);
  ASSERT_EQ(wexl_timeout(session, 10000), kWexlOk);
  ASSERT_EQ(wexl_onsrq(session, OnServiceRequest), kWexlOk);
  ASSERT_EQ(Write(session, ":VYR:INST:HAND:CRE? LA,\"S275XA\",\"S275XA\""), kWexlOk);
  EXPECT_EQ(Read(session), (Reply{kWexlOk, "_LA\n", kWexlReasonEnd}));
  ASSERT_EQ(Write(session, ":_LA:*CLS;:_LA:*SRE 16"), kWexlOk);
  ASSERT_EQ(Write(session, ":_LA:*SRE?"), kWexlOk);
  ASSERT_TRUE(WaitForRequests(1));
  EXPECT_EQ(seen_.sessions[0], session);
  EXPECT_NE(seen_.threads[0], std::this_thread::get_id());
  EXPECT_EQ(StatusByte(session), kMessageAvailable | kRequestService);
  EXPECT_EQ(Read(session), (Reply{kWexlOk, "16\n", kWexlReasonEnd}));

  // Switched off, the request waits until delivery is on again.
  ASSERT_EQ(wexl_handlers_on(0), kWexlOk);
  ASSERT_EQ(Write(session, ":_LA:*SRE?"), kWexlOk);
  EXPECT_EQ(Read(session), (Reply{kWexlOk, "16\n", kWexlReasonEnd}));
  EXPECT_EQ(Requests(), 1u);
  ASSERT_EQ(wexl_handlers_on(1), kWexlOk);
  EXPECT_TRUE(WaitForRequests(2));

  // Removed, the handler sees no more requests; the session closes with its thread.
  ASSERT_EQ(wexl_onsrq(session, nullptr), kWexlOk);
  ASSERT_EQ(Write(session, ":_LA:*SRE?"), kWexlOk);
  EXPECT_EQ(Read(session), (Reply{kWexlOk, "16\n", kWexlReasonEnd}));
  EXPECT_EQ(StatusByte(session), 0);
  EXPECT_EQ(Requests(), 2u);
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
