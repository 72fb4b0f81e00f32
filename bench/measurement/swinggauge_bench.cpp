// swinggauge_bench.cpp - the level analysis of 64 terminals of 10,000 threshold points each,
// as one recalculation after a run computes them (target under 16 ms)
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "swinggauge/qzOLEVLevelAnalysis.h"

namespace {

// Two levels with Gaussian noise, counted over 1e12 bits in whole errors.
std::vector<CqzOLEVDataPoint> Sweep(int points) {
  constexpr double kBits = 1e12;
  std::vector<CqzOLEVDataPoint> sweep;
  sweep.reserve(points);
  for (int i = 0; i < points; ++i) {
    const double x = double(i) / (points - 1);
    const double errors0s = std::round(kBits * 0.25 * std::erfc((x - 0.1) / (0.01 * std::sqrt(2.0))));
    const double errors1s = std::round(kBits * 0.25 * std::erfc((0.9 - x) / (0.02 * std::sqrt(2.0))));
    sweep.emplace_back(x, kBits, errors0s + errors1s, errors0s, errors1s, false);
  }
  return sweep;
}

void BM_CalculateValues64Terminals(benchmark::State& state) {
  std::vector<CqzOLEVLevelAnalysis> terminals(64);
  const std::vector<CqzOLEVDataPoint> sweep = Sweep(10000);
  for (CqzOLEVLevelAnalysis& terminal : terminals) {
    terminal.Points() = sweep;
    terminal.CalculateDerivativeBER(true);
  }
  for (auto _ : state) {
    for (CqzOLEVLevelAnalysis& terminal : terminals) terminal.CalculateValues(0, 1e-6, true);
    benchmark::DoNotOptimize(terminals.front().Values().qFactor);
  }
}
BENCHMARK(BM_CalculateValues64Terminals)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
