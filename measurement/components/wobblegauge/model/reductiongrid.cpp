// reductiongrid.cpp - cell mapping, occupancy bits and column envelopes of a display grid
#include "wobblegauge/qzSPECJITReductionGrid.h"

#include <cmath>
#include <limits>

namespace {

// Maps frequency and power onto a grid of kColumns by kRows cells and, if asked, keeps the lowest
// and highest power of each column. The constructor turns the frequency limits into axis units
// once, log10 for a logarithmic axis, so a frequency has to pass through AxisValue before Contains
// can judge it. kEmpty marks a column that has no data yet: TakeExtremes replaces it with the
// first pair, and ColumnExtreme answers false while it is still there.
constexpr float kEmpty = std::numeric_limits<float>::max();

// (cells - 1) / range, the factor of the mapping; 0 for a zero range.
double Scale(double range, int cells) { return range > 0.0 ? (cells - 1) / range : 0.0; }

// Zero and negative values have no finite logarithm and land on 0, the same place as the value 1;
// 1000 gives 3.
double LogAxis(double value) { return value > 0.0 ? std::log10(value) : 0.0; }

}  // namespace

CqzSPECJITReductionGrid::CqzSPECJITReductionGrid(double minFrequency, double maxFrequency, float minPower,
                                                 float maxPower, bool logFrequency, bool keepEnvelope)
    : minFrequency_(logFrequency ? LogAxis(minFrequency) : minFrequency),
      maxFrequency_(logFrequency ? LogAxis(maxFrequency) : maxFrequency),
      minPower_(minPower),
      maxPower_(maxPower),
      logFrequency_(logFrequency),
      keepEnvelope_(keepEnvelope),
      columnAxis_{minFrequency_, Scale(maxFrequency_ - minFrequency_, kColumns), kColumns},
      rowAxis_{minPower, Scale(static_cast<double>(maxPower) - minPower, kRows), kRows},
      occupied_(static_cast<std::size_t>(kColumns) * kBytesPerColumn, 0) {
  // Without the envelope both vectors stay empty, so code that indexes them has to test
  // keepEnvelope_ first.
  if (keepEnvelope_) {
    columnMinimum_.assign(kColumns, kEmpty);
    columnMaximum_.assign(kColumns, kEmpty);
  }
}

double CqzSPECJITReductionGrid::AxisValue(double frequency) const {
  return logFrequency_ ? LogAxis(frequency) : frequency;
}

bool CqzSPECJITReductionGrid::Contains(double axisValue, float power) const {
  // Both ends are inclusive, and a NaN fails the comparisons and counts as outside.
  return axisValue >= minFrequency_ && axisValue <= maxFrequency_ && power >= minPower_ && power <= maxPower_;
}

void CqzSPECJITReductionGrid::TakeExtremes(int column, float lowest, float highest) {
  if (!keepEnvelope_) return;
  float& minimum = columnMinimum_[static_cast<std::size_t>(column)];
  float& maximum = columnMaximum_[static_cast<std::size_t>(column)];
  // Testing the minimum is enough because both values are set together. The first pair must
  // overwrite the maximum too: kEmpty is the largest finite float, so no ordinary power would ever
  // exceed it.
  if (minimum == kEmpty) {
    minimum = lowest;
    maximum = highest;
  } else {
    if (lowest < minimum) minimum = lowest;
    if (highest > maximum) maximum = highest;
  }
}

double CqzSPECJITReductionGrid::ColumnFrequency(int column) const {
  return column * (maxFrequency_ - minFrequency_) / kColumns + minFrequency_;
}

bool CqzSPECJITReductionGrid::ColumnExtreme(int column, const std::vector<float>& extremes, float& frequency,
                                            float& power) const {
  if (!keepEnvelope_ || column < 0 || column >= kColumns) return false;
  const float extreme = extremes[static_cast<std::size_t>(column)];
  if (extreme == kEmpty) return false;
  const double axis = ColumnFrequency(column);
  // Undoes LogAxis for the caller, so an axis value of 3 comes back as 1000.
  frequency = static_cast<float>(logFrequency_ ? std::pow(10.0, axis) : axis);
  power = extreme;
  return true;
}

bool CqzSPECJITReductionGrid::ColumnMinimum(int column, float& frequency, float& power) const {
  return ColumnExtreme(column, columnMinimum_, frequency, power);
}

bool CqzSPECJITReductionGrid::ColumnMaximum(int column, float& frequency, float& power) const {
  return ColumnExtreme(column, columnMaximum_, frequency, power);
}
