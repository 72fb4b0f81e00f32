// rwcollectable.h - base of every element of the collectable containers
#pragma once

// An element of the containers: ordering and equality come from the virtual
// compareTo, which by default compares identities (addresses). A class that
// replaces only compareTo gets value ordering and value equality.
class RWCollectable {
public:
  RWCollectable() = default;
  RWCollectable(const RWCollectable&) {}
  RWCollectable& operator=(const RWCollectable&) { return *this; }
  virtual ~RWCollectable();

  virtual bool operator<(const RWCollectable& other) const;
  // Negative, 0 or positive as this object sorts before, with or after other.
  virtual int compareTo(const RWCollectable* other) const;
  virtual bool isEqual(const RWCollectable* other) const;
};
