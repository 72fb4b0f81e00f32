// workerpool.cpp - the worker threads of the TCP clients, by client id
#include "workerpool.h"

#include "clientworker.h"

WorkerPool::WorkerPool(InstrumentModel& model, CompletionQueue& done) : model_(model), done_(done) {}

WorkerPool::~WorkerPool() {
  for (auto& [id, worker] : workers_) worker->Stop();
}

void WorkerPool::HandOver(int clientId, std::string request) {
  std::unique_ptr<ClientWorker>& worker = workers_[clientId];
  if (!worker) worker = std::make_unique<ClientWorker>(clientId, model_, done_);
  worker->HandOver(std::move(request));
}

void WorkerPool::Stop(int clientId) {
  const auto found = workers_.find(clientId);
  if (found != workers_.end()) found->second->Stop();
}

void WorkerPool::Reap(int clientId) { workers_.erase(clientId); }
