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
  ClientWorker(int clientId, std::shared_ptr<AnswerPath> answers, InstrumentModel& model,
               CompletionQueue& done);
  ~ClientWorker();  // waits for the thread, which must have been stopped or have failed
  ClientWorker(const ClientWorker&) = delete;
  ClientWorker& operator=(const ClientWorker&) = delete;

  void HandOver(RequestBlocks request);
  void Stop();

private:
  void Run();
  // Waits for the next request; none when the worker is to stop.
  std::optional<RequestBlocks> Next();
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
  std::atomic<bool> ready_{false};  // a request or the stop is there
  std::string frame_;               // the encoded answer, its buffer reused
  std::thread thread_;
};
