// rwsetiterator.h - walks an RWSet in ascending order
#pragma once

class RWCollectable;
class RWSet;

// Each call gives the next element, null after the last one; the set must not
// change during the walk.
//   RWSetIterator it(set);
//   while (RWCollectable* e = it()) use(e);
class RWSetIterator {
public:
  explicit RWSetIterator(RWSet& set);

  RWCollectable* operator()();
  // The element the last call gave; null at the end.
  RWCollectable* key() const;
  void reset();

private:
  RWSet* set_;
  RWCollectable* current_;
  bool started_;
};
