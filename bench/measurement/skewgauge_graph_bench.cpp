// skewgauge_graph_bench.cpp - the output timing graph with 64 shown terminals of 10,000 delay
// steps each on a logarithmic BER axis (lines refined between the points) at 800 x 600 off
// screen: a data update followed by a frame, 10 frames a second or more is the aim; and the
// rebuild of all plots' vertices that a change of view or scale asks for
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "gl/gl.h"
#include "gl/mesa.h"
#include "qzframework/graph/qzGLEventContext.h"
#include "skewgauge/qzDUTDataTerminal.h"
#include "skewgauge/qzDUTDrawGraph.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "skewsweep.h"

namespace {

constexpr int kWidth = 800, kHeight = 600, kTerminals = 64, kPoints = 10000;

struct BenchGraph {
  BenchGraph() {
    model.Initalize();
    model.GetDUTAttributes().SetUnitInterval(100e-12);
    CqzDUTDataMgr& data = model.GetDataMgr();
    for (int port = 0; port < kTerminals / 16; ++port) {
      CqzDUTDataPort* added = data.AddPort("Bus", port + 1);
      for (int k = 0; k < 16; ++k) {
        CqzDUTDataTerminal* terminal = data.AddTerminal(added, "D", k, true);
        const std::vector<_ViOutTimData> sweep = SkewSweep(kPoints, 0.1e-12 * (port * 16 + k));
        terminal->DataAppend(std::int32_t(sweep.size()), sweep.data());
        terminal->SetShow(true);
      }
    }
    context = gl::MesaContext::Create();
    if (!context || !context->Bind(pixels.data(), kWidth, kHeight)) return;
    graph = std::make_unique<CqzDUTDrawGraph>(&model, nullptr, &events);
    graph->Initalize();
    graph->Resize(0, 0, kWidth, kHeight, 96, 96);
    // The renderer compiles its shaders on the first frame.
    graph->DrawAll();
    gl::glFinish();
  }
  ~BenchGraph() {
    graph.reset();
    if (context) context->Unbind();
  }

  CqzDUTMeasModel model;
  NqzTools::CqzGLEventContext events;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t(kWidth) * kHeight);
  std::unique_ptr<gl::MesaContext> context;
  std::unique_ptr<CqzDUTDrawGraph> graph;
};

void BM_UpdateDataAndFrame64x10k(benchmark::State& state) {
  BenchGraph bench;
  if (!bench.graph) return state.SkipWithError("no off-screen renderer");
  std::size_t vertices = 0;
  for (CqzDUTDataGLPlot& plot : bench.graph->GetPlots()) vertices += plot.GetLineVertices().size();
  for (auto _ : state) {
    bench.graph->OnUpdateData();
    bench.graph->DrawAll();
    gl::glFinish();
  }
  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["line vertices"] = double(vertices);
}
BENCHMARK(BM_UpdateDataAndFrame64x10k)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every plot rebuilt, as a switch of the scale asks: linear, then logarithmic with its refinement.
void BM_RebuildAllPlots64x10k(benchmark::State& state) {
  BenchGraph bench;
  if (!bench.graph) return state.SkipWithError("no off-screen renderer");
  for (auto _ : state) {
    bench.model.GetDUTAttributes().GetLogScale().SetValue(false);
    bench.model.GetDUTAttributes().GetLogScale().SetValue(true);
  }
}
BENCHMARK(BM_RebuildAllPlots64x10k)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
