// reduction_test.cpp - display grids and the reduced sets of a spectrum: cells, envelopes, zoom
// edges, skipped rebuilds and progress
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "basetypes/jobworker.h"
#include "testsupport/kernelpaths.h"
#include "wobblegauge/qzSPECJITProgress.h"
#include "wobblegauge/qzSPECJITReducedSets.h"
#include "wobblegauge/qzSPECJITReductionGrid.h"
#include "wobblegauge/qzSPECJITSpectrum.h"

namespace {

// The reductions whose cells the vectorised passes fill, on each build of those passes.
class SpecJitReducedSetsOnBothKernelPaths : public KernelPathTest {};
VYR_ON_BOTH_KERNEL_PATHS(SpecJitReducedSetsOnBothKernelPaths);

using Grid = CqzSPECJITReductionGrid;

struct Report {
  std::string text;
  std::int32_t type;
  double value;
};

class RecordingProgress : public IqzSPECJITProgress {
 public:
  void ReportProgress(const std::string& text, std::int32_t type, double value) override {
    reports.push_back({text, type, value});
  }
  std::vector<Report> reports;
};

CqzSPECJITSpectrum Spectrum(const std::vector<float>& powers, float resolution = 100.0f) {
  CqzSPECJITSpectrum spectrum;
  spectrum.resolution = resolution;
  for (float power : powers) spectrum.points.emplace_back(power);
  spectrum.minPower = powers.empty() ? 0.0f : powers.front();
  spectrum.maxPower = spectrum.minPower;
  for (float power : powers) {
    if (power < spectrum.minPower) spectrum.minPower = power;
    if (power > spectrum.maxPower) spectrum.maxPower = power;
  }
  return spectrum;
}

TEST(SpecJitReductionGrid, CellMappingAndEnvelope) {
  Grid grid(0.0, 1499.0, 0.0f, 999.0f, false, true);
  EXPECT_EQ(grid.Column(0.0), 0);
  EXPECT_EQ(grid.Column(1499.0), 1499);
  EXPECT_EQ(grid.Column(10.4), 10);
  EXPECT_EQ(grid.Column(10.5), 11);
  EXPECT_EQ(grid.Row(999.0f), 999);
  // Beyond the bounds: the edge cells.
  EXPECT_EQ(grid.Column(5000.0), 1499);
  EXPECT_EQ(grid.Row(-5.0f), 0);
  int key = 0;
  EXPECT_TRUE(grid.MarkCell(3, 7, 2.0f, key));
  EXPECT_EQ(key, 3007);
  EXPECT_FALSE(grid.MarkCell(3, 7, 5.0f, key));
  EXPECT_TRUE(grid.MarkCell(3, 8, 1.0f, key));
  float frequency = 0, power = 0;
  ASSERT_TRUE(grid.ColumnMinimum(3, frequency, power));
  EXPECT_EQ(power, 1.0f);
  EXPECT_FLOAT_EQ(frequency, 3 * 1499.0f / 1500);  // the way back divides by 1500
  ASSERT_TRUE(grid.ColumnMaximum(3, frequency, power));
  EXPECT_EQ(power, 5.0f);
  EXPECT_FALSE(grid.ColumnMinimum(4, frequency, power));

  Grid flat(100.0, 100.0, 1.0f, 1.0f, true, false);
  EXPECT_EQ(flat.Column(flat.AxisValue(100.0)), 0);
  EXPECT_EQ(flat.Row(1.0f), 0);
  EXPECT_FALSE(flat.ColumnMinimum(0, frequency, power));  // no envelope kept
  EXPECT_EQ(flat.AxisValue(0.0), 0.0);
}

TEST(SpecJitReducedSets, ZeroPowersGiveEmptySets) {
  CqzSPECJITReducedSets sets;
  EXPECT_TRUE(sets.Build(Spectrum({0.0f, 0.0f, -1.0f, 1e-40f}), sFreqAxisRange(), true, 1, 1, nullptr));
  EXPECT_TRUE(sets.cellSet.empty());
  EXPECT_TRUE(sets.fullLinearEnvelope.empty());
  EXPECT_TRUE(sets.zoomLinearEnvelope.empty());
  EXPECT_FALSE(sets.Build(Spectrum({}), sFreqAxisRange(), true, 1, 1, nullptr));
}

TEST_P(SpecJitReducedSetsOnBothKernelPaths, PointsOfOneCellMakeOneRecordAndColumnsTwo) {
  // 3000 points over 1500 columns: neighbours share a column; equal powers share a row.
  std::vector<float> powers(3000, 2.0f);
  powers[1] = 2.0f;
  powers[2999] = 4.0f;
  powers[2] = 4.0f;
  CqzSPECJITReducedSets sets;
  ASSERT_TRUE(sets.Build(Spectrum(powers), sFreqAxisRange(), true, 1, 1, nullptr));
  ASSERT_FALSE(sets.cellSet.empty());
  const CqzSPECJITReducedDataPoint& first = sets.cellSet.front();
  EXPECT_EQ(first.pointCount, 2);
  EXPECT_EQ(first.powerSum, 4.0);
  EXPECT_EQ(first.firstFrequency, 100.0f);
  double total = 0;
  int count = 0;
  for (const CqzSPECJITCell& cell : sets.cellSet) {
    total += cell.powerSum;
    count += cell.pointCount;
  }
  EXPECT_EQ(count, 3000);
  EXPECT_EQ(total, 2.0 * 2998 + 8.0);
  // Every column is occupied: a minimum and a maximum record each.
  EXPECT_EQ(sets.fullLinearEnvelope.size(), 3000u);
  EXPECT_EQ(sets.fullLinearEnvelope[0].power, 2.0f);
  EXPECT_EQ(sets.fullLinearEnvelope[1].power, 2.0f);
}

TEST(SpecJitReducedSets, UnchangedEntireRangeSkipsUntilInvalidated) {
  const CqzSPECJITSpectrum spectrum = Spectrum({1.0f, 2.0f, 3.0f});
  CqzSPECJITReducedSets sets;
  EXPECT_EQ(sets.cache.rangeType, AFT_ZoomMinMax);
  EXPECT_EQ(sets.cache.zoomMaximum, 999999999.0);
  EXPECT_TRUE(sets.Build(spectrum, sFreqAxisRange(), true, 1, 1, nullptr));
  EXPECT_FALSE(sets.Build(spectrum, sFreqAxisRange(), true, 1, 1, nullptr));
  sets.cache.Invalidate();
  EXPECT_TRUE(sets.Build(spectrum, sFreqAxisRange(), true, 1, 1, nullptr));
  // A one-point spectrum and equal powers: everything in the first cell, no division by zero.
  CqzSPECJITReducedSets single;
  EXPECT_TRUE(single.Build(Spectrum({5.0f}), sFreqAxisRange(), true, 1, 1, nullptr));
  ASSERT_EQ(single.cellSet.size(), 1u);
  EXPECT_EQ(single.fullLinearEnvelope.size(), 2u);
}

TEST_P(SpecJitReducedSetsOnBothKernelPaths, PowersBeyondTheReportedBoundsStayInTheCellSet) {
  CqzSPECJITSpectrum spectrum = Spectrum({1.0f, 2.0f, 3.0f, 50.0f});
  spectrum.maxPower = 3.0f;  // the instrument reported less than one point holds
  CqzSPECJITReducedSets sets;
  ASSERT_TRUE(sets.Build(spectrum, sFreqAxisRange(), true, 1, 1, nullptr));
  double total = 0;
  for (const CqzSPECJITCell& cell : sets.cellSet) total += cell.powerSum;
  EXPECT_EQ(total, 56.0);
}

TEST(SpecJitReducedSets, ZoomSetsStartAtTheInterpolatedMinimumAndEndAtTheMaximum) {
  std::vector<float> powers;
  for (int i = 1; i <= 100; ++i) powers.push_back(static_cast<float>(i));
  const CqzSPECJITSpectrum spectrum = Spectrum(powers);  // 100 .. 10000 Hz
  sFreqAxisRange zoom;
  zoom.minFrequency = 250.0;  // between points 1 and 2: power 2.5
  zoom.maxFrequency = 5050.0;
  zoom.rangeType = AFT_ZoomMinMax;
  CqzSPECJITReducedSets sets;
  ASSERT_TRUE(sets.Build(spectrum, zoom, true, 1, 1, nullptr));
  ASSERT_GE(sets.zoomLinearEnvelope.size(), 3u);
  EXPECT_EQ(sets.zoomLinearEnvelope[0].firstFrequency, 250.0f);
  EXPECT_EQ(sets.zoomLinearEnvelope[0].power, 2.5f);
  EXPECT_EQ(sets.zoomLinearEnvelope.back().firstFrequency, 5050.0f);
  EXPECT_EQ(sets.zoomLinearEnvelope.back().power, 50.5f);
  EXPECT_EQ(sets.zoomLogEnvelope[0].power, 2.5f);
  EXPECT_FLOAT_EQ(sets.zoomLogEnvelope.back().power, 50.5f);

  // Only the zoom sets change on a zoom build; beyond the last point there is no right edge.
  const std::size_t cells = sets.cellSet.size();
  zoom.maxFrequency = 20000.0;
  ASSERT_TRUE(sets.Build(spectrum, zoom, false, 1, 1, nullptr));
  EXPECT_EQ(sets.cellSet.size(), cells);
  EXPECT_EQ(sets.zoomLinearEnvelope.back().power, 100.0f);
  EXPECT_EQ(sets.zoomLinearEnvelope.size() % 2, 0u);
}

TEST(SpecJitReducedSets, ProgressTexts) {
  RecordingProgress few;
  CqzSPECJITReducedSets sets;
  ASSERT_TRUE(sets.Build(Spectrum(std::vector<float>(19, 1.0f)), sFreqAxisRange(), true, 2, 3, &few));
  ASSERT_EQ(few.reports.size(), 3u);
  EXPECT_EQ(few.reports[0].text, "Processing Terminal Data [2:3]   1 of 19 points");
  EXPECT_EQ(few.reports[0].type, 0);
  EXPECT_EQ(few.reports[1].text, "Terminal Data Processing Complete [2:3]");
  EXPECT_EQ(few.reports[1].type, 3);
  EXPECT_EQ(few.reports[2].type, 2);
  EXPECT_EQ(few.reports[2].value, 1.0);

  RecordingProgress many;
  CqzSPECJITReducedSets more;
  ASSERT_TRUE(more.Build(Spectrum(std::vector<float>(30, 1.0f)), sFreqAxisRange(), true, 1, 1, &many));
  ASSERT_EQ(many.reports.size(), 2u + 30u + 1u);  // a step of one point
  EXPECT_EQ(many.reports[1].text, "Processing Terminal Data [1:1]   1 of 30 points");
  EXPECT_EQ(many.reports[1].value, 0.033);
  EXPECT_EQ(many.reports[30].value, 1.0);
}

// The sets as every point put through the grids one by one would give them: one record per
// occupied cell (in the order of first occupation) and per column the smallest and largest power.
struct PointByPoint {
  std::vector<CqzSPECJITReducedDataPoint> cells;
  Grid fullLog, fullLinear, zoomLog, zoomLinear;

