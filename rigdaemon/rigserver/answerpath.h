// answerpath.h - a client's socket as its worker and the socket thread share it: phase, answers, counters
#pragma once

#include "rigserver/socketloop.h"

#include "basetypes/stripedcount.h"

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

// Sums over all TCP clients since start; 32-bit counters that wrap. Whoever reads or writes a
// client's socket adds to them, on every request, on the slot its socket picks.
struct ByteTotals {
  StripedCount<std::uint32_t> received;
  StripedCount<std::uint32_t> sent;
  std::uint32_t Received() const { return received.Sum(); }
  std::uint32_t Sent() const { return sent.Sum(); }
  std::uint32_t Total() const { return Received() + Sent(); }
};

// The worker writes each answer straight to the socket when nothing of an earlier answer is
// still waiting there; what the socket does not take at once waits here, in order, for the socket
// thread to write when the socket is ready again. Once the socket is watched, the worker also
// reads the request that follows an answer that went out whole: the client's next request then
// wakes the worker itself, without the socket thread between them. The phase says who reads, and
// the socket's watched events follow it, so that the socket thread hears only of what is its to
// do: the request after a waiting answer, a second request or a hang-up while a command runs, a
// broken connection. A request the worker read itself runs unwatched at first, so that a command
// costs no change of the watched events: before its answer goes out the worker looks whether
// anything came meanwhile, and a command that runs long has its socket watched by the socket
// thread (WatchLongCommand). The descriptor stays open as long as the path lives, so that a
// worker never reads or writes a descriptor that has been given to another client.
class AnswerPath {
public:
  enum class Outcome {
    Whole,    // every answer has been written
    Waiting,  // bytes wait for the socket to take them: the socket thread writes them
    Closed,   // the connection had been closed; the answer is dropped
    Failed,   // the socket refused with the error
    // Bytes, a hang-up or an error came while the worker's own request ran: the socket thread,
    // watching now, ends the connection as for a request it handed over; the answer is dropped.
    Interrupted,
  };

  // What came on the socket while a request runs.
  enum class Arrival {
    Nothing,
    // The rest of the write the running request came in, or the end of the client's sending:
    // it waits, unwatched, until the answer has gone out.
    Held,
    Second,  // a request sent while the one before runs
    Broken,  // the socket reports the error
  };

  enum class Phase {
    Idle,       // the socket thread reads the next request
    Busy,       // a request is with the worker
    Writing,    // an answer waits for the socket; the next request is read once it has gone
    Listening,  // the worker reads the next request itself
  };

  AnswerPath(int fd, ByteTotals& totals) : fd_(fd), totals_(totals) {}
  ~AnswerPath();  // closes the descriptor
  AnswerPath(const AnswerPath&) = delete;
  AnswerPath& operator=(const AnswerPath&) = delete;

  // Socket thread, once it watches the socket for reading: from now on the watched events follow
  // the phase, and answers that go out whole leave the path Listening.
  void Watch(SocketInterest interest);
  // The reader of a complete request hands it to the worker; false when the connection has been
  // closed (the request is dropped).
  bool MarkBusy();
  Phase CurrentPhase();
  // Socket thread, on an event while a request may be with the worker: looks at what came while
  // holding the phase, so that no answer can go out, and no next request be sent after it, in
  // between. Nothing when not busy any more; error is set for Broken.
  Arrival ArrivalWhileBusy(int& error);
  // Worker: the encoded answer frame of the request; the request ends here (not busy any more)
  // before a byte of the answer can reach the client. answerLength counts for Bytes Sent once
  // the frame has been written. frame is left empty or as it was, for reuse. listening, when
  // given, tells whether the path is Listening afterwards, without asking for the phase again.
  Outcome Deliver(std::string& frame, std::uint32_t answerLength, int& error, bool* listening = nullptr);
  // Socket thread: a request the worker read itself that has run since before `since` has its
  // socket watched from now on, so that a hang-up or a second request shows while it runs.
  void WatchLongCommand(std::chrono::steady_clock::time_point since);
  // Socket thread: writes what waits, when the socket is ready for it.
  Outcome WriteWaiting(int& error);
  // The reader of the phase: receives from the socket (recv's result and errno), counting what
  // arrives; bytes given back with Unread come first, without asking the socket.
  ssize_t Receive(char* buffer, std::size_t size, int flags);
  // The reader of the phase gives back the last length bytes of what its last Receive gave: the
  // requests that came with the one it has read, in the same write. They go to whoever reads
  // next, the worker or the socket thread; they never count as having come while a request ran,
  // and neither does the rest of their write, however late it comes (see RequestEndsReceived).
  void Unread(const char* bytes, std::size_t length);
  // The reader of the phase has read a request that ends with the last byte received. After
  // requests that came together the write they came in may go on beyond what has been read: when
  // the socket has more, it comes back through buffer as bytes given back, else that write ends
  // here and what comes while the request runs is a request sent too early.
  void RequestEndsReceived(char* buffer, std::size_t size);
  // Bytes given back wait for the next Receive.
  bool HasUnread() const { return unreadAt_ < unread_.size(); }
  // Ends the connection: the client sees it closed, a worker waiting in Receive returns, answers
  // delivered later are dropped. True when a request was with the worker.
  bool Close();
  bool IsClosed();

  std::uint32_t BytesReceived() const { return bytesReceived_; }
  std::uint32_t BytesSent() const { return bytesSent_; }
  std::chrono::steady_clock::time_point LastWrite();

private:
  // With the lock held.
  Outcome DeliverHeld(std::string& frame, std::uint32_t answerLength, int& error);
  // Sends bytes from written_ on; once all size of them have gone, counts the answers they held.
  Outcome Write(const char* bytes, std::size_t size, int& error);
  void Enter(Phase phase);
  void WatchEvents(std::uint32_t events);
  // A request the worker read runs while the socket is not watched for input.
  bool BusyUnwatched() const;
  // Peeks at the socket while busy; Held stops watching for input until the answer.
  Arrival LookWhileBusy(int& error);

  std::mutex lock_;
  const int fd_;
  bool closed_ = false;
  Phase phase_ = Phase::Idle;
  SocketInterest interest_;
  std::uint32_t watched_ = 0;  // the events asked of the socket loop
  bool inputHeld_ = false;     // busy, with input left for after the answer
  std::string waiting_;
  std::size_t written_ = 0;
  std::uint32_t waitingAnswerLength_ = 0;
  std::chrono::steady_clock::time_point lastWrite_;
  std::chrono::steady_clock::time_point busySince_;  // of a request the worker read
  // Bytes given back, from unreadAt_ on; the reader of the phase alone touches them.
  std::string unread_;
  std::size_t unreadAt_ = 0;
  bool lastReceiveUnread_ = false;  // the last Receive gave bytes of unread_
  // Requests came together and their write may not have been read to its end: set by the reader
  // of the phase, read by the socket thread while busy.
  std::atomic<bool> writeGoesOn_{false};
  std::atomic<std::uint32_t> bytesReceived_{0};
  std::atomic<std::uint32_t> bytesSent_{0};
  ByteTotals& totals_;
};
