// rwbag.cpp - search tree of collectable pointers that deletes on removal
#include "containers/rwbag.h"

#include "collectabletree.h"

RWBag::RWBag() : tree_(std::make_unique<CollectableTree>()) {}

RWBag::RWBag(const RWBag& other)
    : RWCollectable(other), tree_(std::make_unique<CollectableTree>(*other.tree_)) {}

RWBag& RWBag::operator=(const RWBag& other) {
  tree_->items = other.tree_->items;
  return *this;
}

RWBag::~RWBag() = default;

RWCollectable* RWBag::insert(RWCollectable* p) {
  tree_->items.insert(p);
  return p;
}

void RWBag::removeAndDestroy(const RWCollectable* p) {
  const auto at = tree_->items.find(p);
  if (at == tree_->items.end()) return;
  tree_->items.erase(at);
  delete p;
}
