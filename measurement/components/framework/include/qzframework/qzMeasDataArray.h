// qzMeasDataArray.h - a range of a terminal's points as the control hands them out: a rows by
// columns array of variants, numbers first and an optional flag column last
#pragma once

#include <cstdint>

#include "com/comtypes.h"
#include "com/variant.h"

// The rows of first .. first + count - 1 of available points; a negative count, or one past the
// last point, runs to the last point. rows 0 for a first outside the points or nothing left.
struct QzMeasDataRange {
  std::int32_t first = 0;
  std::int32_t rows = 0;
  QzMeasDataRange(std::int32_t available, std::int32_t start, std::int32_t count);
};

// data (initialised and cleared here) takes a rows x columns VT_ARRAY | VT_VARIANT array, whose
// elements come back for filling, element (row, column) at row + column * rows; null when the
// array cannot be had (data stays empty).
VARIANT* OpenMeasDataArray(VARIANT* data, std::int32_t rows, int columns);
// Ends the filling of the elements that OpenMeasDataArray gave.
void CloseMeasDataArray(VARIANT* data);
void PutMeasNumber(VARIANT& element, double value);
void PutMeasFlag(VARIANT& element, bool flag);

// Fills an array of range.rows rows of numbers (and a flag column when flagged); fill(index,
// numbers, flag) gives the point at index. S_OK with returned rows (0 and data empty for an
// empty range), E_OUTOFMEMORY when the array cannot be had.
template <int Numbers, bool Flagged, class Fill>
HRESULT FillMeasDataArray(const QzMeasDataRange& range, std::int32_t& returned, VARIANT* data, Fill fill) {
  returned = 0;
  VARIANT* elements = OpenMeasDataArray(data, range.rows, Numbers + (Flagged ? 1 : 0));
  if (range.rows < 1) return S_OK;
  if (elements == nullptr) return E_OUTOFMEMORY;
  for (std::int32_t row = 0; row < range.rows; ++row) {
    double numbers[Numbers];
    bool flag = false;
    fill(range.first + row, numbers, flag);
    for (int column = 0; column < Numbers; ++column)
      PutMeasNumber(elements[row + static_cast<std::int64_t>(column) * range.rows], numbers[column]);
    if (Flagged) PutMeasFlag(elements[row + static_cast<std::int64_t>(Numbers) * range.rows], flag);
  }
  CloseMeasDataArray(data);
  returned = range.rows;
  return S_OK;
}
