// rwset.cpp - ordered set of collectable pointers
#include "containers/rwset.h"

#include "collectabletree.h"

RWSet::RWSet() : tree_(std::make_unique<CollectableTree>()) {}

RWSet::RWSet(const RWSet& other) : tree_(std::make_unique<CollectableTree>(*other.tree_)) {}

RWSet& RWSet::operator=(const RWSet& other) {
  tree_->items = other.tree_->items;
  return *this;
}

RWSet::~RWSet() = default;

void RWSet::clear() { tree_->items.clear(); }

void RWSet::clearAndDestroy() {
  // Equal elements are stored once, so each entry is a distinct object.
  for (RWCollectable* p : tree_->items) delete p;
  clear();
}

std::size_t RWSet::entries() const { return tree_->items.size(); }

RWCollectable* RWSet::insert(RWCollectable* p) {
  tree_->items.insert(p);
  return p;
}
