// clientworker.cpp - the thread on which one TCP client's commands run
#include "clientworker.h"

#include "answerpath.h"
#include "completionqueue.h"

#include "basetypes/dstring.h"
#include "rigserver/instrumentmodel.h"
#include "rigwire/framecodec.h"
#include "rigwire/wireconstants.h"

#include <chrono>
#include <exception>
#include <thread>

namespace {

// About a loopback round trip: a client that goes on sends its next request within it.
constexpr std::chrono::microseconds kSpinTime{30};
// One worker spins at a time: with many clients the processors are better used by the workers
// and clients that have work to do.
constexpr int kMaxSpinning = 1;
std::atomic<int> spinning{0};

}  // namespace

ClientWorker::ClientWorker(int clientId, std::shared_ptr<AnswerPath> answers, InstrumentModel& model,
                           CompletionQueue& done)
    : clientId_(clientId), answers_(std::move(answers)), model_(model), done_(done),
      thread_([this] { Run(); }) {}

ClientWorker::~ClientWorker() {
  if (thread_.joinable()) thread_.join();
}

bool ClientWorker::HandOver(RequestBlocks request) {
  std::lock_guard<std::mutex> hold(lock_);
  slot_ = std::move(request);
  ready_.store(true, std::memory_order_release);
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
    ready_.store(true, std::memory_order_release);
  }
  wake_.notify_one();
}

void ClientWorker::Run() {
  while (std::optional<RequestBlocks> request = Next())
    if (!Execute(*request)) return;
  model_.ClientDied(clientId_);
  model_.ThreadIsTerminating(clientId_);
  done_.Post({WorkerEvent::Ended, clientId_, {}});
}

std::optional<RequestBlocks> ClientWorker::Next() {
  SpinBriefly();
  std::optional<RequestBlocks> request;
  Sleepers relay;
  {
    std::unique_lock<std::mutex> hold(lock_);
    sleeping_ = true;
    wake_.wait(hold, [this] { return slot_.has_value() || stop_; });
    sleeping_ = false;
    relay.swap(relay_);
    // A handed-over request runs even when the stop came with it.
    request.swap(slot_);
    ready_.store(stop_, std::memory_order_relaxed);
  }
  PassOn(std::move(relay));
  return request;
}

void ClientWorker::SpinBriefly() const {
  if (spinning.fetch_add(1, std::memory_order_relaxed) < kMaxSpinning) {
    const auto until = std::chrono::steady_clock::now() + kSpinTime;
    while (!ready_.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < until)
      std::this_thread::yield();
  }
  spinning.fetch_sub(1, std::memory_order_relaxed);
}

bool ClientWorker::Execute(RequestBlocks& request) {
  Dstring message;
  request.MoveInto(message);
  Dstring answer;
  int status = 0;
  try {
    status = model_.Call(clientId_, message, answer);
  } catch (const std::exception& error) {
    DropAfterInternalError(error.what());
    return false;
  } catch (...) {
    DropAfterInternalError("");
    return false;
  }
  Answer(status, answer.c_str(), answer.length());
  return true;
}

void ClientWorker::Answer(int status, const char* text, std::size_t length) {
  frame_.clear();
  frame_.reserve(length + length / 8 + 16);
  rigwire::AppendStatusField(status, frame_);
  rigwire::AppendEncoded(text, length, frame_);
  frame_ += rigwire::kCR;
  int error = 0;
  switch (answers_->Deliver(frame_, static_cast<std::uint32_t>(length), error)) {
    case AnswerPath::Outcome::Whole:
    case AnswerPath::Outcome::Closed:  // the stop follows
      break;
    case AnswerPath::Outcome::Waiting:
      done_.Post({WorkerEvent::AnswerWaiting, clientId_, {}});
      break;
    case AnswerPath::Outcome::Failed:
      done_.Post({WorkerEvent::WriteFailed, clientId_, {}, error});
      break;
  }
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
