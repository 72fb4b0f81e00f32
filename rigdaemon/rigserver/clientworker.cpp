// clientworker.cpp - the thread on which one TCP client's commands run
#include "clientworker.h"

#include "completionqueue.h"

#include "basetypes/dstring.h"
#include "rigserver/instrumentmodel.h"
#include "rigwire/framecodec.h"
#include "rigwire/wireconstants.h"

#include <exception>

ClientWorker::ClientWorker(int clientId, InstrumentModel& model, CompletionQueue& done)
    : clientId_(clientId), model_(model), done_(done), thread_([this] { Run(); }) {}

ClientWorker::~ClientWorker() {
  if (thread_.joinable()) thread_.join();
}

void ClientWorker::HandOver(std::string request) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    slot_ = std::move(request);
  }
  wake_.notify_one();
}

void ClientWorker::Stop() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    stop_ = true;
  }
  wake_.notify_one();
}

void ClientWorker::Run() {
  for (;;) {
    std::optional<std::string> request;
    {
      std::unique_lock<std::mutex> hold(lock_);
      wake_.wait(hold, [this] { return slot_.has_value() || stop_; });
      // A handed-over request runs even when the stop came with it.
      request.swap(slot_);
      if (!request && stop_) break;
    }
    if (request && !Execute(*request)) return;
  }
  model_.ClientDied(clientId_);
  model_.ThreadIsTerminating(clientId_);
  done_.Post({WorkerEvent::Ended, clientId_, {}});
}

bool ClientWorker::Execute(const std::string& request) {
  Dstring message;
  message.setbin(request.data(), request.size());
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
  WorkerEvent event{WorkerEvent::Answered, clientId_, {}};
  event.text.reserve(answer.length() + answer.length() / 8 + 16);
  rigwire::AppendStatusField(status, event.text);
  rigwire::AppendEncoded(answer.c_str(), answer.length(), event.text);
  event.text += rigwire::kCR;
  event.answerLength = static_cast<std::uint32_t>(answer.length());
  done_.Post(std::move(event));
  return true;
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
