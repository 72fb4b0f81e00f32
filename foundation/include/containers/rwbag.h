// rwbag.h - search tree of collectable pointers that deletes on removal
#pragma once

#include <memory>

#include "containers/rwcollectable.h"

struct CollectableTree;

// Holds at most one of equal elements, ordered by their operator<.
class RWBag : public RWCollectable {
public:
  RWBag();
  RWBag(const RWBag& other);
  RWBag& operator=(const RWBag& other);
  ~RWBag() override;

  // Adds p only when no equal element is stored; returns p either way.
  virtual RWCollectable* insert(RWCollectable* p);
  // When an element equal to p is stored, takes it out and deletes p, which
  // callers pass as the stored element itself.
  virtual void removeAndDestroy(const RWCollectable* p);

private:
  std::unique_ptr<CollectableTree> tree_;
};
