// rwsetiterator.cpp - walks an RWSet in ascending order
#include "containers/rwsetiterator.h"

#include "collectabletree.h"
#include "containers/rwset.h"

RWSetIterator::RWSetIterator(RWSet& set) : set_(&set), current_(nullptr), started_(false) {}

RWCollectable* RWSetIterator::operator()() {
  const auto& items = set_->tree_->items;
  if (!started_) {
    started_ = true;
    current_ = items.empty() ? nullptr : *items.begin();
  } else if (current_ != nullptr) {
    // The current element is stored, so the next one is the first greater.
    const auto next = items.upper_bound(current_);
    current_ = next == items.end() ? nullptr : *next;
  }
  return current_;
}

RWCollectable* RWSetIterator::key() const { return current_; }

void RWSetIterator::reset() {
  started_ = false;
  current_ = nullptr;
}
