// reduction.cpp - one walk of a spectrum that fills the cell set and the column envelopes
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "basetypes/jobworker.h"
#include "basetypes/widekernels.h"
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

// The smallest and largest power of one run of points. Infinite before the first, so that a run
// of infinite powers has them as both.
struct Extremes {
  float minimum = std::numeric_limits<float>::infinity();
  float maximum = -std::numeric_limits<float>::infinity();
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
// record with the others added in turn would be. A run goes through in chunks: passes the
// compiler vectorises find each point's row and narrow the run's extremes, then one pass adds every
// point to its row's 24-byte record without a branch while the next chunk comes from memory.
// Points without a power go to a row past the last, which never becomes a record.
class CellColumn {
 public:
  // Takes the points of [start, end) that have a power and returns their extremes: the same
  // code built for the baseline instruction set and for AVX2, without fused multiply-add so that
  // both find the same rows and sums.
  Extremes TakeRun(const CqzSPECJITSpectrum& spectrum, const Grid::CellAxis rows, std::int64_t start,
                   std::int64_t end) {
    return UseWideKernels() ? TakeRunWide(spectrum, rows, start, end) : TakeRunPortable(spectrum, rows, start, end);
  }

  // Frequencies grow with the index: a row's smallest frequency is its first point's, its
  // largest its last point's. The records go straight into room made at the set's end.
  void Flush(const CqzSPECJITSpectrum& spectrum, CqzSPECJITReducedSets::CellSet& cellSet) {
    const std::size_t before = cellSet.size();
    cellSet.resize(before + occupied_);
    CqzSPECJITCell* const cells = cellSet.data() + before;
    const CqzSPECJITDataPoint* const points = spectrum.points.data() + columnStart_;
    const double resolution = spectrum.resolution;
    // As the spectrum's frequency of the point, converted from a signed index without a branch.
    const auto frequency = [&](std::uint64_t offset) {
      return static_cast<float>(static_cast<double>(columnStart_ + static_cast<std::int64_t>(offset) + 1) * resolution);
    };
    std::size_t made = 0;
    for (std::size_t k = 0; k < occupied_; ++k) {
      const std::size_t r = static_cast<std::uint32_t>(order_[k]);
      Gathered& cell = rows_[r];
      if (r < kRows) {
        const std::uint64_t first = order_[k] >> 32;
        cells[made++] = {points[first].power, static_cast<int>(static_cast<std::uint32_t>(cell.countAndLast)),
                         cell.sum, frequency(first), frequency(cell.countAndLast >> 32), cell.bounds[0],
                         -cell.bounds[1]};
      }
      cell = Gathered();
    }
    cellSet.resize(before + made);
    occupied_ = 0;
    columnStart_ = -1;
  }

 private:
  static constexpr std::size_t kRows = Grid::kRows;
  static constexpr std::int64_t kChunk = 128;
  static constexpr int kPointsPerLine = 64 / static_cast<int>(sizeof(CqzSPECJITDataPoint));
  // A power and its negation, narrowed together by one vector minimum.
  using Bounds = float __attribute__((vector_size(8)));

  __attribute__((flatten)) Extremes TakeRunPortable(const CqzSPECJITSpectrum& spectrum, const Grid::CellAxis rows,
                                                    std::int64_t start, std::int64_t end) {
    return TakeRunOn(spectrum, rows, start, end);
  }
#if defined(__x86_64__) || defined(__i386__)
  __attribute__((flatten, target("avx2"))) Extremes TakeRunWide(const CqzSPECJITSpectrum& spectrum,
                                                                const Grid::CellAxis rows, std::int64_t start,
                                                                std::int64_t end) {
    return TakeRunOn(spectrum, rows, start, end);
  }
#else
  Extremes TakeRunWide(const CqzSPECJITSpectrum& spectrum, const Grid::CellAxis rows, std::int64_t start,
                       std::int64_t end) {
    return TakeRunOn(spectrum, rows, start, end);
  }
#endif
  Extremes TakeRunOn(const CqzSPECJITSpectrum& spectrum, const Grid::CellAxis rows, std::int64_t start,
                     std::int64_t end) {
    if (columnStart_ < 0) columnStart_ = start;
    lowest_.fill(std::numeric_limits<float>::infinity());
    highest_.fill(-std::numeric_limits<float>::infinity());
    const CqzSPECJITDataPoint* const points = spectrum.points.data();
    for (std::int64_t chunk = start; chunk < end; chunk += kChunk) {
      const int count = static_cast<int>(std::min(kChunk, end - chunk));
      FindRows(points + chunk, rows, count);
      const int ahead = static_cast<int>(std::clamp<std::int64_t>(end - chunk - kChunk, 0, kChunk));
      AddChunk(points + chunk + kChunk, ahead, static_cast<std::uint32_t>(chunk - columnStart_), count);
    }
    Extremes extremes;
    extremes.minimum = Fold(lowest_.data(), [](float a, float b) { return a < b; });
    extremes.maximum = Fold(highest_.data(), [](float a, float b) { return a > b; });
    extremes.any = extremes.maximum >= extremes.minimum;
    return extremes;
  }

