// rwhashdictionaryiterator.h - walks an RWHashDictionary in ascending key order
#pragma once

class RWCollectable;
class RWHashDictionary;

// Each call gives the next key, null after the last one; the dictionary must
// not change during the walk.
class RWHashDictionaryIterator {
public:
  explicit RWHashDictionaryIterator(RWHashDictionary& dictionary);

  RWCollectable* operator()();
  // The current pair; null at the end.
  RWCollectable* key() const;
  RWCollectable* value() const;
  void reset();

private:
  bool started_;
  RWHashDictionary* dictionary_;
  RWCollectable* key_;
  RWCollectable* value_;
};
