// patternfile.cpp - the continuous XAUI test patterns written as segment files
#include "framegen/segmenttext.h"
#include "framegen/testpatterns.h"

namespace {

constexpr int kPatternRepeats = 32;

}  // namespace

int WriteXauiPatternFile(int mode, const std::string& path, const std::string& name, std::FILE* log,
                         XauiDisparity& disparity) {
  // Shared by all repeats, so the file stays open and its line counts run on until the last one
  // closes it.
  SegmentFile counters;
  LaneSet laneData;
  LaneSet bitLanes;
  const int columns =
      BuildPatternLanes(mode == kModeJitterPattern ? JitterPatternFrame() : RandomPatternFrame(), laneData);
  int written = 0;
  for (int repeat = 0; repeat < kPatternRepeats && written == 0; ++repeat) {
    // Coded anew for each repeat with the same disparity object, so the running disparity can
    // carry over between repeats.
    const int bits = CodeLanes8b10b(laneData, columns, bitLanes, true, -1, disparity);
    written = WriteXauiText(bitLanes, bits, path, counters, name, repeat == 0, repeat == kPatternRepeats - 1, log, 10);
  }
  return written;
}
