// rawclient.cpp - a plain TCP socket client for talking to the server byte by byte
#include "rawclient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int kTimeoutSeconds = 10;

}  // namespace

RawClient::RawClient(unsigned short port, int receiveBuffer, const char* source) {
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  if (source != nullptr) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, source, &local.sin_addr);
    bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local);
  }
  if (receiveBuffer > 0) setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  timeval timeout{kTimeoutSeconds, 0};
  setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  const int on = 1;
  setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(port);
  server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
    close(fd_);
    fd_ = -1;
  }
}

RawClient::~RawClient() {
  if (fd_ >= 0) close(fd_);
}

void RawClient::Send(const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

std::string RawClient::ReadFrame() {
  bool escaped = false;
  std::size_t i = 0;
  for (;;) {
    for (; i < pending_.size(); ++i) {
      const char c = pending_[i];
      if (escaped) {
        escaped = false;
      } else if (c == '\x1b') {
        escaped = true;
      } else if (c == '\r') {
        std::string frame = pending_.substr(0, i + 1);
        pending_.erase(0, i + 1);
        return frame;
      }
    }
    char buffer[65536];
    const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
    if (got <= 0) {
      std::string partial;
      partial.swap(pending_);
      return partial;
    }
    pending_.append(buffer, static_cast<std::size_t>(got));
  }
}

bool RawClient::Readable(int ms) {
  if (!pending_.empty()) return true;
  pollfd entry{fd_, POLLIN, 0};
  return poll(&entry, 1, ms) == 1;
}

bool RawClient::WaitForClose() {
  char buffer[65536];
  for (;;) {
    const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
    if (got == 0) return true;
    if (got < 0) return errno == ECONNRESET;
  }
}

void RawClient::EndSending() { shutdown(fd_, SHUT_WR); }

void RawClient::Kill() {
  linger abortive{1, 0};
  setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
  close(fd_);
  fd_ = -1;
}
