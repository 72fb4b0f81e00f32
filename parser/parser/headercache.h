// headercache.h - what recent header keywords resolved to, kept per command context
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "basetypes/dataparcel.h"
#include "parser/parsetree.h"

// A client sends the same few headers again and again: the child that a
// keyword names below a node, with the suffix values its path appends, is
// kept for the next time and served while the trees have not changed
// (ParseTree::Generation). Keywords too long to keep, or whose path appends
// more suffix values than are kept, are searched every time. A keyword and
// node may share their slot with one other pair, so that two that hash alike
// (a common command found from the root and then from the optional handle, in
// one message) do not push each other out. Hidden in the library, as only its messages use it.
class [[gnu::visibility("hidden")]] HeaderCache {
public:
  // The child of node that text (of length characters) names, as node->FindChild finds it.
  // Call with the tree lock held, generation being ParseTree::Generation() read under it: a
  // header's keywords are resolved under one hold of the lock, which reads it once.
  // Inline, as every keyword of every header passes here.
  ParseTree* FindChild(ParseTree* node, const char* text, std::size_t length,
                       DataParcel& suffixValues, ParseTree*& optionalChild,
                       unsigned long generation) {
    if (length == 0 || length > kMaxText) return node->FindChild(text, suffixValues, optionalChild);
    const auto address = reinterpret_cast<std::uintptr_t>(node);
    const auto first = static_cast<unsigned char>(text[0]);
    const auto last = static_cast<unsigned char>(text[length - 1]);
    Slot& slot = slots_[((address >> 4) ^ (first * 7U) ^ (last * 31U) ^ length) & (kSlots - 1)];
    for (const Entry& entry : slot.entries) {
      if (entry.node != node || entry.generation != generation ||
          !SameText(entry.text, text, length))
        continue;
      for (std::size_t i = 0; i < entry.suffixCount; ++i)
        suffixValues.append(DataItem(entry.suffixes[i]));
      optionalChild = entry.optionalChild;
      return entry.found;
    }
    Entry& replaced = slot.entries[slot.replaceNext];
    slot.replaceNext ^= 1;
    return Search(replaced, node, text, suffixValues, optionalChild, generation);
  }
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

  // Whether kept, of at most the longest text kept, is text of length characters; a keyword is
  // a few bytes, fewer than a call of memcmp costs.
  static bool SameText(const char* kept, const char* text, std::size_t length) {
    for (std::size_t i = 0; i <= length; ++i)
      if (kept[i] != text[i]) return false;
    return true;
  }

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
