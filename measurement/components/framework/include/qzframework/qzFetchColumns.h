// qzFetchColumns.h - the column arrays a result query of the platform fills: a number of double
// columns, one column of 16-bit flags and a number of 32-bit word columns, grown to the largest
// count asked for
#pragma once

#include <array>
#include <cstdint>
#include <new>
#include <vector>

template <int Doubles, int Words = 0>
class CqzFetchColumns {
 public:
  // False, and no columns held, when the arrays for count records cannot be had.
  bool Reserve(std::uint32_t count) {
    if (count <= capacity_) return true;
    capacity_ = 0;
    try {
      for (std::vector<double>& column : columns_) column.assign(count, 0.0);
      flags_.assign(count, 0);
      for (std::vector<std::int32_t>& column : words_) column.assign(count, 0);
    } catch (const std::bad_alloc&) {
      for (std::vector<double>& column : columns_) std::vector<double>().swap(column);
      std::vector<std::int16_t>().swap(flags_);
      for (std::vector<std::int32_t>& column : words_) std::vector<std::int32_t>().swap(column);
      return false;
    }
    capacity_ = count;
    return true;
  }
  std::uint32_t Capacity() const { return capacity_; }
  double* Column(int k) { return columns_[k].data(); }
  double Value(int column, std::int32_t record) const { return columns_[column][std::size_t(record)]; }
  std::int16_t* Flags() { return flags_.data(); }
  bool Flag(std::int32_t record) const { return flags_[std::size_t(record)] != 0; }
  std::int32_t* WordColumn(int k) { return words_[std::size_t(k)].data(); }
  std::int32_t Word(int column, std::int32_t record) const { return words_[std::size_t(column)][std::size_t(record)]; }

 private:
  std::uint32_t capacity_ = 0;
  std::vector<double> columns_[Doubles];
  std::vector<std::int16_t> flags_;
  std::array<std::vector<std::int32_t>, Words> words_;
};
