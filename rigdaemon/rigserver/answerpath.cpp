// answerpath.cpp - a client's socket as its worker and the socket thread share it: phase, answers, counters
#include "answerpath.h"

#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

std::uint32_t WatchedEvents(AnswerPath::Phase phase) {
  switch (phase) {
    case AnswerPath::Phase::Idle:
    case AnswerPath::Phase::Busy:
      return EPOLLIN;
    case AnswerPath::Phase::Writing:
      return EPOLLOUT;
    case AnswerPath::Phase::Listening:
      break;
  }
  // Errors and hang-ups still come.
  return 0;
}

}  // namespace

AnswerPath::~AnswerPath() { close(fd_); }

void AnswerPath::Watch(SocketInterest interest) {
  std::lock_guard<std::mutex> hold(lock_);
  interest_ = interest;
  watched_ = WatchedEvents(phase_);
}

bool AnswerPath::MarkBusy() {
  std::lock_guard<std::mutex> hold(lock_);
  if (closed_) return false;
  if (phase_ == Phase::Listening && interest_.IsSet()) {
    // The worker read it: the socket stays unwatched until the answer or a long command.
    phase_ = Phase::Busy;
    inputHeld_ = false;
    busySince_ = std::chrono::steady_clock::now();
    return true;
  }
  Enter(Phase::Busy);
  return true;
}

void AnswerPath::WatchLongCommand(std::chrono::steady_clock::time_point since) {
  std::lock_guard<std::mutex> hold(lock_);
  // Level-triggered: what came before shows at once.
  if (!closed_ && BusyUnwatched() && busySince_ <= since) WatchEvents(WatchedEvents(Phase::Busy));
}

AnswerPath::Phase AnswerPath::CurrentPhase() {
  std::lock_guard<std::mutex> hold(lock_);
  return phase_;
}

AnswerPath::Arrival AnswerPath::ArrivalWhileBusy(int& error) {
  std::lock_guard<std::mutex> hold(lock_);
  if (phase_ != Phase::Busy) return Arrival::Nothing;
  return LookWhileBusy(error);
}

AnswerPath::Outcome AnswerPath::Deliver(std::string& frame, std::uint32_t answerLength, int& error,
                                        bool* listening) {
  std::lock_guard<std::mutex> hold(lock_);
  const Outcome outcome = DeliverHeld(frame, answerLength, error);
  if (listening != nullptr) *listening = phase_ == Phase::Listening;
  return outcome;
}

AnswerPath::Outcome AnswerPath::DeliverHeld(std::string& frame, std::uint32_t answerLength, int& error) {
  if (closed_) {
    phase_ = Phase::Idle;
    return Outcome::Closed;
  }
  if (BusyUnwatched()) {
    int ignored = 0;
    const Arrival arrival = LookWhileBusy(ignored);
    if (arrival == Arrival::Second || arrival == Arrival::Broken) {
      WatchEvents(WatchedEvents(Phase::Busy));
      return Outcome::Interrupted;
    }
  }
  if (written_ < waiting_.size()) {
    // Behind an earlier answer still being written: in order, by the socket thread.
    waiting_.append(frame);
    waitingAnswerLength_ += answerLength;
    Enter(Phase::Writing);
    return Outcome::Waiting;
  }
  // The socket thread stops watching for the next request before the client can send it.
  Enter(interest_.IsSet() ? Phase::Listening : Phase::Idle);
  // Straight from the worker's frame: only what the socket does not take waits here.
  written_ = 0;
  waitingAnswerLength_ = answerLength;
  const Outcome outcome = Write(frame.data(), frame.size(), error);
  if (outcome != Outcome::Whole) {
    // The rest waits in the frame's own buffer, from written_ on.
    waiting_.swap(frame);
    Enter(outcome == Outcome::Waiting ? Phase::Writing : Phase::Idle);
  }
  frame.clear();
  return outcome;
}

