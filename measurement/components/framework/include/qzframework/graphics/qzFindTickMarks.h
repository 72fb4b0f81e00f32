// qzFindTickMarks.h - the tick positions of a graph axis
#pragma once

#include <cstdint>
#include <vector>

namespace NqzTools {

// The whole multiples of a step of base^e that lie inside a range, each with its multiple; with
// fewer than two of them the maximum closes the list with multiple 1.
//   CqzFindTickMarks ticks(0, 1000, 10, 1);  // 0, 100, ..., 1000 with multiples 0..10
// Unusable arguments throw false: a range that is not minimum < maximum (NaN, infinite ends
// too), a base not above 0 or exactly 1, multiples beyond 32 bits.
class CqzFindTickMarks {
 public:
  CqzFindTickMarks() = default;
  CqzFindTickMarks(double minimum, double maximum, double base, int refinement);
  virtual ~CqzFindTickMarks() = default;

  const std::vector<std::int32_t>& Multiples() const { return multiples_; }
  const std::vector<double>& Values() const { return values_; }

 private:
  std::vector<std::int32_t> multiples_;
  std::vector<double> values_;
};

}  // namespace NqzTools
