// skewgauge_bench.cpp - the output timing calculation of one port of 64 terminals of 10,000 delay
// steps each, as one recalculation after a run computes it (target under 16 ms)
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "skewgauge/qzDUTMeasModel.h"
#include "skewsweep.h"

namespace {

void BM_CalculateValues64Terminals(benchmark::State& state) {
  CqzDUTMeasModel model;
  model.Initalize();
  model.GetDUTAttributes().SetUnitInterval(100e-12);
  model.GetDUTAttributes().GetMinBERForRJDJ().SetValue(1e-12);
  CqzDUTDataMgr& data = model.GetDataMgr();
  CqzDUTDataPort* port = data.AddPort("Bus", 1);
  for (int k = 0; k < 64; ++k) {
    CqzDUTDataTerminal* terminal = data.AddTerminal(port, "D" + std::to_string(k), k, true);
    const std::vector<_ViOutTimData> sweep = SkewSweep(10000, 0.05e-12 * k);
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
