// parsetree.cpp - command-tree nodes: construction, bindings, child search, deletion
#include "parser/parsetree.h"

#include <atomic>
#include <cstring>

#include "basetypes/dataparcel.h"
#include "containers/rwnpos.h"
#include "parser/formatcursors.h"
#include "parser/formatlist.h"
#include "parser/opcodeindex.h"

namespace {

// A node with more children than this is searched through its sorted index.
constexpr unsigned long kLinearSearchLimit = 10;
// Most nodes have few children; the index grows as needed.
constexpr std::size_t kIndexCapacity = 4;

// Changes under the exclusive tree lock; atomic so that a tree built without
// the lock (before any command runs) is no data race either.
std::atomic<unsigned long> generation{1};

}  // namespace

unsigned long ParseTree::Generation() { return generation.load(std::memory_order_relaxed); }

void ParseTree::TreeChanged() { generation.fetch_add(1, std::memory_order_relaxed); }

ParseTree::ParseTree() : children_(kIndexCapacity), mnemonic_("", 0), optional_(0) {
  ResetBuildingCursors();
}

ParseTree::ParseTree(ParseTree* parent, const char* name, int optional, int suffix)
    : children_(kIndexCapacity), mnemonic_(name, suffix), optional_(optional) {
  parent->AppendChild(this);
  parent->children_.insert(this);
  TreeChanged();
  ResetBuildingCursors();
}

ParseTree* ParseTree::NewAlias(ParseTree* aliased, const char* name) {
  auto* alias = new ParseTree();
  alias->mnemonic_ = ProgramMnemonicWithSuffix(name, 0);
  InsertBehind(aliased, alias);
  alias->firstChild_ = aliased->firstChild_;
  if (ParseTree* parent = aliased->ParentNode()) parent->children_.insert(alias);
  TreeChanged();
  return alias;
}

void ParseTree::DeleteNode(ParseTree* node) { delete node; }

void ParseTree::Retire(ParseTree* node) {
  TreeChanged();
  if (ParseTree* sharer = node->SharingSibling()) node->HandOverChildren(sharer);
  node->RemoveIndexEntriesBelow();
  if (ParseTree* parent = node->ParentNode()) {
    parent->RemoveFromIndex(node);
    if (parent->firstChild_ == node) parent->ReplaceFirstChildOfSharers(node, node->NextNode());
    node->UnlinkFromParent();
  }
  ResetBuildingCursors();
}

ParseTree::~ParseTree() {
  TreeChanged();
  DetachChildren();
  if (ParseTree* parent = ParentNode()) {
    parent->RemoveFromIndex(this);
    if (parent->firstChild_ == this) parent->ReplaceFirstChildOfSharers(this, NextNode());
    UnlinkFromParent();
  }
  RemoveOwnIndexEntries();
  ClearFormatCursors();
  ResetBuildingCursors();
  DeleteFormatList(commandParameters_);
  DeleteFormatList(queryParameters_);
  DeleteFormatList(responseFormats_);
}

ParseTree* ParseTree::SharingSibling() const {
  if (!firstChild_) return nullptr;
  ParseTree* next = NextNode();
  if (next && next->firstChild_ == firstChild_) return next;
  ParseTree* parent = ParentNode();
  if (!parent) return nullptr;
  for (ParseTree* node = parent->FirstChildNode(); node; node = node->NextNode())
    if (node->NextSibling() == this) return node->firstChild_ == firstChild_ ? node : nullptr;
  return nullptr;
}

void ParseTree::HandOverChildren(ParseTree* sharer) {
  // The children live on under the sibling that shares them: it becomes the
  // parent of those that were this node's, and takes over their index.
  for (Tree* child = firstChild_; child; child = child->NextSibling())
    if (child->Parent() == this) static_cast<ParseTree*>(child)->parent_ = sharer;
  for (std::size_t i = 0; i < children_.entries(); ++i) sharer->children_.insert(children_(i));
  children_.clear();
  firstChild_ = nullptr;
}

void ParseTree::RemoveOwnIndexEntries() {
  if (commandApplication_ && commandOpCode_ >= 0 && commandSubCode_ >= 0)
    RemoveOpcodeEntry(0, commandApplication_, commandOpCode_, commandSubCode_, this);
  if (queryApplication_ && queryOpCode_ >= 0 && querySubCode_ >= 0)
    RemoveOpcodeEntry(1, queryApplication_, queryOpCode_, querySubCode_, this);
}

void ParseTree::RemoveIndexEntriesBelow() {
  RemoveOwnIndexEntries();
  for (ParseTree* child = FirstChildNode(); child; child = child->NextNode())
    child->RemoveIndexEntriesBelow();
}

void ParseTree::DetachChildren() {
  if (ParseTree* sharer = SharingSibling()) {
    HandOverChildren(sharer);
    return;
  }
  Tree* child = firstChild_;
  firstChild_ = nullptr;
  children_.clear();
  while (child) {
    Tree* next = child->NextSibling();
    auto* node = static_cast<ParseTree*>(child);
    node->parent_ = nullptr;  // already out of this node's chain and index
    DeleteNode(node);
    child = next;
  }
}

void ParseTree::RemoveFromIndex(ParseTree* child) {
  // Siblings may share a name, so the entry is found by identity.
  std::size_t i = children_.index(child);
  if (i == RW_NPOS) i = 0;
  for (; i < children_.entries(); ++i) {
    if (children_(i) == child) {
      children_.removeAt(i);
      return;
    }
  }
}

