// safearray.h - arrays of VARIANT with any number of dimensions
#pragma once

#include "com/variant.h"

struct SAFEARRAYBOUND {
  ULONG cElements;
  LONG lLbound;
};

// The data lies with the first dimension varying fastest; rgsabound holds the bounds from the
// last dimension to the first.
struct SAFEARRAY {
  USHORT cDims;
  USHORT fFeatures;
  ULONG cbElements;
  ULONG cLocks;
  void* pvData;
  SAFEARRAYBOUND rgsabound[1];
};

// bounds[i] is dimension i + 1. Only VT_VARIANT elements; null when out of memory or asked
// for another type or no dimension.
SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT dims, SAFEARRAYBOUND* bounds);
// A descriptor of dims dimensions with every field zero but cDims, and no data: the caller sets
// cbElements (only sizeof(VARIANT) is taken) and the bounds, then gives it its data.
HRESULT SafeArrayAllocDescriptor(UINT dims, SAFEARRAY** array);
// The data of the descriptor's bounds. Unlike SafeArrayCreate's, its elements are not emptied:
// the caller writes every one whole before the array is read, copied or destroyed.
HRESULT SafeArrayAllocData(SAFEARRAY* array);
// Clears every element; DISP_E_ARRAYISLOCKED while its data is accessed.
HRESULT SafeArrayDestroy(SAFEARRAY* array);
UINT SafeArrayGetDim(SAFEARRAY* array);
HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* vt);
// dim counts from 1.
HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dim, LONG* bound);
HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dim, LONG* bound);
// indices[i] indexes dimension i + 1; the element is copied in or out (VariantCopy).
HRESULT SafeArrayPutElement(SAFEARRAY* array, LONG* indices, void* value);
HRESULT SafeArrayGetElement(SAFEARRAY* array, LONG* indices, void* value);
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
HRESULT SafeArrayUnaccessData(SAFEARRAY* array);
// A deep copy.
HRESULT SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy);