  // Each point's row and power into the chunk buffers, a point without a power in row kRows;
  // the powers that count for the extremes narrow the run's extremes slot by slot, which
  // vectorises where one running pair would not.
  void FindRows(const CqzSPECJITDataPoint* points, const Grid::CellAxis rows, int count) {
    for (int k = 0; k < count; ++k) {
      const float power = points[k].power;
      const int row = rows.Cell(power);
      const bool hasPower = power > std::numeric_limits<float>::min();
      sums_[k] = power;
      bounds_[static_cast<std::size_t>(2 * k)] = power;
      bounds_[static_cast<std::size_t>(2 * k + 1)] = -power;
      rowOf_[k] = static_cast<std::uint32_t>(hasPower ? row : static_cast<int>(kRows));
      const float low = hasPower ? power : std::numeric_limits<float>::infinity();
      const float high = hasPower ? power : -std::numeric_limits<float>::infinity();
      lowest_[k] = low < lowest_[k] ? low : lowest_[k];
      highest_[k] = high > highest_[k] ? high : highest_[k];
    }
  }
  // The value of a slot buffer that comes before all others, halving the buffer onto its lower
  // half value by value: no value depends on its neighbour, so the halving vectorises.
  template <class Before>
  static float Fold(float* values, Before before) {
    for (std::int64_t width = kChunk / 2; width > 0; width /= 2)
      for (std::int64_t k = 0; k < width; ++k)
        values[k] = before(values[k + width], values[k]) ? values[k + width] : values[k];
    return values[0];
  }
  // A row's first point puts it in the order; the order's next slot is written by every point so
  // that none needs a branch. The next chunk's points are fetched along the way, one cache line
  // at a time.
  void AddChunk(const CqzSPECJITDataPoint* next, int nextCount, std::uint32_t firstOffset, int count) {
    std::size_t occupied = occupied_;
    std::uint64_t offsetAbove = static_cast<std::uint64_t>(firstOffset) << 32;
    const auto add = [&](int k) {
      const std::uint32_t row = rowOf_[k];
      Gathered& cell = rows_[static_cast<std::size_t>(row)];
      const std::uint32_t counted = static_cast<std::uint32_t>(cell.countAndLast);
      order_[occupied] = offsetAbove | row;
      occupied += counted == 0 ? 1 : 0;
      cell.countAndLast = offsetAbove | (counted + 1);
      cell.sum += sums_[k];
      Bounds bounds;
      std::memcpy(&bounds, &bounds_[static_cast<std::size_t>(2 * k)], sizeof bounds);
      cell.bounds = bounds < cell.bounds ? bounds : cell.bounds;
      offsetAbove += std::uint64_t(1) << 32;
    };
    // A cache line's points at a time, so that one test decides on its fetch.
    int k = 0;
    for (; k + kPointsPerLine <= count; k += kPointsPerLine) {
      if (k < nextCount) __builtin_prefetch(next + k);
      for (int p = 0; p < kPointsPerLine; ++p) add(k + p);
    }
    for (; k < count; ++k) add(k);
    occupied_ = occupied;
  }

