// fullbacklog.cpp - a loopback listener whose accept queue is full, so that a connect to it hangs
#include "testsupport/fullbacklog.h"

#include "testsupport/loopbacklistener.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// A backlog of 0 queues one connection; a few more requests cover those still in their
// handshake.
constexpr std::size_t kMaxFillers = 8;
constexpr auto kFillTime = std::chrono::seconds(10);

}  // namespace

FullBacklog::FullBacklog() : listen_(ListenOnLoopback(port_, 0)) {
  if (listen_ < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port_);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const auto deadline = std::chrono::steady_clock::now() + kFillTime;
  while (!QueueIsFull() && std::chrono::steady_clock::now() < deadline) {
    if (fillers_.size() < kMaxFillers) {
      const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      if (fd < 0) return;
      fillers_.push_back(fd);
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  full_ = QueueIsFull();
}

FullBacklog::~FullBacklog() {
  for (const int fd : fillers_) close(fd);
  if (listen_ >= 0) close(listen_);
}

bool FullBacklog::QueueIsFull() const {
  // For a listening socket the system reports the connections waiting to be accepted and the
  // backlog in these two fields; it drops new requests once the first exceeds the second.
  tcp_info info{};
  socklen_t length = sizeof info;
  if (getsockopt(listen_, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) return false;
  return info.tcpi_unacked > info.tcpi_sacked;
}
