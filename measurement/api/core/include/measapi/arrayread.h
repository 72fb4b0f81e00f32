// arrayread.h - the data records of a measurement read from the two-dimensional variant array a
// component hands out
#pragma once

#include <cstddef>
#include <cstdint>

#include "com/variant.h"
#include "measapi/measurementlibrary.h"

namespace measapi {

// A record of the C interface: its size and its fields in array order, each at its offset. The
// bytes between the fields are not written.
enum class FieldKind {
  kDouble,    // the element's 8-byte value
  kFlagByte,  // one byte, 1 when the element's 16-bit value is non-zero, else 0
  kFlagLong,  // the same as a 32-bit integer
  kLong,      // the element's 32-bit value
};
struct RecordField {
  std::size_t offset;
  FieldKind kind;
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

// Fills values with element (item i, field 0) of the array as a float for the count in
// itemsReturned, read once, stopping at the first element that cannot be read. A failed method
// leaves values untouched and is the result; else the status of the last element read, or the
// method's result when there are no items.
HRESULT ReadFloats(const VARIANT& data, std::int32_t itemsReturned, HRESULT methodResult, float* values);

// An array export over a method (portId, termId, first, count, returned, data) of the library's
// dual interface, its data handed to read(data, method's result) and cleared afterwards: E_HANDLE
// for a handle that is not open, E_POINTER for a null count or output.
template <class Dual, class Method, class Read>
std::int32_t CallArrayMethod(const MeasurementLibrary& library, std::int32_t handle, Method method,
                             std::int16_t portId, std::int16_t termId, std::int32_t startItem,
                             std::int32_t itemCount, std::int32_t* itemsReturned, const void* output,
                             Read read) noexcept {
  try {
    ITavMeasureBase* component = library.Find(handle);
    if (component == nullptr) return E_HANDLE;
    if (itemsReturned == nullptr || output == nullptr) return E_POINTER;
    VARIANT data;
    VariantInit(&data);
    LONG returned = *itemsReturned;
    const HRESULT result =
        (static_cast<Dual*>(component)->*method)(portId, termId, startItem, itemCount, &returned, &data);
    *itemsReturned = returned;
    const HRESULT status = read(data, result);
    VariantClear(&data);
    return status;
  } catch (...) {
    return E_FAIL;
  }
}

// The records of an array export, in the layout of the library's record.
template <class Dual, class Method>
std::int32_t ReadArray(const MeasurementLibrary& library, std::int32_t handle, Method method, std::int16_t portId,
                       std::int16_t termId, std::int32_t startItem, std::int32_t itemCount,
                       std::int32_t* itemsReturned, void* records, const RecordLayout& layout) noexcept {
  return CallArrayMethod<Dual>(library, handle, method, portId, termId, startItem, itemCount, itemsReturned, records,
                               [&](const VARIANT& data, HRESULT result) {
                                 return ReadRecords(data, *itemsReturned, result, layout, records);
                               });
}

// The single-float records of an array export of values.
template <class Dual, class Method>
std::int32_t ReadFloatArray(const MeasurementLibrary& library, std::int32_t handle, Method method,
                            std::int16_t portId, std::int16_t termId, std::int32_t startItem, std::int32_t itemCount,
                            std::int32_t* itemsReturned, float* values) noexcept {
  return CallArrayMethod<Dual>(library, handle, method, portId, termId, startItem, itemCount, itemsReturned, values,
                               [&](const VARIANT& data, HRESULT result) {
                                 return ReadFloats(data, *itemsReturned, result, values);
                               });
}

}  // namespace measapi
