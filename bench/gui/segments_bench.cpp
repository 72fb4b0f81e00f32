// segments_bench.cpp - the segment data source: single states and digits of a pattern window, and
// a window move on a long segment over loopback
#include <benchmark/benchmark.h>

#include "basetypes/conditionlist.h"
#include "panelcore/fwblocker.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentds.h"
#include "segmentpeer.h"

namespace {

// A 256-trace window of 3,000 vectors on an open segment; the states are local.
struct OpenWindow {
  OpenWindow(long width, long length, long window) : peer(width, length), ds(new VyrSegmentDs("LocalSegments/B")) {
    ds->Open(conditions);
    ds->CreateBuffer(buffer, conditions);
    ds->SetBufferStartAndLength(buffer, 0, window, conditions);
  }
  ~OpenWindow() {
    ds->DestroyBuffer(buffer, conditions);
    ds->Release();
  }
  SegmentPeer peer;
  ConditionList conditions;
  VyrSegmentDs* ds;
  SegmentBuffer* buffer = nullptr;
};

// Runs step(window, n) on a 256-trace window of 3,000 vectors under the view's block, as an
// editor holds it, with n walking over the window's states.
template <class Step>
void OnWindow(benchmark::State& state, Step step) {
  OpenWindow window(256, 3000, 3000);
  FWBlocker blocker("segments_bench", window.conditions);
  blocker.Block();
  long n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(step(window, n));
    n += 7;
  }
}

void BM_SegmentGetState(benchmark::State& state) {
  char c = 0;
  OnWindow(state, [&c](OpenWindow& w, long n) { return w.ds->GetState(w.buffer, n % 3000, n % 256, c, w.conditions); });
}
BENCHMARK(BM_SegmentGetState);

// Setting through the data source: every window of the segment and the views (none) are told.
void BM_SegmentSetState(benchmark::State& state) {
  OnWindow(state, [](OpenWindow& w, long n) {
    return w.ds->SetState(w.buffer, n % 3000, n % 256, n & 1 ? '1' : '0', w.conditions);
  });
}
BENCHMARK(BM_SegmentSetState);

// A hexadecimal digit of four traces.
void BM_SegmentGetHexDigit(benchmark::State& state) {
  char c = 0;
  OnWindow(state, [&c](OpenWindow& w, long n) {
    return w.ds->GetDigit(w.buffer, n % 3000, n % 64, DATA_FORMAT_HEX, c, w.conditions);
  });
}
BENCHMARK(BM_SegmentGetHexDigit);

// A window of 1,024 vectors moved along a segment of 2^26 vectors and 16 traces: one pattern
// read a move, over loopback (the counter says how many).
void BM_SegmentWindowMove(benchmark::State& state) {
  OpenWindow window(16, 1l << 26, 1024);
  long start = 0;
  window.peer.mReads = 0;
  for (auto _ : state) {
    start = (start + 1024) % ((1l << 26) - 1024);
    benchmark::DoNotOptimize(window.ds->SetBufferStart(window.buffer, start, window.conditions));
  }
  state.counters["reads_per_move"] = static_cast<double>(window.peer.mReads) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SegmentWindowMove)->Unit(benchmark::kMillisecond);

}  // namespace
