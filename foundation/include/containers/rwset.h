// rwset.h - ordered set of collectable pointers
#pragma once

#include <cstddef>
#include <memory>

class RWCollectable;
class RWSetIterator;
struct CollectableTree;

// A set of element pointers ordered by the elements' operator< (nothing is
// hashed). The set deletes its elements only in clearAndDestroy.
//   RWSet changed;
//   changed.insert(property);
class RWSet {
public:
  RWSet();
  RWSet(const RWSet& other);
  RWSet& operator=(const RWSet& other);
  ~RWSet();

  // Removes every entry; deletes nothing.
  virtual void clear();
  // Deletes every stored element once, then clears.
  virtual void clearAndDestroy();
  virtual std::size_t entries() const;
  // Adds p unless an equal element is stored; returns p either way.
  virtual RWCollectable* insert(RWCollectable* p);

private:
  friend class RWSetIterator;
  std::unique_ptr<CollectableTree> tree_;
};
