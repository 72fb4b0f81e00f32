// socketloop.cpp - the socket thread's readiness loop: watched sockets and what to do when they are ready
#include "rigserver/socketloop.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// Events taken from the system per wait; more ready sockets come in the next turn.
constexpr int kEventsPerTurn = 256;
// The wake-up descriptor's events carry this instead of a descriptor and generation.
constexpr std::uint64_t kWakeToken = ~std::uint64_t{0};

std::uint64_t Token(int fd, std::uint32_t generation) {
  return (std::uint64_t{generation} << 32) | static_cast<std::uint32_t>(fd);
}

}  // namespace

SocketLoop::SocketLoop() {
  epollFd_ = epoll_create1(EPOLL_CLOEXEC);
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (epollFd_ < 0 || wakeFd_ < 0) return;
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.u64 = kWakeToken;
  epoll_ctl(epollFd_, EPOLL_CTL_ADD, wakeFd_, &event);
}

SocketLoop::~SocketLoop() {
  if (epollFd_ >= 0) close(epollFd_);
  if (wakeFd_ >= 0) close(wakeFd_);
}

bool SocketLoop::Watch(int fd, std::uint32_t events, Ready ready) {
  if (fd < 0) {
    errno = EBADF;
    return false;
  }
  if (static_cast<std::size_t>(fd) >= watchers_.size()) watchers_.resize(static_cast<std::size_t>(fd) + 1);
  Watcher& watcher = watchers_[static_cast<std::size_t>(fd)];
  epoll_event event{};
  event.events = events;
  event.data.u64 = Token(fd, watcher.generation + 1);
  if (epoll_ctl(epollFd_, EPOLL_CTL_ADD, fd, &event) != 0) return false;
  ++watcher.generation;
  watcher.watched = true;
  watcher.ready = std::move(ready);
  return true;
}

bool SocketInterest::Change(std::uint32_t events) const {
  epoll_event event{};
  event.events = events;
  event.data.u64 = token_;
  return epollFd_ >= 0 && epoll_ctl(epollFd_, EPOLL_CTL_MOD, fd_, &event) == 0;
}

bool SocketLoop::Change(int fd, std::uint32_t events) { return Interest(fd).Change(events); }

SocketInterest SocketLoop::Interest(int fd) const {
  if (fd < 0 || static_cast<std::size_t>(fd) >= watchers_.size()) return {};
  return {epollFd_, fd, Token(fd, watchers_[static_cast<std::size_t>(fd)].generation)};
}

void SocketLoop::Unwatch(int fd) {
  if (fd < 0 || static_cast<std::size_t>(fd) >= watchers_.size()) return;
  Watcher& watcher = watchers_[static_cast<std::size_t>(fd)];
  if (!watcher.watched) return;
  epoll_ctl(epollFd_, EPOLL_CTL_DEL, fd, nullptr);
  TakeRest(fd);
  watcher.watched = false;
  watcher.ready = nullptr;
}

void SocketLoop::Rest(int fd, std::uint32_t events, std::chrono::milliseconds time) {
  if (fd < 0 || static_cast<std::size_t>(fd) >= watchers_.size() || !watchers_[static_cast<std::size_t>(fd)].watched ||
      !Change(fd, 0))
    return;
  TakeRest(fd);  // a rest begun again starts over
  resting_.push_back({fd, events, std::chrono::steady_clock::now() + time});
}

void SocketLoop::EndRest(int fd) {
  std::uint32_t events = 0;
  if (TakeRest(fd, &events)) Change(fd, events);
}

bool SocketLoop::TakeRest(int fd, std::uint32_t* events) {
  const auto found = std::find_if(resting_.begin(), resting_.end(), [fd](const Resting& rest) { return rest.fd == fd; });
  if (found == resting_.end()) return false;
  if (events != nullptr) *events = found->events;
  resting_.erase(found);
  return true;
}

int SocketLoop::WaitMs(int timeoutMs) const {
  if (resting_.empty()) return timeoutMs;
  auto first = resting_.front().until;
  for (const Resting& rest : resting_) first = std::min(first, rest.until);
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(first - std::chrono::steady_clock::now()).count();
  const int wait = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left, 0));
  return timeoutMs < 0 ? wait : std::min(timeoutMs, wait);
}

void SocketLoop::EndRestsDue() {
  const auto now = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < resting_.size();) {
    if (resting_[i].until > now) {
      ++i;
      continue;
    }
    Change(resting_[i].fd, resting_[i].events);
    resting_.erase(resting_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool SocketLoop::Turn(int timeoutMs) {
  epoll_event events[kEventsPerTurn];
  const int count = epoll_wait(epollFd_, events, kEventsPerTurn, WaitMs(timeoutMs));
  EndRestsDue();
  bool woken = false;
  for (int i = 0; i < count; ++i) {
    const std::uint64_t token = events[i].data.u64;
    if (token == kWakeToken) {
      std::uint64_t wakes;
      while (read(wakeFd_, &wakes, sizeof wakes) > 0) {
      }
      woken = true;
      RunPosted();
      continue;
    }
    const std::size_t fd = static_cast<std::uint32_t>(token);
    if (fd >= watchers_.size()) continue;
    const Watcher& watcher = watchers_[fd];
    if (!watcher.watched || Token(static_cast<int>(fd), watcher.generation) != token) continue;
    // A copy: the call may unwatch the socket, or watch others and move the table.
    const Ready ready = watcher.ready;
    ready(events[i].events);
  }
  return woken;
}

void SocketLoop::Wake() const {
  const std::uint64_t one = 1;
  // A counter already above zero guarantees the wake-up; nothing to do when the write fails.
  const ssize_t written = write(wakeFd_, &one, sizeof one);
  (void)written;
}

void SocketLoop::Post(std::function<void()> task) {
  {
    std::lock_guard<std::mutex> hold(postedLock_);
    posted_.push_back(std::move(task));
  }
  Wake();
}

void SocketLoop::RunPosted() {
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard<std::mutex> hold(postedLock_);
    tasks.swap(posted_);
  }
  for (const std::function<void()>& task : tasks) task();
}
