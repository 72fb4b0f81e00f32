// pointcolumns.h - a measurement's points answer ("count,pending,values of each point...")
// taken apart into the caller's column arrays
#pragma once

#include <cstdint>
#include <string_view>

namespace rigapi {

// Where the points go: values[c][i] is value c of point i, flags[i] the point's last field.
struct PointColumns {
  static constexpr int kMaxValues = 6;
  int valueCount = 0;
  double* values[kMaxValues] = {};
  std::int16_t* flags = nullptr;
};

// Checks the whole answer first: at most limit points, each of valueCount numbers and one
// flag, nothing more; false (the unexpected-answer case) leaves every output untouched.
// Otherwise fills the columns, the count and the pending flag.
bool SplitPoints(std::string_view answer, std::int32_t limit, const PointColumns& columns,
                 std::int32_t& count, std::int16_t& pending);

}  // namespace rigapi
