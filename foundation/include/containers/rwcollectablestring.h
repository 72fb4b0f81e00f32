// rwcollectablestring.h - a container string as a collectable element
#pragma once

#include "containers/rwcollectable.h"
#include "containers/rwcstring.h"

// Ordered and found by its text, so distinct objects with equal text are equal.
//   RWSet names;
//   names.insert(new RWCollectableString("CLK_GEN"));
class RWCollectableString : public RWCollectable, public RWCString {
public:
  RWCollectableString() = default;
  RWCollectableString(const char* text) : RWCString(text) {}
  RWCollectableString(const RWCollectableString& other) = default;
  RWCollectableString& operator=(const RWCollectableString& other) = default;
  ~RWCollectableString() override;

  // Byte-wise comparison of the texts as unsigned characters; a prefix sorts
  // before the longer string.
  int compareTo(const RWCollectable* other) const override;
};
