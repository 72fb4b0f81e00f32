// headercache.h - what recent header keywords resolved to, kept per command context
#pragma once

#include <array>
#include <cstddef>

#include "parser/parsetree.h"

class DataParcel;

// A client sends the same few headers again and again: the child that a
// keyword names below a node, with the suffix values its path appends, is
// kept for the next time and served while the trees have not changed
// (ParseTree::Generation). Keywords too long to keep, or whose path appends
// more suffix values than are kept, are searched every time. A keyword and
// node may share their slot with one other pair, so that two that hash alike
// (a common command found from the root and then from the optional handle, in
// one message) do not push each other out.
class [[gnu::visibility("hidden")]] HeaderCache {
public:
  // The child of node that text (of length characters) names, as node->FindChild finds it.
  // Call with the tree lock held, generation being ParseTree::Generation() read under it: a
  // header's keywords are resolved under one hold of the lock, which reads it once.
  ParseTree* FindChild(ParseTree* node, const char* text, std::size_t length,
                       DataParcel& suffixValues, ParseTree*& optionalChild,
                       unsigned long generation);
  // Whether a child of root is named with a leading '*', so that a common command's keyword may
  // name a handle; kept while the trees stay. Call as FindChild.
  bool HasStarNamedChild(const ParseTree* root, unsigned long generation) {
    if (root == starRoot_ && starGeneration_ == generation) return starNamedChild_;
    return LookForStarNamedChild(root, generation);
  }

private:
  static constexpr std::size_t kSlots = 8;  // a power of two
  static constexpr std::size_t kMaxText = 15;
  static constexpr std::size_t kMaxSuffixes = 2;

  struct Entry {
    const ParseTree* node = nullptr;
    unsigned long generation = 0;
    ParseTree* found = nullptr;
    ParseTree* optionalChild = nullptr;
    std::size_t suffixCount = 0;
    std::array<unsigned long, kMaxSuffixes> suffixes{};
    char text[kMaxText + 1] = {};
  };

  // The search on a miss; keeps what it found in entry. Out of line, so that
  // a hit costs no more than its compare.
  [[gnu::noinline]] static ParseTree* Search(Entry& entry, ParseTree* node, const char* text,
                                             DataParcel& suffixValues, ParseTree*& optionalChild,
                                             unsigned long generation);

  // Walks root's children on the first call for a tree as it stands.
  bool LookForStarNamedChild(const ParseTree* root, unsigned long generation);

  // Two entries; a miss replaces the one the slot's last miss did not.
  struct Slot {
    std::array<Entry, 2> entries;
    unsigned char replaceNext = 0;
  };

  std::array<Slot, kSlots> slots_;
  const ParseTree* starRoot_ = nullptr;
  unsigned long starGeneration_ = 0;
  bool starNamedChild_ = false;
};
