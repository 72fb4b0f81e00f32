// clientworker.h - the thread on which one TCP client's commands run
#pragma once

#include "requestblocks.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class AnswerPath;
class CompletionQueue;
class InstrumentModel;

// One per client that has sent a complete request: runs each handed-over request through the
// model, in order, and writes the answer through the client's answer path, posting only what the
// socket thread must act on (an answer left waiting for the socket, a failed write). Stopping
// makes the thread tell the model that the client has gone and that the thread ends, then post
// Ended. An exception out of the model is an internal error: the worker drops the client (the
// internal error dialog's default answer, "Proceed Others"), posts Failed with the error's text
// and ends.
class ClientWorker {
public:
  using Sleepers = std::vector<std::shared_ptr<ClientWorker>>;

  ClientWorker(int clientId, std::shared_ptr<AnswerPath> answers, InstrumentModel& model,
               CompletionQueue& done);
  ~ClientWorker();  // waits for the thread, which must have been stopped or have failed
  ClientWorker(const ClientWorker&) = delete;
  ClientWorker& operator=(const ClientWorker&) = delete;

  // Gives the worker its next request; true when the worker sleeps and must be woken (WakeFirst).
  bool HandOver(RequestBlocks request);
  void Stop();
  // Wakes the first of the workers that still sleeps and hands it the others: before it runs
  // its own request it wakes two of them, each with half of the rest. Waking a thread is the
  // dearest step of a hand-over; this way a socket thread serving many clients wakes one worker
  // per turn, and the wake-ups spread over the processors of the workers already awake.
  static void WakeFirst(Sleepers sleepers);

private:
  void Run();
  // Waits for the next request; none when the worker is to stop.
  std::optional<RequestBlocks> Next();
  // Wakes the workers this one was handed when it was woken.
  static void PassOn(Sleepers relay);
  // Looks for a request without sleeping for a moment after a command: a client that goes on
  // sends its next request within about a network round trip, and a thread that has not gone
  // to sleep takes it without the cost of being woken. It yields while it looks, so that on a
  // busy machine the clients and the socket thread keep the processors.
  void SpinBriefly() const;
  bool Execute(RequestBlocks& request);  // false after an internal error
  void Answer(int status, const char* text, std::size_t length);
  void DropAfterInternalError(const char* what);

  const int clientId_;
  const std::shared_ptr<AnswerPath> answers_;
  InstrumentModel& model_;
  CompletionQueue& done_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::optional<RequestBlocks> slot_;
  bool stop_ = false;
  bool sleeping_ = false;
  Sleepers relay_;  // to be woken by this worker as soon as it wakes
  std::atomic<bool> ready_{false};  // a request or the stop is there
  std::string frame_;               // the encoded answer, its buffer reused
  std::thread thread_;
};
