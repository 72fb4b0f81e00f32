// rwordered.h - growable array of collectable pointers
#pragma once

#include <cstddef>
#include <vector>

#include "containers/rwcollectable.h"
#include "containers/rwnpos.h"

// A vector of element pointers in insertion order, searched with the key's
// isEqual. The vector never owns its elements, except that the operations
// ending in AndDestroy delete them.
//   RWOrdered list;
//   list.append(new RWCollectableInt(3));
//   list.clearAndDestroy();
class RWOrdered : public RWCollectable {
public:
  explicit RWOrdered(std::size_t capacity = 64);
  RWOrdered(const RWOrdered& other);
  RWOrdered& operator=(const RWOrdered& other);
  ~RWOrdered() override;

  // Adds at the end and returns p; a full array grows by half.
  virtual RWCollectable* append(RWCollectable* p);
  // Forgets every pointer and frees the array; deletes nothing.
  virtual void clear();
  // Deletes each distinct non-null element once, leaving the vector empty.
  virtual void clearAndDestroy();
  virtual bool contains(const RWCollectable* key) const;
  virtual std::size_t entries() const;
  // The first element e with key->isEqual(e), else null.
  virtual RWCollectable* find(const RWCollectable* key) const;
  virtual RWCollectable* first() const;
  virtual RWCollectable* last() const;
  // Position of the element find gives, else RW_NPOS.
  virtual std::size_t index(const RWCollectable* key) const;
  virtual RWCollectable* insert(RWCollectable* p);
  // Inserts before position i; i == entries appends; a larger i does nothing
  // and gives null.
  virtual RWCollectable* insertAt(std::size_t i, RWCollectable* p);
  virtual bool isEmpty() const;
  virtual RWCollectable* prepend(RWCollectable* p);
  // Takes out the element find gives and returns it, not deleted.
  virtual RWCollectable* remove(const RWCollectable* key);
  virtual void removeAndDestroy(const RWCollectable* key);

  // No range checks.
  RWCollectable*& operator[](std::size_t i) { return items_[i]; }
  RWCollectable* operator[](std::size_t i) const { return items_[i]; }
  // Null when i is at or past the end.
  RWCollectable* removeAt(std::size_t i);
  // Same number of pointers and the same pointer at every position.
  bool operator==(const RWOrdered& other) const;

protected:
  std::vector<RWCollectable*> items_;
};
