// answerpath.cpp - a client's socket as its worker and the socket thread share it: busy flag and answers
#include "answerpath.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

void AnswerPath::MarkBusy() {
  std::lock_guard<std::mutex> hold(lock_);
  busy_ = true;
}

AnswerPath::Phase AnswerPath::CurrentPhase() {
  std::lock_guard<std::mutex> hold(lock_);
  if (busy_) return Phase::Busy;
  return written_ < waiting_.size() ? Phase::Writing : Phase::Idle;
}

AnswerPath::Outcome AnswerPath::Deliver(std::string& frame, std::uint32_t answerLength, int& error) {
  std::lock_guard<std::mutex> hold(lock_);
  busy_ = false;
  if (fd_ < 0) return Outcome::Closed;
  if (written_ < waiting_.size()) {
    // Behind an earlier answer still being written: in order, by the socket thread.
    waiting_.append(frame);
    waitingAnswerLength_ += answerLength;
    return Outcome::Waiting;
  }
  waiting_.swap(frame);
  written_ = 0;
  waitingAnswerLength_ = answerLength;
  const Outcome outcome = Flush(error);
  // The frame's buffer back to the worker when it went out whole.
  if (outcome == Outcome::Whole) waiting_.swap(frame);
  frame.clear();
  return outcome;
}

AnswerPath::Outcome AnswerPath::WriteWaiting(int& error) {
  std::lock_guard<std::mutex> hold(lock_);
  if (fd_ < 0) return Outcome::Closed;
  const Outcome outcome = Flush(error);
  if (outcome == Outcome::Whole) {
    std::string().swap(waiting_);
    written_ = 0;
  }
  return outcome;
}

AnswerPath::Outcome AnswerPath::Flush(int& error) {
  while (written_ < waiting_.size()) {
    const ssize_t sent =
        send(fd_, waiting_.data() + written_, waiting_.size() - written_, MSG_NOSIGNAL | MSG_DONTWAIT);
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
  totalSent_ += waitingAnswerLength_;
  waitingAnswerLength_ = 0;
  written_ = 0;
  waiting_.clear();
  return Outcome::Whole;
}

void AnswerPath::Close() {
  std::lock_guard<std::mutex> hold(lock_);
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  std::string().swap(waiting_);
  written_ = 0;
}

std::chrono::steady_clock::time_point AnswerPath::LastWrite() {
  std::lock_guard<std::mutex> hold(lock_);
  return lastWrite_;
}
