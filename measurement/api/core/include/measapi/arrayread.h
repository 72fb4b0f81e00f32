// arrayread.h - the data records of a measurement read from the two-dimensional variant array a
// component hands out
#pragma once

#include <cstddef>
#include <cstdint>

#include "com/variant.h"
#include "measapi/measurementlibrary.h"

namespace measapi {

// A record of the C interface: its size and its fields in array order, each a double or a flag
// (one byte, 1 or 0) at its offset. The bytes between the fields are not written.
struct RecordField {
  std::size_t offset;
  bool flag;
};
struct RecordLayout {
  std::size_t size;
  const RecordField* fields;
  std::size_t count;
};

// Fills records from the array (item i, field f) for as many items as the count in itemsReturned
// says, read again before every item. The result: the method's when no item was read, else the
// status of reading the last item's last field.
HRESULT ReadRecords(const VARIANT& data, const std::int32_t& itemsReturned, HRESULT methodResult,
                    const RecordLayout& layout, void* records);

// An array export over a method (portId, termId, first, count, returned, data) of the library's
// dual interface: E_HANDLE for a handle that is not open, E_POINTER for a null count or records.
template <class Dual, class Method>
std::int32_t ReadArray(const MeasurementLibrary& library, std::int32_t handle, Method method, std::int16_t portId,
                       std::int16_t termId, std::int32_t startItem, std::int32_t itemCount,
                       std::int32_t* itemsReturned, void* records, const RecordLayout& layout) noexcept {
  try {
    ITavMeasureBase* component = library.Find(handle);
    if (component == nullptr) return E_HANDLE;
    if (itemsReturned == nullptr || records == nullptr) return E_POINTER;
    VARIANT data;
    VariantInit(&data);
    LONG returned = *itemsReturned;
    const HRESULT result =
        (static_cast<Dual*>(component)->*method)(portId, termId, startItem, itemCount, &returned, &data);
    *itemsReturned = returned;
    const HRESULT read = ReadRecords(data, *itemsReturned, result, layout, records);
    VariantClear(&data);
    return read;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace measapi
