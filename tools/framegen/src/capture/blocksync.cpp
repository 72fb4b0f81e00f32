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
    blocks.assign(std::size_t(count), BlockRecord{});
    int bad = 0;
    for (int k = 0; k < count && bad <= budget; ++k) {
      const char* bits = capture.data() + offset + kBlockBits * k;
      BlockRecord& block = blocks[std::size_t(k)];
      block.header = Header(bits[0], bits[1]);
      if (block.header == 0) ++bad;
      // An invalid header's block keeps its bits as captured, so the descrambler stays in step.
      for (int j = 0; j < 64; ++j)
        if (bits[2 + j] == '1') block.received |= std::uint64_t(1) << j;
    }
    if (bad <= budget) return offset;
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
