// rworderediterator.h - walks an RWOrdered in array order
#pragma once

#include <cstddef>

class RWCollectable;
class RWOrdered;

// Each call gives the next element, null after the last one.
//   RWOrderedIterator it(list);
//   while (RWCollectable* e = it()) use(e);
// The vector must not change during the walk.
class RWOrderedIterator {
public:
  explicit RWOrderedIterator(const RWOrdered& ordered);

  RWCollectable* operator()();
  // The element the last call of operator() gave.
  RWCollectable* key() const;
  void reset();

private:
  bool started_;
  const RWOrdered* ordered_;
  std::size_t position_;
};
