// safearray.cpp - arrays of VARIANT: creation, bounds, elements and copies
#include "com/safearray.h"

#include <algorithm>
#include <cstring>

#include "com/memory.h"
#include "variantowner.h"
#include "zeroedmemory.h"

namespace {

std::size_t HeaderSize(UINT dims) { return sizeof(SAFEARRAY) + (dims - 1) * sizeof(SAFEARRAYBOUND); }

// The bound of dimension dim (1 = first), kept in reverse order.
SAFEARRAYBOUND& Bound(SAFEARRAY* array, UINT dim) { return array->rgsabound[array->cDims - dim]; }

// The number of elements of the bounds; false past 2^40, where their bytes could overflow.
bool CountElements(SAFEARRAY* array, std::size_t& count) {
  count = 1;
  for (UINT dim = 1; dim <= array->cDims; ++dim) {
    const std::size_t elements = Bound(array, dim).cElements;
    if (elements && count > (std::size_t(1) << 40) / elements) return false;
    count *= elements;
  }
  return true;
}

// The count of an array that has its data, which passed the check then.
std::size_t ElementCount(SAFEARRAY* array) {
  std::size_t count = 0;
  CountElements(array, count);
  return count;
}

// Gives a descriptor of variants the data of its bounds from allocate(count, size).
template <class Allocate>
HRESULT AllocateData(SAFEARRAY* array, Allocate allocate) {
  if (!array || array->pvData || array->cbElements != sizeof(VARIANT)) return E_INVALIDARG;
  std::size_t count = 0;
  if (!CountElements(array, count)) return E_OUTOFMEMORY;
  array->pvData = allocate(count, sizeof(VARIANT));
  return array->pvData ? S_OK : E_OUTOFMEMORY;
}

// The element at the indices; null when one lies outside its dimension.
VARIANT* Element(SAFEARRAY* array, const LONG* indices) {
  std::size_t offset = 0, stride = 1;
  for (UINT dim = 1; dim <= array->cDims; ++dim) {
    const SAFEARRAYBOUND& bound = Bound(array, dim);
    long long index = static_cast<long long>(indices[dim - 1]) - bound.lLbound;
    if (index < 0 || index >= static_cast<long long>(bound.cElements)) return nullptr;
    offset += static_cast<std::size_t>(index) * stride;
    stride *= bound.cElements;
  }
  return static_cast<VARIANT*>(array->pvData) + offset;
}

}  // namespace

HRESULT SafeArrayAllocDescriptor(UINT dims, SAFEARRAY** array) {
  if (!array) return E_INVALIDARG;
  *array = nullptr;
  if (dims == 0 || dims > 0xFFFF) return E_INVALIDARG;
  auto* made = static_cast<SAFEARRAY*>(CoTaskMemAlloc(HeaderSize(dims)));
  if (!made) return E_OUTOFMEMORY;
  std::memset(made, 0, HeaderSize(dims));
  made->cDims = static_cast<USHORT>(dims);
  *array = made;
  return S_OK;
}

HRESULT SafeArrayAllocData(SAFEARRAY* array) {
  return AllocateData(array, [](std::size_t count, std::size_t size) { return CoTaskMemAlloc(count * size); });
}

SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT dims, SAFEARRAYBOUND* bounds) {
  SAFEARRAY* array = nullptr;
  if (vt != VT_VARIANT || !bounds || FAILED(SafeArrayAllocDescriptor(dims, &array))) return nullptr;
  array->cbElements = sizeof(VARIANT);
  for (UINT i = 0; i < dims; ++i) Bound(array, i + 1) = bounds[i];
  // All zero bits is VT_EMPTY: every element starts empty.
  if (FAILED(AllocateData(array, com::detail::CoTaskMemAllocZeroed))) {
    CoTaskMemFree(array);
    return nullptr;
  }
  return array;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
  if (!array) return S_OK;
  if (array->cLocks) return DISP_E_ARRAYISLOCKED;
  auto* elements = static_cast<VARIANT*>(array->pvData);
  // A descriptor whose data could not be had has no elements.
  const std::size_t count = elements ? ElementCount(array) : 0;
  // Elements that own nothing are simply let go with the block. Runs of them are passed over
  // by a test without branches, which the compiler vectorises: an array of numbers costs little
  // more than one read.
  constexpr std::size_t kRun = 64;
  for (std::size_t start = 0; start < count; start += kRun) {
    const std::size_t end = std::min(count, start + kRun);
    if (!com::detail::AnyOwnsResource(elements + start, elements + end)) continue;
    for (std::size_t i = start; i < end; ++i)
      if (com::detail::OwnsResource(elements[i].vt)) VariantClear(&elements[i]);
  }
  CoTaskMemFree(array->pvData);
  CoTaskMemFree(array);
  return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* array) { return array ? array->cDims : 0; }

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* vt) {
  if (!array || !vt) return E_INVALIDARG;
  *vt = VT_VARIANT;
  return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dim, LONG* bound) {
  if (!array || !bound) return E_INVALIDARG;
  if (dim == 0 || dim > array->cDims) return DISP_E_BADINDEX;
  *bound = Bound(array, dim).lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dim, LONG* bound) {
  if (!array || !bound) return E_INVALIDARG;
  if (dim == 0 || dim > array->cDims) return DISP_E_BADINDEX;
  const SAFEARRAYBOUND& b = Bound(array, dim);
  *bound = static_cast<LONG>(static_cast<long long>(b.lLbound) + b.cElements - 1);
  return S_OK;
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, LONG* indices, void* value) {
  if (!array || !indices || !value) return E_INVALIDARG;
  VARIANT* element = Element(array, indices);
  if (!element) return DISP_E_BADINDEX;
  return VariantCopy(element, static_cast<const VARIANT*>(value));
}

HRESULT SafeArrayGetElement(SAFEARRAY* array, LONG* indices, void* value) {
  if (!array || !indices || !value) return E_INVALIDARG;
  VARIANT* element = Element(array, indices);
  if (!element) return DISP_E_BADINDEX;
  auto* out = static_cast<VARIANT*>(value);
  VariantInit(out);
  return VariantCopy(out, element);
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
  if (!array || !data) return E_INVALIDARG;
  ++array->cLocks;
  *data = array->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
  if (!array) return E_INVALIDARG;
  if (array->cLocks == 0) return E_UNEXPECTED;
  --array->cLocks;
  return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy) {
  if (!array || !copy) return E_INVALIDARG;
  *copy = nullptr;
  SAFEARRAYBOUND bounds[64];
  if (array->cDims > 64) return E_INVALIDARG;
  for (UINT dim = 1; dim <= array->cDims; ++dim) bounds[dim - 1] = Bound(array, dim);
  SAFEARRAY* made = SafeArrayCreate(VT_VARIANT, array->cDims, bounds);
  if (!made) return E_OUTOFMEMORY;
  auto* from = static_cast<VARIANT*>(array->pvData);
  auto* to = static_cast<VARIANT*>(made->pvData);
  std::size_t count = ElementCount(array);
  for (std::size_t i = 0; i < count; ++i) {
    HRESULT copied = VariantCopy(&to[i], &from[i]);
    if (FAILED(copied)) {
      SafeArrayDestroy(made);
      return copied;
    }
  }
  *copy = made;
  return S_OK;
}
