// skewgauge_bench.cpp - the output timing calculation of one port of 64 terminals of 10,000 delay
// steps each, as one recalculation after a run computes it (target under 16 ms)
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTOutTimData.h"

namespace {

// An eye of 100 ps with Gaussian edges of sigma 2 ps, counted over 1e12 bits in whole errors.
std::vector<_ViOutTimData> Sweep(int points, double shift) {
  constexpr double kBits = 1e12;
  std::vector<_ViOutTimData> sweep;
  sweep.reserve(points);
  for (int i = 0; i < points; ++i) {
    const double t = 100e-12 * i / (points - 1);
    const double errors0s = std::round(kBits * 0.25 * std::erfc((t - 30e-12 - shift) / (2e-12 * std::sqrt(2.0))));
    const double errors1s = std::round(kBits * 0.25 * std::erfc((70e-12 + shift - t) / (2e-12 * std::sqrt(2.0))));
    sweep.push_back({t, kBits, errors0s + errors1s, errors0s, errors1s, 0, 0});
  }
  return sweep;
}

void BM_CalculateValues64Terminals(benchmark::State& state) {
  CqzDUTMeasModel model;
  model.Initalize();
  model.GetDUTAttributes().SetUnitInterval(100e-12);
  model.GetDUTAttributes().GetMinBERForRJDJ().SetValue(1e-12);
  CqzDUTDataMgr& data = model.GetDataMgr();
  CqzDUTDataPort* port = data.AddPort("Bus", 1);
  for (int k = 0; k < 64; ++k) {
    CqzDUTDataTerminal* terminal = data.AddTerminal(port, "D" + std::to_string(k), k, true);
    const std::vector<_ViOutTimData> sweep = Sweep(10000, 0.05e-12 * k);
    terminal->DataAppend(std::int32_t(sweep.size()), sweep.data());
  }
  for (auto _ : state) {
    port->CalculateValues(1e-12, 1e-6, nullptr);
    benchmark::DoNotOptimize(port->GetSkew());
  }
}
BENCHMARK(BM_CalculateValues64Terminals)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
