// rwsortedvector.cpp - binary search and ordered insertion
#include "containers/rwsortedvector.h"

#include <algorithm>

#include "containers/rwnpos.h"

namespace {

// The first position whose element is not less than p.
std::vector<RWCollectable*>::const_iterator lowerBound(const std::vector<RWCollectable*>& items,
                                                      const RWCollectable* p) {
  return std::lower_bound(items.begin(), items.end(), p,
                          [](const RWCollectable* stored, const RWCollectable* key) {
                            return *stored < *key;
                          });
}

}  // namespace

RWSortedVector::RWSortedVector(std::size_t capacity) : RWOrdered(capacity) {}

RWSortedVector::~RWSortedVector() = default;

bool RWSortedVector::isEqual(const RWCollectable* other) const {
  const auto* vector = dynamic_cast<const RWSortedVector*>(other);
  return vector != nullptr && items_ == vector->items_;
}

std::size_t RWSortedVector::index(const RWCollectable* p) const {
  const auto at = lowerBound(items_, p);
  return at == items_.end() ? RW_NPOS : static_cast<std::size_t>(at - items_.begin());
}

RWCollectable* RWSortedVector::insert(RWCollectable* p) {
  const auto at = lowerBound(items_, p);
  return insertAt(static_cast<std::size_t>(at - items_.begin()), p);
}
