// discovery_test.cpp - the server's answer to discovery datagrams
#include "runningserver.h"
#include "scriptedmodel.h"

#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "riglink/vyrinstrument.h"
#include "rigwire/wireconstants.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Sends the datagram to the server and returns its answer, empty when none came in 300 ms.
std::string Exchange(unsigned short port, const std::string& datagram) {
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(port);
  server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&server),
         sizeof server);
  std::string answer;
  pollfd entry{fd, POLLIN, 0};
  if (poll(&entry, 1, 300) == 1) {
    char buffer[256];
    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    if (got > 0) answer.assign(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return answer;
}

TEST(DiscoveryTest, IdentificationIsEchoedAndEverythingElseIgnored) {
  ScriptedModel model;
  RunningServer server(model);
  ASSERT_TRUE(server.Opened());
  const std::string ident = rigwire::kDiscoveryIdent;
  struct Case {
    const char* name;
    std::string datagram;
    bool answered;
  } cases[] = {
      {"identification", ident, true},
      {"with NUL and more", ident + '\0' + "more", true},
      {"longer than 80 bytes", ident + '\0' + std::string(100, 'm'), true},
      {"with LF", ident + '\n', false},
      {"37 bytes", ident.substr(0, 37), false},
      {"other text", "hello", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Exchange(server.Port(), c.datagram), c.answered ? ident : "") << c.name;
}

TEST(DiscoveryTest, RiglinkPingFindsTheServer) {
  ScriptedModel model;
  RunningServer server(model);
  ASSERT_TRUE(server.Opened());
  VYREnvironment::SetEnv(VYRKESSPORT, "2203");
  riglink::VyrInstrument instrument;
  EXPECT_EQ(instrument.PingServerHostAtPort("127.0.0.1", server.Port(), 2000), 1);
}

}  // namespace
