// irisgauge_bench.cpp - the eye model's heavy paths: appending fetched blocks of 200 records to
// a terminal during a run (flat in the points already held), the eye opening of a 300 x 300
// grid (target under 20 ms), and saving and loading a terminal of 10^6 points against writing
// and reading the same bytes to a file; the eye plot's worker on that grid, its abort latency,
// and a pseudo-colour frame of 200k vertices off screen
#include <benchmark/benchmark.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "com/stream.h"
#include "com/unknown.h"
#include "gl/gl.h"
#include "irisgauge/qzEYEDataPlot.h"
#include "irisgauge/qzEYEEnums.h"
#include "irisgauge/qzEYEGradientEdit.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEPlotInformation.h"
#include "irisgauge/qzEYEPlugNPlay.h"
#include "offscreenframe.h"
#include "../limitratio.h"

namespace {

double Diamond(double delay, double threshold) {
  const double r = std::fabs(delay - 0.5) / 0.4 + std::fabs(threshold - 0.5) / 0.3;
  return std::min(0.5, std::pow(10.0, -12.0 + r / 0.05));
}

std::vector<_ViEyeDiagramData> Grid(int steps) {
  std::vector<_ViEyeDiagramData> records;
  for (int row = 0; row < steps; ++row)
    for (int column = 0; column < steps; ++column) {
      const double delay = double(column) / (steps - 1), threshold = double(row) / (steps - 1);
      const double errors = Diamond(delay, threshold) * 1e9;
      records.push_back({{delay * 1e-9, threshold, 1e9, errors, errors, 0}, false});
    }
  return records;
}

struct Model {
  CqzEYEMeasModel model;
  CqzEYEDataTerminal* terminal;
  Model() {
    model.Initalize();
    terminal = model.GetDataMgr().AddTerminal(model.GetDataMgr().AddPort("Rx", 1), "In", 1, true);
  }
  ~Model() { model.Finalize(); }
};

// One block of 200 records appended to a terminal already holding range(0) points, while a run
// goes on; a 10^6-point terminal should take at most twice the time of a 2 x 10^4 one.
void DataAppendDuringARun(benchmark::State& state) {
  Model m;
  m.model.GetRunState().Running().SetValue(true);
  const std::vector<_ViEyeDiagramData> block(200, _ViEyeDiagramData{{0, 0, 1e9, 0, 0, 0}, false});
  std::vector<_ViEyeDiagramData> held(std::size_t(state.range(0)));
  for (std::size_t k = 0; k < held.size(); ++k) held[k] = {{double(k % 1000) * 1e-12, double(k / 1000), 1e9, 0, 0, 0}, false};
  m.terminal->DataAppend(held.data(), std::int32_t(held.size()));
  double next = 1e6;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<_ViEyeDiagramData> fresh = block;
    for (auto& record : fresh) record.values[1] = next++;
    state.ResumeTiming();
    m.terminal->DataAppend(fresh.data(), 200);
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(DataAppendDuringARun)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The data fetch of every point of a terminal of range(0) points as the container's array, against
// one copy of the terminal's points: linear, at most 3 x the copy at every size.
void MeasDataOfEveryPoint(benchmark::State& state) {
  Model m;
  const std::vector<_ViEyeDiagramData> grid = Grid(int(std::sqrt(double(state.range(0)))));
  m.terminal->DataAppend(grid.data(), std::int32_t(grid.size()));
  RunAgainstLimit(
      state,
      [&] {
        std::int32_t returned = 0;
        VARIANT data;
        m.model.GetMeasMgr().GetMeasData(1, 1, 0, -1, returned, &data);
        benchmark::DoNotOptimize(returned);
        VariantClear(&data);
      },
      [&] { benchmark::DoNotOptimize(m.terminal->GetPoints()); });
}
BENCHMARK(MeasDataOfEveryPoint)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseManualTime();

// The eye opening of a 300 x 300 diamond eye; the target is under 20 ms.
void CalculateEyeOpeningOf300By300(benchmark::State& state) {
  Model m;
  const std::vector<_ViEyeDiagramData> grid = Grid(300);
  m.terminal->DataAppend(grid.data(), std::int32_t(grid.size()));
  for (auto _ : state) m.terminal->CalculateEyeOpening();
  if (!m.terminal->AreResultsValid()) state.SkipWithError("no eye opening");
}
BENCHMARK(CalculateEyeOpeningOf300By300)->Unit(benchmark::kMillisecond);

constexpr int kMillionSide = 1000;

// The limit of the save and load: the same bytes written to a file and read back.
class FileRoundTrip {
 public:
  explicit FileRoundTrip(std::size_t size)
      : bytes_(size, 'x'), back_(size), path_("/tmp/irisgauge_bench_" + std::to_string(::getpid())) {}
  ~FileRoundTrip() { std::remove(path_.c_str()); }
  void operator()() {
    std::FILE* out = std::fopen(path_.c_str(), "wb");
    std::fwrite(bytes_.data(), 1, bytes_.size(), out);
    std::fclose(out);
    std::FILE* in = std::fopen(path_.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(back_.data(), 1, back_.size(), in));
    std::fclose(in);
  }

 private:
  std::vector<char> bytes_;
  std::vector<char> back_;
  std::string path_;
};

// A terminal of 10^6 points saved to and loaded from a memory stream, against its saved bytes
// written to a file and read back.
void SaveAndLoadAMillionPoints(benchmark::State& state) {
  Model m;
  m.model.GetRunState().Running().SetValue(true);  // no eye opening on load
  const std::vector<_ViEyeDiagramData> grid = Grid(kMillionSide);
  m.terminal->DataAppend(grid.data(), std::int32_t(grid.size()));
  std::uint64_t saved = 0;
  {
    com::ComPtr<IStream> stream;
    CreateStreamOnMemory(stream.Receive());
    m.terminal->PersistSave(stream.Get(), TRUE, 11);
    STATSTG stat{};
    stream->Stat(&stat, STATFLAG_NONAME);
    saved = stat.cbSize.QuadPart;
  }
  FileRoundTrip limit(saved);
  RunAgainstLimit(
      state,
      [&] {
        com::ComPtr<IStream> stream;
        CreateStreamOnMemory(stream.Receive());
        m.terminal->PersistSave(stream.Get(), TRUE, 11);
        stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
        if (m.terminal->PersistLoad(stream.Get(), 11) != S_OK) state.SkipWithError("load refused");
      },
      limit);
  if (m.terminal->GetPointCount() != kMillionSide * kMillionSide) state.SkipWithError("points lost");
  state.SetBytesProcessed(state.iterations() * std::int64_t(saved) * 2);
}
BENCHMARK(SaveAndLoadAMillionPoints)->Unit(benchmark::kMillisecond)->UseManualTime();

// The eye plot of a 300 x 300 grid: its worker from the conversion of the points until every
// stage (mesh, threshold contour, Rainbow's levels) is done.
struct PlotOfGrid {
  Model eye;
  CqzEYEPlotInformation context{nullptr, nullptr, nullptr};
  CqzEYEGradientEdit gradient{&context};
  std::unique_ptr<CqzEYEDataPlot> plot;
  explicit PlotOfGrid(int steps) {
    context.SetModel(&eye.model.GetAttributes());
    context.SetGradientEdit(&gradient);
    gradient.ApplyRainbow();
    const std::vector<_ViEyeDiagramData> records = Grid(steps);
    eye.terminal->DataAppend(records.data(), std::int32_t(records.size()));
    plot = std::make_unique<CqzEYEDataPlot>(eye.terminal);
    plot->Initalize(&context);
  }
};

void PlotWorkerOf300By300(benchmark::State& state) {
  PlotOfGrid grid(300);
  for (auto _ : state) {
    grid.plot->Rebuild();
    grid.plot->GetWorker().Start(grid.plot.get(), true, true, true);
    grid.plot->GetWorker().WaitForExit(NqzTools::CqzThread::kInfinite);
  }
  if (!grid.plot->GetWorker().IsDone()) state.SkipWithError("the worker did not finish");
}
BENCHMARK(PlotWorkerOf300By300)->Unit(benchmark::kMillisecond)->UseRealTime();

// From a started run to its end after Stop: how long a conversion waits for the worker.
void PlotWorkerAbortLatency(benchmark::State& state) {
  PlotOfGrid grid(300);
  for (auto _ : state) {
    grid.plot->GetWorker().Start(grid.plot.get(), true, true, true);
    grid.plot->GetWorker().Stop(true);
  }
}
BENCHMARK(PlotWorkerAbortLatency)->Unit(benchmark::kMillisecond)->UseRealTime();

// One pseudo-colour frame of about 200k vertices (448 x 448 points) at 800 x 600 off screen;
// 10 frames a second or more is the aim.
void PseudoColourFrameOf200kVertices(benchmark::State& state) {
  PlotOfGrid grid(448);
  grid.eye.model.GetAttributes().GetViewType().SetValue(PseudoColorPlot);
  grid.plot->DrawAll();
  grid.plot->GetWorker().WaitForExit(NqzTools::CqzThread::kInfinite);
  OffscreenFrame frame(800, 600);
  if (!frame.Ready()) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  frame.Project(0, 1e-9, 0, 1);
  for (auto _ : state) {
    gl::glClear(gl::GL_COLOR_BUFFER_BIT);
    grid.plot->DrawAll();
    gl::glFinish();
  }
  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PseudoColourFrameOf200kVertices)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
