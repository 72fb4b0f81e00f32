// socketloop.h - the socket thread's readiness loop: watched sockets and what to do when they are ready
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

// The watched events of one socket, changeable from any thread (the system's watch list takes
// changes from several threads) as long as the socket stays open; the holder keeps its changes
// in order. A change after the loop has unwatched the socket is refused and harmless.
class SocketInterest {
public:
  SocketInterest() = default;
  SocketInterest(int epollFd, int fd, std::uint64_t token) : epollFd_(epollFd), fd_(fd), token_(token) {}
  bool IsSet() const { return epollFd_ >= 0; }
  bool Change(std::uint32_t events) const;

private:
  int epollFd_ = -1;
  int fd_ = -1;
  std::uint64_t token_ = 0;
};

// Calls, on the one thread that turns it, the function watching each socket that has become
// ready, in O(ready sockets) per turn. The firmware server's clients, its listening and
// discovery sockets and any further transport of the server watch their sockets here.
//   loop.Watch(fd, EPOLLIN, [this](std::uint32_t events) { Accept(); });
//   while (running) loop.Turn(-1);
// Watch, Change and Unwatch belong to the loop's thread; Wake may be called from anywhere.
class SocketLoop {
public:
  // Gets the epoll event bits (EPOLLIN, EPOLLOUT, EPOLLHUP, EPOLLERR ...) that are ready.
  using Ready = std::function<void(std::uint32_t events)>;

  SocketLoop();
  ~SocketLoop();
  SocketLoop(const SocketLoop&) = delete;
  SocketLoop& operator=(const SocketLoop&) = delete;

  bool IsOpen() const { return epollFd_ >= 0 && wakeFd_ >= 0; }
  // Level-triggered; false (errno set) when the system refuses. A watched socket must be
  // unwatched before it is closed.
  bool Watch(int fd, std::uint32_t events, Ready ready);
  // The events watched for; 0 keeps the socket watched but quiet (errors and hang-ups still come).
  bool Change(int fd, std::uint32_t events);
  // The handle that changes a watched socket's events from another thread.
  SocketInterest Interest(int fd) const;
  void Unwatch(int fd);
  // Keeps a watched socket quiet for the time, then watches it for events again; a socket that
  // stays ready without being served (a listener out of descriptors) would make every turn
  // return at once. EndRest ends the rest early; Unwatch ends it without watching again.
  void Rest(int fd, std::uint32_t events, std::chrono::milliseconds time);
  void EndRest(int fd);
  // Waits up to timeoutMs (-1: without limit) for ready sockets or a wake-up and calls the
  // watchers of what is ready. True when Wake was called since the last turn.
  bool Turn(int timeoutMs);
  // Makes the current or the next Turn return; async-signal-safe.
  void Wake() const;
  // Runs task on the loop's thread in the next Turn, in the order posted; from any thread.
  void Post(std::function<void()> task);

private:
  struct Watcher {
    std::uint32_t generation = 0;
    bool watched = false;
    Ready ready;
  };

  struct Resting {
    int fd;
    std::uint32_t events;
    std::chrono::steady_clock::time_point until;
  };

  void RunPosted();
  // The wait of a turn, shortened to the end of the first rest.
  int WaitMs(int timeoutMs) const;
  // Watches the sockets again whose rest is over.
  void EndRestsDue();
  // Forgets the socket's rest, if it has one (a socket has at most one), and gives the events it
  // is to be watched for again.
  bool TakeRest(int fd, std::uint32_t* events = nullptr);

  int epollFd_ = -1;
  std::mutex postedLock_;
  std::vector<std::function<void()>> posted_;
  int wakeFd_ = -1;
  // By descriptor; the generation in each event tells a stale event of a closed socket from
  // one of a new socket that got the same descriptor within the same turn.
  std::vector<Watcher> watchers_;
  std::vector<Resting> resting_;
};
