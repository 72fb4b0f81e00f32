// ccomvariant.h - CComVariant, a VARIANT that owns its value and clears it when it goes
#pragma once

#include <string_view>

#include "com/variant.h"

class CComVariant : public VARIANT {
 public:
  CComVariant();
  CComVariant(const VARIANT& other);  // NOLINT(google-explicit-constructor)
  CComVariant(const CComVariant& other);
  explicit CComVariant(LONG value);
  explicit CComVariant(DOUBLE value);
  explicit CComVariant(bool value);
  explicit CComVariant(LPCOLESTR text);
  CComVariant& operator=(const CComVariant& other);
  ~CComVariant();

  HRESULT Clear();
  // A failed change leaves the value as it was.
  HRESULT ChangeType(VARTYPE vt);
  // Hands the value to destination (cleared first); this variant becomes VT_EMPTY.
  HRESULT Detach(VARIANT* destination);
};