  PointByPoint(const CqzSPECJITSpectrum& spectrum, const sFreqAxisRange& zoom)
      : fullLog(spectrum.Frequency(0), spectrum.Frequency(spectrum.points.size() - 1), spectrum.minPower,
                spectrum.maxPower, true, true),
        fullLinear(spectrum.Frequency(0), spectrum.Frequency(spectrum.points.size() - 1), spectrum.minPower,
                   spectrum.maxPower, false, true),
        zoomLog(zoom.minFrequency, zoom.maxFrequency, spectrum.minPower, spectrum.maxPower, true, true),
        zoomLinear(zoom.minFrequency, zoom.maxFrequency, spectrum.minPower, spectrum.maxPower, false, true) {
    Grid cellGrid = CqzSPECJITReducedSets::CellGrid(spectrum);
    std::map<int, std::size_t> record;
    for (std::size_t i = 0; i < spectrum.points.size(); ++i) {
      const double frequency = spectrum.Frequency(i);
      const float power = spectrum.points[i].power;
      if (!(power > std::numeric_limits<float>::min())) continue;
      int key = 0;
      if (cellGrid.MarkCell(cellGrid.Column(frequency), cellGrid.Row(power), power, key)) {
        record[key] = cells.size();
        cells.emplace_back(static_cast<float>(frequency), power);
      } else {
        cells[record[key]].AddPoint(static_cast<float>(frequency), power);
      }
      for (Grid* grid : {&fullLog, &fullLinear, &zoomLog, &zoomLinear}) {
        const double axis = grid->AxisValue(frequency);
        if ((grid == &zoomLog || grid == &zoomLinear) && !grid->Contains(axis, power)) continue;
        grid->MarkCell(grid->Column(axis), grid->Row(power), power, key);
      }
    }
  }
};

// Each column's smallest and largest power, as the envelope lists them.
std::vector<float> Envelope(const Grid& grid) {
  std::vector<float> powers;
  for (int column = 0; column < Grid::kColumns; ++column) {
    float frequency = 0, power = 0;
    if (grid.ColumnMinimum(column, frequency, power)) powers.push_back(power);
    if (grid.ColumnMaximum(column, frequency, power)) powers.push_back(power);
  }
  return powers;
}

std::vector<float> Powers(const CqzSPECJITReducedSets::Set& set, std::size_t count) {
  std::vector<float> powers;
  for (std::size_t k = 0; k < count && k < set.size(); ++k) powers.push_back(set[k].power);
  return powers;
}

TEST_P(SpecJitReducedSetsOnBothKernelPaths, TheSetsAreThoseOfEveryPointPutThroughTheGridsInTurn) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> spread(-2.0f, 1.0f);
  std::vector<float> powers;
  for (int i = 0; i < 40000; ++i) powers.push_back(i % 97 == 0 ? 0.0f : std::pow(10.0f, spread(random)));
  CqzSPECJITSpectrum spectrum = Spectrum(powers, 25.0f);
  spectrum.maxPower = 5.0f;  // some points lie beyond the reported maximum
  sFreqAxisRange zoom;
  zoom.minFrequency = 12345.0;
  zoom.maxFrequency = 700000.0;
  zoom.rangeType = AFT_ZoomMinMax;
  CqzSPECJITReducedSets sets;
  ASSERT_TRUE(sets.Build(spectrum, zoom, true, 1, 1, nullptr));
  const PointByPoint reference(spectrum, zoom);

