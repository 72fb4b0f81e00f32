// linkfixture.h - a served device in the test's own name space, and calls the tests wait for
#pragma once

#include "deviceregistry.h"
#include "lanlink/linkrecords.h"
#include "regionfixture.h"
#include "serveddevice.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace lanlink_test {

// Calls that arrive on a callback thread, each recorded as a list of numbers.
class CallLog {
 public:
  void Add(std::vector<long> call) {
    std::lock_guard hold(guard_);
    calls_.push_back(std::move(call));
    changed_.notify_all();
  }
  // Waits until count calls arrived (at most 10 s); the calls so far.
  std::vector<std::vector<long>> WaitFor(std::size_t count) {
    std::unique_lock hold(guard_);
    changed_.wait_for(hold, std::chrono::seconds(10), [&] { return calls_.size() >= count; });
    return calls_;
  }

 private:
  std::mutex guard_;
  std::condition_variable changed_;
  std::vector<std::vector<long>> calls_;
};

// A device "inst0" (LAN unit 9; GPIB "qxib8", unit 8, address 11) served by this process.
class ServedDeviceTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    ASSERT_EQ(lanlink::ServeDevice(lanlink::DeviceSpec{"inst0", 9, "qxib8", 8, 11, 4096, 4096, 10}, &device), 0);
  }
  void TearDown() override {
    if (device != nullptr) lanlink::CloseServedDevice(device);
    LibraryTest::TearDown();
  }

  lanlink::DeviceRecord* device = nullptr;
};

}  // namespace lanlink_test
