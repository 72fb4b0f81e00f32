// xauicoding.h - a frame spread over the four XAUI lanes with its check sequence, terminate
// column and idle gap, 8b/10b coded lane by lane, and the gap rule of the XAUI output
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "framegen/framegenapp.h"

// Four lanes of equal length: code words, or bits as the characters '0' and '1'.
using LaneSet = std::array<std::vector<std::int32_t>, 4>;

// A uniform fraction from 0 to 1: the draw behind the idle gap's /A/ columns.
using UniformSource = std::function<double()>;

// The running disparity of every lane (0 negative), kept from frame to frame of a run, with the
// copies one frame's coding takes.
struct XauiDisparity {
  std::array<int, 4> running{};
  std::array<int, 4> startOfFrame{};
  // Just before and just after the marked column was coded.
  std::array<int, 4> beforeMarked{};
  std::array<int, 4> afterMarked{};
};

// The columns between two /A/ columns of the idle gap: 16 to 32.
int DrawCountdown(const UniformSource& uniform);

// Frame word i into lane i mod 4 at position i div 4, for the n words of the frame.
void DistributeToLanes(const FrameWords& frame, int n, LaneSet& lanes);
// The frame's n words, the four check-sequence bytes, /T/ with /K/ in the higher lanes of its
// column, then for a gap above 0 an /A/ column and gap / 4 - 1 columns of /K/, /R/ and /A/.
// The number of columns.
int BuildXauiLanes(const FrameWords& frame, int n, const std::array<int, 4>& fcs, int gap,
                   const UniformSource& uniform, LaneSet& laneData);
// Codes every lane into bits, first bit first: 10 bits a column, or the low 8 bits of the code
// word with coding off. The disparities run on; at markedColumn they are recorded. The bits a lane.
int CodeLanes8b10b(const LaneSet& laneData, int columns, LaneSet& bitLanes, bool codingOn, int markedColumn,
                   XauiDisparity& disparity);
// Counts down from counter for a byte that turns the disparity (a) and one that keeps it (b);
// false when the counter ran out first.
bool FindDisparityBytes(int& counter, int& a, int& b);
// Every lane that ended away from negative disparity gets a or b at the marked column.
void PatchDisparity(FrameWords& frame, int markedColumn, const XauiDisparity& disparity, int a, int b);
// The check sequence over words 8 to n - 1, least significant byte first.
std::array<int, 4> FrameCheckBytes(const FrameWords& frame, int n);

// One frame of n words coded into bitLanes. With endNegative (the last frame of a run) the
// marked column is patched and the frame coded again until every lane ends at negative
// disparity or 255 byte values have been tried. The bits a lane.
int CodeXauiFrame(FrameWords& frame, int n, int gap, bool codingOn, bool endNegative, const UniformSource& uniform,
                  XauiDisparity& disparity, LaneSet& bitLanes);

// The gap from gap on, in steps of 4 (up, or down while above 12), at which frame and gap fill a
// multiple of 64 columns, at least 410.
int AdjustGapXaui(unsigned length, int gap, bool up);
