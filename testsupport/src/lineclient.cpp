// lineclient.cpp - a TCP client for tests of the text transports: send bytes, read what comes back
#include "testsupport/lineclient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int kLineClientTimeoutSeconds = 10;

}  // namespace

LineClient::LineClient(int port, const char* from) {
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  if (from != nullptr) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local);
  }
  timeval timeout{kLineClientTimeoutSeconds, 0};
  setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  const int on = 1;
  setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(static_cast<std::uint16_t>(port));
  server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
    close(fd_);
    fd_ = -1;
  }
}

LineClient::~LineClient() { Close(); }

void LineClient::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

void LineClient::Send(const std::string& bytes) {
  std::size_t sent = 0;
  while (fd_ >= 0 && sent < bytes.size()) {
    const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

bool LineClient::Fill() {
  if (fd_ < 0) return false;
  char buffer[65536];
  const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
  if (got <= 0) return false;
  pending_.append(buffer, static_cast<std::size_t>(got));
  return true;
}

std::string LineClient::ReadUntil(const std::string& end) {
  std::size_t found;
  while ((found = pending_.find(end)) == std::string::npos)
    if (!Fill()) {
      std::string all;
      all.swap(pending_);
      return all;
    }
  std::string line = pending_.substr(0, found + end.size());
  pending_.erase(0, found + end.size());
  return line;
}

std::string LineClient::Read(std::size_t count) {
  while (pending_.size() < count)
    if (!Fill()) break;
  const std::size_t taken = std::min(count, pending_.size());
  std::string bytes = pending_.substr(0, taken);
  pending_.erase(0, taken);
  return bytes;
}

bool LineClient::WaitForClose() {
  if (fd_ < 0) return false;
  char buffer[65536];
  for (;;) {
    const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
    if (got == 0 || (got < 0 && errno == ECONNRESET)) return true;
    if (got < 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(got));
  }
}
