// oikit_bench.cpp - the GUI kit: loading window layouts, dispatching events, redrawing
#include <benchmark/benchmark.h>

#include <string>

#include "display/headless.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"

namespace {

// A kit on a headless backend for one benchmark.
struct HeadlessKit {
  // As a member, the backend is constructed before this body and destroyed after the destructor's,
  // so the kit has a live backend from install to exit.
  HeadlessKit() {
    CORE_SetNDApp("oikit_bench", &backend);
    RES_LibInstall();
  }
  ~HeadlessKit() { RES_LibExit(); }
  display::HeadlessBackend backend;
};

// windows layouts of widgets each: text areas, image areas and push buttons in a grid.
std::string Layouts(int windows, int widgets) {
  std::string text = "module bench\nicon Dot {\n  \"2 2 1 1\"\n  \"x c #000000\"\n  \"xx\"\n  \"xx\"\n}\n";
  static const char* const classes[] = {"NDTArea", "NDPBut", "NDIArea"};
  for (int w = 0; w < windows; ++w) {
    text += "window W" + std::to_string(w) + " NDWin {\n  box 0 0 1000 800\n  label \"Window\"\n";
    for (int i = 0; i < widgets; ++i) {
      // Ten widgets a row, 95 apart across and 30 down. Widget 23 is an NDIArea (23 % 3 = 2) at x
      // 10 + 3 * 95 = 295 and y 10 + 2 * 30 = 70.
      const char* cls = classes[i % 3];
      text += "  widget G" + std::to_string(i) + " " + cls + " {\n    box " + std::to_string(10 + (i % 10) * 95) +
              " " + std::to_string(10 + (i / 10) * 30) + " 90 25\n";
      // Remainder 2 is the index of NDIArea in classes, so image areas get the icon and the other
      // two classes a label; reordering classes means changing this test.
      text += i % 3 == 2 ? "    icon Dot\n" : "    label \"Item " + std::to_string(i) + "\"\n";
      text += "  }\n";
    }
    text += "}\n";
  }
  return text;
}

void BM_Load100WindowsOf50Widgets(benchmark::State& state) {
  HeadlessKit kit;
  const std::string text = Layouts(100, 50);
  for (auto _ : state) {
    if (!NDRLib::LoadLibText("bench", text, "bench.dat")) state.SkipWithError("load failed");
    for (int w = 0; w < 100; ++w) {
      // The window lives for one pass of this loop, so none is left when the library it was built
      // from is unloaded.
      NDWin win("bench", ("W" + std::to_string(w)).c_str());
      benchmark::DoNotOptimize(win.GetWgtCount());
    }
    // Unloading is part of the timed work and lets the next iteration load the same library name
    // afresh.
    NDRLib::UnloadLib("bench");
  }
}
BENCHMARK(BM_Load100WindowsOf50Widgets)->Unit(benchmark::kMillisecond);

void BM_Dispatch100000Events(benchmark::State& state) {
  HeadlessKit kit;
  NDRLib::LoadLibText("bench", Layouts(1, 50), "bench.dat");
  NDWin win("bench", "W0");
  win.Show();
  // Handles what is pending after Show before timing starts, so that the first iteration isn't
  // charged for it.
  NDEvent::ProcessPending();
  for (auto _ : state) {
    // Filling the queue is kept out of the measurement; only taking the events out and dispatching
    // them is timed.
    state.PauseTiming();
    for (int i = 0; i < 100000; ++i) {
      display::InputEvent e;
      e.surface = win.GetId();
      if (i % 2) {
        e.kind = display::InputEvent::Kind::MouseMove;
        // The remainders keep the pointer inside the 1000 by 800 window while it moves: i = 143
        // gives x 1001 % 1000 = 1 and y 429.
        e.at = {(i * 7) % 1000, (i * 3) % 800};
      } else {
        e.kind = display::InputEvent::Kind::Key;
        e.ch = U'a';
      }
      kit.backend.Queue().Inject(e);
    }
    state.ResumeTiming();
    while (kit.backend.Queue().Queued()) NDEvent::ProcessNext();
  }
}
BENCHMARK(BM_Dispatch100000Events)->Unit(benchmark::kMillisecond);

void BM_HeadlessRedrawOf500Widgets(benchmark::State& state) {
  HeadlessKit kit;
  std::string text = Layouts(1, 500);
  NDRLib::LoadLibText("bench", text, "bench.dat");
  NDWin win("bench", "W0");
  win.Show();
  for (auto _ : state) {
    win.Redraw();
    benchmark::DoNotOptimize(kit.backend.SurfaceOf(win.GetId())->Ops().size());
  }
}
BENCHMARK(BM_HeadlessRedrawOf500Widgets)->Unit(benchmark::kMillisecond);

}  // namespace
