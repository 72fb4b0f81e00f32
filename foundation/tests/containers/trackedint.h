// trackedint.h - a collectable int that counts how often instances are deleted
#pragma once

#include "containers/rwcollectableint.h"

// Tests of the AndDestroy operations read deletions from the counter instead
// of relying on the sanitizer alone.
class TrackedInt : public RWCollectableInt {
public:
  TrackedInt(int value, int& deletions) : RWCollectableInt(value), deletions_(deletions) {}
  ~TrackedInt() override { ++deletions_; }

private:
  int& deletions_;
};
