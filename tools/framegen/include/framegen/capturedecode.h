// capturedecode.h - the analyzer's capture made ready for the frame checks: XAUI lanes aligned on
// the /A/ column and 8b/10b decoded, a 10GBASE-R lane block-synchronised and descrambled
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class CCoding;

// One decoded XAUI character.
struct LaneChar {
  std::int32_t value = 0;  // the octet, plus 0x100 for a control character; -1 for no character
  std::int32_t group = 0;  // the code group (first bit as bit 9), plus the flags below
};
constexpr std::int32_t kGroupFlagged = 0x400;   // the decoder flagged the group
constexpr std::int32_t kGroupPositive = 0x800;  // positive running disparity after the group
constexpr std::int32_t kGroupBits = 0x3FF;

using LaneChars = std::vector<LaneChar>;
using XauiLaneChars = std::array<LaneChars, 4>;

// The first /A/ column of a lane (an /A/ followed by /K/ or /R/), -1 when it has none.
int FindAlignColumn(std::string_view lane);
// The first frame start of lane 0 (/S/ then preamble) that follows an idle code group, -1 when
// there is none.
int FindFrameStart(std::string_view lane);
// The start offset of a lane whose /A/ column is at align, lane 0's being at align0 with its
// frame start at start0; never negative.
int AlignedStart(int align, int start0, int align0);
// The complete code groups of the lane from bit start on, decoded with a fresh running disparity.
LaneChars DecodeXauiLane(std::string_view lane, int start);
// The columns that all four lanes hold from their start offsets.
int XauiColumnCount(int bits, const std::array<int, 4>& starts);

// One received 66-bit block.
struct BlockRecord {
  std::uint16_t header = 0;     // 1 a data block, 2 a control block, 0 an invalid sync header
  std::uint64_t payload = 0;    // descrambled, bit k the k-th received payload bit
  std::uint64_t expected = 0;   // the plaintext the frame check expects
  std::uint64_t state = 0;      // the descrambler state before this block
  std::uint64_t received = 0;   // the payload bits as received (scrambled)
};
constexpr std::uint16_t kDataHeader = 1;
constexpr std::uint16_t kControlHeader = 2;

// The bad sync headers one alignment attempt tolerates in a capture text of n characters plus one.
int BadHeaderBudget(int n);
// The first offset (0 to 63) at which every block wholly inside the capture has a valid sync
// header but for the budget; the blocks at that offset in blocks. -1 when no offset holds.
int AlignBlocks(std::string_view capture, std::vector<BlockRecord>& blocks);
// Descrambles every block in order, recording the descrambler state before each.
void DescrambleBlocks(CCoding& coding, std::vector<BlockRecord>& blocks);