void ParseTree::ReplaceFirstChildOfSharers(ParseTree* oldFirst, ParseTree* newFirst) {
  ParseTree* parent = ParentNode();
  if (!parent) return;
  for (ParseTree* node = parent->FirstChildNode(); node; node = node->NextNode())
    if (node != this && node->firstChild_ == oldFirst) node->firstChild_ = newFirst;
}

int ParseTree::compareTo(const RWCollectable* other) const {
  const auto* node = dynamic_cast<const ParseTree*>(other);
  if (!node) return RWCollectable::compareTo(other);
  const int order = std::strcmp(mnemonic_.Name(), node->mnemonic_.Name());
  return (order > 0) - (order < 0);
}

bool ParseTree::isEqual(const RWCollectable* other) const { return compareTo(other) == 0; }

void ParseTree::Bind(int query, ParserApplication* application, int opCode, int subCode,
                     int mask) {
  ParserApplication*& boundApplication = query ? queryApplication_ : commandApplication_;
  int& boundOpCode = query ? queryOpCode_ : commandOpCode_;
  int& boundSubCode = query ? querySubCode_ : commandSubCode_;
  const int indexed = query ? 1 : 0;
  // A node's earlier binding of the same kind leaves the index with it.
  if (boundApplication && boundOpCode >= 0 && boundSubCode >= 0)
    RemoveOpcodeEntry(indexed, boundApplication, boundOpCode, boundSubCode, this);
  boundApplication = application;
  boundOpCode = opCode;
  boundSubCode = subCode;
  (query ? queryMask_ : commandMask_) = mask;
  // A binding without an application is no binding; only real ones are indexed.
  if (application && opCode >= 0 && subCode >= 0)
    AddOpcodeEntry(indexed, application, opCode, subCode, this);
}

void ParseTree::GetBinding(int query, ParserApplication*& application, int& opCode,
                           int& subCode, int& mask) const {
  application = query ? queryApplication_ : commandApplication_;
  opCode = query ? queryOpCode_ : commandOpCode_;
  subCode = query ? querySubCode_ : commandSubCode_;
  mask = query ? queryMask_ : commandMask_;
}

ParseTree* ParseTree::SearchChildren(const HeaderKeyword& keyword) const {
  const unsigned long count = children_.entries();
  if (count <= kLinearSearchLimit) {
    for (ParseTree* child = FirstChildNode(); child; child = child->NextNode())
      if (child->mnemonic_.Matches(keyword)) return child;
    return nullptr;
  }
  long low = 0;
  long high = static_cast<long>(count) - 1;
  while (low <= high) {
    const long middle = (low + high) / 2;
    auto* child = static_cast<ParseTree*>(children_(static_cast<std::size_t>(middle)));
    const int order = child->mnemonic_.CompareToText(keyword);
    if (order == 0) return child;
    if (order > 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return nullptr;
}

ParseTree* ParseTree::FindChild(const char* text, DataParcel& suffixValues,
                                ParseTree*& optionalChild) {
  // Common commands are stored without their asterisk.
  if (*text == '*') ++text;
  return FindKeyword(HeaderKeyword(text), suffixValues, optionalChild);
}

ParseTree* ParseTree::FindKeyword(const HeaderKeyword& keyword, DataParcel& suffixValues,
                                  ParseTree*& optionalChild) {
  optionalChild = nullptr;
  if (ParseTree* child = SearchChildren(keyword)) {
    if (child->TakesSuffix()) suffixValues.append(DataItem(keyword.suffix));
    return child;
  }
  // An optional keyword may be left out: search below it, with its default
  // suffix 1, and leave the suffix values as they were on a miss.
  for (ParseTree* child = FirstChildNode(); child; child = child->NextNode()) {
    if (!child->optional_) continue;
    const unsigned long kept = suffixValues.length();
    if (child->TakesSuffix()) suffixValues.append(DataItem(1UL));
    ParseTree* below = nullptr;
    if (ParseTree* hit = child->FindKeyword(keyword, suffixValues, below)) {
      optionalChild = child;
      return hit;
    }
    suffixValues.length(kept);
  }
  return nullptr;
}

namespace {

// The first binding below the optional children of node. Out of FindFunction's way, so that
// reading a node's own binding, as nearly every command does, needs no registers saved.
[[gnu::noinline]] ParserApplication* FindFunctionBelow(const ParseTree* node, int query,
                                                       int& opCode, int& subCode, int& mask,
                                                       ParseTree*& endNode) {
  for (ParseTree* child = node->FirstChildNode(); child; child = child->NextNode()) {
    if (!child->IsOptional()) continue;
    if (ParserApplication* application = child->FindFunction(query, opCode, subCode, mask, endNode))
      return application;
  }
  return nullptr;
}

}  // namespace

ParserApplication* ParseTree::FindFunction(int query, int& opCode, int& subCode, int& mask,
                                           ParseTree*& endNode) {
  if (ParserApplication* application = query ? queryApplication_ : commandApplication_) {
    opCode = query ? queryOpCode_ : commandOpCode_;
    subCode = query ? querySubCode_ : commandSubCode_;
    mask = query ? queryMask_ : commandMask_;
    endNode = this;
    return application;
  }
  return FindFunctionBelow(this, query, opCode, subCode, mask, endNode);
}
