// wobblegauge_bench.cpp - the display reduction of a long spectrum against one summing pass over
// the same powers, and the export text's throughput
#include <cstdint>
#include <list>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "../limitratio.h"

#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/qzExportWriter.h"
#include "wobblegauge/qzSPECJITDataExport.h"
#include "wobblegauge/qzSPECJITReducedSets.h"
#include "wobblegauge/qzSPECJITSpectrum.h"

namespace {

constexpr std::int64_t kLongSpectrum = 16777215;

// Powers between 1e-9 and 1e-3 in a fixed pseudo-random order.
CqzSPECJITSpectrum MakeSpectrum(std::int64_t points) {
  CqzSPECJITSpectrum spectrum;
  spectrum.resolution = 1.0f;
  spectrum.points.reserve(static_cast<std::size_t>(points));
  std::mt19937 random(11);
  std::uniform_real_distribution<float> power(1e-9f, 1e-3f);
  for (std::int64_t i = 0; i < points; ++i) spectrum.points.emplace_back(power(random));
  spectrum.minPower = 1e-9f;
  spectrum.maxPower = 1e-3f;
  return spectrum;
}

const CqzSPECJITSpectrum& LongSpectrum() {
  static const CqzSPECJITSpectrum spectrum = MakeSpectrum(kLongSpectrum);
  return spectrum;
}

// The limit of the reduction: one summing pass over the same powers.
double SumOfPowers(const CqzSPECJITSpectrum& spectrum) {
  double sum = 0;
  for (const CqzSPECJITDataPoint& point : spectrum.points) sum += point.power;
  return sum;
}

void BM_FullReduction(benchmark::State& state) {
  const CqzSPECJITSpectrum& spectrum = LongSpectrum();
  RunAgainstLimit(
      state,
      [&] {
        CqzSPECJITReducedSets sets;
        sets.Build(spectrum, sFreqAxisRange(), true, 1, 1, nullptr);
        benchmark::DoNotOptimize(sets.cellSet.data());
      },
      [&] { benchmark::DoNotOptimize(SumOfPowers(spectrum)); });
  state.SetItemsProcessed(state.iterations() * kLongSpectrum);
}
BENCHMARK(BM_FullReduction)->Unit(benchmark::kMillisecond)->UseManualTime();

// A terminal rebuilds its own sets on new data: their storage stays from the last build.
void BM_FullReductionOfATerminal(benchmark::State& state) {
  const CqzSPECJITSpectrum& spectrum = LongSpectrum();
  CqzSPECJITReducedSets sets;
  RunAgainstLimit(
      state,
      [&] {
        sets.cache.Invalidate();
        sets.Build(spectrum, sFreqAxisRange(), true, 1, 1, nullptr);
        benchmark::DoNotOptimize(sets.cellSet.data());
      },
      [&] { benchmark::DoNotOptimize(SumOfPowers(spectrum)); });
  state.SetItemsProcessed(state.iterations() * kLongSpectrum);
}
BENCHMARK(BM_FullReductionOfATerminal)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ExportText(benchmark::State& state) {
  const CqzSPECJITSpectrum spectrum = MakeSpectrum(200000);
  CqzExportMgr settings;
  std::int64_t bytes = 0;
  for (auto _ : state) {
    mfclite::CMemFile file;
    mfclite::CArchive archive(file, mfclite::CArchive::store);
    CqzExportWriter writer(archive, settings);
    writer.longExponents = true;
    std::list<CqzSPECJITDataPointExportColVisitor> columns;
    columns.emplace_back("[1:1] In", spectrum, writer);
    columns.emplace_back("[1:2] In", spectrum, writer);
    NqzSPECJIT::WriteExportColumns(writer, columns, true, spectrum.Count(), nullptr);
    bytes += static_cast<std::int64_t>(file.GetLength());
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_ExportText)->Unit(benchmark::kMillisecond);

}  // namespace
