// acceptfailure.h - what a listening socket on the socket loop does when accept fails
#pragma once

class SocketLoop;

// The one handling of a failed accept for every listener on the loop. Out of descriptors or
// memory the waiting connection stays in the backlog and the level-triggered listener would be
// ready again at once, spinning the loop: it rests for a moment instead (or until EndRest, when
// a descriptor has become free), and the connection is taken once there is room.
//   const int fd = accept4(listenFd, ...);
//   if (fd < 0 && AfterAcceptFailure(loop, listenFd, errno) != AcceptFailure::Retry) return;
enum class AcceptFailure {
  Retry,    // interrupted, or the connection went before it was taken: accept again
  Drained,  // nothing more waits, or the failure is the connection's own
  NoRoom,   // out of descriptors or memory: the listener rests
};

AcceptFailure AfterAcceptFailure(SocketLoop& loop, int listenFd, int error);
// Rests the listener as for NoRoom: after a connection was taken that the loop could not watch.
void RestListener(SocketLoop& loop, int listenFd);
