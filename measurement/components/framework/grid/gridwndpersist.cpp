// gridwndpersist.cpp - the grid's persisted column layout: the count, then three 32-bit layout
// values per column; a layout of another column count is read and dropped
#include <cstdint>

#include "qzframework/grid/qzGridWndBase.h"
#include "qzframework/persist/qzStreamFields.h"

using NqzPersist::Read;
using NqzPersist::Write;

HRESULT CqzGridWndBase::PersistSave(IStream* stream) {
  try {
    const auto columns = GetColumns();
    HRESULT hr = Write(stream, std::int32_t(columns.size()));
    for (const sfttree::Column& column : columns)
      for (std::int32_t value : {std::int32_t(column.width), std::int32_t(column.layout2), std::int32_t(column.layout3)})
        if (SUCCEEDED(hr)) hr = Write(stream, value);
    return hr;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzGridWndBase::PersistLoad(IStream* stream) {
  try {
    std::int32_t count = 0;
    HRESULT hr = Read(stream, count);
    if (FAILED(hr)) return hr;
    auto columns = GetColumns();
    const bool matches = m_hWnd && int(columns.size()) == count;
    for (std::int32_t k = 0; k < count; ++k) {
      std::int32_t values[3] = {};
      for (std::int32_t& value : values)
        if (FAILED(hr = Read(stream, value))) return hr;
      if (matches) {
        sfttree::Column& column = columns[std::size_t(k)];
        column.width = values[0];
        column.layout2 = values[1];
        column.layout3 = values[2];
      }
    }
    if (matches) SetColumns(columns);
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}
