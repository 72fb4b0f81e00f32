// rwcollectableint.cpp - value ordering of collectable ints
#include "containers/rwcollectableint.h"

#include <algorithm>
#include <climits>

RWCollectableInt::~RWCollectableInt() = default;

int RWCollectableInt::compareTo(const RWCollectable* other) const {
  const auto* number = dynamic_cast<const RWCollectableInt*>(other);
  if (number == nullptr) return RWCollectable::compareTo(other);
  // The plain difference overflows for values of opposite sign far apart.
  const long long difference = static_cast<long long>(value_) - number->value_;
  return static_cast<int>(std::clamp<long long>(difference, INT_MIN, INT_MAX));
}
