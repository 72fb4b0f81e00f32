// blocksync.cpp - a 10GBASE-R capture cut into 66-bit blocks at the offset of its sync headers,
// and the blocks descrambled
#include <string_view>
#include <vector>

#include "coding/ccoding.h"
#include "framegen/capturedecode.h"

namespace {

constexpr int kBlockBits = 66;
constexpr int kOffsets = 64;

std::uint16_t Header(char first, char second) {
  if (first == '0' && second == '1') return kDataHeader;
  if (first == '1' && second == '0') return kControlHeader;
  return 0;
}

}  // namespace

int BadHeaderBudget(int n) { return n / 1000000 + 1; }

int AlignBlocks(std::string_view capture, std::vector<BlockRecord>& blocks) {
  const int length = int(capture.size());
  const int budget = BadHeaderBudget(length + 1);
  for (int offset = 0; offset < kOffsets; ++offset) {
    // Only blocks that lie wholly inside the capture are examined.
    const int count = length > offset ? (length - offset) / kBlockBits : 0;
    // The headers first: an offset given up costs no payload bits.
    int bad = 0;
    for (int k = 0; k < count && bad <= budget; ++k) {
      const char* bits = capture.data() + offset + kBlockBits * k;
      bad += Header(bits[0], bits[1]) == 0;
    }
    if (bad > budget) continue;
    blocks.assign(std::size_t(count), BlockRecord{});
    for (int k = 0; k < count; ++k) {
      const char* bits = capture.data() + offset + kBlockBits * k;
      BlockRecord& block = blocks[std::size_t(k)];
      block.header = Header(bits[0], bits[1]);
      // An invalid header's block keeps its bits as captured, so the descrambler stays in step.
      std::uint64_t received = 0;
      for (int j = 63; j >= 0; --j) received = received << 1 | std::uint64_t(bits[2 + j] == '1');
      block.received = received;
    }
    return offset;
  }
  blocks.clear();
  return -1;
}

void DescrambleBlocks(CCoding& coding, std::vector<BlockRecord>& blocks) {
  for (BlockRecord& block : blocks) {
    block.state = coding.DescramblerState();
    coding.descramble_58(block.received, &block.payload);
  }
}
