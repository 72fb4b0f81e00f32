// analysis.cpp - reference, noise and frequency-range powers of a terminal's spectrum
#include "wobblegauge/qzSPECJITSpectrumAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "wobblegauge/qzSPECJITEnums.h"
#include "wobblegauge/qzSPECJITFreqRange.h"
#include "wobblegauge/qzSPECJITSpectrum.h"

namespace {

// Turns a terminal's reduced cell set into reference power, power above the threshold, noise power
// and per-range total and peak powers. CalculateValues fixes the reference first, because every
// later comparison divides by it, then walks the cells once, feeding both the overall sum and the
// ranges. UpdateFreqRangeValues repeats just the range part with the stored reference. Cells
// wholly inside a range count as a unit; cells cut by its edge fall back to the spectrum's points.
// A peak is tracked even when it stays below the threshold.
void AddPoint(double relative, double threshold, CqzSPECJITFreqRangeData& result) {
  if (relative > threshold) result.totalPower += relative;
  if (relative > result.peakPower) result.peakPower = relative;
}

// The points of a cell that is not wholly inside the range: those of the range's index span
// within the cell's frequencies that map to the cell.
void AddPointsOfCell(const CqzSPECJITSpectrum& spectrum, const CqzSPECJITReductionGrid& grid,
                     const CqzSPECJITCell& cell, const CqzSPECJITFreqRange& range, double reference,
                     double threshold, CqzSPECJITFreqRangeData& result) {
  // The range's ends round inwards and the cell's outwards: at 100 Hz resolution a range from 250
  // Hz starts at index 2 (300 Hz), one ending at 250 Hz stops at index 1 (200 Hz).
  const std::int64_t first = std::max(spectrum.FrequencyIndex(range.minFrequency, true),
                                      spectrum.FrequencyIndex(cell.firstFrequency, false));
  const std::int64_t last = std::min(spectrum.FrequencyIndex(range.maxFrequency, false),
                                     spectrum.FrequencyIndex(cell.lastFrequency, true));
  // Happens when the range falls between two neighbouring points.
  if (first > last) return;
  // The cell's first point, found back from its frequency.
  const std::int64_t firstPoint = std::llround(cell.firstFrequency / spectrum.resolution) - 1;
  // Any point of the cell yields its column and row; rounding absorbs small errors in the stored
  // frequency, so 300 Hz at 100 Hz resolution gives index 2.
  const std::size_t anchor = static_cast<std::size_t>(std::clamp<std::int64_t>(firstPoint, 0, spectrum.Count() - 1));
  const int column = grid.Column(spectrum.Frequency(anchor));
  const int row = grid.Row(spectrum.points[anchor].power);
  for (std::int64_t i = first; i <= last; ++i) {
    const std::size_t index = static_cast<std::size_t>(i);
    const double frequency = spectrum.Frequency(index);
    const float power = spectrum.points[index].power;
    // FrequencyIndex clamps to existing points, so an end of the span can still lie outside the
    // range.
    if (frequency < range.minFrequency || frequency > range.maxFrequency) continue;
    // Points of other rows share these frequencies and belong to other cells; without this test
    // they would be counted again with those.
    if (grid.Column(frequency) != column || grid.Row(power) != row) continue;
    if (!(power > std::numeric_limits<float>::min())) continue;  // never reduced into a cell
    AddPoint(power / reference, threshold, result);
  }
}

}  // namespace

