// headercache.cpp - serving and keeping resolved header keywords
#include "headercache.h"

#include <cstdint>
#include <cstring>

#include "basetypes/dataparcel.h"
#include "parser/parsetree.h"

namespace {

// Whether kept, of at most HeaderCache's longest text, is text of length characters; a keyword
// is a few bytes, fewer than a call of memcmp costs.
bool SameText(const char* kept, const char* text, std::size_t length) {
  for (std::size_t i = 0; i <= length; ++i)
    if (kept[i] != text[i]) return false;
  return true;
}

}  // namespace

ParseTree* HeaderCache::FindChild(ParseTree* node, const char* text, std::size_t length,
                                  DataParcel& suffixValues, ParseTree*& optionalChild,
                                  unsigned long generation) {
  if (length == 0 || length > kMaxText) return node->FindChild(text, suffixValues, optionalChild);
  const auto address = reinterpret_cast<std::uintptr_t>(node);
  const auto first = static_cast<unsigned char>(text[0]);
  const auto last = static_cast<unsigned char>(text[length - 1]);
  Slot& slot = slots_[((address >> 4) ^ (first * 7U) ^ (last * 31U) ^ length) & (kSlots - 1)];
  for (const Entry& entry : slot.entries) {
    if (entry.node != node || entry.generation != generation || !SameText(entry.text, text, length))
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

ParseTree* HeaderCache::Search(Entry& entry, ParseTree* node, const char* text,
                               DataParcel& suffixValues, ParseTree*& optionalChild,
                               unsigned long generation) {
  const unsigned long kept = suffixValues.length();
  ParseTree* found = node->FindChild(text, suffixValues, optionalChild);
  const unsigned long appended = suffixValues.length() - kept;
  if (!found || appended > kMaxSuffixes) return found;
  entry.node = node;
  entry.generation = generation;
  entry.found = found;
  entry.optionalChild = optionalChild;
  entry.suffixCount = appended;
  for (unsigned long i = 0; i < appended; ++i) entry.suffixes[i] = suffixValues[kept + i].u();
  std::memcpy(entry.text, text, std::strlen(text) + 1);
  return found;
}

bool HeaderCache::LookForStarNamedChild(const ParseTree* root, unsigned long generation) {
  starNamedChild_ = false;
  for (const ParseTree* node = root->FirstChildNode(); node && !starNamedChild_;
       node = node->NextNode())
    starNamedChild_ = node->Mnemonic().Name()[0] == '*';
  starRoot_ = root;
  starGeneration_ = generation;
  return starNamedChild_;
}
