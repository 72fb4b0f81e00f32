// reduction.cpp - one walk of a spectrum that fills the cell set and the column envelopes
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <tuple>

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

// The first index in [low, high] at which the predicate holds, for one that holds from some index
// on; high + 1 when it never does.
template <class Predicate>
std::int64_t FirstWhere(std::int64_t low, std::int64_t high, Predicate holds) {
  std::int64_t end = high + 1;
  while (low < end) {
    const std::int64_t middle = low + (end - low) / 2;
    if (holds(middle))
      end = middle;
    else
      low = middle + 1;
  }
  return end;
}

// A grid's column along the spectrum: frequencies grow with the index, so each column covers one
// run of indexes, found by searching for where the column changes.
struct ColumnWalk {
  const Grid& grid;
  const CqzSPECJITSpectrum& spectrum;
  std::int64_t last;
  int column = 0;
  std::int64_t next = 0;

  int ColumnAt(std::int64_t index) const {
    return grid.Column(grid.AxisValue(spectrum.Frequency(static_cast<std::size_t>(index))));
  }
  void StartAt(std::int64_t index) {
    column = ColumnAt(index);
    next = FirstWhere(index + 1, last, [&](std::int64_t k) { return ColumnAt(k) != column; });
  }
};

// The smallest and largest power of one run of points.
struct Extremes {
  float minimum = std::numeric_limits<float>::max();
  float maximum = std::numeric_limits<float>::lowest();
  bool any = false;

  void Take(float power) {
    minimum = power < minimum ? power : minimum;
    maximum = power > maximum ? power : maximum;
    any = true;
  }
  void PutInto(Grid& grid, int column) const {
    if (any) grid.TakeExtremes(column, minimum, maximum);
  }
};

// A zoom grid takes only points within its bounds; before the first, the interpolated power at
// the zoom minimum when a zoom is set. Its frequency bounds hold one run of indexes.
struct ZoomGrid {
  Grid grid;
  const CqzSPECJITSpectrum& spectrum;
  const sFreqAxisRange& axis;
  std::int64_t first = 0;
  std::int64_t last = -1;
  bool started = false;

  void FindRun(std::int64_t from, std::int64_t to) {
    const auto value = [&](std::int64_t k) { return grid.AxisValue(spectrum.Frequency(static_cast<std::size_t>(k))); };
    first = FirstWhere(from, to, [&](std::int64_t k) { return value(k) >= grid.GetMinFrequency(); });
    last = FirstWhere(first, to, [&](std::int64_t k) { return value(k) > grid.GetMaxFrequency(); }) - 1;
  }
  bool Covers(std::int64_t index) const { return index >= first && index <= last; }
  bool TakesPower(float power) const { return power >= grid.GetMinPower() && power <= grid.GetMaxPower(); }
  void Take(const Extremes& run, int column) {
    if (!run.any) return;
    if (!started) {
      started = true;
      double edge = 0.0;
      if (axis.rangeType == AFT_ZoomMinMax && spectrum.PowerAtFrequency(axis.minFrequency, false, edge)) {
        const float power = static_cast<float>(edge);
        grid.TakeExtremes(grid.Column(grid.AxisValue(axis.minFrequency)), power, power);
      }
    }
    run.PutInto(grid, column);
  }
};

// The points of the current column of the cell grid, gathered row by row; when the column ends
// its rows become cell records in the order of their first points, each as the first point's
// record with the others added in turn would be. What every point changes sits in one 32-byte
// row record, so that a point touches one cache line; what only a row's first point sets lies
// apart.
class CellColumn {
 public:
  // Takes the points of [start, end) that have a power and returns their extremes. Kept out of
  // the build's long body, so that the loop's values stay in registers: it calls nothing.
  [[gnu::noinline]] Extremes TakeRun(const CqzSPECJITSpectrum& spectrum, const Grid::CellAxis rows,
                                     std::int64_t start, std::int64_t end) {
    const CqzSPECJITDataPoint* const points = spectrum.points.data();
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (std::int64_t i = start; i < end; ++i) {
      const float power = points[i].power;
      if (!(power > std::numeric_limits<float>::min())) continue;
      Take(rows.Cell(power), i, power);
      lowest = power < lowest ? power : lowest;
      highest = power > highest ? power : highest;
    }
    return {lowest, highest, highest >= lowest};
  }
  // Frequencies grow with the index: a row's smallest frequency is its first point's, its
  // largest its last point's.
  void Flush(const CqzSPECJITSpectrum& spectrum, CqzSPECJITReducedSets::CellSet& cellSet) {
    const auto frequency = [&](std::int64_t index) {
      return static_cast<float>(spectrum.Frequency(static_cast<std::size_t>(index)));
    };
    for (std::size_t k = 0; k < occupied_; ++k) {
      const std::size_t r = static_cast<std::size_t>(order_[k]);
      Gathered& cell = rows_[r];
      cellSet.push_back({firsts_[r].power, cell.count, cell.sum, frequency(firsts_[r].index), frequency(cell.last),
                         cell.minimum, cell.maximum});
      cell = Gathered();
    }
    occupied_ = 0;
  }

