// hostnameresolver.h - reverse look-up of client host names away from the socket thread
#pragma once

#include <netinet/in.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

class CompletionQueue;

// Looks up the names of client addresses one after the other on a thread of its own, started
// with the first request, and posts HostNamed with the part of the name before the first ".".
// An address without a name posts nothing: the client keeps its address as its name.
class HostNameResolver {
public:
  explicit HostNameResolver(CompletionQueue& done) : done_(done) {}
  ~HostNameResolver();  // waits for a look-up in progress
  HostNameResolver(const HostNameResolver&) = delete;
  HostNameResolver& operator=(const HostNameResolver&) = delete;

  void Request(int clientId, in_addr address);

private:
  void Run();

  CompletionQueue& done_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<std::pair<int, in_addr>> pending_;
  bool stop_ = false;
  std::thread thread_;
};