  ASSERT_EQ(sets.cellSet.size(), reference.cells.size());
  for (std::size_t k = 0; k < sets.cellSet.size(); ++k) {
    const CqzSPECJITReducedDataPoint& cell = sets.cellSet[k];
    const CqzSPECJITReducedDataPoint& expected = reference.cells[k];
    ASSERT_EQ(cell.pointCount, expected.pointCount) << k;
    EXPECT_EQ(cell.powerSum, expected.powerSum) << k;
    EXPECT_EQ(cell.power, expected.power) << k;
    EXPECT_EQ(cell.firstFrequency, expected.firstFrequency) << k;
    EXPECT_EQ(cell.minPower.value, expected.minPower.value) << k;
    EXPECT_EQ(cell.maxPower.value, expected.maxPower.value) << k;
    EXPECT_EQ(cell.minFrequency.value, expected.minFrequency.value) << k;
    EXPECT_EQ(cell.maxFrequency.value, expected.maxFrequency.value) << k;
  }
  const std::vector<float> fullLog = Envelope(reference.fullLog);
  const std::vector<float> fullLinear = Envelope(reference.fullLinear);
  EXPECT_EQ(Powers(sets.fullLogEnvelope, fullLog.size()), fullLog);
  EXPECT_EQ(Powers(sets.fullLinearEnvelope, fullLinear.size()), fullLinear);
  // The zoom envelopes begin with the interpolated power at the zoom minimum, in its column.
  const struct {
    const CqzSPECJITReducedSets::Set& built;
    std::vector<float> expected;
  } zooms[] = {{sets.zoomLinearEnvelope, Envelope(reference.zoomLinear)},
               {sets.zoomLogEnvelope, Envelope(reference.zoomLog)}};
  for (const auto& zoomed : zooms) {
    const std::vector<float> built = Powers(zoomed.built, zoomed.expected.size());
    ASSERT_EQ(built.size(), zoomed.expected.size());
    EXPECT_EQ(std::vector<float>(built.begin() + 2, built.end()),
              std::vector<float>(zoomed.expected.begin() + 2, zoomed.expected.end()));
  }
}

