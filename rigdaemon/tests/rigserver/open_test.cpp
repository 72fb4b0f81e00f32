// open_test.cpp - opening the listening and discovery sockets
#include "rawclient.h"
#include "runningserver.h"
#include "scriptedmodel.h"

#include "rigserver/firmwareserver.h"
#include "rigserver/serverlog.h"
#include "rigserver/serversettings.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A socket of the type bound to port (0: a free one the kernel chooses) on every address, with
// SO_REUSEADDR when reusable; its port in port, -1 when the port cannot be had.
int BindPort(int type, unsigned short& port, bool reusable) {
  const int fd = socket(AF_INET, type, 0);
  const int on = reusable ? 1 : 0;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(port);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    return -1;
  }
  port = ntohs(address.sin_port);
  return fd;
}

// Sockets that take a port for one protocol and leave it to the server for the other: the port
// comes from the kernel for the server's protocol and is kept by a socket that shares it (bound
// with SO_REUSEADDR, never listening), so that nothing else on the machine takes it meanwhile.
struct TakenPort {
  explicit TakenPort(int takenType) {
    const int freeType = takenType == SOCK_STREAM ? SOCK_DGRAM : SOCK_STREAM;
    // The kernel's free port for one protocol may be in use for the other: then another one.
    while (taken < 0) {
      if (kept >= 0) close(kept);
      port = 0;
      kept = BindPort(freeType, port, freeType == SOCK_STREAM);
      if (kept >= 0) taken = BindPort(takenType, port, false);
    }
    if (takenType == SOCK_STREAM) listen(taken, 1);
  }
  ~TakenPort() {
    close(taken);
    close(kept);
  }
  TakenPort(const TakenPort&) = delete;
  TakenPort& operator=(const TakenPort&) = delete;

  unsigned short port = 0;
  int kept = -1;
  int taken = -1;
};

std::string OpenAndLog(unsigned short port) {
  std::FILE* file = std::tmpfile();
  ServerLog log(file);
  ScriptedModel model;
  FirmwareServer server(model, log);
  ServerSettings settings;
  settings.port = port;
  const bool opened = server.Open(settings);
  std::rewind(file);
  std::string text(4096, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file));
  std::fclose(file);
  return opened ? "opened" : text;
}

TEST(OpenTest, PortTakenForTcpOrUdpFailsWithItsMessage) {
  struct Case {
    int type;
    const char* message;
  } cases[] = {
      {SOCK_STREAM, "FATAL Unable to initialize listen socket! Firmware will now terminate."},
      {SOCK_DGRAM, "FATAL Unable to initialize broadcast socket! Firmware will now terminate."},
  };
  for (const Case& c : cases) {
    const TakenPort holder(c.type);
    const std::string log = OpenAndLog(holder.port);
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
    EXPECT_NE(log.find("The system reported: Address already in use"), std::string::npos) << log;
  }
}

TEST(OpenTest, FreePortIsChosenForBothSockets) {
  ScriptedModel model;
  RunningServer server(model);
  ASSERT_TRUE(server.Opened());
  EXPECT_NE(server.Port(), 0);
  EXPECT_TRUE(RawClient(server.Port()).Connected());
}

TEST(OpenTest, ServerOnLoopbackIsNotReachableOnOtherAddresses) {
  in_addr other{};
  bool found = false;
  ifaddrs* interfaces = nullptr;
  getifaddrs(&interfaces);
  for (ifaddrs* i = interfaces; i != nullptr && !found; i = i->ifa_next) {
    if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET) continue;
    other = reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr;
    found = (ntohl(other.s_addr) >> 24) != 127;
  }
  freeifaddrs(interfaces);
  if (!found) GTEST_SKIP() << "no address besides loopback";

  ScriptedModel model;
  RunningServer server(model);
  ASSERT_TRUE(server.Opened());
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(server.Port());
  target.sin_addr = other;
  EXPECT_NE(connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target), 0);
  close(fd);
  EXPECT_TRUE(RawClient(server.Port()).Connected());
}

}  // namespace
