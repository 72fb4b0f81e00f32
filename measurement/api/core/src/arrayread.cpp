// arrayread.cpp - the data records of a measurement read from a component's variant array
#include "measapi/arrayread.h"

#include <cstring>

#include "com/safearray.h"

namespace measapi {

namespace {

// Element (item, field) into element: the item index varies fastest.
HRESULT GetElement(const VARIANT& data, std::int32_t item, std::size_t field, VARIANT& element) {
  VariantInit(&element);
  if ((data.vt & VT_ARRAY) == 0 || data.parray == nullptr) return E_INVALIDARG;
  LONG indices[2] = {item, static_cast<LONG>(field)};
  return SafeArrayGetElement(data.parray, indices, &element);
}

HRESULT ReadField(const VARIANT& data, std::int32_t item, std::size_t field, const RecordField& layout,
                  unsigned char* record) {
  VARIANT element;
  const HRESULT got = GetElement(data, item, field, element);
  if (SUCCEEDED(got)) {
    if (layout.flag) {
      record[layout.offset] = element.boolVal != 0 ? 1 : 0;
    } else {
      std::memcpy(record + layout.offset, &element.dblVal, sizeof(double));
    }
  }
  VariantClear(&element);
  return got;
}

}  // namespace

HRESULT ReadRecords(const VARIANT& data, const std::int32_t& itemsReturned, HRESULT methodResult,
                    const RecordLayout& layout, void* records) {
  HRESULT result = methodResult;
  auto* record = static_cast<unsigned char*>(records);
  for (std::int32_t item = 0; item < itemsReturned; ++item, record += layout.size) {
    for (std::size_t field = 0; field < layout.count; ++field)
      result = ReadField(data, item, field, layout.fields[field], record);
  }
  return result;
}

HRESULT ReadFloats(const VARIANT& data, std::int32_t itemsReturned, HRESULT methodResult, float* values) {
  if (FAILED(methodResult)) return methodResult;
  HRESULT result = methodResult;
  for (std::int32_t item = 0; item < itemsReturned; ++item) {
    VARIANT element;
    result = GetElement(data, item, 0, element);
    if (SUCCEEDED(result)) values[item] = static_cast<float>(element.dblVal);
    VariantClear(&element);
    if (FAILED(result)) return result;
  }
  return result;
}

}  // namespace measapi
