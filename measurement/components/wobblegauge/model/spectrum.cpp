// spectrum.cpp - point lookups of a spectrum by frequency
#include "wobblegauge/qzSPECJITSpectrum.h"

#include <cmath>

// Finds points of an evenly spaced spectrum in which index i stands for (i + 1) * resolution.
// FrequencyIndex clamps to the first and last point, and gives -1 for an empty spectrum; at
// resolution 10, frequency 25 gives index 1 rounded down and 2 rounded up. PowerAtFrequency reads
// or interpolates a power between two such neighbours.
std::int64_t CqzSPECJITSpectrum::FrequencyIndex(double frequency, bool roundUp) const {
  const double x = frequency <= resolution ? resolution : frequency;
  const double steps = x / resolution;
  const std::int64_t index = static_cast<std::int64_t>(roundUp ? std::ceil(steps) : std::floor(steps)) - 1;
  return index > Count() - 1 ? Count() - 1 : index;
}

bool CqzSPECJITSpectrum::PowerAtFrequency(double frequency, bool nearest, double& power) const {
  if (points.empty() || !std::isfinite(frequency)) return false;
  const double at = frequency / resolution - 1.0;
  const double lower = std::floor(at);
  const double upper = std::ceil(at);
  // Outside the points there is nothing to interpolate, so only a nearest lookup succeeds, with
  // the end point's power.
  if (lower < 0.0 || upper >= static_cast<double>(Count())) {
    if (!nearest) return false;
    power = lower < 0.0 ? points.front().power : points.back().power;
    return true;
  }
  const std::size_t low = static_cast<std::size_t>(lower);
  const std::size_t high = static_cast<std::size_t>(upper);
  const double p0 = points[low].power;
  // An exact hit has no second neighbour, and f1 - f0 would be zero below.
  if (low == high) {
    power = p0;
    return true;
  }
  const double p1 = points[high].power;
  const double f0 = Frequency(low);
  const double f1 = Frequency(high);
  // A tie goes to the higher frequency: 15 between 10 and 20 takes the power at 20, while
  // interpolation gives the mean.
  if (nearest)
    power = std::fabs(frequency - f1) <= std::fabs(frequency - f0) ? p1 : p0;
  else
    power = p0 + (p1 - p0) * (frequency - f0) / (f1 - f0);
  return true;
}
