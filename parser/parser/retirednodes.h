// retirednodes.h - removed command-tree nodes kept until no running message can reach them
#pragma once

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

class ParseTree;

// A running program message keeps pointers to the nodes it resolved (the
// path of relative headers, the node whose answer it formats) while it calls
// applications without the tree lock. A node removed meanwhile, by that
// application or on another thread, stays allocated, already out of the
// tree, until every message that was running at its removal has ended.
//
//   std::uint64_t ticket = retired.Enter();    // message starts
//   ...                                         // RemoveNode: Keep(node)
//   retired.Leave(ticket, freeable);            // message ends; delete freeable
class RetiredNodes {
public:
  std::uint64_t Enter();
  // Ends the message of ticket; appends the kept nodes that no running
  // message can reach any more to freeable.
  void Leave(std::uint64_t ticket, std::vector<ParseTree*>& freeable);
  // Keeps a node just taken out of the tree; false when no message is
  // running, so that the caller deletes it at once.
  bool Keep(ParseTree* node);
  // Every kept node, for the parser's destruction.
  std::vector<ParseTree*> TakeAll();

private:
  std::mutex mutex_;
  std::uint64_t epoch_ = 0;  // advances with every kept node
  // Start epoch and number of the running messages, oldest first.
  std::vector<std::pair<std::uint64_t, unsigned long>> running_;
  std::vector<std::pair<std::uint64_t, ParseTree*>> kept_;  // removal epoch, node
};
