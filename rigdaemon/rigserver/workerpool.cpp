// workerpool.cpp - the worker threads of the TCP clients, by client id
#include "workerpool.h"

#include "clientworker.h"

#include <system_error>
#include <utility>

WorkerPool::WorkerPool(InstrumentModel& model, CompletionQueue& done, RequestBudget& budget)
    : model_(model), done_(done), budget_(budget) {}

WorkerPool::~WorkerPool() {
  for (auto& [id, worker] : workers_) worker->Stop();
}

bool WorkerPool::HandOver(int clientId, const std::shared_ptr<AnswerPath>& answers,
                          RequestBlocks request) {
  auto found = workers_.find(clientId);
  if (found == workers_.end()) {
    try {
      found = workers_.emplace(clientId, std::make_shared<ClientWorker>(clientId, answers, model_, done_, budget_, watcher_)).first;
    } catch (const std::system_error&) {
      return false;
    }
  }
  if (found->second->HandOver(std::move(request))) sleepers_.push_back(found->second);
  return true;
}

void WorkerPool::WakeHandedOver() {
  if (!sleepers_.empty()) ClientWorker::WakeFirst(std::exchange(sleepers_, {}));
}

void WorkerPool::Stop(int clientId) {
  const auto found = workers_.find(clientId);
  if (found != workers_.end()) found->second->Stop();
}

void WorkerPool::Reap(int clientId) { workers_.erase(clientId); }
