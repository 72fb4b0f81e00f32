// acceptfailure.cpp - what a listening socket on the socket loop does when accept fails
#include "rigserver/acceptfailure.h"

#include "rigserver/socketloop.h"

#include <sys/epoll.h>

#include <cerrno>
#include <chrono>

namespace {

// While the system has no descriptor or memory for another connection, the listening socket is
// tried again this often.
constexpr std::chrono::milliseconds kAcceptRetry{100};

}  // namespace

AcceptFailure AfterAcceptFailure(SocketLoop& loop, int listenFd, int error) {
  if (error == EINTR || error == ECONNABORTED) return AcceptFailure::Retry;
  if (error != EMFILE && error != ENFILE && error != ENOBUFS && error != ENOMEM) return AcceptFailure::Drained;
  RestListener(loop, listenFd);
  return AcceptFailure::NoRoom;
}

void RestListener(SocketLoop& loop, int listenFd) { loop.Rest(listenFd, EPOLLIN, kAcceptRetry); }
