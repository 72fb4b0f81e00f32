// discovery_test.cpp - ping and host list through the discovery datagram
#include "portsetting.h"

#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"
#include "riglink/vyrinstrument.h"
#include "rigwire/wireconstants.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

// A UDP socket on all local addresses (or on the one given) at an ephemeral port that answers
// every datagram with the given bytes.
class UdpResponder {
public:
  explicit UdpResponder(std::string answer, in_addr_t address = INADDR_ANY) : answer_(std::move(answer)) {
    fd_ = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_addr.s_addr = htonl(address);
    bind(fd_, reinterpret_cast<const sockaddr*>(&any), sizeof any);
    socklen_t length = sizeof any;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&any), &length);
    port_ = ntohs(any.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~UdpResponder() {
    stop_ = true;
    thread_.join();
    close(fd_);
  }
  unsigned short Port() const { return port_; }

private:
  void Serve() {
    while (!stop_) {
      pollfd entry{fd_, POLLIN, 0};
      if (poll(&entry, 1, 20) <= 0) continue;
      char datagram[128];
      sockaddr_in sender{};
      socklen_t length = sizeof sender;
      if (recvfrom(fd_, datagram, sizeof datagram, 0, reinterpret_cast<sockaddr*>(&sender), &length) < 0)
        continue;
      sendto(fd_, answer_.data(), answer_.size(), 0, reinterpret_cast<const sockaddr*>(&sender), length);
    }
  }

  std::string answer_;
  int fd_ = -1;
  unsigned short port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST(DiscoveryTest, PingFindsAServerThatAnswersTheIdentification) {
  ScopedPortSetting setting("2203");
  UdpResponder server(rigwire::kDiscoveryIdent);
  riglink::VyrInstrument instrument;
  EXPECT_EQ(instrument.PingServerHostAtPort("127.0.0.1", server.Port(), 2000), 1);
  EXPECT_EQ(instrument.PingServerHostAtPort("", server.Port(), 2000), 1);
}

TEST(DiscoveryTest, PingIgnoresOtherAnswers) {
  ScopedPortSetting setting("2203");
  UdpResponder other(std::string(rigwire::kDiscoveryIdent) + "\n");
  riglink::VyrInstrument instrument;
  EXPECT_EQ(instrument.PingServerHostAtPort("127.0.0.1", other.Port(), 2000), 0);
}

TEST(DiscoveryTest, PingWithoutServerTimesOutWithZero) {
  ScopedPortSetting setting("2203");
  UdpResponder silentPortHolder("");
  riglink::VyrInstrument instrument;
  // The holder answers with an empty datagram, which is no identification.
  EXPECT_EQ(instrument.PingServerHostAtPort("127.0.0.1", silentPortHolder.Port(), 200), 0);
}

TEST(DiscoveryTest, PingOfAnUnknownHostIsASetUpFailure) {
  ScopedPortSetting setting("2203");
  riglink::VyrInstrument instrument;
  EXPECT_EQ(instrument.PingServerHostAtPort("no-such-host.invalid", 2203, 100), -24);
}

TEST(DiscoveryTest, HostListHoldsTheAnsweringServerAsLocalOrByAddress) {
  ScopedPortSetting setting("2203");
  UdpResponder server(rigwire::kDiscoveryIdent);
  riglink::VyrInstrument instrument;
  DstringList hosts;
  ASSERT_EQ(instrument.ListServerHostsAtPort(hosts, server.Port(), 300, 0), 0);
  // Which interface the broadcast answer comes from depends on the machine; either way the
  // server is listed, as the local server or by its address.
  ASSERT_GE(hosts.length(), 1u);
  for (unsigned long i = 0; i < hosts.length(); ++i) {
    in_addr address{};
    EXPECT_TRUE(hosts[i] == riglink::LocalServerName || inet_pton(AF_INET, hosts[i].c_str(), &address) == 1)
        << hosts[i].c_str();
  }
}

// VYRKESSDISCOVERY names the one address asked: a server that listens on that loopback address
// alone, which neither a broadcast nor a ping of the local host reaches, is listed; a silent port
// there gives an empty list.
TEST(DiscoveryTest, ANamedDiscoveryAddressIsTheOneAsked) {
  constexpr in_addr_t kSecondLoopback = INADDR_LOOPBACK + 1;  // 127.0.0.2
  ScopedPortSetting setting("2203");
  setenv("VYRKESSDISCOVERY", "127.0.0.2", 1);
  UdpResponder server(rigwire::kDiscoveryIdent, kSecondLoopback);
  UdpResponder silent("", kSecondLoopback);
  riglink::VyrInstrument instrument;
  DstringList hosts;
  EXPECT_EQ(instrument.ListServerHostsAtPort(hosts, server.Port(), 300, 0), 0);
  EXPECT_EQ(hosts.length(), 1u);
  DstringList none;
  EXPECT_EQ(instrument.ListServerHostsAtPort(none, silent.Port(), 200, 0), 0);
  EXPECT_EQ(none.length(), 0u);
  unsetenv("VYRKESSDISCOVERY");
}

TEST(DiscoveryTest, HostListIsEmptyWhenNoServerAnswers) {
  ScopedPortSetting setting("2203");
  UdpResponder notAServer("");
  riglink::VyrInstrument instrument;
  DstringList hosts;
  EXPECT_EQ(instrument.ListServerHostsAtPort(hosts, notAServer.Port(), 200, 1), 0);
  EXPECT_EQ(hosts.length(), 0u);
}

}  // namespace
