// retirednodes.cpp - bookkeeping of running messages and of nodes removed under them
#include "retirednodes.h"

#include <algorithm>

std::uint64_t RetiredNodes::Enter() {
  std::lock_guard<std::mutex> guard(mutex_);
  if (running_.empty() || running_.back().first != epoch_) running_.emplace_back(epoch_, 0);
  ++running_.back().second;
  return epoch_;
}

void RetiredNodes::Leave(std::uint64_t ticket, std::vector<ParseTree*>& freeable) {
  std::lock_guard<std::mutex> guard(mutex_);
  const auto entry = std::find_if(running_.begin(), running_.end(),
                                  [ticket](const auto& run) { return run.first == ticket; });
  if (entry != running_.end() && --entry->second == 0) running_.erase(entry);
  if (kept_.empty()) return;
  // A node removed at epoch e is reachable only by messages that started at
  // e or before.
  const bool anyRunning = !running_.empty();
  const std::uint64_t oldest = anyRunning ? running_.front().first : 0;
  auto reachable = [&](const auto& kept) { return anyRunning && kept.first >= oldest; };
  for (const auto& kept : kept_)
    if (!reachable(kept)) freeable.push_back(kept.second);
  kept_.erase(std::remove_if(kept_.begin(), kept_.end(),
                             [&](const auto& kept) { return !reachable(kept); }),
              kept_.end());
}

bool RetiredNodes::Keep(ParseTree* node) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (running_.empty()) return false;
  kept_.emplace_back(epoch_++, node);
  return true;
}

std::vector<ParseTree*> RetiredNodes::TakeAll() {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<ParseTree*> nodes;
  for (const auto& kept : kept_) nodes.push_back(kept.second);
  kept_.clear();
  return nodes;
}
