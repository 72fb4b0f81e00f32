// rwcollectableint.h - an int as a collectable element
#pragma once

#include "containers/rwcollectable.h"

// Ordered and compared by value: two objects holding 7 are equal.
class RWCollectableInt : public RWCollectable {
public:
  RWCollectableInt(int value) : value_(value) {}
  RWCollectableInt(const RWCollectableInt& other) = default;
  RWCollectableInt& operator=(const RWCollectableInt& other) = default;
  ~RWCollectableInt() override;

  int value() const { return value_; }
  operator int() const { return value_; }

  // This value minus the other's, kept within the int range so that the sign
  // stays right for far-apart values.
  int compareTo(const RWCollectable* other) const override;

private:
  int value_;
};
