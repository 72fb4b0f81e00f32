// wakepipe.cpp - wakes the socket thread's poll from other threads and from signal handlers
#include "wakepipe.h"

#include <fcntl.h>
#include <unistd.h>

WakePipe::WakePipe() {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return;
  readFd_ = fds[0];
  writeFd_ = fds[1];
}

WakePipe::~WakePipe() {
  if (readFd_ >= 0) close(readFd_);
  if (writeFd_ >= 0) close(writeFd_);
}

void WakePipe::Wake() const {
  // A full pipe already guarantees a wake-up.
  const char byte = 1;
  const ssize_t written = write(writeFd_, &byte, 1);
  (void)written;
}

void WakePipe::Drain() const {
  char bytes[256];
  while (read(readFd_, bytes, sizeof bytes) > 0) {
  }
}