AnswerPath::Outcome AnswerPath::WriteWaiting(int& error) {
  std::lock_guard<std::mutex> hold(lock_);
  if (closed_) return Outcome::Closed;
  const Outcome outcome = Write(waiting_.data(), waiting_.size(), error);
  if (outcome == Outcome::Whole) {
    std::string().swap(waiting_);
    // Reading goes on with the next request.
    if (phase_ == Phase::Writing) Enter(Phase::Idle);
  }
  return outcome;
}

AnswerPath::Outcome AnswerPath::Write(const char* bytes, std::size_t size, int& error) {
  while (written_ < size) {
    const ssize_t sent = send(fd_, bytes + written_, size - written_, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Outcome::Waiting;
    if (sent < 0) {
      error = errno;
      return Outcome::Failed;
    }
    written_ += static_cast<std::size_t>(sent);
    lastWrite_ = std::chrono::steady_clock::now();
  }
  bytesSent_ += waitingAnswerLength_;
  totals_.sent.Add(static_cast<unsigned>(fd_), waitingAnswerLength_);
  waitingAnswerLength_ = 0;
  written_ = 0;
  return Outcome::Whole;
}

void AnswerPath::Enter(Phase phase) {
  phase_ = phase;
  inputHeld_ = false;
  WatchEvents(WatchedEvents(phase));
}

void AnswerPath::WatchEvents(std::uint32_t events) {
  if (!interest_.IsSet() || events == watched_) return;
  interest_.Change(events);
  watched_ = events;
}

bool AnswerPath::BusyUnwatched() const {
  return phase_ == Phase::Busy && interest_.IsSet() && !inputHeld_ && watched_ != WatchedEvents(Phase::Busy);
}

AnswerPath::Arrival AnswerPath::LookWhileBusy(int& error) {
  char next;
  const ssize_t got = recv(fd_, &next, 1, MSG_PEEK | MSG_DONTWAIT);
  if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return Arrival::Nothing;
  if (got < 0) {
    error = errno;
    return Arrival::Broken;
  }
  // A client that has shut down its sending side still reads its answer.
  if (got > 0 && !writeGoesOn_.load(std::memory_order_relaxed)) return Arrival::Second;
  inputHeld_ = true;
  WatchEvents(0);
  return Arrival::Held;
}

ssize_t AnswerPath::Receive(char* buffer, std::size_t size, int flags) {
  lastReceiveUnread_ = HasUnread();
  if (lastReceiveUnread_) {
    const std::size_t given = std::min(size, unread_.size() - unreadAt_);
    std::memcpy(buffer, unread_.data() + unreadAt_, given);
    unreadAt_ += given;
    return static_cast<ssize_t>(given);
  }
  const ssize_t got = recv(fd_, buffer, size, flags);
  if (got > 0) {
    bytesReceived_ += static_cast<std::uint32_t>(got);
    totals_.received.Add(static_cast<unsigned>(fd_), static_cast<std::uint32_t>(got));
  }
  return got;
}

void AnswerPath::Unread(const char* bytes, std::size_t length) {
  if (lastReceiveUnread_) {
    // Still in unread_, just before unreadAt_.
    unreadAt_ -= length;
    return;
  }
  unread_.assign(bytes, length);
  unreadAt_ = 0;
  writeGoesOn_.store(true, std::memory_order_relaxed);
}

void AnswerPath::RequestEndsReceived(char* buffer, std::size_t size) {
  if (!writeGoesOn_.load(std::memory_order_relaxed) || HasUnread()) return;
  const ssize_t got = Receive(buffer, size, MSG_DONTWAIT);
  if (got > 0)
    Unread(buffer, static_cast<std::size_t>(got));
  else
    writeGoesOn_.store(false, std::memory_order_relaxed);
}

bool AnswerPath::Close() {
  std::lock_guard<std::mutex> hold(lock_);
  if (closed_) return false;
  closed_ = true;
  shutdown(fd_, SHUT_RDWR);
  std::string().swap(waiting_);
  written_ = 0;
  return phase_ == Phase::Busy;
}

bool AnswerPath::IsClosed() {
  std::lock_guard<std::mutex> hold(lock_);
  return closed_;
}

std::chrono::steady_clock::time_point AnswerPath::LastWrite() {
  std::lock_guard<std::mutex> hold(lock_);
  return lastWrite_;
}
