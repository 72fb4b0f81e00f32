// qzframework_bench.cpp - an eye terminal's points given out as a points-by-values variant
// array, as a container reads a whole measurement
#include <benchmark/benchmark.h>

#include <cstdint>

#include "com/variant.h"
#include "fakemodel.h"
#include "irisgauge/qzEYEMeasMgr.h"

namespace {

// 10^5 points into a 100000 x 7 array; the target is at most 10 ms per array.
void EyeMeasDataOfAHundredThousandPoints(benchmark::State& state) {
  FakeModel model;
  FakeTerminal& terminal = model.dataMgr.Add(1, 1);
  for (int point = 0; point < 100000; ++point)
    terminal.points.push_back({{point * 1e-12, 1e-3, 1e6, 2, 1, 1}, point % 2 == 1});
  CqzEYEPlugNPlay plug(&model);
  CqzEYEMeasMgr_t<FakeModel, FakeTerminal> manager(model, plug);
  for (auto _ : state) {
    VARIANT data;
    VariantInit(&data);
    std::int32_t returned = 0;
    manager.GetMeasData(1, 1, 0, -1, returned, &data);
    benchmark::DoNotOptimize(returned);
    VariantClear(&data);
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(EyeMeasDataOfAHundredThousandPoints)->Unit(benchmark::kMillisecond);

}  // namespace
