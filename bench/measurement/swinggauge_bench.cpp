// swinggauge_bench.cpp - the level analysis of 64 terminals of 10,000 threshold points each,
// as one recalculation after a run computes them (target under 16 ms), and the delimited export
// of 4 terminals of 250,000 points each with every column (target 50 MB/s or more)
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "com/bstr.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "swinggauge/qzOLEVLevelAnalysis.h"
#include "swinggauge/qzOLEVMeasModel.h"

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

void BM_Export4Terminals250kPoints(benchmark::State& state) {
  registry::ScopedRegistryRoot root;
  registry::Key key;
  registry::Key::Create(registry::Hive::LocalMachine, "Software\\Classes\\CLSID\\{D83A0231-C32D-4FB4-8516-3907B53A6D1C}",
                        key);
  key.WriteText("", "Output Level Control");
  CqzOLEVMeasModel model;
  model.Initalize();
  CqzExportMgr& settings = model.GetExportMgr();
  BSTR comma = com::BstrFromUtf8(",");
  settings.SetDelimiter(comma);
  SysFreeString(comma);
  settings.SetUse0s(VARIANT_TRUE);
  settings.SetUse1s(VARIANT_TRUE);
  settings.SetUseExtrapolatedFlag(VARIANT_TRUE);
  settings.SetDataType(ALL);
  const std::vector<CqzOLEVDataPoint> sweep = Sweep(250000);
  CqzOLEVDataPort* port = model.GetDataMgr().AddPort("Bus", 1);
  for (int k = 0; k < 4; ++k)
    model.GetDataMgr().AddTerminal(port, "D" + std::to_string(k), k, true)->DataAppend(sweep.data(), 250000);
  std::int64_t bytes = 0;
  for (auto _ : state) {
    mfclite::CMemFile file;
    mfclite::CArchive archive(file, mfclite::CArchive::store);
    if (model.GetDataMgr().ExportData(archive) != S_OK) state.SkipWithError("export failed");
    bytes += static_cast<std::int64_t>(file.GetLength());
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_Export4Terminals250kPoints)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
