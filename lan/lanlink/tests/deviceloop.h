// deviceloop.h - a device served through the server entry, with the server's part played by a thread
#pragma once

#include "lanlink/driverobject.h"
#include "regionfixture.h"

#include "memops/zarvmemops.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lanlink_test {

// The server's result of lanlink's internal codes in these tests: the code plus 100.
inline int TestHostResult(LanDriverObject*, int code) { return code + 100; }

inline std::intptr_t Request(LanDriverObject* object, int item, std::intptr_t value = 0, bool query = false) {
  DriverRequest request{item, value};
  if (query) {
    object->table->status(object, &request);
    return request.value;
  }
  return object->table->control(object, &request);
}

// Reads program messages as the firmware server's device loop does and answers every query with
// "ANSWER:" and the message up to its "?"; protocol errors clear input and output and are
// acknowledged. The codes above 255 it read are kept.
class DeviceLoop {
 public:
  explicit DeviceLoop(LanDriverObject* object) : object_(object), thread_([this] { Run(); }) {}
  ~DeviceLoop() { Stop(); }
  // Ends the loop with the end of input and waits for it.
  void Stop() {
    if (!thread_.joinable()) return;
    Request(object_, ioc_eof_terminate);
    thread_.join();
  }
  // Waits until the loop has read the code (at most 10 s).
  bool WaitForCode(int code) {
    std::unique_lock hold(guard_);
    return changed_.wait_for(hold, std::chrono::seconds(10), [&] { return Seen(code); });
  }
  std::vector<int> Codes() {
    std::lock_guard hold(guard_);
    return codes_;
  }
  // Waits until the loop has ended that many messages, its answers written and the end of each
  // message parsed (at most 10 s): what the exchange does with new input depends on it.
  bool WaitForMessagesEnded(int count) {
    std::unique_lock hold(guard_);
    return changed_.wait_for(hold, std::chrono::seconds(10), [&] { return ended_ >= count; });
  }

 private:
  bool Seen(int code) const {
    for (int seen : codes_)
      if (seen == code) return true;
    return false;
  }
  void Run() {
    std::string message;
    for (;;) {
      const int code = object_->getChar(object_);
      if (code <= 0xFF) {
        message += static_cast<char>(code);
        continue;
      }
      {
        std::lock_guard hold(guard_);
        codes_.push_back(code);
        changed_.notify_all();
      }
      if (code == LEX_EOF) return;
      if (code == LEX_END || code == LEX_NL_END) {
        const std::size_t mark = message.find('?');
        if (mark != std::string::npos) {
          Request(object_, ioc_valid_query);
          const std::string answer = "ANSWER:" + message.substr(0, mark);
          object_->table->putBlock(object_, answer.data(), static_cast<long>(answer.size()));
          object_->table->putChar(object_, LEX_NL_END);
        }
        Request(object_, ioc_eom_parsed);
        std::lock_guard hold(guard_);
        ++ended_;
        changed_.notify_all();
      } else if (code != LEX_GET) {
        Request(object_, ioc_clear_input);
        Request(object_, ioc_clear_output);
        Request(object_, ioc_release_error);
      }
      message.clear();
    }
  }

  LanDriverObject* object_;
  std::mutex guard_;
  std::condition_variable changed_;
  std::vector<int> codes_;
  int ended_ = 0;
  std::thread thread_;
};

// The library started in a name space of the test's own, the device "inst0" (LAN unit 9; GPIB
// "qxib8", unit 8, address 11) served through the server entry with the host allocator.
class DriverObjectTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    host = ZarvMemOpsNew("ramHandle", 0, 0, 0);
    object = Open("inst0", 9, "qxib8", 8, 11, &status);
    ASSERT_NE(object, nullptr) << status;
    object->hostResult = TestHostResult;
  }
  void TearDown() override {
    if (object != nullptr) object->table->close(object);
    host->destroy(host);
    LibraryTest::TearDown();
  }
  LanDriverObject* Open(const char* lanName, int lanUnit, const char* gpibName, int gpibUnit, int address,
                        int* result) {
    return lanlink_openMSWin(lanName, lanUnit, gpibName, gpibUnit, address, 4096, 4096, 10, host, nullptr, nullptr,
                             result);
  }

  ZarvMemOps* host = nullptr;
  LanDriverObject* object = nullptr;
  int status = -1;
};

}  // namespace lanlink_test