// Every field of each cell, read as a reduced point, equals the record of its points added one by
// one: first power, count, sum, first frequency and both bounds of power and frequency, all set.
TEST_P(SpecJitReducedSetsOnBothKernelPaths, CellsHoldTheValuesOfTheirPointsAddedOneByOne) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-9.0f, -3.0f);
  std::vector<float> noisy;
  for (int i = 0; i < 20000; ++i) noisy.push_back(i % 53 == 0 ? -1.0f : std::pow(10.0f, spread(random)));
  std::vector<float> ramp;
  for (int i = 0; i < 4500; ++i) ramp.push_back(static_cast<float>(1 + (i * 7) % 13));
  // Hundreds of points per column, so that a column takes several runs and chunks: exactly 256
  // and 257 points per column's worth.
  std::vector<float> aligned;
  for (int i = 0; i < 1500 * 256; ++i) aligned.push_back(static_cast<float>(1 + (i * 37) % 101));
  std::vector<float> unaligned(aligned);
  unaligned.resize(1500 * 257, 3.0f);
  // Values the instrument may send: NaN, both infinities, zero, a denormal and the smallest
  // normal power count as no power except +inf, which lands in the top row.
  std::vector<float> odd;
  const float specials[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 0.0f, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min()};
  for (int i = 0; i < 9000; ++i) odd.push_back(i % 7 == 3 ? specials[(i / 7) % 6] : static_cast<float>(1 + i % 11));
  odd.front() = 1.0f;
  // Columns of about 300 points, two whole chunks and a short one: the largest power of every
  // other column in its first chunk, the smallest of the others in its last, so that a run that
  // kept a neighbour's extremes or missed a chunk's shows in the envelopes.
  std::vector<float> extremesAtTheEnds(1500 * 300, 5.0f);
  for (int column = 0; column < 1500; ++column)
    extremesAtTheEnds[static_cast<std::size_t>(column * 300 + (column % 2 == 0 ? 10 : 290))] =
        column % 2 == 0 ? 9.0f : 1.0f;
  std::vector<float> noneFirst(300, 0.0f);
  noneFirst.push_back(2.0f);
  const struct {
    const char* name;
    std::vector<float> powers;
    float resolution;
    float reportedMaximum;  // 0: the largest power
  } cases[] = {
      {"noise over six decades with gaps", noisy, 25.0f, 0.0f},
      {"ramp, many points per cell", ramp, 100.0f, 0.0f},
      {"equal powers", std::vector<float>(3000, 2.0f), 10.0f, 0.0f},
      {"powers beyond the reported maximum", ramp, 0.5f, 6.0f},
      {"one point", {5.0f}, 100.0f, 0.0f},
      {"fewer points than columns", {1.0f, 3.0f, 2.0f, 3.0f, 1e-3f}, 1000.0f, 0.0f},
      {"one point per column", std::vector<float>(ramp.begin(), ramp.begin() + 1500), 1.0f, 0.0f},
      {"column-aligned size, runs across chunks", aligned, 1.0f, 0.0f},
      {"unaligned size, runs across chunks", unaligned, 1.0f, 0.0f},
      {"extremes in a column's first and short last chunk", extremesAtTheEnds, 1.0f, 0.0f},
      {"NaN, infinities, zeros and denormals", odd, 10.0f, 11.0f},
      {"points without power before the only one", noneFirst, 10.0f, 0.0f},
  };
  for (const auto& c : cases) {
    CqzSPECJITSpectrum spectrum = Spectrum(c.powers, c.resolution);
    if (c.reportedMaximum > 0.0f) spectrum.maxPower = c.reportedMaximum;
    CqzSPECJITReducedSets sets;
    ASSERT_TRUE(sets.Build(spectrum, sFreqAxisRange(), true, 1, 1, nullptr)) << c.name;
    const PointByPoint reference(spectrum, sFreqAxisRange());
    ASSERT_EQ(sets.cellSet.size(), reference.cells.size()) << c.name;
    for (std::size_t k = 0; k < sets.cellSet.size(); ++k) {
      const CqzSPECJITReducedDataPoint cell = sets.cellSet[k];
      const CqzSPECJITReducedDataPoint& expected = reference.cells[k];
      EXPECT_EQ(cell.power, expected.power) << c.name << " " << k;
      EXPECT_EQ(cell.pointCount, expected.pointCount) << c.name << " " << k;
      EXPECT_EQ(cell.powerSum, expected.powerSum) << c.name << " " << k;
      EXPECT_EQ(cell.firstFrequency, expected.firstFrequency) << c.name << " " << k;
      const struct {
        const CqzSPECJITOptionalFloat& built;
        const CqzSPECJITOptionalFloat& added;
      } bounds[] = {{cell.minPower, expected.minPower},
                    {cell.maxPower, expected.maxPower},
                    {cell.minFrequency, expected.minFrequency},
                    {cell.maxFrequency, expected.maxFrequency}};
      for (const auto& bound : bounds) {
        EXPECT_TRUE(bound.built.set) << c.name << " " << k;
        EXPECT_EQ(bound.built.value, bound.added.value) << c.name << " " << k;
      }
    }
    const std::vector<float> fullLog = Envelope(reference.fullLog);
    const std::vector<float> fullLinear = Envelope(reference.fullLinear);
    EXPECT_EQ(Powers(sets.fullLogEnvelope, sets.fullLogEnvelope.size()), fullLog) << c.name;
    EXPECT_EQ(Powers(sets.fullLinearEnvelope, sets.fullLinearEnvelope.size()), fullLinear) << c.name;
  }
}

