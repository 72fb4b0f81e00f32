// scriptedpeer.cpp - a one-connection TCP server on loopback that answers frames as a test says
#include "testsupport/scriptedpeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>

namespace {

std::mutex framesLock;

unsigned short BoundPort(int fd) {
  sockaddr_in bound{};
  socklen_t length = sizeof bound;
  getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
  return ntohs(bound.sin_port);
}

}  // namespace

ScriptedPeer::ScriptedPeer(ReplyFunction reply) : reply_(std::move(reply)) {
  listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in loopback{};
  loopback.sin_family = AF_INET;
  loopback.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(listenFd_, reinterpret_cast<const sockaddr*>(&loopback), sizeof loopback);
  listen(listenFd_, 5);
  port_ = BoundPort(listenFd_);
  if (pipe(wakeFd_) != 0) return;
  thread_ = std::thread([this] { Serve(); });
}

ScriptedPeer::~ScriptedPeer() {
  const ssize_t woken = write(wakeFd_[1], "x", 1);
  (void)woken;
  if (thread_.joinable()) thread_.join();
  close(listenFd_);
  close(wakeFd_[0]);
  close(wakeFd_[1]);
}

std::string ScriptedPeer::Address() const { return "127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> ScriptedPeer::Frames() const {
  std::lock_guard<std::mutex> hold(framesLock);
  return frames_;
}

void ScriptedPeer::Serve() {
  int connection = -1;
  std::string frame;
  bool escaped = false;
  for (;;) {
    pollfd fds[2] = {{wakeFd_[0], POLLIN, 0}, {connection >= 0 ? connection : listenFd_, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    if (fds[0].revents != 0) break;
    if (connection < 0) {
      connection = accept(listenFd_, nullptr, nullptr);
      continue;
    }
    char buffer[65536];
    const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) {
      close(connection);
      connection = -1;
      continue;
    }
    for (ssize_t i = 0; i < got && connection >= 0; ++i) {
      const char c = buffer[i];
      frame += c;
      if (escaped) {
        escaped = false;
      } else if (c == '\x1b') {
        escaped = true;
      } else if (c == '\r') {
        {
          std::lock_guard<std::mutex> hold(framesLock);
          frames_.push_back(frame);
        }
        const Reply reply = reply_(frame);
        frame.clear();
        std::size_t sent = 0;
        while (sent < reply.bytes.size()) {
          const ssize_t n = send(connection, reply.bytes.data() + sent, reply.bytes.size() - sent,
                                 MSG_NOSIGNAL);
          if (n <= 0) break;
          sent += static_cast<std::size_t>(n);
        }
        if (reply.close) {
          close(connection);
          connection = -1;
        }
      }
    }
  }
  if (connection >= 0) close(connection);
}

unsigned short UnusedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in loopback{};
  loopback.sin_family = AF_INET;
  loopback.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<const sockaddr*>(&loopback), sizeof loopback);
  const unsigned short port = BoundPort(fd);
  close(fd);
  return port;
}

std::string FrameCommand(const std::string& frame) {
  std::string command;
  for (std::size_t i = 0; i + 1 < frame.size(); ++i) {
    if (frame[i] == '\x1b') ++i;
    command += frame[i];
  }
  return command;
}
