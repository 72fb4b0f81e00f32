// reduction.cpp - one walk of a spectrum that fills the cell set and the column envelopes
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "wobblegauge/qzSPECJITProgress.h"
#include "wobblegauge/qzSPECJITReducedSets.h"
#include "wobblegauge/qzSPECJITReductionGrid.h"
#include "wobblegauge/qzSPECJITSpectrum.h"

namespace {

using Grid = CqzSPECJITReductionGrid;

std::string Ids(const char* text, std::int32_t portId, std::int32_t terminalId) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%s [%ld:%ld]", text, static_cast<long>(portId), static_cast<long>(terminalId));
  return buffer;
}

std::string Counted(const std::string& head, std::int64_t count, std::int64_t total) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "%s   %lld of %lld points", head.c_str(), static_cast<long long>(count),
                static_cast<long long>(total));
  return buffer;
}

// axisValue: the frequency on the grid's axis scale.
void Mark(Grid& grid, double axisValue, float power) {
  int key = 0;
  grid.MarkCell(grid.Column(axisValue), grid.Row(power), power, key);
}

// A zoom grid takes only points within its bounds; before the first, the interpolated power at
// the zoom minimum when a zoom is set.
struct ZoomGrid {
  Grid grid;
  bool started = false;

  void Take(const CqzSPECJITSpectrum& spectrum, const sFreqAxisRange& axis, double axisValue, float power) {
    if (!grid.Contains(axisValue, power)) return;
    if (!started) {
      started = true;
      double edge = 0.0;
      if (axis.rangeType == AFT_ZoomMinMax && spectrum.PowerAtFrequency(axis.minFrequency, false, edge))
        Mark(grid, grid.AxisValue(axis.minFrequency), static_cast<float>(edge));
    }
    Mark(grid, axisValue, power);
  }
};

void AppendColumns(const Grid& grid, CqzSPECJITReducedSets::Set& envelope) {
  for (int column = 0; column < Grid::kColumns; ++column) {
    float frequency = 0.0f, power = 0.0f;
    if (grid.ColumnMinimum(column, frequency, power)) envelope.emplace_back(frequency, power);
    if (grid.ColumnMaximum(column, frequency, power)) envelope.emplace_back(frequency, power);
  }
}

void AppendRightEdge(const CqzSPECJITSpectrum& spectrum, double frequency, CqzSPECJITReducedSets::Set& envelope) {
  double power = 0.0;
  if (spectrum.PowerAtFrequency(frequency, false, power))
    envelope.emplace_back(static_cast<float>(frequency), static_cast<float>(power));
}

}  // namespace

CqzSPECJITReductionGrid CqzSPECJITReducedSets::CellGrid(const CqzSPECJITSpectrum& spectrum) {
  return Grid(spectrum.Frequency(0), spectrum.Frequency(spectrum.points.empty() ? 0 : spectrum.points.size() - 1),
              spectrum.minPower, spectrum.maxPower, false, false);
}

void CqzSPECJITReducedSets::Clear() {
  cellSet.clear();
  fullLogEnvelope.clear();
  fullLinearEnvelope.clear();
  zoomLogEnvelope.clear();
  zoomLinearEnvelope.clear();
}

