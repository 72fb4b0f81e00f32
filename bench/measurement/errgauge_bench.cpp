// errgauge_bench.cpp - one poll of a repetitive bit-error-ratio run with 64 terminals (fetch of
// an interval each through the measurement manager, append, notifications and the log line), and
// the export's throughput through the cell formatter
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "com/bstr.h"
#include "errgauge/qzBERMeasModel.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"

namespace {

constexpr int kPorts = 4;
constexpr int kTerminalsPerPort = 16;

std::uint32_t nextInterval = 1;

// The instrument's answer: one new interval for whichever terminal asks.
std::int32_t OneInterval(std::int32_t, std::int32_t, std::int32_t, std::int32_t terminal, std::int16_t* pending,
                         std::int32_t* count, std::int16_t* resync, std::int32_t* interval, double* elapsed,
                         double* compared, double* errors, double* zeros, double* ones) {
  *pending = 0;
  *count = 1;
  resync[0] = 0;
  interval[0] = std::int32_t(nextInterval);
  elapsed[0] = nextInterval;
  compared[0] = 1e9;
  zeros[0] = terminal;
  ones[0] = 2.0 * terminal;
  errors[0] = zeros[0] + ones[0];
  return 0;
}

QzBerCalls BenchCalls() {
  QzBerCalls calls = RigapiBerCalls();
  calls.data = &OneInterval;
  return calls;
}

const QzBerCalls& Calls() {
  static const QzBerCalls calls = BenchCalls();
  return calls;
}

// The documents folder of the models' default log, in the temporary folder for the benchmark's
// time; made before the model and removed after it.
class TempDocuments {
 public:
  TempDocuments() {
    std::filesystem::create_directories(folder_);
    setenv("XDG_DOCUMENTS_DIR", folder_.c_str(), 1);
  }
  ~TempDocuments() {
    unsetenv("XDG_DOCUMENTS_DIR");
    std::filesystem::remove_all(folder_);
  }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_ =
      (std::filesystem::temp_directory_path() / ("errgauge-bench-" + std::to_string(getpid()))).string();
};

void Populate(CqzBERMeasModel& model) {
  model.Initalize();
  CqzBERDataMgr& data = model.GetDataMgr();
  for (int p = 1; p <= kPorts; ++p) {
    CqzBERDataPort* port = data.AddPort("Port " + std::to_string(p), p);
    for (int t = 1; t <= kTerminalsPerPort; ++t) data.AddTerminal(port, "Terminal " + std::to_string(t), t, true);
  }
  BSTR delimiter = com::BstrFromUtf8(";");
  model.GetExportMgr().SetDelimiter(delimiter);
  SysFreeString(delimiter);
  model.GetExportMgr().SetDataType(1);
}

void BM_LoggedPollOf64Terminals(benchmark::State& state) {
  TempDocuments documents;
  CqzBERMeasModel model(RigapiCalls(), Calls());
  Populate(model);
  model.GetSetup().PutRepetitive(true);
  model.GetAttributes().GetLogFileName().SetValue(documents.Folder() + "/ber.txt");
  model.GetAttributes().GetUseLogFile().SetValue(true);
  model.GetPlugNPlayState().Running().SetValue(true);
  for (auto _ : state) {
    ++nextInterval;
    model.GetDataMgr().SetAllDataPending();
    bool pending = false, fresh = false;
    model.GetMeasMgr().GetFWSMeasData(pending, fresh);
    benchmark::DoNotOptimize(fresh);
  }
  model.GetPlugNPlayState().Running().SetValue(false);
  model.Finalize();
}
BENCHMARK(BM_LoggedPollOf64Terminals)->Unit(benchmark::kMillisecond);

void BM_ExportThroughTheFormatter(benchmark::State& state) {
  // The header's type line names the registered class.
  registry::ScopedRegistryRoot root;
  registry::Key key;
  registry::Key::Create(registry::Hive::LocalMachine,
                        "Software\\Classes\\CLSID\\{F2B74BB9-1608-4F6E-975D-7400864B0E5B}", key);
  key.WriteText("", "Bit Error Rate");
  TempDocuments documents;
  CqzBERMeasModel model;
  Populate(model);
  std::vector<_ViBerData> records;
  for (std::uint32_t k = 1; k <= 1000; ++k) records.push_back({int(k % 7 == 0), k, 0.5 * k, 1e9, 3.0 * k, double(k), 2.0 * k});
  for (CqzBERDataTerminal& terminal : model.GetDataMgr().GetTerminalList())
    terminal.DataAppend(records.data(), std::int32_t(records.size()));
  // One memory file written over again: the formatter's time, not the file's growth.
  mfclite::CMemFile file;
  mfclite::CArchive archive(file, mfclite::CArchive::store);
  std::int64_t bytes = 0;
  for (auto _ : state) {
    file.Seek(0, SEEK_SET);
    model.GetDataMgr().ExportData(archive);
    bytes += std::int64_t(file.Seek(0, SEEK_CUR));
  }
  state.SetBytesProcessed(bytes);
  model.Finalize();
}
BENCHMARK(BM_ExportThroughTheFormatter)->Unit(benchmark::kMillisecond);

}  // namespace
