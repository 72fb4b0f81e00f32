// wakepipe.h - wakes the socket thread's poll from other threads and from signal handlers
#pragma once

// A non-blocking pipe: Wake writes one byte (async-signal-safe), the socket thread polls the
// read end and drains it before it looks at what it was woken for.
class WakePipe {
public:
  WakePipe();
  ~WakePipe();
  WakePipe(const WakePipe&) = delete;
  WakePipe& operator=(const WakePipe&) = delete;

  bool IsOpen() const { return readFd_ >= 0; }
  int ReadFd() const { return readFd_; }
  void Wake() const;
  void Drain() const;

private:
  int readFd_ = -1;
  int writeFd_ = -1;
};
