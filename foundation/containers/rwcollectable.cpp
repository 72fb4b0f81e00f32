// rwcollectable.cpp - identity ordering and equality of collectable elements
#include "containers/rwcollectable.h"

#include <functional>

RWCollectable::~RWCollectable() = default;

bool RWCollectable::operator<(const RWCollectable& other) const {
  return compareTo(&other) < 0;
}

int RWCollectable::compareTo(const RWCollectable* other) const {
  if (other == this) return 0;
  return std::less<const RWCollectable*>()(other, this) ? 1 : -1;
}

bool RWCollectable::isEqual(const RWCollectable* other) const {
  return compareTo(other) == 0;
}
