// clientworker.h - the thread on which one TCP client's commands run
#pragma once

#include "requestblocks.h"
#include "requestreader.h"

#include "basetypes/dstring.h"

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
class ServerWatcher;

// One per client that has sent a complete request: runs each request through the model, in
// order, and writes the answer through the client's answer path. After an answer that went out
// whole on a watched socket it reads the client's next request itself; other requests are handed
// over by the socket thread. It posts only what the socket thread must act on (a failed socket,
// a client that left, sent too long a request or one past the server's request budget). Stopping closes the answer path and makes the
// thread tell the model that the client has gone and that the thread ends, then post Ended. An
// exception out of the model is an internal error: the worker asks the watcher, when there is
// one, and on Ignore sends the answer as it stands with the previous status and goes on; on
// Abort the process ends with 1; else (the headless default, "Proceed Others") it drops the
// client, posts Failed with the error's text and ends.
class ClientWorker {
public:
  using Sleepers = std::vector<std::shared_ptr<ClientWorker>>;

  ClientWorker(int clientId, std::shared_ptr<AnswerPath> answers, InstrumentModel& model,
               CompletionQueue& done, RequestBudget& budget, ServerWatcher* watcher = nullptr);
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
  // Waits for the next request handed over; none when the worker is to stop.
  std::optional<RequestBlocks> Next();
  // Reads the client's next request from its socket into message_, when the answer path is
  // Listening; none when the connection has ended (posted unless it was closed from here).
  std::optional<RequestShare> ReadNext();
  // Reads without waiting for a short while, when few workers serve clients, no other one is
  // awake and this worker's recent looks were not in vain; Partial when no whole request came.
  RequestReader::Result LookForNext(int& error);
  // Wakes the workers this one was handed when it was woken.
  static void PassOn(Sleepers relay);
  // What follows a request: the client was dropped after an internal error, the worker reads the
  // next request itself, or it waits for the socket thread to hand it over.
  enum class Followup { Dropped, ReadHere, HandedOver };
  // Runs message_, whose share of the budget held is.
  Followup Execute(RequestShare held);
  // True when the answer went out whole and the worker reads the next request itself.
  bool Answer(int status, const char* text, std::size_t length);
  // The operator's answer (the watcher's) to an internal error; false when the client is dropped.
  bool AfterInternalError(const char* what);
  void DropAfterInternalError(const char* what);

  const int clientId_;
  const std::shared_ptr<AnswerPath> answers_;
  InstrumentModel& model_;
  CompletionQueue& done_;
  ServerWatcher* const watcher_;
  int lastStatus_ = 0;  // of the last request executed
  std::mutex lock_;
  std::condition_variable wake_;
  std::optional<RequestBlocks> slot_;
  bool stop_ = false;
  bool sleeping_ = false;
  Sleepers relay_;  // to be woken by this worker as soon as it wakes
  RequestReader reader_;
  unsigned looksToSkip_ = 0;       // requests still to be read without looking first
  unsigned skippedAfterMiss_ = 0;  // looks skipped after the last look that found nothing
  // The request, its answer and the encoded answer frame: their buffers are reused, so that a
  // command allocates no string of its own.
  Dstring message_;
  Dstring answer_;
  std::string frame_;
  std::thread thread_;
};
