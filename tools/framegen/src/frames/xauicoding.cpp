// xauicoding.cpp - the XAUI lanes of a frame, their 8b/10b coding, the end at negative
// disparity and the XAUI gap rule
#include "framegen/xauicoding.h"

#include <algorithm>
#include <cmath>

#include "coding/ccoding.h"

namespace {

constexpr int kSearchStart = 255;

void Put(LaneSet& lanes, int position, std::int32_t word) {
  lanes[std::size_t(position % 4)][std::size_t(position / 4)] = word;
}

void PutColumn(LaneSet& lanes, int column, std::int32_t word) {
  for (auto& lane : lanes) lane[std::size_t(column)] = word;
}

}  // namespace

int DrawCountdown(const UniformSource& uniform) {
  const double fraction = std::clamp(uniform(), 0.0, 1.0);
  return int(std::floor((fraction + 1.0) * 16.0 + 0.5));
}

void DistributeToLanes(const FrameWords& frame, int n, LaneSet& lanes) {
  for (int i = 0; i < n; ++i) Put(lanes, i, frame[std::size_t(i)]);
}

int BuildXauiLanes(const FrameWords& frame, int n, const std::array<int, 4>& fcs, int gap,
                   const UniformSource& uniform, LaneSet& laneData) {
  const int terminateColumn = (n + 4) / 4;
  const int gapColumns = gap > 0 ? 1 + (gap - 4) / 4 : 0;
  const int columns = terminateColumn + 1 + std::max(gapColumns, 0);
  for (auto& lane : laneData) lane.assign(std::size_t(columns), 0);
  DistributeToLanes(frame, n, laneData);
  for (int k = 0; k < 4; ++k) Put(laneData, n + k, fcs[std::size_t(k)]);
  Put(laneData, n + 4, kTerminate);
  for (int lane = (n + 4) % 4 + 1; lane < 4; ++lane) laneData[std::size_t(lane)][std::size_t(terminateColumn)] = kIdle;
  if (gap <= 0) return terminateColumn + 1;
  int column = terminateColumn + 1;
  PutColumn(laneData, column++, kAlign);
  int countdown = DrawCountdown(uniform);
  for (; column < columns; ++column) {
    if (countdown == 0) {
      PutColumn(laneData, column, kAlign);
      countdown = DrawCountdown(uniform);
    } else {
      PutColumn(laneData, column, countdown % 2 ? kSkip : kIdle);
    }
    --countdown;
  }
  return columns;
}

int CodeLanes8b10b(const LaneSet& laneData, int columns, LaneSet& bitLanes, bool codingOn, int markedColumn,
                   XauiDisparity& disparity) {
  const int width = codingOn ? 10 : 8;
  for (auto& lane : bitLanes) lane.assign(std::size_t(columns * width), '0');
  for (int column = 0; column < columns; ++column) {
    if (column == markedColumn) disparity.beforeMarked = disparity.running;
    for (std::size_t lane = 0; lane < 4; ++lane) {
      const auto word = unsigned(laneData[lane][std::size_t(column)]);
      const int symbol = codingOn ? CCoding::code_8b_to_10b(word, &disparity.running[lane]) : int(word & 0xFF);
      std::int32_t* bits = bitLanes[lane].data() + column * width;
      for (int bit = 0; bit < width; ++bit) bits[bit] = (symbol >> (width - 1 - bit)) & 1 ? '1' : '0';
    }
    if (column == markedColumn) disparity.afterMarked = disparity.running;
  }
  return columns * width;
}

bool FindDisparityBytes(int& counter, int& a, int& b) {
  a = b = -1;
  while (counter > 0 && (a < 0 || b < 0)) {
    const int value = counter--;
    int running = 0;
    CCoding::code_8b_to_10b(unsigned(value), &running);
    (running != 0 ? a : b) = value;
  }
  return counter > 0;
}

void PatchDisparity(FrameWords& frame, int markedColumn, const XauiDisparity& disparity, int a, int b) {
  for (std::size_t lane = 0; lane < 4; ++lane) {
    if (disparity.running[lane] == 0) continue;
    const bool kept = disparity.beforeMarked[lane] == disparity.afterMarked[lane];
    frame[std::size_t(markedColumn * 4) + lane] = kept ? a : b;
  }
}

std::array<int, 4> FrameCheckBytes(const FrameWords& frame, int n) {
  std::vector<unsigned> words(frame.begin() + 8, frame.begin() + n);
  const std::uint32_t fcs = CCoding::Get_CRC(words.data(), words.size());
  return {int(fcs & 0xFF), int(fcs >> 8 & 0xFF), int(fcs >> 16 & 0xFF), int(fcs >> 24)};
}

int CodeXauiFrame(FrameWords& frame, int n, int gap, bool codingOn, bool endNegative, const UniformSource& uniform,
                  XauiDisparity& disparity, LaneSet& bitLanes) {
  const int markedColumn = n / 4 - 2;
  disparity.startOfFrame = disparity.running;
  int counter = kSearchStart;
  LaneSet laneData;
  for (;;) {
    const int columns = BuildXauiLanes(frame, n, FrameCheckBytes(frame, n), gap, uniform, laneData);
    const int bits = CodeLanes8b10b(laneData, columns, bitLanes, codingOn, markedColumn, disparity);
    const bool negative = std::all_of(disparity.running.begin(), disparity.running.end(), [](int d) { return d == 0; });
    int a = 0;
    int b = 0;
    if (!endNegative || !codingOn || negative || counter <= 0 || !FindDisparityBytes(counter, a, b)) return bits;
    PatchDisparity(frame, markedColumn, disparity, a, b);
    disparity.running = disparity.startOfFrame;
  }
}

int AdjustGapXaui(unsigned length, int gap, bool up) {
  for (;;) {
    const long columns = (long(gap) + long(length) + 26 + 3) / 4;
    if (columns * 10 % 128 == 0 && columns * 10 >= 4096) return gap;
    if (gap <= 12) {
      up = true;
      gap += 4;
    } else {
      gap += up ? 4 : -4;
    }
  }
}
