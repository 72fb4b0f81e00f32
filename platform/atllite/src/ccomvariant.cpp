// ccomvariant.cpp - CComVariant's values, copies and type changes
#include "atllite/ccomvariant.h"

// Wraps a VARIANT that is valid from construction and cleared on destruction. The other
// constructors delegate to this one, so a type and value are set on an initialized variant.
CComVariant::CComVariant() { VariantInit(this); }

// VariantCopy clears its destination first, which is why the delegated VariantInit has to run
// before it.
CComVariant::CComVariant(const VARIANT& other) : CComVariant() { VariantCopy(this, &other); }

CComVariant::CComVariant(const CComVariant& other) : CComVariant(static_cast<const VARIANT&>(other)) {}

CComVariant::CComVariant(LONG value) : CComVariant() {
  vt = VT_I4;
  lVal = value;
}

CComVariant::CComVariant(DOUBLE value) : CComVariant() {
  vt = VT_R8;
  dblVal = value;
}

CComVariant::CComVariant(bool value) : CComVariant() {
  vt = VT_BOOL;
  // VARIANT_TRUE is -1, not 1, so the bool is translated rather than assigned.
  boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

CComVariant::CComVariant(LPCOLESTR text) : CComVariant() {
  vt = VT_BSTR;
  bstrVal = SysAllocString(text);
}

CComVariant& CComVariant::operator=(const CComVariant& other) {
  if (this != &other) VariantCopy(this, &other);
  return *this;
}

CComVariant::~CComVariant() { VariantClear(this); }

HRESULT CComVariant::Clear() { return VariantClear(this); }

// Converts in place; when the conversion fails, the old value and type stay.
HRESULT CComVariant::ChangeType(VARTYPE type) { return VariantChangeType(this, this, 0, type); }

HRESULT CComVariant::Detach(VARIANT* destination) {
  if (!destination) return E_POINTER;
  // The destination must be an initialized variant, since its old value is released here.
  VariantClear(destination);
  *destination = *this;
  // Ownership has moved with the plain copy, so this only resets the type; VariantClear would free
  // what the destination now holds.
  VariantInit(this);
  return S_OK;
}
