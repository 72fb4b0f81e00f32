// arrayread.cpp - the data records of a measurement read from a component's variant array
#include "measapi/arrayread.h"

#include <cstring>

#include "com/safearray.h"

namespace measapi {

namespace {

// Element (item, field): the item index varies fastest.
HRESULT ReadField(const VARIANT& data, std::int32_t item, std::size_t field, const RecordField& layout,
                  unsigned char* record) {
  if ((data.vt & VT_ARRAY) == 0 || data.parray == nullptr) return E_INVALIDARG;
  LONG indices[2] = {item, static_cast<LONG>(field)};
  VARIANT element;
  VariantInit(&element);
  const HRESULT got = SafeArrayGetElement(data.parray, indices, &element);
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

}  // namespace measapi
