// qzgridcopy_bench.cpp - copying a results grid of 10,000 rows to the clipboard as text and as
// "HTML Format"
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "grid/cellrow.h"
#include "qzframework/grid/qzGridCopy.h"

namespace {

void BM_CopyGridTextAndHtml(benchmark::State& state) {
  std::vector<NqzTools::gridtest::CellRow> rows;
  rows.reserve(10000);
  for (int i = 0; i < 10000; ++i)
    rows.emplace_back(std::vector<std::string>{"Port " + std::to_string(i), "1.25e-9", "ok", "12.5 Gb/s", "PRBS31", "0"});
  CqzGridOutput grid;
  grid.titles = {"Port", "BER", "Sync", "Rate", "Pattern", "Errors"};
  grid.columns = {0, 1, 2, 3, 4, 5};
  for (auto& row : rows) grid.rows.push_back(&row);
  for (auto _ : state) benchmark::DoNotOptimize(NqzGridCopy::Copy(grid));
}
BENCHMARK(BM_CopyGridTextAndHtml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
