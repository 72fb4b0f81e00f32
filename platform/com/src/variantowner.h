// variantowner.h - whether a variant owns what it points to, so that clearing it frees something
#pragma once

#include "com/variant.h"

namespace com::detail {

// True for the types VariantClear frees (a BSTR, an interface, an array); every other variant
// is cleared by forgetting it.
inline bool OwnsResource(VARTYPE vt) {
  return vt == VT_BSTR || vt == VT_UNKNOWN || vt == VT_DISPATCH || (vt & VT_ARRAY) != 0;
}

}  // namespace com::detail
