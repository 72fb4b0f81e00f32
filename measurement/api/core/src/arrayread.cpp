// arrayread.cpp - the data records of a measurement read from a component's variant array
#include "measapi/arrayread.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "com/safearray.h"

namespace measapi {

namespace {

// Toward zero, within the range of a 32-bit number (NaN reads 0).
std::int32_t WholeNumber(double value) {
  if (!(value == value)) return 0;
  const double clamped = std::clamp(value, -2147483648.0, 2147483647.0);
  return static_cast<std::int32_t>(clamped);
}

// Element (item, field): the item index varies fastest.
HRESULT ReadField(const VARIANT& data, std::int32_t item, std::size_t field, const RecordField& layout,
                  unsigned char* record) {
  if ((data.vt & VT_ARRAY) == 0 || data.parray == nullptr) return E_INVALIDARG;
  LONG indices[2] = {item, static_cast<LONG>(field)};
  VARIANT element;
  VariantInit(&element);
  const HRESULT got = SafeArrayGetElement(data.parray, indices, &element);
  if (SUCCEEDED(got)) {
    const std::int32_t flag = element.boolVal != 0 ? 1 : 0;
    switch (layout.kind) {
      case FieldKind::kDouble:
        std::memcpy(record + layout.offset, &element.dblVal, sizeof(double));
        break;
      case FieldKind::kFlagByte:
        record[layout.offset] = static_cast<unsigned char>(flag);
        break;
      case FieldKind::kFlagLong:
        std::memcpy(record + layout.offset, &flag, sizeof flag);
        break;
      case FieldKind::kLong: {
        // A whole number a component carries as a double is truncated toward zero.
        const std::int32_t number = element.vt == VT_R8 ? WholeNumber(element.dblVal) : element.lVal;
        std::memcpy(record + layout.offset, &number, sizeof number);
        break;
      }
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
  if (FAILED(methodResult) || itemsReturned <= 0) return methodResult;
  if ((data.vt & VT_ARRAY) == 0 || data.parray == nullptr || SafeArrayGetDim(data.parray) != 2) return E_INVALIDARG;
  // Dimension 1 counts the items, dimension 2 the fields; the item index varies fastest.
  LONG low[2] = {0, 0};
  LONG high[2] = {-1, -1};
  for (UINT dim = 1; dim <= 2; ++dim) {
    SafeArrayGetLBound(data.parray, dim, &low[dim - 1]);
    SafeArrayGetUBound(data.parray, dim, &high[dim - 1]);
  }
  // Items 0 to readable - 1 lie inside the array; reading the next one fails. Read straight from
  // the array's data: a spectrum has millions of items.
  const bool inside = low[0] <= 0 && low[1] <= 0 && 0 <= high[1];
  const LONG readable = inside ? std::max<LONG>(0, std::min<LONG>(itemsReturned, high[0] + 1)) : 0;
  VARIANT* elements = nullptr;
  if (readable > 0) {
    const HRESULT accessed = SafeArrayAccessData(data.parray, reinterpret_cast<void**>(&elements));
    if (FAILED(accessed)) return accessed;
    const auto items = static_cast<std::size_t>(static_cast<long long>(high[0]) - low[0] + 1);
    const VARIANT* column = elements + static_cast<std::size_t>(-low[0]) + static_cast<std::size_t>(-low[1]) * items;
    for (LONG item = 0; item < readable; ++item) values[item] = static_cast<float>(column[item].dblVal);
    SafeArrayUnaccessData(data.parray);
  }
  return readable < itemsReturned ? DISP_E_BADINDEX : S_OK;
}

}  // namespace measapi
