// fullbacklog.h - a loopback listener whose accept queue is full, so that a connect to it hangs
#pragma once

#include <vector>

// Listens on loopback, accepts nothing and holds enough connections that the queue of
// connections waiting to be accepted is full: the system then drops further connection
// requests unanswered, as a host that does not answer would.
//   FullBacklog silent;
//   if (silent.Full()) client.Connect("127.0.0.1:" + std::to_string(silent.Port()));
class FullBacklog {
public:
  FullBacklog();
  ~FullBacklog();
  FullBacklog(const FullBacklog&) = delete;
  FullBacklog& operator=(const FullBacklog&) = delete;

  // False when the queue could not be filled (no loopback, or a system that does not tell).
  bool Full() const { return full_; }
  unsigned short Port() const { return port_; }

private:
  bool QueueIsFull() const;

  unsigned short port_ = 0;
  int listen_;
  std::vector<int> fillers_;
  bool full_ = false;
};
