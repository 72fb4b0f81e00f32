// headercache.cpp - serving and keeping resolved header keywords
#include "headercache.h"

#include <cstring>

#include "basetypes/dataparcel.h"
#include "parser/parsetree.h"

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
