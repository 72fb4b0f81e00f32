// clientworker.cpp - the thread on which one TCP client's commands run
#include "clientworker.h"

#include "answerpath.h"
#include "completionqueue.h"

#include "basetypes/dstring.h"
#include "rigserver/instrumentmodel.h"
#include "rigserver/serverwatcher.h"
#include "rigwire/framecodec.h"
#include "rigwire/wireconstants.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <exception>

#include <sys/socket.h>

namespace {

// The largest request or answer whose buffer a worker keeps for the next command.
constexpr unsigned long kKeptText = 64 * 1024;
// A worker looks for its client's next request this long before it sleeps in recv: a client
// that answers at once then costs no sleep and wake-up. A worker looks only while it serves one
// of few clients and no other worker is awake: with several clients busy the cores are better
// spent on their commands than on looking, and each worker waits in recv as an echo would.
constexpr auto kLookForNext = std::chrono::microseconds(30);
// Beyond this many live workers none looks.
constexpr int kMostWorkersThatLook = 4;
// The workers whose threads run, and those of them that are awake: all but those waiting for a
// request.
std::atomic<int> liveWorkers{0};
std::atomic<int> awakeWorkers{0};

// Adds change to count for a scope; a change of 0 leaves the count's cache line alone.
class CountedScope {
public:
  CountedScope(std::atomic<int>& count, int change) : count_(count), change_(change) {
    if (change_ != 0) count_.fetch_add(change_, std::memory_order_relaxed);
  }
  ~CountedScope() {
    if (change_ != 0) count_.fetch_sub(change_, std::memory_order_relaxed);
  }
  CountedScope(const CountedScope&) = delete;
  CountedScope& operator=(const CountedScope&) = delete;

private:
  std::atomic<int>& count_;
  const int change_;
};

// After looks that found nothing (a slow client, or cores taken by many busy clients) a worker
// skips looking for 1, 3, 7 ... up to this many requests, so that under load it no longer spends
// the cores it would share with other workers; a look that finds the request starts over.
constexpr unsigned kMostSkippedLooks = 255;

}  // namespace

ClientWorker::ClientWorker(int clientId, std::shared_ptr<AnswerPath> answers, InstrumentModel& model,
                           CompletionQueue& done, RequestBudget& budget, ServerWatcher* watcher)
    : clientId_(clientId), answers_(std::move(answers)), model_(model), done_(done), watcher_(watcher),
      reader_(budget), thread_([this] { Run(); }) {}

ClientWorker::~ClientWorker() {
  if (thread_.joinable()) thread_.join();
}

bool ClientWorker::HandOver(RequestBlocks request) {
  std::lock_guard<std::mutex> hold(lock_);
  slot_ = std::move(request);
  return sleeping_;
}

void ClientWorker::WakeFirst(Sleepers sleepers) {
  for (std::size_t i = 0; i < sleepers.size(); ++i) {
    ClientWorker& worker = *sleepers[i];
    bool asleep;
    {
      std::lock_guard<std::mutex> hold(worker.lock_);
      // One that has woken by itself in the meantime is not relied on: it may be running a long
      // command by now.
      asleep = worker.sleeping_;
      if (asleep)
        worker.relay_.assign(std::make_move_iterator(sleepers.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                             std::make_move_iterator(sleepers.end()));
    }
    worker.wake_.notify_one();
    if (asleep) return;
  }
}

void ClientWorker::PassOn(Sleepers relay) {
  if (relay.empty()) return;
  const auto middle = relay.begin() + static_cast<std::ptrdiff_t>(relay.size() / 2);
  Sleepers second(std::make_move_iterator(middle), std::make_move_iterator(relay.end()));
  relay.erase(middle, relay.end());
  WakeFirst(std::move(second));
  WakeFirst(std::move(relay));
}

void ClientWorker::Stop() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    stop_ = true;
  }
  wake_.notify_one();
  // Ends a wait for the next request in the socket.
  answers_->Close();
}

void ClientWorker::Run() {
  const CountedScope live(liveWorkers, 1);
  const CountedScope awake(awakeWorkers, 1);
  std::optional<RequestBlocks> handed = Next();
  std::optional<RequestShare> read;
  while (handed || read) {
    const Followup followup = handed ? Execute(handed->MoveInto(message_)) : Execute(std::move(*read));
    handed.reset();
    read.reset();
    if (followup == Followup::Dropped) return;
    if (followup == Followup::ReadHere) read = ReadNext();
    if (!read) handed = Next();
  }
  model_.ClientDied(clientId_);
  model_.ThreadIsTerminating(clientId_);
  done_.Post({WorkerEvent::Ended, clientId_, {}});
}

std::optional<RequestBlocks> ClientWorker::Next() {
  std::optional<RequestBlocks> request;
  Sleepers relay;
  {
    std::unique_lock<std::mutex> hold(lock_);
    sleeping_ = true;
    const CountedScope waiting(awakeWorkers, -1);
    wake_.wait(hold, [this] { return slot_.has_value() || stop_; });
    sleeping_ = false;
    relay.swap(relay_);
    // A handed-over request runs even when the stop came with it.
    request.swap(slot_);
  }
  PassOn(std::move(relay));
  return request;
}

