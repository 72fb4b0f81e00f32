// rwordered.cpp - growable array of collectable pointers
#include "containers/rwordered.h"

#include <algorithm>
#include <set>

#include "containers/rwnpos.h"

RWOrdered::RWOrdered(std::size_t capacity) { items_.reserve(capacity); }

RWOrdered::RWOrdered(const RWOrdered& other) : RWCollectable(other), items_(other.items_) {}

RWOrdered& RWOrdered::operator=(const RWOrdered& other) {
  items_ = other.items_;
  return *this;
}

RWOrdered::~RWOrdered() = default;

RWCollectable* RWOrdered::append(RWCollectable* p) {
  if (items_.size() == items_.capacity()) {
    const std::size_t grown = items_.capacity() + items_.capacity() / 2;
    items_.reserve(std::max(grown, items_.size() + 1));
  }
  items_.push_back(p);
  return p;
}

void RWOrdered::clear() { std::vector<RWCollectable*>().swap(items_); }

void RWOrdered::clearAndDestroy() {
  // A pointer stored several times must be deleted once.
  std::set<RWCollectable*> distinct;
  for (RWCollectable* p : items_) {
    if (p != nullptr) distinct.insert(p);
  }
  std::vector<RWCollectable*>().swap(items_);
  for (RWCollectable* p : distinct) delete p;
}

bool RWOrdered::contains(const RWCollectable* key) const { return find(key) != nullptr; }

std::size_t RWOrdered::entries() const { return items_.size(); }

RWCollectable* RWOrdered::find(const RWCollectable* key) const {
  for (RWCollectable* p : items_) {
    if (key->isEqual(p)) return p;
  }
  return nullptr;
}

RWCollectable* RWOrdered::first() const { return items_.front(); }

RWCollectable* RWOrdered::last() const { return items_.back(); }

std::size_t RWOrdered::index(const RWCollectable* key) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (key->isEqual(items_[i])) return i;
  }
  return RW_NPOS;
}

RWCollectable* RWOrdered::insert(RWCollectable* p) { return append(p); }

RWCollectable* RWOrdered::insertAt(std::size_t i, RWCollectable* p) {
  if (i > items_.size()) return nullptr;
  if (i == items_.size()) return append(p);
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(i), p);
  return p;
}

bool RWOrdered::isEmpty() const { return items_.empty(); }

RWCollectable* RWOrdered::prepend(RWCollectable* p) { return insertAt(0, p); }

RWCollectable* RWOrdered::remove(const RWCollectable* key) {
  const std::size_t i = RWOrdered::index(key);
  return i == RW_NPOS ? nullptr : removeAt(i);
}

void RWOrdered::removeAndDestroy(const RWCollectable* key) { delete remove(key); }

RWCollectable* RWOrdered::removeAt(std::size_t i) {
  if (i >= items_.size()) return nullptr;
  RWCollectable* p = items_[i];
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
  return p;
}

bool RWOrdered::operator==(const RWOrdered& other) const { return items_ == other.items_; }
