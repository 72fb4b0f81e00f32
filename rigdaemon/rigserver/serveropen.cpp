// serveropen.cpp - the listening socket and the discovery socket on one port
#include "serverstate.h"

#include "rigserver/serverlog.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/epoll.h>

#include <cerrno>
#include <cstring>
#include <limits>

namespace {

// The system caps the backlog at its own maximum (net.core.somaxconn): a burst of clients waits
// there for the socket thread instead of being turned away.
constexpr int kListenBacklog = std::numeric_limits<int>::max();
// With port 0 the TCP port is the system's choice; when its UDP twin is taken another is tried.
constexpr int kFreePortAttempts = 20;

void ReportSocketFailure(ServerLog& log, const char* token, int error) {
  log.Report(token);
  log.Report("RIGDAEMON_SOCKET_REASON", {std::strerror(error)});
}

int OpenSocket(int type, const sockaddr_in& address) {
  const int fd = socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (type == SOCK_STREAM) {
    // Lets a restarted server listen again while old connections linger in TIME_WAIT.
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  }
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      (type == SOCK_STREAM && listen(fd, kListenBacklog) != 0)) {
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

unsigned short BoundPort(int fd) {
  sockaddr_in bound{};
  socklen_t length = sizeof bound;
  getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
  return ntohs(bound.sin_port);
}

}  // namespace

bool FirmwareServer::State::OpenSockets() {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  if (!settings.listenAddress.empty() &&
      inet_pton(AF_INET, settings.listenAddress.c_str(), &address.sin_addr) != 1) {
    log.Report("RIGDAEMON_LISTEN_ADDRESS_INVALID", {settings.listenAddress.c_str()});
    return false;
  }
  if (!loop.IsOpen()) {
    ReportSocketFailure(log, "RIGDAEMON_LISTEN_SOCKET_FAILED", errno);
    return false;
  }
  const int attempts = settings.port == 0 ? kFreePortAttempts : 1;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    address.sin_port = htons(settings.port);
    listenFd = OpenSocket(SOCK_STREAM, address);
    if (listenFd < 0) {
      ReportSocketFailure(log, "RIGDAEMON_LISTEN_SOCKET_FAILED", errno);
      return false;
    }
    port = BoundPort(listenFd);
    address.sin_port = htons(port);
    discoveryFd = OpenSocket(SOCK_DGRAM, address);
    if (discoveryFd >= 0) return WatchListening();
    const int error = errno;
    close(listenFd);
    listenFd = -1;
    if (settings.port != 0 || error != EADDRINUSE) {
      ReportSocketFailure(log, "RIGDAEMON_BROADCAST_SOCKET_FAILED", error);
      return false;
    }
  }
  ReportSocketFailure(log, "RIGDAEMON_BROADCAST_SOCKET_FAILED", EADDRINUSE);
  return false;
}

bool FirmwareServer::State::WatchListening() {
  if (loop.Watch(listenFd, EPOLLIN, [this](std::uint32_t) { AcceptClients(); }) &&
      loop.Watch(discoveryFd, EPOLLIN, [this](std::uint32_t) { AnswerDiscovery(); }))
    return true;
  ReportSocketFailure(log, "RIGDAEMON_LISTEN_SOCKET_FAILED", errno);
  CloseListening();
  return false;
}

void FirmwareServer::State::CloseListening() {
  loop.Unwatch(listenFd);
  loop.Unwatch(discoveryFd);
  if (listenFd >= 0) close(listenFd);
  if (discoveryFd >= 0) close(discoveryFd);
  listenFd = -1;
  discoveryFd = -1;
}