  // A row left empty holds the sums of no points.
  struct Gathered {
    double sum = 0.0;
    // The smallest power and the largest one negated: both narrow by taking the smaller value,
    // so that one pair minimum updates both.
    Bounds bounds{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    // The point count below, the last point's offset above: one word that every point rewrites.
    std::uint64_t countAndLast = 0;
  };
  // Offsets count from the column's first point.
  std::int64_t columnStart_ = -1;
  // The occupied rows in order of their first points, each below its first point's offset, and
  // the slot every point writes.
  std::array<std::uint64_t, kRows + 2> order_{};
  std::size_t occupied_ = 0;
  std::array<Gathered, kRows + 1> rows_{};
  // The chunk's points: power to add, power and power negated as a row's bounds take them, and
  // row; the run's extremes so far, slot by slot.
  std::array<double, kChunk> sums_{};
  std::array<float, 2 * kChunk> bounds_{};
  std::array<std::uint32_t, kChunk> rowOf_{};
  std::array<float, kChunk> lowest_{};
  std::array<float, kChunk> highest_{};
};

// Where the runs of a walk end: at a column's end in any grid, a zoom run's ends and a progress
// step's. Only read while the walks go on, the caller's and a worker's alike.
struct RunCut {
  enum { kCellGrid = 2 };
  const Grid* grids[5];
  std::int64_t zoomEdges[4];
  const CqzSPECJITSpectrum& spectrum;
  std::int64_t first;
  std::int64_t last;
  std::int64_t step;
};

// Runs of points whose columns are the same in every grid, which start where a column, a zoom
// run or a progress step begins. A walk started at a cell column's first point cuts the same
// runs from there on as one started before it.
class Runs {
 public:
  Runs(const RunCut& cut, std::int64_t from)
      : cut_(cut),
        walks_{{*cut.grids[0], cut.spectrum, cut.last},
               {*cut.grids[1], cut.spectrum, cut.last},
               {*cut.grids[2], cut.spectrum, cut.last},
               {*cut.grids[3], cut.spectrum, cut.last},
               {*cut.grids[4], cut.spectrum, cut.last}} {
    for (ColumnWalk& walk : walks_) walk.StartAt(from);
  }

  std::int64_t EndOf(std::int64_t start) const {
    std::int64_t end = cut_.last + 1;
    for (const ColumnWalk& walk : walks_) end = std::min(end, walk.next);
    for (const std::int64_t edge : cut_.zoomEdges)
      if (edge > start) end = std::min(end, edge);
    if (cut_.step > 0)
      end = std::min(end, cut_.first + ((start - cut_.first + 1) / cut_.step + 1) * cut_.step - 1);
    return end;
  }
  // The grid's column of the current run.
  int Column(int grid) const { return walks_[grid].column; }
  // Moves on to the run that starts at start; true when a cell column ended before it.
  bool MoveTo(std::int64_t start) {
    const bool cellColumnEnds = start > cut_.last || walks_[RunCut::kCellGrid].next == start;
    for (ColumnWalk& walk : walks_)
      if (walk.next == start && start <= cut_.last) walk.StartAt(start);
    return cellColumnEnds;
  }

 private:
  const RunCut& cut_;
  ColumnWalk walks_[5];
};

// The first point of the cell column that holds the given point; past the last point when that
// column is the walk's first, which leaves no columns to share.
std::int64_t LaterCellColumns(const RunCut& cut, std::int64_t point) {
  const ColumnWalk cellWalk{*cut.grids[RunCut::kCellGrid], cut.spectrum, cut.last};
  const int column = cellWalk.ColumnAt(point);
  const std::int64_t start =
      FirstWhere(cut.first, point, [&](std::int64_t k) { return cellWalk.ColumnAt(k) == column; });
  return start > cut.first ? start : cut.last + 1;
}

// The cell columns from a point on, gathered on a worker: their records, and the extremes of each
// run for the walk to take in turn.
struct LaterCells {
  CqzSPECJITReducedSets::CellSet cells;
  std::vector<Extremes> runs;

  void Gather(const RunCut& cut, std::int64_t from, CqzSPECJITReducedSets::CellSet& into) {
    Runs walk(cut, from);
    const auto column = std::make_unique<CellColumn>();
    const Grid::CellAxis rows = cut.grids[RunCut::kCellGrid]->RowAxis();
    for (std::int64_t start = from; start <= cut.last;) {
      const std::int64_t end = walk.EndOf(start);
      runs.push_back(column->TakeRun(cut.spectrum, rows, start, end));
      start = end;
      if (walk.MoveTo(start)) column->Flush(cut.spectrum, into);
    }
  }
};

// Full builds of at least this many points share the cell columns with a worker; none do on a
// machine with one core, where the worker would only take turns with the caller.
std::atomic<std::int64_t> splitFrom{std::thread::hardware_concurrency() > 1 ? std::int64_t(1) << 18
                                                                             : std::numeric_limits<std::int64_t>::max()};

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

std::int64_t CqzSPECJITReducedSets::SplitFullBuildsFrom(std::int64_t points) {
  return splitFrom.exchange(points, std::memory_order_relaxed);
}

CqzSPECJITReductionGrid CqzSPECJITReducedSets::CellGrid(const CqzSPECJITSpectrum& spectrum) {
  return Grid(spectrum.Frequency(0), spectrum.Frequency(spectrum.points.empty() ? 0 : spectrum.points.size() - 1),
              spectrum.minPower, spectrum.maxPower, false, false);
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
    fullLogEnvelope.clear();
    fullLinearEnvelope.clear();
    // At most one record per point and per cell: no record is moved while the set grows.
    MakeRoomForCells(static_cast<std::size_t>(std::min<std::int64_t>(n, std::int64_t(Grid::kColumns) * Grid::kRows)));
    fullLogEnvelope.reserve(2000);
    fullLinearEnvelope.reserve(2000);
  }

