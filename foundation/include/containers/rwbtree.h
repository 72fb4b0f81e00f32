// rwbtree.h - search tree of collectable pointers without duplicates
#pragma once

#include <memory>

#include "containers/rwcollectable.h"

struct CollectableTree;

// Elements ordered by their operator<; two elements are the same when neither
// is less than the other. The tree never deletes its elements.
class RWBTree : public RWCollectable {
public:
  RWBTree();
  RWBTree(const RWBTree& other);
  RWBTree& operator=(const RWBTree& other);
  ~RWBTree() override;

  // The stored element equal to key, else null.
  virtual RWCollectable* find(const RWCollectable* key) const;
  // Adds p unless an equal element is stored; returns p either way.
  virtual RWCollectable* insert(RWCollectable* p);
  // Takes every element equal to key out of the tree; deletes nothing.
  virtual void removeAndDestroy(const RWCollectable* key);

private:
  std::unique_ptr<CollectableTree> tree_;
};
