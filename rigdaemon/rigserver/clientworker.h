// clientworker.h - the thread on which one TCP client's commands run
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class CompletionQueue;
class InstrumentModel;

// One per client that has sent a complete request: runs each handed-over request through the
// model, in order, and posts the encoded answer. Stopping makes the thread tell the model that
// the client has gone and that the thread ends, then post Ended. An exception out of the model
// is an internal error: the worker drops the client (the internal error dialog's default
// answer, "Proceed Others"), posts Failed with the error's text and ends.
class ClientWorker {
public:
  ClientWorker(int clientId, InstrumentModel& model, CompletionQueue& done);
  ~ClientWorker();  // waits for the thread, which must have been stopped or have failed
  ClientWorker(const ClientWorker&) = delete;
  ClientWorker& operator=(const ClientWorker&) = delete;

  void HandOver(std::string request);
  void Stop();

private:
  void Run();
  bool Execute(const std::string& request);  // false after an internal error
  void DropAfterInternalError(const char* what);

  const int clientId_;
  InstrumentModel& model_;
  CompletionQueue& done_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::optional<std::string> slot_;
  bool stop_ = false;
  std::thread thread_;
};