// A set gives its cell storage to the next one that builds when it ends: the next set holds its
// own cells only, and a copy keeps the cells it was given.
TEST_P(SpecJitReducedSetsOnBothKernelPaths, ASetBuiltAfterALongerOneEndedHoldsOnlyItsOwnCells) {
  std::vector<float> longPowers;
  for (int i = 0; i < 60000; ++i) longPowers.push_back(static_cast<float>(1 + (i * 13) % 997));
  const CqzSPECJITSpectrum shortSpectrum = Spectrum({4.0f, 1.0f, 2.0f});
  CqzSPECJITReducedSets copy;
  {
    CqzSPECJITReducedSets longer;
    ASSERT_TRUE(longer.Build(Spectrum(longPowers), sFreqAxisRange(), true, 1, 1, nullptr));
    copy = longer;
  }
  CqzSPECJITReducedSets next;
  ASSERT_TRUE(next.Build(shortSpectrum, sFreqAxisRange(), true, 1, 1, nullptr));
  const PointByPoint reference(shortSpectrum, sFreqAxisRange());
  ASSERT_EQ(next.cellSet.size(), 3u);
  for (std::size_t k = 0; k < next.cellSet.size(); ++k) {
    EXPECT_EQ(next.cellSet[k].power, reference.cells[k].power) << k;
    EXPECT_EQ(next.cellSet[k].pointCount, 1) << k;
  }
  int points = 0;
  for (const CqzSPECJITCell& cell : copy.cellSet) points += cell.pointCount;
  EXPECT_EQ(points, 60000);
}

