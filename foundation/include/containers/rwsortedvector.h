// rwsortedvector.h - collectable pointer array kept in ascending order
#pragma once

#include "containers/rwordered.h"

// An RWOrdered kept sorted by the elements' operator<, as long as callers add
// with insert (append, prepend and insertAt do not keep the order).
class RWSortedVector : public RWOrdered {
public:
  explicit RWSortedVector(std::size_t capacity = 64);
  RWSortedVector(const RWSortedVector& other) = default;
  RWSortedVector& operator=(const RWSortedVector& other) = default;
  ~RWSortedVector() override;

  // True when other is a sorted vector holding the same pointers.
  bool isEqual(const RWCollectable* other) const override;
  // The first position whose element is not less than p, else RW_NPOS; the
  // element found is not tested for equality.
  std::size_t index(const RWCollectable* p) const override;
  // Inserts p in front of the first element that is not less than p.
  RWCollectable* insert(RWCollectable* p) override;

  RWCollectable* operator()(std::size_t i) const { return items_[i]; }
};
