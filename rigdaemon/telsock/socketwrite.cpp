// socketwrite.cpp - sending on a connection's socket from the session and from the loop
#include "connection.h"

#include "rigserver/socketloop.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Sends what the socket takes now; false when the link is gone.
bool SendNow(TelsockConnection& c, const char*& bytes, std::size_t& length, int& error) {
  while (length > 0) {
    const ssize_t sent = send(c.fd, bytes, length, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      bytes += sent;
      length -= static_cast<std::size_t>(sent);
      c.handle->bytesSent += static_cast<std::uint64_t>(sent);
      continue;
    }
    error = sent < 0 ? errno : EAGAIN;
    if (error == EINTR) continue;
    return error == EAGAIN || error == EWOULDBLOCK;
  }
  error = 0;
  return true;
}

// The link is gone: the loop makes the disconnect, outside the driver.
void Gone(CoreHandle* h, TelsockConnection& c) {
  h->disconnected = true;
  {
    std::lock_guard<CoreMutex> ring(h->ringLock);
    h->ringChanged.notify_all();
  }
  c.loop.Post([h] { CoreDisconnect(h); });
}

// Sends all bytes, waiting for room while the client does not read; the wait ends at an abort.
int SendAll(CoreHandle* h, TelsockConnection& c, const char* bytes, std::size_t length) {
  int timeoutMs = 500;
  for (;;) {
    if (h->disconnected) return DRV_DISCONNECT;
    int error = 0;
    if (!SendNow(c, bytes, length, error)) {
      if (error == EPIPE || error == ECONNRESET || error == ECONNABORTED || error == ENOTCONN) {
        Gone(h, c);
        return DRV_DISCONNECT;
      }
      CoreReportError(h, DRV_SOCKET_ERROR_BASE + error, 100, 0, "socket_write::send");
      return -DRV_SYSTEM;
    }
    if (length == 0) return 0;
    if (int abort = h->outputAbort; abort != 0) return abort;
    pollfd waits[2] = {{c.fd, POLLOUT, 0}, {c.wakeFd, POLLIN, 0}};
    if (poll(waits, 2, timeoutMs) < 0 && errno != EINTR) {
      CoreReportError(h, DRV_SOCKET_ERROR_BASE + errno, 100, 0, "socket_write::select");
      return -DRV_SYSTEM;
    }
    if (waits[1].revents & POLLIN) {
      std::uint64_t wakes;
      while (read(c.wakeFd, &wakes, sizeof wakes) > 0) {
      }
    }
    if (int abort = h->outputAbort; abort != 0) return abort;
    timeoutMs = 100;
  }
}

// What the loop queued goes out before the session's own bytes.
int SendPending(CoreHandle* h, TelsockConnection& c) {
  std::string queued;
  {
    std::lock_guard<std::mutex> hold(c.pendingLock);
    queued.swap(c.pending);
  }
  return queued.empty() ? 0 : SendAll(h, c, queued.data(), queued.size());
}

}  // namespace

int socket_write(CoreHandle* h, const char* bytes, std::size_t length) {
  TelsockConnection& c = *static_cast<TelsockConnection*>(h->transport);
  int status = 0;
  {
    std::lock_guard<std::mutex> sending(c.sendLock);
    status = SendPending(h, c);
    if (status == 0) status = SendAll(h, c, bytes, length);
  }
  // What the loop queued while this sent (it found the socket taken) goes now: the loop leaves
  // it to the sender, and no other send may come.
  while (status == 0 && LoopWaiting(c) > 0) {
    std::lock_guard<std::mutex> sending(c.sendLock);
    status = SendPending(h, c);
  }
  return status;
}

void LoopSend(TelsockConnection& c, const char* bytes, std::size_t length) {
  std::lock_guard<std::mutex> queue(c.pendingLock);
  if (length > 0) c.pending.append(bytes, length);
  std::unique_lock<std::mutex> sending(c.sendLock, std::try_to_lock);
  if (!sending) return;  // the session sends it before its own bytes
  const char* next = c.pending.data();
  std::size_t left = c.pending.size();
  int error = 0;
  SendNow(c, next, left, error);
  c.pending.erase(0, c.pending.size() - left);
}

std::size_t LoopWaiting(TelsockConnection& c) {
  std::lock_guard<std::mutex> queue(c.pendingLock);
  return c.pending.size();
}
