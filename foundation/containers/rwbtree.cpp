// rwbtree.cpp - search tree of collectable pointers without duplicates
#include "containers/rwbtree.h"

#include "collectabletree.h"

RWBTree::RWBTree() : tree_(std::make_unique<CollectableTree>()) {}

RWBTree::RWBTree(const RWBTree& other)
    : RWCollectable(other), tree_(std::make_unique<CollectableTree>(*other.tree_)) {}

RWBTree& RWBTree::operator=(const RWBTree& other) {
  tree_->items = other.tree_->items;
  return *this;
}

RWBTree::~RWBTree() = default;

RWCollectable* RWBTree::find(const RWCollectable* key) const {
  const auto at = tree_->items.find(key);
  return at == tree_->items.end() ? nullptr : *at;
}

RWCollectable* RWBTree::insert(RWCollectable* p) {
  tree_->items.insert(p);
  return p;
}

void RWBTree::removeAndDestroy(const RWCollectable* key) {
  const auto range = tree_->items.equal_range(key);
  tree_->items.erase(range.first, range.second);
}
