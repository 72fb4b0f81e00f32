// segmentgrid_bench.cpp - the segment grid over a scripted server on loopback: a page scroll by
// the vertical scroll bar through a segment of 2^26 vectors, and a redraw of 128 x 80 pattern
// cells on the recorded canvas and through Qt's offscreen platform, with the commands each sends
#include <benchmark/benchmark.h>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "display/headless.h"
#include "display_qt/qtbackend.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwin.h"
#include "panelcore/classregistration.h"
#include "segments/editor/patternedit.h"
#include "segments/editor/segmentgridmanager.h"
#include "segmentpeer.h"
#include "vyrbuildtree.h"
#include "offscreenqt.h"

namespace {

// A grid wide enough for 128 binary digits and high enough for 80 rows.
const char* const kGridLayout = R"(module gridbench
window W NDWin {
  box 0 0 1660 1360
  widget G SegmentGridManager {
    box 0 0 1660 1360
    dx 12
    dy 16
    offx 6
    offy 13
    AddrDispExtX 80
    DigitDispExtY 64
    SegmentLabelExtY 20
    AddrBarExtX 16
    DigitBarExtY 16
  }
}
)";

// The kit on the backend with the GUI's classes and resources, and the grid's window on the
// peer's segment "LocalSegments/B".
class GridOnPeer {
public:
  GridOnPeer(benchmark::State& state, display::Backend& backend, long width, long length) : peer(width, length) {
    CORE_SetNDApp("segmentgrid_bench", &backend);
    RES_LibInstall();
    panelcore::RegisterClasses();
    if (NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()) != 1 ||
        NDRLib::LoadLibText("gridbench", kGridLayout, "gridbench.dat") != 1) {
      state.SkipWithError("the kit resources did not load");
      return;
    }
    window = new NDWin("gridbench", "W");
    grid = dynamic_cast<SegmentGridManager*>(window->GetNamedWgt("G"));
    ConditionList conditions;
    if (!grid || grid->HookOn(0, 0, Dstring("LocalSegments/B"), conditions) != 0) {
      state.SkipWithError("the grid did not bind");
      return;
    }
    window->Show();
    if (!dynamic_cast<PatternEdit*>(grid->GetEdit()) || !grid->IsOk(0, 0)) {
      state.SkipWithError("no pattern view on the segment");
      return;
    }
    ready = true;
  }
  ~GridOnPeer() {
    if (window) {
      window->Terminate();
      delete window;
    }
    RES_LibExit();
  }
  GridOnPeer(const GridOnPeer&) = delete;
  GridOnPeer& operator=(const GridOnPeer&) = delete;

  SegmentPeer peer;
  NDWin* window = nullptr;
  SegmentGridManager* grid = nullptr;
  bool ready = false;
};

// Page after page down a segment of 2^26 vectors and 16 traces, by the scroll bar.
void BM_SegmentGridPageScroll(benchmark::State& state) {
  display::HeadlessBackend backend;
  constexpr long kLength = 1l << 26;
  GridOnPeer on(state, backend, 16, kLength);
  if (!on.ready) return;
  const long page = on.grid->GetNumDispVectors(0);
  long position = 0;
  on.peer.mReads = 0;
  on.peer.mBlocks = 0;
  for (auto _ : state) {
    position = (position + page) % (kLength - page);
    on.grid->GetVertBar()->SetPos(position, 1);
  }
  const double scrolls = static_cast<double>(state.iterations());
  state.counters["reads_per_scroll"] = static_cast<double>(on.peer.mReads) / scrolls;
  state.counters["blocks_per_scroll"] = static_cast<double>(on.peer.mBlocks) / scrolls;
  state.counters["rows"] = static_cast<double>(page);
}
BENCHMARK(BM_SegmentGridPageScroll)->Unit(benchmark::kMillisecond);

// The pattern view of 128 traces in binary drawn on the recorded canvas.
void BM_SegmentGridRedrawRecorded(benchmark::State& state) {
  display::HeadlessBackend backend;
  GridOnPeer on(state, backend, 128, 4096);
  if (!on.ready) return;
  on.peer.mReads = 0;
  on.peer.mBlocks = 0;
  for (auto _ : state) {
    display::RecordingCanvas canvas;
    on.grid->GetEdit()->NfyRedraw(canvas);
    benchmark::DoNotOptimize(canvas.ops.size());
  }
  const double redraws = static_cast<double>(state.iterations());
  state.counters["cells"] = static_cast<double>(on.grid->GetNumDispDigits(0) * on.grid->GetNumDispVectors(0));
  state.counters["reads_per_redraw"] = static_cast<double>(on.peer.mReads) / redraws;
  state.counters["blocks_per_redraw"] = static_cast<double>(on.peer.mBlocks) / redraws;
}
BENCHMARK(BM_SegmentGridRedrawRecorded)->Unit(benchmark::kMillisecond);

// The whole window painted through Qt's offscreen platform.
void BM_SegmentGridRedrawOffscreen(benchmark::State& state) {
  display::QtBackend* backend = OffscreenQt(state);
  if (backend == nullptr) return;
  GridOnPeer on(state, *backend, 128, 4096);
  if (!on.ready) return;
  for (auto _ : state) on.window->Redraw();
  state.counters["cells"] = static_cast<double>(on.grid->GetNumDispDigits(0) * on.grid->GetNumDispVectors(0));
}
BENCHMARK(BM_SegmentGridRedrawOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
