// bridgefixture.h - the firmware server serving its instrument through lanlink, and this
// process reaching it through the driver's entry table as the I/O library does
#pragma once

#include "wexl/qxinst.h"

#include "d488.h"
#include "d488records.h"
#include "lanserver.h"
#include "testsupport/lineclient.h"
#include "registry/scopedregistryroot.h"
#include "testsupport/daemonprocess.h"
#include "testsupport/demodescription.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

namespace lanbridge_test {

constexpr long kWaitMs = 10000;
constexpr int kServerBusAddress = 5;
constexpr int kControllerBusAddress = 21;

// The library's side of a session: the entry table and the interface configuration.
class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override { qxinst_getentry(&entries, nullptr, nullptr); }

  // The server with the network instrument "inst0" and, with emulation, "qxib8" at bus address 5.
  void StartServer(bool emulation, const std::vector<std::string>& environment = {}) {
    socketPort_ = FreeServerPort();
    daemon_ = lanlink_test::StartLanServer(demo_, socketPort_, emulation, kServerBusAddress, environment);
    ASSERT_NE(daemon_, nullptr);
    ASSERT_TRUE(daemon_->WaitForOutput("listening on 127.0.0.1")) << daemon_->Output();
  }
  void TearDown() override {
    for (void* session : sessions_) entries.close(session);
    if (daemon_ != nullptr) {
      daemon_->Signal(SIGTERM);
      EXPECT_EQ(daemon_->Wait(), 0) << daemon_->Output();
    }
  }

  std::string SocketAnswer(const std::string& query) {
    LineClient client(socketPort_);
    client.Send(query + "\n");
    return client.ReadUntil("\n");
  }

  // Opens a session (primary -1: the interface); the status, the session kept for TearDown.
  int Open(const char* name, int primary, void** session, int secondary = -1) {
    config.busAddress = kControllerBusAddress;
    const int status = entries.open(name, primary, secondary, 0, 0, 0, &config, session);
    if (status == 0) sessions_.push_back(*session);
    return status;
  }
  void* OpenOk(const char* name, int primary = -1) {
    void* session = nullptr;
    EXPECT_EQ(Open(name, primary, &session), 0) << name;
    return session;
  }
  void Close(void* session) {
    std::erase(sessions_, session);
    EXPECT_EQ(entries.close(session), 0);
  }

  int Write(void* session, const std::string& text, int flags = 0x08, long timeoutMs = kWaitMs) {
    int written = -1;
    const int status = entries.write(session, flags, timeoutMs, text.data(), static_cast<int>(text.size()), &written);
    if (status == 0) {
      EXPECT_EQ(written, static_cast<int>(text.size()));
    }
    return status;
  }
  struct Reply {
    int status;
    std::string text;
    int reason;
    bool operator==(const Reply&) const = default;
  };
  Reply Read(void* session, int count = 512, int flags = 0, int termination = 0) {
    std::string buffer(static_cast<std::size_t>(count), '\0');
    int read = -1;
    int reason = -1;
    const int status = entries.read(session, flags, kWaitMs, termination, buffer.data(), count, &read, &reason);
    buffer.resize(static_cast<std::size_t>(read));
    return {status, buffer, reason};
  }

  // The d488 records of a library session.
  struct Records {
    lanbridge::D488Device* device;
    lanbridge::D488Session* session;
  };
  static Records RecordsOf(void* session);

  QxinstEntryTable entries{};
  QxinstConfig config{};
  registry::ScopedRegistryRoot registry_;
  DemoDescription demo_;
  std::unique_ptr<DaemonProcess> daemon_;
  std::vector<void*> sessions_;
  unsigned short socketPort_ = 0;
};

}  // namespace lanbridge_test
