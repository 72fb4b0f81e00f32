// tengcoding.h - a frame cut into 64b/66b blocks, serialised through the scrambler, and the gap
// rule of the 10GBASE-R output
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "framegen/framegenapp.h"

class CCoding;

// One 66-bit block: a control block's byte 0 is its type.
struct Block {
  std::int32_t control = 0;
  std::array<std::uint8_t, 8> bytes{};
};

constexpr std::uint8_t kStartBlock = 0x78;
constexpr std::uint8_t kIdleBlock = 0x1E;
// The terminate block's type by the data bytes it carries.
constexpr std::uint8_t kTerminateBlocks[8] = {0x87, 0x99, 0xAA, 0xB4, 0xCC, 0xD2, 0xE1, 0xFF};

// A serialised stream: first bit the most significant of byte 0.
struct BitStream {
  std::vector<unsigned char> bytes;
  int bits = 0;
};

// The frame's m words (its check sequence the last four) as a start block, data blocks, the
// terminate block and the idle blocks of the gap (less the terminate block's idle bytes).
// lastData becomes the index of the block before the terminate block.
std::vector<Block> BuildBlocks(const FrameWords& frame, int m, int gap, int& lastData);
// Sync header and 64 payload bits of each block (bytes in order, least significant bit first),
// scrambled from state (which is stored back) unless scramble is false. patch makes the last
// block's final 58 bits go out as 0, leaving the state 0.
BitStream Serialize64b66b(const Block* blocks, int count, bool scramble, std::uint64_t& state, bool patch);

// Takes one serialisation of a run (first: the run's first, last: its last); false stops the run.
using StreamSink = std::function<bool(const BitStream& stream, bool first, bool last)>;
// The frames of the settings cut into blocks and serialised in the order a looped segment
// needs: the first frame's terminate and idle blocks, the later frames, then the first frame's
// start and data blocks, with the scrambler patch when patch is set. false when put stopped it.
bool Run10G(CFramegenApp& app, int gap, bool scramble, bool patch, const StreamSink& put);

// The gap from gap on, in steps of 4 (up, or down while above 12), at which frame and gap fill a
// multiple of 128 blocks.
int AdjustGap10G(unsigned length, int gap, bool up);
