// tengcoding.cpp - 64b/66b blocks of a frame, their scrambled serialisation and the 10GBASE-R
// gap rule
#include "framegen/tengcoding.h"

#include <algorithm>
#include <array>

#include "coding/ccoding.h"
#include "framegen/xauicoding.h"

namespace {

constexpr std::array<unsigned char, 256> ReversedBytes() {
  std::array<unsigned char, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    unsigned result = 0;
    for (int k = 0; k < 8; ++k) result |= ((byte >> k) & 1u) << (7 - k);
    table[byte] = static_cast<unsigned char>(result);
  }
  return table;
}
constexpr std::array<unsigned char, 256> kReversed = ReversedBytes();

// Appends bits to a new stream, each at the next place from the most significant bit down.
class BitWriter {
public:
  explicit BitWriter(BitStream& stream) : stream_(stream) {}
  // The low n bits of value (n up to 32), the highest first.
  void Put(std::uint64_t value, int n) {
    pending_ = pending_ << n | value;
    held_ += n;
    stream_.bits += n;
    while (held_ >= 8) {
      held_ -= 8;
      stream_.bytes.push_back(static_cast<unsigned char>(pending_ >> held_));
    }
  }
  // The last byte, filled up with 0 bits.
  void Finish() {
    if (held_ > 0) stream_.bytes.push_back(static_cast<unsigned char>(pending_ << (8 - held_)));
    held_ = 0;
  }

private:
  BitStream& stream_;
  std::uint64_t pending_ = 0;
  int held_ = 0;
};

// A payload word (bit k the k-th on the line) with its first bit as the most significant.
std::uint64_t LineOrder(std::uint64_t payload) {
  std::uint64_t ordered = 0;
  for (int k = 0; k < 8; ++k) ordered |= std::uint64_t(kReversed[(payload >> (8 * k)) & 0xFFu]) << (56 - 8 * k);
  return ordered;
}

}  // namespace

std::vector<Block> BuildBlocks(const FrameWords& frame, int m, int gap, int& lastData) {
  std::vector<Block> blocks;
  blocks.reserve(std::size_t(m / 8 + std::max(gap, 0) / 8 + 3));
  Block start;
  start.control = 1;
  start.bytes[0] = kStartBlock;
  for (int i = 1; i < 8; ++i) start.bytes[std::size_t(i)] = std::uint8_t(frame[std::size_t(i)] & 0xFF);
  blocks.push_back(start);
  int i = 8;
  for (; m - i >= 8; i += 8) {
    Block data;
    for (int k = 0; k < 8; ++k) data.bytes[std::size_t(k)] = std::uint8_t(frame[std::size_t(i + k)] & 0xFF);
    blocks.push_back(data);
  }
  const int k = m - i;
  Block terminate;
  terminate.control = 1;
  terminate.bytes[0] = kTerminateBlocks[k];
  for (int j = 0; j < k; ++j) terminate.bytes[std::size_t(j + 1)] = std::uint8_t(frame[std::size_t(i + j)] & 0xFF);
  lastData = int(blocks.size()) - 1;
  blocks.push_back(terminate);
  gap -= 7 - k;
  Block idle;
  idle.control = 1;
  idle.bytes[0] = kIdleBlock;
  if (gap > 0) blocks.insert(blocks.end(), std::size_t((gap + 7) / 8), idle);
  return blocks;
}

BitStream Serialize64b66b(const Block* blocks, int count, bool scramble, std::uint64_t& state, bool patch) {
  BitStream stream;
  CCoding coding;
  coding.SetScramblerState(state);
  stream.bytes.reserve(std::size_t(count) * 66 / 8 + 1);
  BitWriter writer(stream);
  for (int b = 0; b < count; ++b) {
    const Block& block = blocks[b];
    writer.Put(block.control ? 0b10 : 0b01, 2);
    const bool patched = patch && scramble && b == count - 1;
    if (!patched) {
      // The payload as one word, bit k the k-th on the line: byte 0 first, each byte least
      // significant bit first.
      std::uint64_t payload = 0;
      for (int k = 7; k >= 0; --k) payload = payload << 8 | block.bytes[std::size_t(k)];
      if (scramble) coding.scramble_58(payload, &payload);
      const std::uint64_t ordered = LineOrder(payload);
      writer.Put(ordered >> 32, 32);
      writer.Put(ordered & 0xFFFFFFFFu, 32);
      continue;
    }
    // The first six bits as usual; every later bit fed as the XOR of the taps goes out as 0.
    for (int k = 0; k < 6; ++k) writer.Put(coding.get_prbs_58_bit(0, (block.bytes[0] >> k) & 1u), 1);
    for (int k = 6; k < 64; ++k) {
      const std::uint64_t taps = coding.ScramblerState();
      writer.Put(coding.get_prbs_58_bit(0, static_cast<unsigned char>((taps >> 57 ^ taps >> 38) & 1u)), 1);
    }
  }
  writer.Finish();
  if (scramble) state = coding.ScramblerState();
  return stream;
}

bool Run10G(CFramegenApp& app, int gap, bool scramble, bool patch, const StreamSink& put) {
  patch = patch && scramble;
  std::uint64_t state = 0;
  std::vector<Block> head;
  for (int i = 0; i < app.frameCount; ++i) {
    const bool first = i == 0;
    int n = 0;
    FrameWords frame = app.BuildFrame(first, n);
    const std::array<int, 4> fcs = FrameCheckBytes(frame, n);
    std::copy(fcs.begin(), fcs.end(), frame.begin() + n);
    int lastData = 0;
    std::vector<Block> blocks = BuildBlocks(frame, n + 4, gap, lastData);
    if (!first) {
      if (!put(Serialize64b66b(blocks.data(), int(blocks.size()), scramble, state, false), false, false)) return false;
      continue;
    }
    // The first frame's head goes last, so that the looped segment runs it into its tail.
    if (patch) blocks[std::size_t(lastData)].bytes.fill(0);
    head.assign(blocks.begin(), blocks.begin() + lastData + 1);
    const int tail = int(blocks.size()) - lastData - 1;
    if (!put(Serialize64b66b(blocks.data() + lastData + 1, tail, scramble, state, false), true, false)) return false;
  }
  return head.empty() || put(Serialize64b66b(head.data(), int(head.size()), scramble, state, patch), false, true);
}

int AdjustGap10G(unsigned length, int gap, bool up) {
  // The first test counts 200 bits of overhead, every later one 216.
  int overhead = 200;
  for (;;) {
    const long blocks = ((long(length) + gap) * 8 + overhead + 63) / 64;
    if (blocks * 66 % 256 == 0 && blocks * 66 >= 8192) return gap;
    overhead = 216;
    if (gap <= 12) {
      up = true;
      gap += 4;
    } else {
      gap += up ? 4 : -4;
    }
  }
}
