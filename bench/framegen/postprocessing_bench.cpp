// postprocessing_bench.cpp - post processing of captures: the XAUI frame check of 500 long frames
// out of a loop of 4000 (every frame's place searched anew), and the 10GBASE-R block
// synchronisation and descrambling per captured bit
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "framegen/capturedecode.h"
#include "framegen/framecheck.h"
#include "framegen/framegenapp.h"
#include "framegen/tengcoding.h"
#include "framegen/xauicoding.h"

namespace {

constexpr int kLoopFrames = 4000;
constexpr int kCapturedFrames = 500;

void SetUp(CFramegenApp& app, bool tenG) {
  app.output10G = tenG;
  app.outputXaui = !tenG;
  app.dataLength = kLongestPayload;
  app.frameCount = kLoopFrames;
  app.payloadOrder = 7;
}

// The lanes of the loop's last 500 frames, decoded from their first frame start on.
XauiLaneChars XauiCapture(CFramegenApp& app, int& columns) {
  int n = 0;
  for (int i = 0; i < kLoopFrames - kCapturedFrames; ++i) app.BuildFrame(i == 0, n);
  XauiDisparity disparity;
  std::array<std::string, 4> lanes;
  LaneSet bits;
  const UniformSource half = [] { return 0.5; };
  for (int i = 0; i < kCapturedFrames; ++i) {
    FrameWords frame = app.BuildFrame(false, n);
    const int count = CodeXauiFrame(frame, n, 64, true, false, half, disparity, bits);
    for (std::size_t lane = 0; lane < 4; ++lane)
      for (int b = 0; b < count; ++b) lanes[lane] += char(bits[lane][std::size_t(b)]);
  }
  XauiLaneChars chars;
  const int start = FindFrameStart(lanes[0]);
  for (std::size_t lane = 0; lane < 4; ++lane) chars[lane] = DecodeXauiLane(lanes[lane], start);
  columns = XauiColumnCount(int(lanes[0].size()), {start, start, start, start});
  return chars;
}

void BM_XauiCheckOfALongLoop(benchmark::State& state) {
  CFramegenApp app;
  SetUp(app, false);
  int columns = 0;
  const XauiLaneChars chars = XauiCapture(app, columns);
  for (auto _ : state) {
    CFrameChecker checker(app, nullptr);
    checker.NewRun();
    if (!checker.CheckFramesXaui(chars, columns) || checker.xaui.frames < kCapturedFrames - 3) {
      state.SkipWithError("frames not checked");
      return;
    }
  }
  state.counters["frames"] = kCapturedFrames;
}
BENCHMARK(BM_XauiCheckOfALongLoop)->Unit(benchmark::kMillisecond);

void BM_BlockSyncAndDescramble(benchmark::State& state) {
  CFramegenApp app;
  SetUp(app, true);
  app.frameCount = 200;
  std::string capture(5, '1');
  Run10G(app, 12, true, false, [&](const BitStream& stream, bool, bool) {
    for (int i = 0; i < stream.bits; ++i) capture += (stream.bytes[std::size_t(i / 8)] >> (7 - i % 8) & 1) ? '1' : '0';
    return true;
  });
  std::vector<BlockRecord> blocks;
  CCoding coding;
  for (auto _ : state) {
    if (AlignBlocks(capture, blocks) != 5) {
      state.SkipWithError("not aligned");
      return;
    }
    DescrambleBlocks(coding, blocks);
    benchmark::DoNotOptimize(blocks.data());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(capture.size()) / 8);
  state.counters["Mbit/s"] =
      benchmark::Counter(double(capture.size()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BlockSyncAndDescramble)->Unit(benchmark::kMillisecond);

}  // namespace
