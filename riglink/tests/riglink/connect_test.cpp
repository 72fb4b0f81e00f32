// connect_test.cpp - connection texts, connect and disconnect results of the client object
#include "portsetting.h"
#include "testsupport/fullbacklog.h"
#include "testsupport/scriptedpeer.h"

#include "basetypes/dstring.h"
#include "riglink/vyrinstrument.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

namespace {

// Tests how VyrInstrument connects and disconnects: the forms of the connection text, the port
// rule, the failures with their messages, and the state left behind. Tests that create an
// instrument set the port setting first, because it is read at construction. Scripted peers accept
// the good connects; an unused port, a full listener queue and an unknown name bring about
// failures.
ScriptedPeer::Reply Ok(const std::string&) { return {"  0\t\r"}; }

// Counts the entries of /proc/self/fd, so it needs Linux. Reading the directory takes a descriptor
// of its own, which is counted too; the result is only good for comparison with another count.
long OpenDescriptors() {
  const std::filesystem::directory_iterator entries("/proc/self/fd");
  return static_cast<long>(std::distance(begin(entries), end(entries)));
}

TEST(ConnectTest, ConnectionTextsGiveHostAndPort) {
  ScriptedPeer peer(Ok);
  const std::string port = std::to_string(peer.Port());
  // The setting names the peer's port, so that the texts without a port reach the peer as well.
  ScopedPortSetting setting(port.c_str());
  struct Case {
    std::string text;
    const char* host;
  } cases[] = {
      {"", "127.0.0.1"},
      {":" + port, "127.0.0.1"},
      {"127.0.0.1:" + port, "127.0.0.1"},
      {"127.0.0.1 " + port, "127.0.0.1"},
      {"127.0.0.1, " + port, "127.0.0.1"},
      {"127.0.0.1;\t" + port, "127.0.0.1"},
      {"localhost:" + port, "localhost"},
      {"127.0.0.1", "127.0.0.1"},
  };
  for (const Case& c : cases) {
    riglink::VyrInstrument instrument;
    ASSERT_EQ(instrument.ConnectToServer(Dstring(c.text.c_str())), 0) << c.text;
    EXPECT_EQ(instrument.IsConnectedToServer(), 1);
    EXPECT_STREQ(instrument.GetHost(), c.host) << c.text;
    EXPECT_EQ(instrument.GetPort(), port) << c.text;
    EXPECT_EQ(instrument.DisconnectServer(), 0);
    // Host and port describe a live connection only, so disconnecting empties both.
    EXPECT_STREQ(instrument.GetHost(), "");
    EXPECT_STREQ(instrument.GetPort(), "");
    EXPECT_EQ(instrument.IsConnectedToServer(), 0);
  }
}

TEST(ConnectTest, PortOutsideOneTo65534IsRefusedWithTheSpecificationText) {
  ScopedPortSetting setting("2203");
  // Three ways to fail: 0 is a number but below 1, 65535 is one past the upper end, and x1 does
  // not begin with a digit.
  for (const char* port : {"0", "65535", "x1"}) {
    riglink::VyrInstrument instrument;
    const std::string text = std::string("127.0.0.1:") + port;
    EXPECT_EQ(instrument.ConnectToServer(Dstring(text.c_str())), -3);
    EXPECT_EQ(std::string(instrument.GetErrMessage(-3).c_str()),
              std::string("-360,\"Communication error;70003 Connection failed: Port specivication (") +
                  port + ") is not a number 1...65534\"");
    EXPECT_EQ(instrument.IsConnectedToServer(), 0);
  }
}

TEST(ConnectTest, Port65534IsAcceptedAndTried) {
  ScopedPortSetting setting("2203");
  riglink::VyrInstrument instrument;
  const int result = instrument.ConnectToServer("127.0.0.1:65534");
  // Another program may own this port; a successful connect would then say nothing about the
  // failure text checked below.
  if (result == 0) GTEST_SKIP() << "something listens on port 65534";
  EXPECT_EQ(result, -3);
  // The message of the connect step proves that the port passed the range check; a refused port
  // would have left the port text instead.
  EXPECT_NE(std::string(instrument.GetErrMessage(-3).c_str()).find("Connect to server: "),
            std::string::npos);
}

TEST(ConnectTest, RefusedConnectionStoresTheSocketErrorText) {
  ScopedPortSetting setting("2203");
  riglink::VyrInstrument instrument;
  // With no listener the loopback refuses at once, and ECONNREFUSED is reported as 10061.
  const std::string text = "127.0.0.1:" + std::to_string(UnusedPort());
  EXPECT_EQ(instrument.ConnectToServer(Dstring(text.c_str())), -3);
  EXPECT_STREQ(instrument.GetErrMessage(-3).c_str(),
               "-360,\"Communication error;70003 Connection failed: Connect to server: Winsock (WSA) "
               "error 10061 Connection refused (no server running)\"");
  EXPECT_STREQ(instrument.GetHost(), "");
}

TEST(ConnectTest, HostThatDoesNotAnswerGivesUpWithTheSocketErrorText) {
  // While the listener's queue is full a new connect gets no answer, so Connect has to give up by
  // itself after its 5000 ms.
  FullBacklog silent;
  if (!silent.Full()) GTEST_SKIP() << "the loopback listener's queue could not be filled";
  ScopedPortSetting setting("2203");
  riglink::VyrInstrument instrument;
  // Taken after the listener and the instrument exist, so that a socket left open by the connect
  // would show as a difference.
  const long descriptors = OpenDescriptors();
  const std::string text = "127.0.0.1:" + std::to_string(silent.Port());
  // Runs in a second thread so that the wait can be bounded. The future's destructor still waits
  // for that thread, so a failed assertion ends the test only once the connect has returned.
  auto connecting = std::async(std::launch::async,
                               [&] { return instrument.ConnectToServer(Dstring(text.c_str())); });
  // Far beyond the library's own limit of a few seconds, far below the system's of minutes.
  ASSERT_EQ(connecting.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  EXPECT_EQ(connecting.get(), -3);
  // The text stops after the code and a space because the row for 10060 has no token for a
  // meaning.
  EXPECT_STREQ(instrument.GetErrMessage(-3).c_str(),
               "-360,\"Communication error;70003 Connection failed: Connect to server: Winsock (WSA) "
               "error 10060 \"");
  EXPECT_EQ(instrument.IsConnectedToServer(), 0);
  EXPECT_STREQ(instrument.GetHost(), "");
  EXPECT_STREQ(instrument.GetPort(), "");
  EXPECT_EQ(OpenDescriptors(), descriptors) << "the socket of the failed connect is closed";
}

TEST(ConnectTest, UnknownHostIsNotResolved) {
  ScopedPortSetting setting("2203");
  riglink::VyrInstrument instrument;
  // The top-level name invalid is reserved and never resolves in the public DNS.
  EXPECT_EQ(instrument.ConnectToServer("no-such-host.invalid:2203"), -3);
  EXPECT_STREQ(instrument.GetErrMessage(-3).c_str(),
               "-360,\"Communication error;70003 Connection failed: Hostname (no-such-host.invalid) "
               "could not be resolved to IP name\"");
}

TEST(ConnectTest, SecondConnectLeavesTheConnectionAlone) {
  ScriptedPeer peer(Ok);
  ScopedPortSetting setting("2203");
  riglink::VyrInstrument instrument;
  ASSERT_EQ(instrument.ConnectToServer(Dstring(peer.Address().c_str())), 0);
  // The -4 comes back before anything is changed, so the first socket still serves the call below.
  EXPECT_EQ(instrument.ConnectToServer(Dstring(peer.Address().c_str())), -4);
  Dstring answer;
  EXPECT_EQ(instrument.Call("*CLS", answer), 0);
}

TEST(ConnectTest, DisconnectWithoutConnectionIsMinusFive) {
  ScopedPortSetting setting("2203");
  riglink::VyrInstrument instrument;
  EXPECT_EQ(instrument.DisconnectServer(), -5);
}

TEST(ConnectTest, InvalidPortSettingMakesTheObjectUnusable) {
  ScriptedPeer peer(Ok);
  // 70000 is above 65534, so the constructor stores the message and marks the link unusable.
  // Connect then returns -3 before it looks at the address, and the second attempt finds the same
  // message.
  ScopedPortSetting setting("70000");
  riglink::VyrInstrument instrument;
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(instrument.ConnectToServer(Dstring(peer.Address().c_str())), -3);
    EXPECT_STREQ(instrument.GetErrMessage(-3).c_str(),
                 "-360,\"Communication error;70003 Connection failed: Environment variable "
                 "VYRKESSPORT is set (70000) but is not a valid port number (1...65534)\"");
  }
}

TEST(ConnectTest, ExportedTextsAddressTheServer) {
  EXPECT_STREQ(riglink::VyrMetaHandle, "VYR");
  EXPECT_STREQ(riglink::VyrMetaAppl, "VYR_META_INSTRUMENT");
  EXPECT_STREQ(riglink::VyrMetaSyst, "VYR_META_SYSTEM");
  EXPECT_STREQ(riglink::LocalServerName, "");
  // The same address that Connect fills in when the connection text names no host.
  EXPECT_STREQ(riglink::LocalServerIP, "127.0.0.1");
}

}  // namespace
