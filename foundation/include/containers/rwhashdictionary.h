// rwhashdictionary.h - ordered map from collectable keys to collectable values
#pragma once

#include <memory>

class RWCollectable;
class RWHashDictionaryIterator;
struct CollectableMap;

// Key and value pointers, ordered by the keys' operator< (despite the name,
// nothing is hashed). The dictionary never deletes keys or values.
//   RWHashDictionary byName;
//   byName.insertKeyAndValue(new RWCollectableString("TERM_VOLT"), anchor);
//   RWCollectableString probe("TERM_VOLT");
//   RWCollectable* found = byName.findValue(&probe);
class RWHashDictionary {
public:
  RWHashDictionary();
  RWHashDictionary(const RWHashDictionary& other);
  RWHashDictionary& operator=(const RWHashDictionary& other);
  ~RWHashDictionary();

  // Removes every pair; deletes nothing.
  virtual void clear();
  // The stored key equal to key, else null.
  virtual RWCollectable* find(const RWCollectable* key) const;
  // Takes out the pair of the equal key and returns the stored key.
  virtual RWCollectable* remove(const RWCollectable* key);

  // Adds the pair and returns key; null and no change when an equal key is
  // already stored.
  RWCollectable* insertKeyAndValue(RWCollectable* key, RWCollectable* value);
  // The value stored with the equal key, else null.
  RWCollectable* findValue(const RWCollectable* key) const;
  // Replaces the value of the equal key and returns the old one; null and no
  // change when the key is absent.
  RWCollectable* findValue(const RWCollectable* key, RWCollectable* newValue);

private:
  friend class RWHashDictionaryIterator;
  std::unique_ptr<CollectableMap> map_;
};
