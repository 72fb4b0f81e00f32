// qzSPECJITSpectrum.h - a terminal's measured spectrum with the scalar values the instrument
// reports beside it, and the lookups of points by frequency
#pragma once

#include <cstdint>
#include <vector>

#include "wobblegauge/qzSPECJITDataPoint.h"

struct CqzSPECJITSpectrum {
  // Point i lies at (i + 1) x resolution.
  double Frequency(std::size_t index) const { return static_cast<double>(index + 1) * resolution; }
  std::int64_t Count() const { return static_cast<std::int64_t>(points.size()); }

  // The index of a frequency (one resolution step at least), rounded down or up, at most the
  // last index.
  std::int64_t FrequencyIndex(double frequency, bool roundUp) const;
  // The power at a frequency: an exact point's, else the nearer point's (a tie goes up) or the
  // straight line between both. Beyond the spectrum nearest gives the first or last point's
  // power and without it the lookup fails; an empty spectrum fails. power is set only on success.
  bool PowerAtFrequency(double frequency, bool nearest, double& power) const;

  std::vector<CqzSPECJITDataPoint> points;
  float resolution = 100.0f;
  float minPower = 0.0f;
  float maxPower = 0.0f;
  float totalPower = 0.0f;
};