RequestReader::Result ClientWorker::LookForNext(int& error) {
  if (looksToSkip_ > 0) {
    --looksToSkip_;
    return RequestReader::Result::Partial;
  }
  if (liveWorkers.load(std::memory_order_relaxed) > kMostWorkersThatLook ||
      awakeWorkers.load(std::memory_order_relaxed) > 1)
    return RequestReader::Result::Partial;
  const auto until = std::chrono::steady_clock::now() + kLookForNext;
  RequestReader::Result result;
  do {
    result = reader_.Read(*answers_, MSG_DONTWAIT, INT_MAX, error);
  } while (result == RequestReader::Result::Partial && std::chrono::steady_clock::now() < until);
  if (result == RequestReader::Result::Partial)
    skippedAfterMiss_ = looksToSkip_ = std::min(2 * skippedAfterMiss_ + 1, kMostSkippedLooks);
  else
    skippedAfterMiss_ = 0;
  return result;
}

std::optional<RequestShare> ClientWorker::ReadNext() {
  int error = 0;
  RequestReader::Result result = LookForNext(error);
  if (result == RequestReader::Result::Partial) {
    // While too many workers live for any to look, nobody reads the awake count: a wait then
    // leaves it as it is rather than have every worker's command write one shared line. Should
    // the workers become few meanwhile, looks pause until this wait has ended.
    const bool fewLive = liveWorkers.load(std::memory_order_relaxed) <= kMostWorkersThatLook;
    const CountedScope waiting(awakeWorkers, fewLive ? -1 : 0);
    do result = reader_.Read(*answers_, 0, INT_MAX, error);
    while (result == RequestReader::Result::Partial);
  }
  if (result == RequestReader::Result::Complete && answers_->MarkBusy()) return reader_.TakeInto(message_);
  if (answers_->IsClosed()) return std::nullopt;
  switch (result) {
    case RequestReader::Result::Closed:
      done_.Post({WorkerEvent::ClientLeft, clientId_, {}});
      break;
    case RequestReader::Result::Failed:
      done_.Post({WorkerEvent::SocketFailed, clientId_, {}, error});
      break;
    case RequestReader::Result::TooLong:
      done_.Post({WorkerEvent::RequestTooLong, clientId_, {}});
      break;
    case RequestReader::Result::OverBudget:
      done_.Post({WorkerEvent::RequestOverBudget, clientId_, {}});
      break;
    case RequestReader::Result::Complete:
    case RequestReader::Result::Partial:
      break;
  }
  return std::nullopt;
}

ClientWorker::Followup ClientWorker::Execute(RequestShare held) {
  // The request's share of the budget lasts while its text does, to the end of this call.
  answer_.reset();
  try {
    lastStatus_ = model_.Call(clientId_, message_, answer_);
  } catch (const std::exception& error) {
    if (!AfterInternalError(error.what())) return Followup::Dropped;
  } catch (...) {
    if (!AfterInternalError("")) return Followup::Dropped;
  }
  const bool readHere = Answer(lastStatus_, answer_.c_str(), answer_.length());
  // The buffers of large requests and answers go.
  if (message_.length() > kKeptText) message_ = Dstring();
  if (answer_.length() > kKeptText) answer_ = Dstring();
  held.Release();
  return readHere ? Followup::ReadHere : Followup::HandedOver;
}

bool ClientWorker::Answer(int status, const char* text, std::size_t length) {
  frame_.clear();
  frame_.reserve(length + length / 8 + 16);
  rigwire::AppendStatusField(status, frame_);
  rigwire::AppendEncoded(text, length, frame_);
  frame_ += rigwire::kCR;
  int error = 0;
  bool listening = false;
  switch (answers_->Deliver(frame_, static_cast<std::uint32_t>(length), error, &listening)) {
    case AnswerPath::Outcome::Whole:
    case AnswerPath::Outcome::Waiting:  // the socket thread writes the rest
    case AnswerPath::Outcome::Closed:       // the stop follows
    case AnswerPath::Outcome::Interrupted:  // the socket thread closes the connection
      break;
    case AnswerPath::Outcome::Failed:
      done_.Post({WorkerEvent::SocketFailed, clientId_, {}, error});
      break;
  }
  return listening;
}

bool ClientWorker::AfterInternalError(const char* what) {
  const InternalErrorChoice choice =
      watcher_ != nullptr ? watcher_->InternalError(clientId_, what) : InternalErrorChoice::ProceedOthers;
  if (choice == InternalErrorChoice::Ignore) return true;
  if (choice == InternalErrorChoice::Abort) std::_Exit(1);
  DropAfterInternalError(what);
  return false;
}

void ClientWorker::DropAfterInternalError(const char* what) {
  try {
    model_.ClientDied(clientId_);
  } catch (...) {
  }
  try {
    model_.ThreadIsTerminating(clientId_);
  } catch (...) {
  }
  done_.Post({WorkerEvent::Failed, clientId_, what});
}
