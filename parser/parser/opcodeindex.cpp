// opcodeindex.cpp - the process-wide command-binding and query-binding indexes
#include "parser/opcodeindex.h"

#include <functional>

#include "containers/rwbtree.h"

namespace {

// Unlocked like the tree itself: indexes change only while trees are built.
RWBTree& Index(int query) {
  static RWBTree commandIndex;
  static RWBTree queryIndex;
  return query ? queryIndex : commandIndex;
}

int Compare(const void* a, const void* b) {
  if (std::less<const void*>()(a, b)) return -1;
  return std::less<const void*>()(b, a) ? 1 : 0;
}

}  // namespace

int OpcodeTree::compareTo(const RWCollectable* other) const {
  const auto* entry = dynamic_cast<const OpcodeTree*>(other);
  if (!entry) return RWCollectable::compareTo(other);
  if (opCode_ != entry->opCode_) return opCode_ < entry->opCode_ ? -1 : 1;
  if (subCode_ != entry->subCode_) return subCode_ < entry->subCode_ ? -1 : 1;
  return Compare(application_, entry->application_);
}

bool OpcodeTree::isEqual(const RWCollectable* other) const { return compareTo(other) == 0; }

void AddOpcodeEntry(int query, ParserApplication* application, int opCode, int subCode,
                    ParseTree* node) {
  OpcodeTree key(application, opCode, subCode, node);
  if (Index(query).find(&key)) return;
  Index(query).insert(new OpcodeTree(application, opCode, subCode, node));
}

void RemoveOpcodeEntry(int query, ParserApplication* application, int opCode, int subCode,
                       const ParseTree* node) {
  const OpcodeTree key(application, opCode, subCode, nullptr);
  auto* entry = static_cast<OpcodeTree*>(Index(query).find(&key));
  // An equal entry of another node belongs to that node.
  if (!entry || entry->Node() != node) return;
  Index(query).removeAndDestroy(&key);
  delete entry;
}

ParseTree* FindOpcodeNode(int query, ParserApplication* application, int opCode, int subCode) {
  const OpcodeTree key(application, opCode, subCode, nullptr);
  const auto* entry = static_cast<const OpcodeTree*>(Index(query).find(&key));
  return entry ? entry->Node() : nullptr;
}
