// pointcolumns.h - a measurement's records answer ("count,pending,fields of each record..." or
// the bare fields) taken apart into the caller's column arrays
#pragma once

#include <cstdint>
#include <string_view>

namespace rigapi {

// Where one field of every record goes: exactly one of the three arrays is set.
struct PointColumn {
  double* real = nullptr;
  std::int16_t* flag = nullptr;
  std::int32_t* whole = nullptr;
};

inline PointColumn Real(double* values) { return {values, nullptr, nullptr}; }
inline PointColumn Flag(std::int16_t* values) { return {nullptr, values, nullptr}; }
inline PointColumn Whole(std::int32_t* values) { return {nullptr, nullptr, values}; }

// The columns in the order of the fields of a record in the answer.
struct PointColumns {
  static constexpr int kMaxColumns = 10;
  int count = 0;
  PointColumn columns[kMaxColumns];

  // False when a column has no array.
  bool Usable() const;
};

// Each function checks the whole answer first, every field a number of its column's type and
// never more than limit records; false (the unexpected-answer case) leaves every output
// untouched. Otherwise it fills the columns and the counts.
//
// The bare fields of whole records, at least least of them.
bool SplitRecords(std::string_view answer, std::int32_t least, std::int32_t limit, const PointColumns& columns,
                  std::int32_t& count);
// The number of records and the pending flag, then exactly that many records.
bool SplitPoints(std::string_view answer, std::int32_t limit, const PointColumns& columns, std::int32_t& count,
                 std::int16_t& pending);

}  // namespace rigapi
