// controlport.cpp - the control connection of a raw socket: device clear requests in, DCL and SRQ out
#include "connection.h"

#include "rigserver/socketloop.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cctype>

namespace {

constexpr int kFirstControlPort = 5000;
constexpr int kLastControlPort = 5100;
constexpr std::size_t kControlLineBytes = 25;

// The next control port to try, for the whole process; taken atomically, so that two
// connections asking at once never try the same port.
std::atomic<int> nextControlPort{kFirstControlPort};

int TakeControlPort() {
  int port = nextControlPort.load();
  while (!nextControlPort.compare_exchange_weak(port, port >= kLastControlPort ? kFirstControlPort : port + 1)) {
  }
  return port;
}

void CloseControlConnection(TelsockConnection& c) {
  std::lock_guard<std::mutex> hold(c.controlLock);
  if (c.controlFd < 0) return;
  c.loop.Unwatch(c.controlFd);
  close(c.controlFd);
  c.controlFd = -1;
  c.controlLine.clear();
}

// A line that ends in "DCL" asks for a device clear (the control client may send anything
// before it); any other line is answered with a line feed.
void TakeControlLines(TelsockConnection& c) {
  for (;;) {
    const std::size_t end = c.controlLine.find('\n');
    if (end == std::string::npos) {
      // A line longer than the buffer loses bytes from its front.
      if (c.controlLine.size() > kControlLineBytes) c.controlLine.erase(0, c.controlLine.size() - kControlLineBytes);
      return;
    }
    std::string line = c.controlLine.substr(0, end);
    c.controlLine.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 3 && line.compare(line.size() - 3, 3, "DCL") == 0)
      CoreReportDeviceClear(c.handle);
    else
      ControlLine(c.handle, "\n");
  }
}

void ReadControl(TelsockConnection& c) {
  char buffer[256];
  const ssize_t got = recv(c.controlFd, buffer, sizeof buffer, 0);
  if (got <= 0) {
    if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) CloseControlConnection(c);
    return;
  }
  for (ssize_t i = 0; i < got; ++i) c.controlLine += static_cast<char>(std::toupper(static_cast<unsigned char>(buffer[i])));
  TakeControlLines(c);
}

// Only the session's own peer may control it, and only one control connection at a time.
void AcceptControl(TelsockConnection& c) {
  sockaddr_in peer{};
  socklen_t length = sizeof peer;
  const int fd = accept4(c.controlListenFd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd < 0) return;
  char address[INET_ADDRSTRLEN] = "";
  inet_ntop(AF_INET, &peer.sin_addr, address, sizeof address);
  std::lock_guard<std::mutex> hold(c.controlLock);
  if (c.controlFd >= 0 || c.handle->ipAddress != address) {
    close(fd);
    return;
  }
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  c.controlFd = fd;
  c.loop.Watch(fd, EPOLLIN, [&c](std::uint32_t) { ReadControl(c); });
}

// A listening socket on the next free control port; -1 when none of them can be had, with the
// step that failed named for the report and errno kept from it.
int ListenOnControlPort(int& port, const char*& failedStep) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    failedStep = "socketsGetControlPortNumber::socket";
    return -1;
  }
  failedStep = "socketsGetControlPortNumber::bind";
  for (int tried = 0; tried <= kLastControlPort - kFirstControlPort; ++tried) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<std::uint16_t>(TakeControlPort()));
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) continue;
    socklen_t length = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      failedStep = "socketsGetControlPortNumber::getsockname";
      break;
    }
    if (listen(fd, 1) != 0) {
      failedStep = "socketsGetControlPortNumber::listen";
      break;
    }
    port = ntohs(address.sin_port);
    return fd;
  }
  const int error = errno;
  close(fd);
  errno = error;
  return -1;
}

}  // namespace

int ControlPortNumber(CoreHandle* h) {
  TelsockConnection& c = *static_cast<TelsockConnection*>(h->transport);
  std::lock_guard<std::mutex> hold(c.controlLock);
  if (c.controlPort != 0) return c.controlPort;
  int port = 0;
  const char* failedStep = nullptr;
  const int fd = ListenOnControlPort(port, failedStep);
  if (fd < 0) {
    CoreReportError(h, DRV_SOCKET_ERROR_BASE + errno, 100, 0, failedStep);
    return 0;
  }
  c.controlListenFd = fd;
  c.controlPort = port;
  // The loop watches it from its next turn; a client connecting before waits in the backlog.
  c.loop.Post([&c, fd] { c.loop.Watch(fd, EPOLLIN, [&c](std::uint32_t) { AcceptControl(c); }); });
  return port;
}

int ControlLine(CoreHandle* h, const char* text) {
  TelsockConnection& c = *static_cast<TelsockConnection*>(h->transport);
  if (h->disconnected) return DRV_DISCONNECT;
  std::lock_guard<std::mutex> hold(c.controlLock);
  if (c.controlFd < 0) return 0;
  const ssize_t sent = send(c.controlFd, text, std::char_traits<char>::length(text), MSG_NOSIGNAL | MSG_DONTWAIT);
  (void)sent;  // a control client that does not read loses the line
  return 0;
}

void CloseControl(TelsockConnection& c) {
  CloseControlConnection(c);
  std::lock_guard<std::mutex> hold(c.controlLock);
  if (c.controlListenFd < 0) return;
  c.loop.Unwatch(c.controlListenFd);
  close(c.controlListenFd);
  c.controlListenFd = -1;
}
