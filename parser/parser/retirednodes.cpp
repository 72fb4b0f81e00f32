// retirednodes.cpp - bookkeeping of running messages and of nodes removed under them
#include "retirednodes.h"

#include <algorithm>

#include "recordlist.h"

namespace {

// Every running-message record of the process.
using Records = RecordList<RunningMessage>;

}  // namespace

RunningMessage::RunningMessage() { Records::Process().Add(this); }

RunningMessage::~RunningMessage() { Records::Process().Remove(this); }

void RetiredNodes::Sweep(std::vector<ParseTree*>& freeable) {
  std::lock_guard<std::mutex> guard(mutex_);
  // A node removed at epoch e is reachable only by messages that started at
  // e or before.
  std::uint64_t oldest = 0;
  const bool anyRunning = OldestRunning(oldest);
  auto reachable = [&](const auto& kept) { return anyRunning && kept.first >= oldest; };
  for (const auto& kept : kept_)
    if (!reachable(kept)) freeable.push_back(kept.second);
  kept_.erase(std::remove_if(kept_.begin(), kept_.end(),
                             [&](const auto& kept) { return !reachable(kept); }),
              kept_.end());
  keptCount_.store(kept_.size(), std::memory_order_seq_cst);
}

bool RetiredNodes::Keep(ParseTree* node) {
  std::lock_guard<std::mutex> guard(mutex_);
  keptCount_.fetch_add(1, std::memory_order_seq_cst);
  std::uint64_t oldest = 0;
  if (!OldestRunning(oldest)) {
    keptCount_.fetch_sub(1, std::memory_order_seq_cst);
    return false;
  }
  kept_.emplace_back(epoch_.fetch_add(1, std::memory_order_relaxed), node);
  return true;
}

std::vector<ParseTree*> RetiredNodes::TakeAll() {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<ParseTree*> nodes;
  for (const auto& kept : kept_) nodes.push_back(kept.second);
  kept_.clear();
  keptCount_.store(0, std::memory_order_seq_cst);
  return nodes;
}

bool RetiredNodes::OldestRunning(std::uint64_t& oldest) const {
  Records& records = Records::Process();
  std::lock_guard<std::mutex> guard(records.mutex);
  bool any = false;
  for (const RunningMessage* record : records.all) {
    if (record->in_.load(std::memory_order_seq_cst) != this) continue;
    const std::uint64_t since = record->since_.load(std::memory_order_relaxed);
    oldest = any ? std::min(oldest, since) : since;
    any = true;
  }
  return any;
}