// The bits of a float, so that sets compare bit for bit, NaN included.
std::uint32_t Bits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The sets and progress of one build, with the later cell columns on a worker or all on the caller.
struct SplitBuild {
  CqzSPECJITReducedSets sets;
  RecordingProgress progress;

  SplitBuild(const CqzSPECJITSpectrum& spectrum, const sFreqAxisRange& axis, bool split) {
    const std::int64_t before = CqzSPECJITReducedSets::SplitFullBuildsFrom(split ? 1 : INT64_MAX);
    sets.Build(spectrum, axis, true, 4, 5, &progress);
    CqzSPECJITReducedSets::SplitFullBuildsFrom(before);
  }
};

void ExpectSameSet(const CqzSPECJITReducedSets::Set& split, const CqzSPECJITReducedSets::Set& alone,
                   const std::string& what) {
  ASSERT_EQ(split.size(), alone.size()) << what;
  for (std::size_t k = 0; k < split.size(); ++k) {
    EXPECT_EQ(Bits(split[k].power), Bits(alone[k].power)) << what << " " << k;
    EXPECT_EQ(Bits(split[k].firstFrequency), Bits(alone[k].firstFrequency)) << what << " " << k;
  }
}

// Cells, envelopes and progress reports bit for bit as one thread gives them.
void ExpectSameBuild(const SplitBuild& split, const SplitBuild& alone, const std::string& name) {
  ASSERT_EQ(split.sets.cellSet.size(), alone.sets.cellSet.size()) << name;
  EXPECT_EQ(std::memcmp(split.sets.cellSet.data(), alone.sets.cellSet.data(),
                        split.sets.cellSet.size() * sizeof(CqzSPECJITCell)),
            0)
      << name;
  ExpectSameSet(split.sets.fullLogEnvelope, alone.sets.fullLogEnvelope, name + " full log");
  ExpectSameSet(split.sets.fullLinearEnvelope, alone.sets.fullLinearEnvelope, name + " full linear");
  ExpectSameSet(split.sets.zoomLogEnvelope, alone.sets.zoomLogEnvelope, name + " zoom log");
  ExpectSameSet(split.sets.zoomLinearEnvelope, alone.sets.zoomLinearEnvelope, name + " zoom linear");
  ASSERT_EQ(split.progress.reports.size(), alone.progress.reports.size()) << name;
  for (std::size_t k = 0; k < split.progress.reports.size(); ++k) {
    EXPECT_EQ(split.progress.reports[k].text, alone.progress.reports[k].text) << name << " " << k;
    EXPECT_EQ(split.progress.reports[k].type, alone.progress.reports[k].type) << name << " " << k;
    EXPECT_EQ(split.progress.reports[k].value, alone.progress.reports[k].value) << name << " " << k;
  }
}

