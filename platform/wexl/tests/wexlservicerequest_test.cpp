// wexlservicerequest_test.cpp - service requests of an instrument that this process serves
// through lanlink's server entry reach a handler of the library through the driver
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "driverfixture.h"
#include "lanlink/driverobject.h"
#include "wexl/wexl.h"
#include "zarvrt/zarvmemops.h"

namespace {

constexpr int kMessageAvailable = 0x10;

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

// The instrument "wexlsrq" served by this process; its status byte and enable mask set as the
// firmware server's device loop sets them.
class ServiceRequestTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    seen = &seen_;
    host_ = ZarvMemOpsNew("ramHandle", 0, 0, 0);
    int status = -1;
    object_ = lanlink_openMSWin("wexlsrq", 12, "", 0, 0, 4096, 4096, 10, host_, nullptr, nullptr, &status);
    ASSERT_NE(object_, nullptr) << status;
    AddDriverInterface("wexlsrq", 12);
  }
  void TearDown() override {
    DriverTest::TearDown();
    if (object_ != nullptr) object_->table->close(object_);
    host_->destroy(host_);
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
  void RaiseMessageAvailable() {
    object_->table->spollClear(object_, kMessageAvailable);
    object_->table->spollSet(object_, kMessageAvailable);
  }

  Seen seen_;
  ZarvMemOps* host_ = nullptr;
  LanDriverObject* object_ = nullptr;
};

TEST_F(ServiceRequestTest, RunsTheHandlerOnTheDriversThreadAndHoldsItWhileDeliveryIsOff) {
  const int session = Open("wexlsrq");
  ASSERT_NE(session, 0);
  ASSERT_EQ(wexl_onsrq(session, OnServiceRequest), kWexlOk);
  object_->table->spollEnSet(object_, kMessageAvailable);
  RaiseMessageAvailable();
  ASSERT_TRUE(WaitForRequests(1));
  EXPECT_EQ(seen_.sessions[0], session);
  EXPECT_NE(seen_.threads[0], std::this_thread::get_id());
  unsigned char status = 0;
  ASSERT_EQ(wexl_readstb(session, &status), kWexlOk);
  EXPECT_EQ(status, kMessageAvailable | 0x40);

  // Switched off, the request waits; a poll that returns after it was raised finds no handler run.
  ASSERT_EQ(wexl_handlers_on(0), kWexlOk);
  RaiseMessageAvailable();
  ASSERT_EQ(wexl_readstb(session, &status), kWexlOk);
  EXPECT_EQ(Requests(), 1u);
  ASSERT_EQ(wexl_handlers_on(1), kWexlOk);
  EXPECT_TRUE(WaitForRequests(2));

  // Removed, the handler sees no more requests; the session closes with its thread.
  ASSERT_EQ(wexl_onsrq(session, nullptr), kWexlOk);
  RaiseMessageAvailable();
  ASSERT_EQ(wexl_readstb(session, &status), kWexlOk);
  EXPECT_EQ(Requests(), 2u);
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
