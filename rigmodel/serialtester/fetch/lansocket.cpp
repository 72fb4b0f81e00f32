// lansocket.cpp - one outgoing TCP connection of the serial tester's result stream
#include "serialtester/fetch/lansocket.h"

#include "rigwire/hostresolve.h"
#include "rigwire/streamconnect.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The kernel keeps at most this much for a peer; the rest waits in the connection's queue.
constexpr int kSendBufferBytes = 32 * 1024;

}  // namespace

cLanSocket::~cLanSocket() { Close(); }

int cLanSocket::Connect(const std::string& host, unsigned port, int timeoutMs) {
  if (Connected()) return -2;
  in_addr address{};
  if (port > 65535 || !rigwire::ResolveIpv4Host(host.c_str(), address)) return -1;
  const int handle = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
  if (handle < 0) return -1;
  const int one = 1, buffer = kSendBufferBytes;
  setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
  setsockopt(handle, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof(buffer));
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(static_cast<uint16_t>(port));
  peer.sin_addr = address;
  if (const int error = rigwire::ConnectStreamWithin(handle, peer, timeoutMs); error != 0) {
    ::close(handle);
    return error;
  }
  handle_ = handle;
  queued_.clear();
  return 0;
}

bool cLanSocket::Flush() {
  while (!queued_.empty()) {
    const ssize_t sent = send(handle_, queued_.data(), queued_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      queued_.erase(0, static_cast<std::size_t>(sent));
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    return false;
  }
  return true;
}

int cLanSocket::Send(const void* data, std::size_t length) {
  if (!Connected()) return -1;
  if (length >= 3 && std::memcmp(data, "EOF", 3) == 0) {
    Close();
    return 0;
  }
  // A record goes out whole and after the rest of the one before; a peer that lets the queue
  // grow beyond the bound is closed.
  if (!Flush() || queued_.size() + length > kMaxQueuedBytes) {
    Close();
    return 0;
  }
  queued_.append(static_cast<const char*>(data), length);
  if (!Flush()) Close();
  return 0;
}

void cLanSocket::Close() {
  if (handle_ >= 0) ::close(handle_);
  handle_ = -1;
  queued_.clear();
}
