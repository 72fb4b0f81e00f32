// measdataarray.cpp - the range and the variant array of the points a control hands out
#include "qzframework/qzMeasMgrServices.h"

#include "com/safearray.h"
#include "com/variant.h"

QzMeasDataRange::QzMeasDataRange(std::int32_t available, std::int32_t start, std::int32_t count) {
  // A start before the first point gives nothing; only then is available - start sure to fit.
  if (start < 0) return;
  // In 64 bits: start + count must not wrap.
  if (count < 0 || static_cast<std::int64_t>(start) + count > available) count = available - start;
  if (count < 1) return;
  first = start;
  rows = count;
}

namespace {

SAFEARRAY* NewMeasDataArray(std::int32_t rows, int columns, QzMeasDataStart start) {
  SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(rows), 0}, {static_cast<ULONG>(columns), 0}};
  if (start == QzMeasDataStart::Empty) return SafeArrayCreate(VT_VARIANT, 2, bounds);
  SAFEARRAY* array = nullptr;
  if (FAILED(SafeArrayAllocDescriptor(2, &array))) return nullptr;
  array->cbElements = sizeof(VARIANT);
  // The descriptor holds the bounds from the last dimension to the first.
  array->rgsabound[0] = bounds[1];
  array->rgsabound[1] = bounds[0];
  if (SUCCEEDED(SafeArrayAllocData(array))) return array;
  SafeArrayDestroy(array);
  return nullptr;
}

}  // namespace

VARIANT* OpenMeasDataArray(VARIANT* data, std::int32_t rows, int columns, QzMeasDataStart start) {
  VariantInit(data);
  VariantClear(data);
  if (rows < 1) return nullptr;
  SAFEARRAY* array = NewMeasDataArray(rows, columns, start);
  VARIANT* elements = nullptr;
  if (array == nullptr || FAILED(SafeArrayAccessData(array, reinterpret_cast<void**>(&elements)))) {
    SafeArrayDestroy(array);
    return nullptr;
  }
  data->vt = VT_ARRAY | VT_VARIANT;
  data->parray = array;
  return elements;
}

void CloseMeasDataArray(VARIANT* data) { SafeArrayUnaccessData(data->parray); }
