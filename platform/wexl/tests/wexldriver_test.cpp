// wexldriver_test.cpp - sessions on interfaces of the internal-instrument driver: queries to the
// real firmware server, device sessions, transactions, locks and the refusals
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <memory>
#include <string>

#include "driverfixture.h"
#include "lanlink/l488.h"
#include "lanserver.h"
#include "testsupport/daemonprocess.h"
#include "testsupport/demodescription.h"
#include "wexl/wexl.h"
#include "wexl/wexlinterfaces.h"

namespace {

constexpr int kServerBusAddress = 5;

// The firmware server serving "inst0" and, on the emulated bus at address 5, "qxib8".
class ServerDriverTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    AddDriverInterface("inst0", 9);
    AddDriverInterface("qxib8", 8);
    unsigned short socketPort = FreeServerPort();
    daemon_ = lanlink_test::StartLanServer(demo_, socketPort, true, kServerBusAddress);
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
  }

  DemoDescription demo_;
  std::unique_ptr<DaemonProcess> daemon_;
};

TEST_F(ServerDriverTest, InterfaceAndDeviceSessionsQueryTheServer) {
  const int lan = Open("inst0");
  ASSERT_NE(lan, 0);
  int type = 0;
  EXPECT_EQ(wexl_session_type(lan, &type), kWexlOk);
  EXPECT_EQ(type, kWexlInterfaceSession);
  ASSERT_EQ(wexl_timeout(lan, 10000), kWexlOk);
  ASSERT_EQ(Write(lan, ":VYR:IDN?"), kWexlOk);
  const Reply answer = Read(lan);
  ASSERT_EQ(answer.error, kWexlOk);
  EXPECT_NE(answer.text.find("Velmora"), std::string::npos) << answer.text;
  EXPECT_EQ(answer.reason, kWexlReasonEnd);
  EXPECT_EQ(Read(lan, 0), (Reply{kWexlOk, "", kWexlReasonRequest}));
  // The termination character ends the read.
  ASSERT_EQ(wexl_termchr(lan, ','), kWexlOk);
  ASSERT_EQ(Write(lan, ":VYR:IDN?"), kWexlOk);
  EXPECT_EQ(Read(lan), (Reply{kWexlOk, answer.text.substr(0, answer.text.find(',') + 1), kWexlReasonTermChar}));

  // A device session at the server's bus address: the same answer through the emulated bus.
  const int device = Open("qxib8,5");
  ASSERT_NE(device, 0);
  EXPECT_EQ(wexl_session_type(device, &type), kWexlOk);
  EXPECT_EQ(type, kWexlDeviceSession);
  ASSERT_EQ(Write(device, ":VYR:IDN?"), kWexlOk);
  EXPECT_EQ(Read(device), answer);
  std::int32_t addresses[2] = {};
  EXPECT_EQ(wexl_control(device, 8, 0, addresses), kWexlOk);
  EXPECT_EQ(addresses[0], kServerBusAddress);
  EXPECT_EQ(addresses[1], -1);
  unsigned char status = 0xFF;
  EXPECT_EQ(wexl_readstb(device, &status), kWexlOk);
  EXPECT_EQ(status & 0x10, 0);
  EXPECT_EQ(wexl_clear(device), kWexlOk);
  EXPECT_EQ(wexl_trigger(device), kWexlOk);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ServerDriverTest, ATransactionWritesTheQueryAndReadsItsAnswer) {
  const int lan = Open("inst0");
  ASSERT_NE(lan, 0);
  ASSERT_EQ(Write(lan, ":VYR:IDN?"), kWexlOk);
  const Reply expected = Read(lan);
  ASSERT_EQ(expected.error, kWexlOk);
  const std::string query = ":VYR:IDN?";
  char answer[256] = {};
  L488Transaction transaction{query.c_str(), static_cast<int>(query.size()), 0, 1, answer, sizeof answer, 0, -1, 0,
                              0, 0};
  ASSERT_EQ(wexl_control(lan, 0x1001, 0, &transaction), kWexlOk);
  EXPECT_EQ(transaction.written, static_cast<int>(query.size()));
  EXPECT_EQ(std::string(answer, static_cast<std::size_t>(transaction.readCount)), expected.text);
  EXPECT_EQ(transaction.reason, kWexlReasonEnd);
}

TEST_F(ServerDriverTest, ALockKeepsOtherSessionsOutUntilItIsReleased) {
  const int holder = Open("inst0");
  const int other = Open("inst0");
  ASSERT_NE(holder, 0);
  ASSERT_NE(other, 0);
  ASSERT_EQ(wexl_lock(holder, 0), kWexlOk);
  EXPECT_EQ(Write(other, ":VYR:IDN?"), kWexlLocked);
  ASSERT_EQ(wexl_timeout(other, 100), kWexlOk);
  EXPECT_EQ(wexl_lock(other, 1), kWexlTimeout);
  ASSERT_EQ(Write(holder, ":VYR:IDN?"), kWexlOk);
  EXPECT_EQ(Read(holder).error, kWexlOk);
  ASSERT_EQ(wexl_unlock(holder), kWexlOk);
  EXPECT_EQ(wexl_unlock(holder), kWexlNotLocked);
  ASSERT_EQ(wexl_timeout(other, 10000), kWexlOk);
  ASSERT_EQ(Write(other, ":VYR:IDN?"), kWexlOk);
  EXPECT_EQ(Read(other).error, kWexlOk);
  EXPECT_EQ(errors_, (std::vector<int>{kWexlLocked, kWexlTimeout, kWexlNotLocked}));
}

TEST_F(DriverTest, OpensThatTheDriverOrTheLibraryRefuse) {
  AddDriverInterface("inst7", 7);
  ASSERT_GE(wexl::AddInterface({"nodriver", "nosuchdriver", 3}), 0);
  const struct {
    const char* text;
    int error;
  } cases[] = {
      {"inst7,cmdr", kWexlNotSupported},  // commander sessions belong to the simulated boards
      {"inst7,31", kWexlBadArgument},     // no such primary address
      {"nodriver", kWexlOpenFailed},      // no library of that name
      {"inst7", kWexlOpenFailed},         // no instrument of that name is served
  };
  for (const auto& c : cases) {
    errors_.clear();
    EXPECT_EQ(wexl_open(c.text), 0) << c.text;
    EXPECT_EQ(errors_, std::vector<int>{c.error}) << c.text;
  }
  // The driver reported the unknown instrument through the library's print service.
  ASSERT_FALSE(printed_.empty());
  EXPECT_EQ(printed_.back().rfind("QX Internal Instrument driver - Error", 0), 0u) << printed_.back();
  // Driver calls on no session, and a null status byte.
  errors_.clear();
  EXPECT_EQ(wexl_lock(999, 0), kWexlBadSession);
  unsigned char status = 0;
  EXPECT_EQ(wexl_readstb(999, nullptr), kWexlBadArgument);
  EXPECT_EQ(wexl_readstb(999, &status), kWexlBadSession);
  EXPECT_EQ(wexl_handlers_on(2), kWexlBadArgument);
}

}  // namespace
