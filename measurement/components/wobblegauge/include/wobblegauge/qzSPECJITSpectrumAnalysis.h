// qzSPECJITSpectrumAnalysis.h - a terminal's evaluation of its spectrum: reference power, power
// above the noise threshold, noise power and the frequency ranges' total and peak powers, all
// relative to the reference power
#pragma once

#include <cstdint>
#include <vector>

#include "wobblegauge/qzSPECJITDataPoint.h"
#include "wobblegauge/qzSPECJITReducedSets.h"

struct CqzSPECJITSpectrum;
class CqzSPECJITFreqRangeAttributes;

struct CqzSPECJITSpectrumValues {
  float referencePower = 1.0f;
  double noisePower = 0.0;
  double powerAboveThreshold = 0.0;
  // One result per frequency range, by index.
  std::vector<CqzSPECJITFreqRangeData> freqRanges;
};

namespace NqzSPECJIT {

// 1 for the absolute view, the total power for the true relative view, the power of the point
// nearest to the reference frequency for the reference view (1 when there is none).
float ReferencePower(const CqzSPECJITSpectrum& spectrum, std::int32_t viewType, double referenceFrequency);

// Adds one cell of the cell set to every enabled range it overlaps: a cell wholly inside as a
// whole (threshold tested on its largest power), the cell's points inside the range one by one
// otherwise. threshold is linear; cellGrid maps points to the set's cells.
void AccumulateFreqRanges(const CqzSPECJITSpectrum& spectrum, const CqzSPECJITReductionGrid& cellGrid,
                          const CqzSPECJITCell& cell, const CqzSPECJITFreqRangeAttributes& ranges,
                          double reference, double threshold, std::vector<CqzSPECJITFreqRangeData>& results);

// Zeroes the range results and accumulates every cell again with the values' reference.
void UpdateFreqRangeValues(const CqzSPECJITSpectrum& spectrum, const CqzSPECJITReducedSets::CellSet& cells,
                           const CqzSPECJITFreqRangeAttributes& ranges, double threshold,
                           CqzSPECJITSpectrumValues& values);

// Everything afresh. A threshold of exactly 0 gives a noise power of 0.
void CalculateValues(const CqzSPECJITSpectrum& spectrum, const CqzSPECJITReducedSets::CellSet& cells,
                     const CqzSPECJITFreqRangeAttributes& ranges, std::int32_t viewType, double referenceFrequency,
                     double threshold, CqzSPECJITSpectrumValues& values);

}  // namespace NqzSPECJIT
