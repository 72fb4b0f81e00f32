// testpatterns.cpp - the pattern frames of the continuous test patterns, the square wave and
// the scrambled random test patterns
#include "framegen/testpatterns.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "coding/ccoding.h"

namespace {

constexpr int kRandomPatternBytes = 2048;
constexpr int kRandomPatternBlocks = kRandomPatternBytes / 8;

struct Seed {
  std::uint32_t low;
  std::uint32_t high;
};
// By mode 4 to 7: seed B, A, C and D (the words of B).
constexpr Seed kSeeds[4] = {
    {0x85A38884, 0x034906BB}, {0xCAB6804F, 0x03C8B44D}, {0x7ACD4A8A, 0x03CA2144}, {0x85A38884, 0x034906BB}};
// Two local-fault ordered sets in one block.
constexpr unsigned char kLocalFault[8] = {0x55, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01};

// The frame's code words, its runs written out.
FrameWords PatternWords(const PatternFrame& frame) {
  FrameWords words;
  for (const auto& [word, count] : frame.runs) words.insert(words.end(), std::size_t(count), word);
  return words;
}

// The check sequence over the words behind the preamble, as every frame carries it, so that an
// analyzer accepts the pattern's frames.
void AddCheckSequence(PatternFrame& frame) {
  const FrameWords words = PatternWords(frame);
  frame.fcs = FrameCheckBytes(words, int(words.size()));
}

void AddPreamble(PatternFrame& frame) {
  frame.runs = {{kStart, 1}, {0x55, 6}, {0xD5, 1}};
}

// Every byte of the body a column of four.
void AddColumns(PatternFrame& frame, std::int32_t byte, int columns) { frame.runs.push_back({byte, 4 * columns}); }

// One half of every lane of the jitter pattern body as runs (byte, columns): low transition
// density, the change over, high transition density and the change back. Each half turns the
// lane's disparity over once, so the second half runs at the other disparity.
constexpr std::pair<std::int32_t, int> kJitterHalfLane[] = {
    {0x7E, 132}, {0xF4, 1}, {0xEB, 1}, {0xF4, 1}, {0xEB, 1}, {0xF4, 1}, {0xEB, 1}, {0xF4, 1}, {0xAB, 1},
    {0xB5, 40},  {0xEB, 1}, {0xF4, 1}, {0xEB, 1}, {0xF4, 1}, {0xEB, 1}, {0xF4, 1}, {0xEB, 1}, {0xF4, 1}};
// Lane 0 opens with D11.0 in place of D30.3, which sets its disparity against lanes 1 to 3.
constexpr std::int32_t kLaneZeroOpening = 0x0B;

PatternFrame MakeJitterPatternFrame() {
  PatternFrame frame;
  AddPreamble(frame);
  const std::size_t body = frame.runs.size();
  for (int half = 0; half < 2; ++half)
    for (const auto& [byte, columns] : kJitterHalfLane) AddColumns(frame, byte, columns);
  frame.runs[body].second -= 1;
  frame.runs.insert(frame.runs.begin() + std::ptrdiff_t(body), {kLaneZeroOpening, 1});
  AddCheckSequence(frame);
  return frame;
}

PatternFrame MakeRandomPatternFrame() {
  constexpr std::int32_t kSequence[12] = {0xBE, 0xD7, 0x23, 0x47, 0x6B, 0x8F, 0xB3, 0x14, 0x5E, 0xFB, 0x35, 0x59};
  PatternFrame frame;
  AddPreamble(frame);
  for (int repeat = 0; repeat < 31; ++repeat)
    for (std::int32_t byte : kSequence) AddColumns(frame, byte, 1);
  AddCheckSequence(frame);
  return frame;
}

// The buffer length in bytes by half period 4 to 11: whole periods, a multiple of 128 bits.
constexpr int kSquareWaveBytes[8] = {256, 160, 96, 224, 256, 288, 160, 352};

}  // namespace

const PatternFrame& JitterPatternFrame() {
  static const PatternFrame frame = MakeJitterPatternFrame();
  return frame;
}

const PatternFrame& RandomPatternFrame() {
  static const PatternFrame frame = MakeRandomPatternFrame();
  return frame;
}

int BuildPatternLanes(const PatternFrame& frame, LaneSet& laneData) {
  const FrameWords words = PatternWords(frame);
  const int columns = int(words.size()) / 4 + 4;
  for (auto& lane : laneData) lane.assign(std::size_t(columns), 0);
  for (std::size_t i = 0; i < words.size(); ++i) laneData[i % 4][i / 4] = words[i];
  const auto fcsColumn = words.size() / 4;
  for (std::size_t lane = 0; lane < 4; ++lane) {
    laneData[lane][fcsColumn] = frame.fcs[lane];
    laneData[lane][fcsColumn + 1] = lane == 0 ? kTerminate : kIdle;
    laneData[lane][fcsColumn + 2] = kAlign;
    laneData[lane][fcsColumn + 3] = kSkip;
  }
  return columns;
}

std::vector<unsigned char> SquareWave(int half) {
  half = std::clamp(half, 4, 11);
  std::vector<unsigned char> buffer(std::size_t(kSquareWaveBytes[half - 4]), 0);
  for (std::size_t p = 0; p < buffer.size() * 8; ++p)
    if (p % std::size_t(2 * half) < std::size_t(half)) buffer[p / 8] |= static_cast<unsigned char>(0x80u >> (p % 8));
  return buffer;
}

void ScramblePattern(unsigned char* buffer, std::uint32_t seedLow, std::uint32_t seedHigh, int length, int mode) {
  CCoding coding;
  coding.words[0] = seedLow;
  coding.words[1] = seedHigh;
  for (int i = 0; i < length; ++i) buffer[i] = coding.get_prbs_58_byte(mode, buffer[i]);
}

void BytesToBlocks(const unsigned char* buffer, Block* blocks, int count) {
  for (int b = 0; b < count; ++b) {
    blocks[b].control = 1;
    std::copy(buffer + 8 * b, buffer + 8 * b + 8, blocks[b].bytes.begin());
  }
}

BitStream RandomTestPattern(int mode) {
  const Seed seed = kSeeds[std::clamp(mode, int(kModeRandomTest1), int(kModeRandomTest4)) - kModeRandomTest1];
  const bool localFault = mode == kModeRandomTest1 || mode == kModeRandomTest4;
  std::vector<unsigned char> buffer(kRandomPatternBytes);
  for (int i = 0; i < kRandomPatternBytes / 2; ++i) {
    const unsigned char data = localFault ? kLocalFault[i % 8] : 0x00;
    buffer[std::size_t(i)] = data;
    buffer[std::size_t(i + kRandomPatternBytes / 2)] = static_cast<unsigned char>(~data);
  }
  const int half = kRandomPatternBytes / 2;
  ScramblePattern(buffer.data(), seed.low, seed.high, half, 0);
  // The second half from the inverted seed; the scrambler's mode 1 inverts it.
  ScramblePattern(buffer.data() + half, seed.low, seed.high | 0xFC000000u, half, 1);
  std::vector<Block> blocks(kRandomPatternBlocks);
  BytesToBlocks(buffer.data(), blocks.data(), kRandomPatternBlocks);
  std::uint64_t unused = 0;
  return Serialize64b66b(blocks.data(), kRandomPatternBlocks, false, unused, false);
}