 private:
  // A row left empty holds the sums of no points, so that a first point needs nothing but its
  // place in the order.
  void Take(int row, std::int64_t index, float power) {
    const std::size_t r = static_cast<std::size_t>(row);
    Gathered& cell = rows_[r];
    if (cell.count == 0) {
      order_[occupied_++] = row;
      firsts_[r] = {index, power};
    }
    ++cell.count;
    cell.sum += power;
    cell.minimum = power < cell.minimum ? power : cell.minimum;
    cell.maximum = power > cell.maximum ? power : cell.maximum;
    cell.last = index;
  }

  struct alignas(32) Gathered {
    double sum = 0.0;
    std::int64_t last = 0;
    float minimum = std::numeric_limits<float>::infinity();
    float maximum = -std::numeric_limits<float>::infinity();
    int count = 0;
  };
  struct First {
    std::int64_t index = 0;
    float power = 0.0f;
  };
  static constexpr std::size_t kRows = Grid::kRows;
  // The occupied rows in order of their first points.
  std::array<int, kRows> order_{};
  std::size_t occupied_ = 0;
  std::array<Gathered, kRows> rows_{};
  std::array<First, kRows> firsts_{};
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
  ZoomGrid zoomLog{Grid(axis.minFrequency, axis.maxFrequency, spectrum.minPower, spectrum.maxPower, true, true),
                   spectrum, axis};
  ZoomGrid zoomLinear{Grid(axis.minFrequency, axis.maxFrequency, spectrum.minPower, spectrum.maxPower, false, true),
                      spectrum, axis};
  const Grid cells = CellGrid(spectrum);
  // About 40 KB: on the heap, beside the walk.
  const auto cellColumn = std::make_unique<CellColumn>();
  zoomLogEnvelope.clear();
  zoomLinearEnvelope.clear();
  zoomLogEnvelope.reserve(2000);
  zoomLinearEnvelope.reserve(2000);
  if (full) {
    cellSet.clear();
    fullLogEnvelope.clear();
    fullLinearEnvelope.clear();
    // At most one record per point and per cell: no record is moved while the set grows.
    cellSet.reserve(static_cast<std::size_t>(std::min<std::int64_t>(n, std::int64_t(Grid::kColumns) * Grid::kRows)));
    fullLogEnvelope.reserve(2000);
    fullLinearEnvelope.reserve(2000);
  }

  const std::int64_t points = last - first + 1;
  const std::string head = Ids("Processing Terminal Data", portId, terminalId);
  if (progress != nullptr) progress->ReportProgress(Counted(head, 1, points), 0, 0.0);
  const std::int64_t step = points / 20;
  zoomLog.FindRun(first, last);
  zoomLinear.FindRun(first, last);
  ColumnWalk walks[] = {{fullLog, spectrum, last}, {fullLinear, spectrum, last}, {cells, spectrum, last},
                        {zoomLog.grid, spectrum, last}, {zoomLinear.grid, spectrum, last}};
  for (ColumnWalk& walk : walks) walk.StartAt(first);
  // Runs of points whose columns are the same in every grid, which start where a column, a zoom
  // run or a progress step begins.
  for (std::int64_t start = first; start <= last;) {
    std::int64_t end = last + 1;
    for (const ColumnWalk& walk : walks) end = std::min(end, walk.next);
    for (const ZoomGrid* zoom : {&zoomLog, &zoomLinear})
      for (const std::int64_t edge : {zoom->first, zoom->last + 1})
        if (edge > start) end = std::min(end, edge);
    if (step > 0) end = std::min(end, first + ((start - first + 1) / step + 1) * step - 1);
    const std::int64_t done = start - first + 1;
    if (progress != nullptr && step > 0 && done % step == 0)
      progress->ReportProgress(Counted(head, done, points), 3,
                               std::round(static_cast<double>(done) / static_cast<double>(points) * 1000.0) / 1000.0);
    const bool inZoomLog = zoomLog.Covers(start);
    const bool inZoomLinear = zoomLinear.Covers(start);
    Extremes all;
    if (full) {
      all = cellColumn->TakeRun(spectrum, cells.RowAxis(), start, end);
      all.PutInto(fullLog, walks[0].column);
      all.PutInto(fullLinear, walks[1].column);
    } else if (inZoomLog || inZoomLinear) {
      for (std::int64_t i = start; i < end; ++i) {
        const float power = spectrum.points[static_cast<std::size_t>(i)].power;
        if (power > std::numeric_limits<float>::min()) all.Take(power);
      }
    }
    // The zoom grids take the run's points within their power bounds: all of them when its
    // extremes lie within, else a second look.
    for (const auto& [zoom, inZoom, walk] : {std::tuple{&zoomLog, inZoomLog, &walks[3]},
                                             std::tuple{&zoomLinear, inZoomLinear, &walks[4]}}) {
      if (!inZoom || !all.any) continue;
      if (zoom->TakesPower(all.minimum) && zoom->TakesPower(all.maximum)) {
        zoom->Take(all, walk->column);
        continue;
      }
      Extremes within;
      for (std::int64_t i = start; i < end; ++i) {
        const float power = spectrum.points[static_cast<std::size_t>(i)].power;
        if (power > std::numeric_limits<float>::min() && zoom->TakesPower(power)) within.Take(power);
      }
      zoom->Take(within, walk->column);
    }
    start = end;
    if (full && (start > last || walks[2].next == start)) cellColumn->Flush(spectrum, cellSet);
    for (ColumnWalk& walk : walks)
      if (walk.next == start && start <= last) walk.StartAt(start);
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