// A spectrum whose later cell columns differ from its earlier ones, with points without power.
std::vector<float> Noise(int count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> spread(-6.0f, 0.0f);
  std::vector<float> powers;
  for (int i = 0; i < count; ++i)
    powers.push_back(i % 89 == 5 ? 0.0f : std::pow(10.0f, spread(random) * (i < count / 2 ? 1.0f : 0.5f)));
  return powers;
}

struct SplitCase {
  const char* name;
  std::vector<float> powers;
  float resolution;
  double zoomMinimum;  // 0: the entire range
  double zoomMaximum;
};

std::vector<SplitCase> SplitCases() {
  return {
      {"one point, one column", {3.0f}, 100.0f, 0.0, 0.0},
      {"two columns", {1.0f, 2.0f}, 100.0f, 0.0, 0.0},
      {"three columns, fewer than a half each side", {2.0f, 0.0f, 5.0f}, 100.0f, 0.0, 0.0},
      {"fewer points than columns", {1.0f, 3.0f, 2.0f, 3.0f, 1e-3f}, 1000.0f, 0.0, 0.0},
      {"one point per column and one more", Noise(1501, 1), 1.0f, 0.0, 0.0},
      {"odd count, a progress step of one point", Noise(31, 2), 10.0f, 0.0, 0.0},
      {"odd count over many chunks", Noise(40001, 3), 25.0f, 0.0, 0.0},
      {"zoomed across the middle", Noise(30001, 4), 25.0f, 123456.0, 600000.0},
      {"zoomed within the later half", Noise(30001, 5), 25.0f, 500000.0, 700000.0},
  };
}

