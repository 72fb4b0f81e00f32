// typetableoutputs.cpp - arguments of declared members: converted inputs, checked references
#include "com/comtypes.h"
#include "com/variant.h"
#include "com/typetableoutputs.h"

HRESULT com::ConvertArgument(VARIANT* destination, const VARIANT* source, VARTYPE declared) {
  if (!(declared & VT_BYREF)) return VariantChangeType(destination, source, 0, declared);
  // A reference is never coerced: the member writes the declared type through it.
  if (source->vt != declared || !source->byref) return DISP_E_TYPEMISMATCH;
  *destination = *source;
  return S_OK;
}
