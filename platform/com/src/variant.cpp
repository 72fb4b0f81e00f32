// variant.cpp - initialising, clearing and copying variants, and making them of numbers and
// references
#include "com/variant.h"

#include <cstring>

#include "com/safearray.h"

// Manages the lifetime of variants by their type tag. VariantClear frees what the tag says is
// owned and ends in VariantInit, VariantCopy duplicates owned content before it replaces the
// destination, and the small makers at the end go through Holding to tag a single value.
void VariantInit(VARIANT* variant) {
  if (!variant) return;
  std::memset(variant, 0, sizeof(VARIANT));
  variant->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT* variant) {
  if (!variant) return E_INVALIDARG;
  switch (variant->vt) {
    case VT_BSTR: SysFreeString(variant->bstrVal); break;
    case VT_UNKNOWN:
    case VT_DISPATCH:
      if (variant->punkVal) variant->punkVal->Release();
      break;
    default:
      // A reference to a string, VT_BSTR | VT_BYREF, matches no case above and has no array bit,
      // so it is forgotten and its target left alone.
      if (variant->vt & VT_ARRAY) {
        HRESULT destroyed = SafeArrayDestroy(variant->parray);
        // Returning before VariantInit keeps the tag and the array pointer in the variant.
        if (FAILED(destroyed)) return destroyed;
      }
  }
  VariantInit(variant);
  return S_OK;
}

HRESULT VariantCopy(VARIANT* destination, const VARIANT* source) {
  if (!destination || !source) return E_INVALIDARG;
  if (destination == source) return S_OK;
  // The plain copy is enough for numbers and references; the branches below replace or count what
  // would otherwise have two owners.
  VARIANT copy = *source;
  if (source->vt == VT_BSTR && source->bstrVal) {
    copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
    if (!copy.bstrVal) return E_OUTOFMEMORY;
  } else if ((source->vt == VT_UNKNOWN || source->vt == VT_DISPATCH) && source->punkVal) {
    source->punkVal->AddRef();
  } else if ((source->vt & VT_ARRAY) && source->parray) {
    HRESULT copied = SafeArrayCopy(source->parray, &copy.parray);
    if (FAILED(copied)) return copied;
  }
  // The duplicate is complete by now, so a failed allocation above leaves the destination as it
  // was.
  HRESULT cleared = VariantClear(destination);
  if (FAILED(cleared)) {
    VariantClear(&copy);
    return cleared;
  }
  *destination = copy;
  return S_OK;
}

namespace {

// The tag and the field must belong together, as nothing here checks that they do.
template <class T>
VARIANT Holding(VARTYPE vt, T VARIANT::*field, T value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = vt;
  v.*field = value;
  return v;
}

}  // namespace

VARIANT com::ShortVariant(SHORT value) { return Holding(VT_I2, &VARIANT::iVal, value); }

VARIANT com::LongVariant(LONG value) { return Holding(VT_I4, &VARIANT::lVal, value); }

VARIANT com::DoubleVariant(double value) { return Holding(VT_R8, &VARIANT::dblVal, value); }

VARIANT com::FlagVariant(bool value) {
  return Holding(VT_BOOL, &VARIANT::boolVal, VARIANT_BOOL(value ? VARIANT_TRUE : VARIANT_FALSE));
}

// Stores only the address, so the target must outlive the variant; VT_I4 becomes VT_I4 | VT_BYREF.
VARIANT com::RefVariant(VARTYPE vt, void* pointer) {
  return Holding(VARTYPE(vt | VT_BYREF), &VARIANT::byref, pointer);
}
