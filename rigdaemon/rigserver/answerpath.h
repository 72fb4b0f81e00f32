// answerpath.h - a client's socket as its worker and the socket thread share it: busy flag and answers
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

// The worker writes each answer straight to the socket when nothing of an earlier answer is
// still waiting there; what the socket does not take at once waits here, in order, for the socket
// thread to write when the socket is ready again. Closing the socket goes through here too, so
// that a worker never writes to a descriptor that has been closed and perhaps given to another
// client.
class AnswerPath {
public:
  enum class Outcome {
    Whole,    // every answer has been written
    Waiting,  // bytes wait for the socket to take them: the socket thread writes them
    Closed,   // the connection had been closed; the answer is dropped
    Failed,   // the socket refused with the error
  };

  AnswerPath(int fd, std::atomic<std::uint32_t>& totalSent) : fd_(fd), totalSent_(totalSent) {}
  ~AnswerPath() { Close(); }
  AnswerPath(const AnswerPath&) = delete;
  AnswerPath& operator=(const AnswerPath&) = delete;

  enum class Phase {
    Idle,     // ready for the next request
    Busy,     // a request is with the worker
    Writing,  // an answer waits for the socket; the next request is read once it has gone
  };

  // Socket thread: a request has been handed to the worker.
  void MarkBusy();
  Phase CurrentPhase();
  // Worker: the encoded answer frame of the request; the request ends here (not busy any more)
  // before a byte of the answer can reach the client. answerLength counts for Bytes Sent once
  // the frame has been written. frame is left empty or as it was, for reuse.
  Outcome Deliver(std::string& frame, std::uint32_t answerLength, int& error);
  // Socket thread: writes what waits, when the socket is ready for it.
  Outcome WriteWaiting(int& error);
  // Closes the socket; answers delivered later are dropped.
  void Close();

  std::uint32_t BytesSent() const { return bytesSent_; }
  std::chrono::steady_clock::time_point LastWrite();

private:
  // Writes the waiting bytes; with the lock held.
  Outcome Flush(int& error);

  std::mutex lock_;
  int fd_;
  bool busy_ = false;
  std::string waiting_;
  std::size_t written_ = 0;
  std::uint32_t waitingAnswerLength_ = 0;
  std::chrono::steady_clock::time_point lastWrite_;
  std::atomic<std::uint32_t> bytesSent_{0};
  std::atomic<std::uint32_t>& totalSent_;
};