bool CqzSPECJITReducedSets::Build(const CqzSPECJITSpectrum& spectrum, const sFreqAxisRange& axis, bool full,
                                  std::int32_t portId, std::int32_t terminalId, IqzSPECJITProgress* progress) {
  const std::int64_t n = spectrum.Count();
  if (n == 0) return false;
  if ((axis.minFrequency == cache.zoomMinimum && axis.maxFrequency == cache.zoomMaximum &&
       axis.rangeType == cache.rangeType) ||
      (cache.rangeType == AFT_EntireRange && axis.rangeType == AFT_EntireRange))
    return false;
  cache = {axis.minFrequency, axis.maxFrequency, axis.rangeType};

  const std::int64_t first = full ? 0 : spectrum.FrequencyIndex(axis.minFrequency, false);
  const std::int64_t last = full ? n - 1 : spectrum.FrequencyIndex(axis.maxFrequency, true);
  const double low = spectrum.Frequency(0);
  const double high = spectrum.Frequency(static_cast<std::size_t>(n - 1));
  Grid fullLog(low, high, spectrum.minPower, spectrum.maxPower, true, true);
  Grid fullLinear(low, high, spectrum.minPower, spectrum.maxPower, false, true);
  ZoomGrid zoomLog{Grid(axis.minFrequency, axis.maxFrequency, spectrum.minPower, spectrum.maxPower, true, true)};
  ZoomGrid zoomLinear{Grid(axis.minFrequency, axis.maxFrequency, spectrum.minPower, spectrum.maxPower, false, true)};
  Grid cells = CellGrid(spectrum);
  // The record of each occupied cell by its key, for this build only.
  std::vector<std::int32_t> cellRecord;
  zoomLogEnvelope.clear();
  zoomLinearEnvelope.clear();
  zoomLogEnvelope.reserve(2000);
  zoomLinearEnvelope.reserve(2000);
  if (full) {
    cellSet.clear();
    fullLogEnvelope.clear();
    fullLinearEnvelope.clear();
    cellSet.reserve(500000);
    fullLogEnvelope.reserve(2000);
    fullLinearEnvelope.reserve(2000);
    cellRecord.assign(static_cast<std::size_t>(Grid::kColumns) * Grid::kRows, -1);
  }

  const std::int64_t points = last - first + 1;
  const std::string head = Ids("Processing Terminal Data", portId, terminalId);
  if (progress != nullptr) progress->ReportProgress(Counted(head, 1, points), 0, 0.0);
  const std::int64_t step = points / 20;
  for (std::int64_t i = first; i <= last; ++i) {
    const std::int64_t done = i - first + 1;
    if (progress != nullptr && step > 0 && done % step == 0)
      progress->ReportProgress(Counted(head, done, points), 3,
                               std::round(static_cast<double>(done) / static_cast<double>(points) * 1000.0) / 1000.0);
    const double frequency = spectrum.Frequency(static_cast<std::size_t>(i));
    const float power = spectrum.points[static_cast<std::size_t>(i)].power;
    if (!(power > std::numeric_limits<float>::min())) continue;
    // One logarithm per point serves both logarithmic grids.
    const double logFrequency = fullLog.AxisValue(frequency);
    if (full) {
      int key = 0;
      if (cells.MarkCell(cells.Column(frequency), cells.Row(power), power, key)) {
        cellRecord[static_cast<std::size_t>(key)] = static_cast<std::int32_t>(cellSet.size());
        cellSet.emplace_back(static_cast<float>(frequency), power);
      } else {
        cellSet[static_cast<std::size_t>(cellRecord[static_cast<std::size_t>(key)])].AddPoint(
            static_cast<float>(frequency), power);
      }
      Mark(fullLog, logFrequency, power);
      Mark(fullLinear, frequency, power);
    }
    zoomLog.Take(spectrum, axis, logFrequency, power);
    zoomLinear.Take(spectrum, axis, frequency, power);
  }

  if (full) {
    AppendColumns(fullLinear, fullLinearEnvelope);
    AppendColumns(fullLog, fullLogEnvelope);
  }
  AppendColumns(zoomLinear.grid, zoomLinearEnvelope);
  AppendColumns(zoomLog.grid, zoomLogEnvelope);
  AppendRightEdge(spectrum, std::pow(10.0, zoomLog.grid.GetMaxFrequency()), zoomLogEnvelope);
  AppendRightEdge(spectrum, axis.maxFrequency, zoomLinearEnvelope);

  if (progress != nullptr) {
    const std::string done = Ids("Terminal Data Processing Complete", portId, terminalId);
    progress->ReportProgress(done, 3, 1.0);
    progress->ReportProgress(done, 2, 1.0);
  }
  return true;
}
