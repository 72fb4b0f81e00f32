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

VARIANT* OpenMeasDataArray(VARIANT* data, std::int32_t rows, int columns) {
  VariantInit(data);
  VariantClear(data);
  if (rows < 1) return nullptr;
  SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(rows), 0}, {static_cast<ULONG>(columns), 0}};
  SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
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
