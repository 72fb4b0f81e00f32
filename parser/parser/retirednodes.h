// retirednodes.h - removed command-tree nodes kept until no running message can reach them
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

class ParseTree;
class RetiredNodes;

// Where one command context's program message runs: the bookkeeping that it
// is running, and since which epoch of which parser. Written by its own
// thread alone, so that starting and ending a message touch no memory other
// threads write; every record of the process is listed for the scans of
// RetiredNodes.
class RunningMessage {
public:
  RunningMessage();
  ~RunningMessage();
  RunningMessage(const RunningMessage&) = delete;
  RunningMessage& operator=(const RunningMessage&) = delete;

private:
  friend class RetiredNodes;

  std::atomic<const RetiredNodes*> in_{nullptr};  // null while no message runs
  std::atomic<std::uint64_t> since_{0};
};

// A running program message keeps pointers to the nodes it resolved (the
// path of relative headers, the node whose answer it formats) while it calls
// applications without the tree lock. A node removed meanwhile, by that
// application or on another thread, stays allocated, already out of the
// tree, until every message that was running at its removal has ended.
//
//   ProgramMessage program(...);                // holds the tree lock shared
//   retired.Enter(record);                      // message starts
//   ...                                         // RemoveNode: Keep(node)
//   retired.Leave(record, freeable);            // message ends; delete freeable
class RetiredNodes {
public:
  // Marks the message of record as running; the caller holds the tree lock
  // shared, so that no node is kept meanwhile. Inline, as Leave, since every message passes
  // both.
  void Enter(RunningMessage& record) const {
    // Under the shared tree lock the epoch stands still, and a Keep, which
    // holds the lock exclusively, sees both stores once this thread lets go.
    record.since_.store(epoch_.load(std::memory_order_relaxed), std::memory_order_relaxed);
    record.in_.store(this, std::memory_order_relaxed);
  }
  // Ends the message of record; appends the kept nodes that no running
  // message can reach any more to freeable.
  void Leave(RunningMessage& record, std::vector<ParseTree*>& freeable) {
    // Sequentially consistent with Keep's count and scan: either this thread
    // sees the node kept, or Keep sees this message ended.
    record.in_.store(nullptr, std::memory_order_seq_cst);
    if (keptCount_.load(std::memory_order_seq_cst) != 0) Sweep(freeable);
  }
  // Keeps a node just taken out of the tree; false when no message is
  // running, so that the caller deletes it at once. The caller holds the
  // tree lock exclusively.
  bool Keep(ParseTree* node);
  // Every kept node, for the parser's destruction.
  std::vector<ParseTree*> TakeAll();

private:
  // Leave's part while nodes are kept: moves those no running message can reach to freeable.
  void Sweep(std::vector<ParseTree*>& freeable);
  // The start epoch of the oldest message running here; false when none runs.
  bool OldestRunning(std::uint64_t& oldest) const;

  std::mutex mutex_;
  std::atomic<std::uint64_t> epoch_{0};  // advances with every kept node
  std::atomic<unsigned long> keptCount_{0};
  std::vector<std::pair<std::uint64_t, ParseTree*>> kept_;  // removal epoch, node
};
