// testpatterns.h - the seven test patterns: the continuous jitter and random test patterns as
// XAUI lanes, the square wave and the four scrambled random test patterns
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "framegen/tengcoding.h"
#include "framegen/xauicoding.h"

// The "Ethernet Mode" values.
enum EthernetMode {
  kModeFrames = 0,
  kModeJitterPattern = 1,
  kModeRandomPattern = 2,
  kModeSquareWave = 3,
  kModeRandomTest1 = 4,
  kModeRandomTest4 = 7,
};

// A pattern frame: its code words as runs (word, count) and its check-sequence bytes by lane,
// the CRC-32 of the words behind the preamble.
struct PatternFrame {
  std::vector<std::pair<std::int32_t, int>> runs;
  std::array<int, 4> fcs{};
};
const PatternFrame& JitterPatternFrame();
const PatternFrame& RandomPatternFrame();

// The frame's words by lane, then the check-sequence column, /T/ /K/ /K/ /K/, /A/ and /R/.
// The number of columns.
int BuildPatternLanes(const PatternFrame& frame, LaneSet& laneData);

// The continuous jitter (kModeJitterPattern) or random test pattern 32 times over as the segment
// file of XAUI lanes at path, the disparities running on; 0, or what WriteXauiText failed with.
int WriteXauiPatternFile(int mode, const std::string& path, const std::string& name, std::FILE* log,
                         XauiDisparity& disparity);

// Whole periods of half ones and half zeros (half 4 to 11), most significant bit first.
std::vector<unsigned char> SquareWave(int half);

// length bytes through the byte scrambler from the state (low, high) in the mode.
void ScramblePattern(unsigned char* buffer, std::uint32_t seedLow, std::uint32_t seedHigh, int length, int mode);
// Every eight bytes one control block.
void BytesToBlocks(const unsigned char* buffer, Block* blocks, int count);
// Random test pattern 1 to 4 (mode 4 to 7): 256 control blocks serialised, 16896 bits.
BitStream RandomTestPattern(int mode);