  const std::int64_t points = last - first + 1;
  const std::string head = Ids("Processing Terminal Data", portId, terminalId);
  if (progress != nullptr) progress->ReportProgress(Counted(head, 1, points), 0, 0.0);
  const std::int64_t step = points / 20;
  zoomLog.FindRun(first, last);
  zoomLinear.FindRun(first, last);
  const RunCut cut{{&fullLog, &fullLinear, &cells, &zoomLog.grid, &zoomLinear.grid},
                   {zoomLog.first, zoomLog.last + 1, zoomLinear.first, zoomLinear.last + 1},
                   spectrum,
                   first,
                   last,
                   step};
  Runs runs(cut, first);
  // From the cell column that holds the middle point on, a worker gathers the cells and each
  // run's extremes, which the walk below takes in turn once it gets there. The worker reads the
  // spectrum, the cut and the grids' axes, none of which change while it runs, and writes only
  // its own records and extremes; the walk writes the grids' envelopes, the cell set and its own
  // column, until it waits for the worker at the middle. A job begun after that writes straight
  // into the cell set.
  const std::int64_t middle = full && points >= splitFrom.load(std::memory_order_relaxed)
                                  ? LaterCellColumns(cut, first + points / 2)
                                  : last + 1;
  LaterCells later;
  std::atomic<bool> ownPartDone{false};
  JobWorker worker;
  if (middle <= last) {
    const int laterColumns = Grid::kColumns - cells.Column(cells.AxisValue(spectrum.Frequency(middle)));
    later.cells.reserve(
        static_cast<std::size_t>(std::min<std::int64_t>(last + 1 - middle, std::int64_t(laterColumns) * Grid::kRows)));
    worker.Post([&] { later.Gather(cut, middle, ownPartDone.load(std::memory_order_acquire) ? cellSet : later.cells); });
  }
  std::size_t laterRun = 0;
  for (std::int64_t start = first; start <= last;) {
    const std::int64_t end = runs.EndOf(start);
    const std::int64_t done = start - first + 1;
    if (progress != nullptr && step > 0 && done % step == 0)
      progress->ReportProgress(Counted(head, done, points), 3,
                               std::round(static_cast<double>(done) / static_cast<double>(points) * 1000.0) / 1000.0);
    if (start == middle) {
      ownPartDone.store(true, std::memory_order_release);
      worker.Wait();
      cellSet.insert(cellSet.end(), later.cells.begin(), later.cells.end());
    }
    const bool inZoomLog = zoomLog.Covers(start);
    const bool inZoomLinear = zoomLinear.Covers(start);
    Extremes all;
    if (full) {
      all = start >= middle ? later.runs[laterRun++] : cellColumn->TakeRun(spectrum, cells.RowAxis(), start, end);
      all.PutInto(fullLog, runs.Column(0));
      all.PutInto(fullLinear, runs.Column(1));
    } else if (inZoomLog || inZoomLinear) {
      for (std::int64_t i = start; i < end; ++i) {
        const float power = spectrum.points[static_cast<std::size_t>(i)].power;
        if (power > std::numeric_limits<float>::min()) all.Take(power);
      }
    }
    // The zoom grids take the run's points within their power bounds: all of them when its
    // extremes lie within, else a second look.
    for (const auto& [zoom, inZoom, column] :
         {std::tuple{&zoomLog, inZoomLog, runs.Column(3)}, std::tuple{&zoomLinear, inZoomLinear, runs.Column(4)}}) {
      if (!inZoom || !all.any) continue;
      if (zoom->TakesPower(all.minimum) && zoom->TakesPower(all.maximum)) {
        zoom->Take(all, column);
        continue;
      }
      Extremes within;
      for (std::int64_t i = start; i < end; ++i) {
        const float power = spectrum.points[static_cast<std::size_t>(i)].power;
        if (power > std::numeric_limits<float>::min() && zoom->TakesPower(power)) within.Take(power);
      }
      zoom->Take(within, column);
    }
    start = end;
    if (runs.MoveTo(start) && full && start <= middle) cellColumn->Flush(spectrum, cellSet);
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