// With the later half of the cell columns on a worker, a build gives what one thread gives, and
// a zoomed build after it too.
TEST_P(SpecJitReducedSetsOnBothKernelPaths, AWorkerGivesTheSetsOfOneThread) {
  for (const SplitCase& c : SplitCases()) {
    const CqzSPECJITSpectrum spectrum = Spectrum(c.powers, c.resolution);
    sFreqAxisRange axis;
    if (c.zoomMaximum > 0.0) {
      axis.minFrequency = c.zoomMinimum;
      axis.maxFrequency = c.zoomMaximum;
      axis.rangeType = AFT_ZoomMinMax;
    }
    SplitBuild split(spectrum, axis, true);
    const SplitBuild alone(spectrum, axis, false);
    ExpectSameBuild(split, alone, c.name);
    const PointByPoint reference(spectrum, axis);
    EXPECT_EQ(split.sets.cellSet.size(), reference.cells.size()) << c.name;
    // A zoomed build keeps the cells the split build made.
    axis.minFrequency = spectrum.Frequency(spectrum.points.size() / 3);
    axis.maxFrequency = spectrum.Frequency(spectrum.points.size() - 1);
    axis.rangeType = AFT_ZoomMinMax;
    CqzSPECJITReducedSets zoomed = alone.sets;
    ASSERT_TRUE(split.sets.Build(spectrum, axis, false, 4, 5, nullptr)) << c.name;
    ASSERT_TRUE(zoomed.Build(spectrum, axis, false, 4, 5, nullptr)) << c.name;
    ASSERT_EQ(split.sets.cellSet.size(), zoomed.cellSet.size()) << c.name;
    ExpectSameSet(split.sets.zoomLogEnvelope, zoomed.zoomLogEnvelope, std::string(c.name) + " zoomed log");
    ExpectSameSet(split.sets.zoomLinearEnvelope, zoomed.zoomLinearEnvelope, std::string(c.name) + " zoomed linear");
  }
}

// A worker that cannot start its thread leaves the later cell columns to the caller, who gives
// the same sets.
TEST(SpecJitReducedSets, AWorkerWithoutAThreadGivesTheSetsOfOneThread) {
  JobWorker::RefuseThreads(true);
  for (const SplitCase& c : SplitCases()) {
    const CqzSPECJITSpectrum spectrum = Spectrum(c.powers, c.resolution);
    const SplitBuild split(spectrum, sFreqAxisRange(), true);
    const SplitBuild alone(spectrum, sFreqAxisRange(), false);
    ExpectSameBuild(split, alone, c.name);
  }
  JobWorker::RefuseThreads(false);
}

}  // namespace
