// wobblegauge_graph_bench.cpp - one off-screen frame of the spectrum graph's traces: 8 terminals
// whose reduced linear envelopes hold about 3000 vertices each, drawn at 800 x 600 (aim: under
// 50 ms a frame)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <list>
#include <random>
#include <vector>

#include "gl/gl.h"
#include "offscreenframe.h"
#include "wobblegauge/qzSPECJITDataGLPlot.h"
#include "wobblegauge/qzSPECJITDataTerminal.h"
#include "wobblegauge/qzSPECJITMeasModel.h"
#include "wobblegauge/qzSPECJITPlotInformation.h"

namespace {

constexpr int kTraces = 8;
constexpr std::int64_t kPoints = 200000;

// Filling the terminals and attaching the plots happen before the timed loop, so an iteration
// covers only clearing, drawing and finishing one frame.
void FrameOfEightTraces(benchmark::State& state) {
  CqzSPECJITMeasModel model;
  model.Initalize();
  model.GetAttributes().GetDisplayPowerUnits().SetValue(PowerDB);
  // The linear envelope: every display column holds points, two vertices each.
  model.GetAttributes().GetLogScale().SetValue(false);
  CqzSPECJITDataPort* port = model.GetDataMgr().AddPort("Analyzer", 1);
  // The fixed seed gives every run the same powers, while the generator runs on across terminals
  // so that the traces differ.
  std::mt19937 random(5);
  std::uniform_real_distribution<float> power(1e-9f, 1e-3f);
  std::vector<float> powers(kPoints);
  const double frequencies[] = {1e3, 2e3};
  const double topPowers[] = {0.5, 0.25};
  CqzSPECJITPlotInformation information(nullptr, nullptr, nullptr);
  information.SetAttributes(&model.GetAttributes());
  // A list never relocates its elements, so an attached plot keeps its address while later ones
  // are added.
  std::list<CqzSPECJITDataGLPlot> plots;
  std::size_t vertices = 0;
  for (int t = 0; t < kTraces; ++t) {
    CqzSPECJITDataTerminal* terminal = model.GetDataMgr().AddTerminal(port, "In", t + 1, true);
    for (float& p : powers) p = power(random);
    terminal->Fill(10.0f, 1e-9f, 1e-3f, 1.0f, powers.data(), kPoints, 1e-9, 2, frequencies, topPowers);
    plots.emplace_back(terminal);
    plots.back().Attach(&information);
    vertices += plots.back().Vertices().size();
  }
  OffscreenFrame frame(800, 600);
  if (!frame.Ready()) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  // As 10*log10, powers of 1e-9 to 1e-3 are -90 to -30, inside the -100 to 0 given here.
  frame.Project(0, 2e6, -100, 0);
  for (auto _ : state) {
    gl::glClear(gl::GL_COLOR_BUFFER_BIT);
    for (CqzSPECJITDataGLPlot& plot : plots) plot.DrawAll();
    // Blocks until the drawing is complete; without it the loop could time little more than
    // queuing commands.
    gl::glFinish();
  }
  state.counters["vertices/trace"] = double(vertices) / kTraces;
  // The plots were built on the model's terminals, so they go before the model is finalized.
  plots.clear();
  model.Finalize();
}
// Wall-clock time also counts rendering done outside the calling thread.
BENCHMARK(FrameOfEightTraces)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
