// variantowner.h - whether a variant owns what it points to, so that clearing it frees something
#pragma once

#include "com/variant.h"

namespace com::detail {

// Not zero for the types VariantClear frees (a BSTR, an interface, an array); every other
// variant is cleared by forgetting it. Without a branch, so that a loop over many vectorises.
inline VARTYPE OwnerBits(VARTYPE vt) {
  static_assert(VT_DISPATCH == VT_BSTR + 1, "one comparison takes both");
  return VARTYPE((VARTYPE(vt - VT_BSTR) < 2) | (vt == VT_UNKNOWN) | (vt & VT_ARRAY));
}

inline bool OwnsResource(VARTYPE vt) { return OwnerBits(vt) != 0; }

// Whether any of the variants owns something.
inline bool AnyOwnsResource(const VARIANT* begin, const VARIANT* end) {
  VARTYPE owners = 0;
  for (const VARIANT* v = begin; v != end; ++v) owners |= OwnerBits(v->vt);
  return owners != 0;
}

}  // namespace com::detail
