// capturefixture.h - captures the tests make from the generator's own frames: the looped segment
// of a run, read by the analyzer from a chosen frame on, and checked with a frame checker
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framegen/capturedecode.h"
#include "framegen/framecheck.h"
#include "framegen/framegenapp.h"
#include "framegen/tengcoding.h"
#include "framegen/xauicoding.h"

// One looped run: its bits and where each frame's start lies in them.
struct LoopedRun {
  std::array<std::string, 4> lanes;  // lane 0 only for 10GBASE-R
  std::vector<int> frameStarts;      // in bits from the run's start, by position
};

inline void SetUpRun(CFramegenApp& app, bool tenG, unsigned length, int frames, int order = 7) {
  app.output10G = tenG;
  app.outputXaui = !tenG;
  app.dataLength = length;
  app.frameCount = frames;
  app.payloadOrder = order;
}

// The run of the settings as the segment holds it, and the frame starts (the start block's
// header, or the first bit of the /S/ column).
inline LoopedRun MakeRun(CFramegenApp& app, bool patch = false) {
  LoopedRun run;
  if (app.output10G) {
    std::string tail;
    int headBits = 0;
    Run10G(app, 12, true, patch, [&](const BitStream& stream, bool first, bool last) {
      std::string text;
      for (int i = 0; i < stream.bits; ++i) text += (stream.bytes[std::size_t(i / 8)] >> (7 - i % 8) & 1) ? '1' : '0';
      if (first) {
        tail = text;
      } else if (last) {
        headBits = int(text.size());
        run.lanes[0] = text + tail + run.lanes[0];
      } else {
        run.frameStarts.push_back(int(run.lanes[0].size()));
        run.lanes[0] += text;
      }
      return true;
    });
    // The head moved in front: the first frame starts the run.
    for (int& start : run.frameStarts) start += headBits + int(tail.size());
    run.frameStarts.insert(run.frameStarts.begin(), 0);
    return run;
  }
  XauiDisparity disparity;
  LaneSet bitLanes;
  const UniformSource half = [] { return 0.5; };
  for (int i = 0; i < app.frameCount; ++i) {
    int n = 0;
    FrameWords frame = app.BuildFrame(i == 0, n);
    run.frameStarts.push_back(int(run.lanes[0].size()));
    const int bits = CodeXauiFrame(frame, n, 64, true, i == app.frameCount - 1, half, disparity, bitLanes);
    for (int lane = 0; lane < 4; ++lane)
      for (int b = 0; b < bits; ++b) run.lanes[std::size_t(lane)] += char(bitLanes[std::size_t(lane)][std::size_t(b)]);
  }
  return run;
}

// What the analyzer captures of the looped run: bits bits from bit from on.
inline std::string Capture(const std::string& run, int from, int bits) {
  const int size = int(run.size());
  from = (from % size + size) % size;
  std::string text;
  while (int(text.size()) < bits + from) text += run;
  return text.substr(std::size_t(from), std::size_t(bits));
}

// The XAUI capture of every lane aligned and decoded as post processing does it.
inline XauiLaneChars DecodeXaui(const std::array<std::string, 4>& lanes, int& columns) {
  const int align0 = FindAlignColumn(lanes[0]);
  const int start0 = FindFrameStart(lanes[0]);
  std::array<int, 4> starts{start0, 0, 0, 0};
  XauiLaneChars chars;
  chars[0] = DecodeXauiLane(lanes[0], start0);
  for (int lane = 1; lane < 4; ++lane) {
    starts[std::size_t(lane)] = AlignedStart(FindAlignColumn(lanes[std::size_t(lane)]), start0, align0);
    chars[std::size_t(lane)] = DecodeXauiLane(lanes[std::size_t(lane)], starts[std::size_t(lane)]);
  }
  columns = XauiColumnCount(int(lanes[0].size()), starts);
  return chars;
}

inline std::vector<BlockRecord> Sync10G(CCoding& coding, const std::string& capture, int& offset) {
  std::vector<BlockRecord> blocks;
  offset = AlignBlocks(capture, blocks);
  DescrambleBlocks(coding, blocks);
  return blocks;
}
