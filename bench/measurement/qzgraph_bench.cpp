// qzgraph_bench.cpp - the measurement graph's pick pass at 800 x 600: a pointer move over the
// markers alone, and a click with a plot of 10^4 vertices
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "gl/gl.h"
#include "gl/mesa.h"
#include "graph/testgraph.h"
#include "qzframework/graph/qzGLGraphHitTest.h"
#include "winlite/types.h"

namespace {

using namespace NqzTools;
using graphtest::TestGraph;

constexpr int kWidth = 800, kHeight = 600;

// An 800 x 600 graph over ranges 0..10 with a sine plot of the vertices given.
struct BenchGraph {
  explicit BenchGraph(int vertices) {
    context = gl::MesaContext::Create();
    if (!context || !context->Bind(pixels.data(), kWidth, kHeight)) return;
    gl::glViewport(0, 0, kWidth, kHeight);
    graph = std::make_unique<TestGraph>(&model, nullptr);
    hitTest = std::make_unique<CqzGLGraphHitTest>(*graph, kHeight);
    graph->context.SetHitTest(hitTest.get());
    graphtest::SetRange(graph->GetDataRanges(), 0, 0, 10);
    graphtest::SetRange(graph->GetDataRanges(), 1, 0, 10);
    for (int i = 0; i < vertices; ++i) {
      const double x = 10.0 * i / vertices;
      graph->plot.points.emplace_back(x, 5 + 4 * std::sin(x * 3));
    }
    graph->Initalize();
    graph->Resize(0, 0, kWidth, kHeight, 96, 96);
  }
  ~BenchGraph() {
    graph.reset();
    if (context) context->Unbind();
  }
  // The window point of data coordinates: the plot is (64, 32, 720, 552).
  static std::uint32_t Point(double x, double y) {
    return std::uint32_t(winlite::MAKELPARAM(int(64 + x / 10 * 720), kHeight - int(32 + y / 10 * 552)));
  }

  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t(kWidth) * kHeight);
  std::unique_ptr<gl::MesaContext> context;
  graphtest::FakeModel model;
  std::unique_ptr<TestGraph> graph;
  std::unique_ptr<CqzGLGraphHitTest> hitTest;
};

// A pointer move over a marker crossing: plots are left out of the pass.
void BM_PickPassOnMouseMove(benchmark::State& state) {
  BenchGraph bench(int(state.range(0)));
  if (!bench.graph) return state.SkipWithError("no off-screen renderer");
  int handled = 0;
  for (auto _ : state) bench.graph->context.Dispatch(winlite::WM_MOUSEMOVE, 0, BenchGraph::Point(2, 2), &handled);
  if (!handled) state.SkipWithError("the markers were not reached");
}
BENCHMARK(BM_PickPassOnMouseMove)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

// A left click on the plot: markers and the plot of 10^4 vertices are hit-tested.
void BM_PickPassOnClick(benchmark::State& state) {
  BenchGraph bench(int(state.range(0)));
  if (!bench.graph) return state.SkipWithError("no off-screen renderer");
  int handled = 0;
  for (auto _ : state) {
    bench.graph->context.Dispatch(winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, BenchGraph::Point(2, 2), &handled);
    bench.graph->context.Dispatch(winlite::WM_LBUTTONUP, 0, BenchGraph::Point(2, 2), &handled);
  }
}
BENCHMARK(BM_PickPassOnClick)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
