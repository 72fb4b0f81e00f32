// workerpool.h - the worker threads of the TCP clients, by client id
#pragma once

#include <map>
#include <memory>
#include <vector>

class AnswerPath;
class ClientWorker;
class RequestBlocks;
class CompletionQueue;
class InstrumentModel;
class RequestBudget;
class ServerWatcher;

// Owns one ClientWorker per client that has sent a complete request. A worker whose client has
// gone while its command runs stays until the socket thread sees its answer and stops it.
class WorkerPool {
public:
  WorkerPool(InstrumentModel& model, CompletionQueue& done, RequestBudget& budget);
  ~WorkerPool();  // stops what is left and waits for it
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Hands the request to the client's worker, made on the client's first request; false when
  // no thread could be started for it. A sleeping worker is woken by WakeHandedOver.
  bool HandOver(int clientId, const std::shared_ptr<AnswerPath>& answers, RequestBlocks request);
  // Wakes the sleeping workers handed a request since the last call: the socket thread calls
  // it once per turn and wakes one of them, which wakes the others.
  void WakeHandedOver();
  bool Has(int clientId) const { return workers_.count(clientId) != 0; }
  // The worker forgets the client and ends; its Ended event follows.
  void Stop(int clientId);
  // Frees a worker whose thread has ended (after Ended or Failed).
  void Reap(int clientId);
  bool Empty() const { return workers_.empty(); }
  // The watcher that workers made from now on ask after an internal error.
  void Watch(ServerWatcher* watcher) { watcher_ = watcher; }

private:
  InstrumentModel& model_;
  CompletionQueue& done_;
  RequestBudget& budget_;
  ServerWatcher* watcher_ = nullptr;
  // Shared with the relays of waking workers, which may hold a worker a moment longer.
  std::map<int, std::shared_ptr<ClientWorker>> workers_;
  std::vector<std::shared_ptr<ClientWorker>> sleepers_;
};