namespace NqzSPECJIT {

float ReferencePower(const CqzSPECJITSpectrum& spectrum, std::int32_t viewType, double referenceFrequency) {
  if (viewType == TrueRelPowerVsFreq) return spectrum.totalPower;
  double power = 1.0;
  // A failed lookup, as on an empty spectrum, leaves power at 1, so the later divisions keep
  // absolute values.
  if (viewType == RelRefPowerVsFreq) spectrum.PowerAtFrequency(referenceFrequency, true, power);
  return viewType == RelRefPowerVsFreq ? static_cast<float>(power) : 1.0f;
}

void AccumulateFreqRanges(const CqzSPECJITSpectrum& spectrum, const CqzSPECJITReductionGrid& cellGrid,
                          const CqzSPECJITCell& cell, const CqzSPECJITFreqRangeAttributes& ranges,
                          double reference, double threshold, std::vector<CqzSPECJITFreqRangeData>& results) {
  const int count = std::min(ranges.GetCount(), static_cast<int>(results.size()));
  for (int i = 0; i < count; ++i) {
    const CqzSPECJITFreqRange& range = ranges.GetRange(i);
    if (!range.enabled) continue;
    if (cell.lastFrequency < range.minFrequency || cell.firstFrequency > range.maxFrequency) continue;
    CqzSPECJITFreqRangeData& result = results[static_cast<std::size_t>(i)];
    if (cell.firstFrequency >= range.minFrequency && cell.lastFrequency <= range.maxFrequency) {
      const double largest = cell.maxPower / reference;
      // The largest power decides for the whole cell: with powers 2 and 4, reference 2 and
      // threshold 1.5, the total grows by 3, while a cut cell would add only the second point's 2.
      if (largest > threshold) result.totalPower += cell.powerSum / reference;
      if (largest > result.peakPower) result.peakPower = largest;
    } else {
      AddPointsOfCell(spectrum, cellGrid, cell, range, reference, threshold, result);
    }
  }
}

void UpdateFreqRangeValues(const CqzSPECJITSpectrum& spectrum, const CqzSPECJITReducedSets::CellSet& cells,
                           const CqzSPECJITFreqRangeAttributes& ranges, double threshold,
                           CqzSPECJITSpectrumValues& values) {
  // Clearing comes before the empty check, so an empty cell set leaves zeroed results; noise power
  // and power above threshold keep their values.
  for (CqzSPECJITFreqRangeData& result : values.freqRanges) result = CqzSPECJITFreqRangeData();
  if (cells.empty()) return;
  const CqzSPECJITReductionGrid grid = CqzSPECJITReducedSets::CellGrid(spectrum);
  for (const CqzSPECJITCell& cell : cells)
    AccumulateFreqRanges(spectrum, grid, cell, ranges, values.referencePower, threshold, values.freqRanges);
}

void CalculateValues(const CqzSPECJITSpectrum& spectrum, const CqzSPECJITReducedSets::CellSet& cells,
                     const CqzSPECJITFreqRangeAttributes& ranges, std::int32_t viewType, double referenceFrequency,
                     double threshold, CqzSPECJITSpectrumValues& values) {
  values.noisePower = 0.0;
  values.powerAboveThreshold = 0.0;
  for (CqzSPECJITFreqRangeData& result : values.freqRanges) result = CqzSPECJITFreqRangeData();
  values.referencePower = ReferencePower(spectrum, viewType, referenceFrequency);
  const double reference = values.referencePower;
  if (!cells.empty()) {
    // The cell mapping of the set, made once for every cell that a range cuts.
    const CqzSPECJITReductionGrid grid = CqzSPECJITReducedSets::CellGrid(spectrum);
    for (const CqzSPECJITCell& cell : cells) {
      // Summed in absolute power and divided by the reference once, after the loop.
      if (cell.maxPower / reference > threshold) values.powerAboveThreshold += cell.powerSum;
      AccumulateFreqRanges(spectrum, grid, cell, ranges, reference, threshold, values.freqRanges);
    }
  }
  values.powerAboveThreshold /= reference;
  // Needs the sum already made relative: total 10, reference 2 and 4 above the threshold give 5 -
  // 2 = 3.
  values.noisePower = threshold == 0.0 ? 0.0 : spectrum.totalPower / reference - values.powerAboveThreshold;
}

}  // namespace NqzSPECJIT
