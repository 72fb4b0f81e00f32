// tengcheck.cpp - the 10GBASE-R blocks checked: control blocks between frames, every frame's
// addresses, length field and check sequence, and every block compared in scrambled form with
// the block the generator sent
#include <algorithm>
#include <bit>
#include <vector>

#include "framegen/framecheck.h"
#include "framegen/tengcoding.h"

namespace {

// A control block type as checked: its 7-bit control characters and the idle bits it adds.
struct ControlType {
  std::uint8_t type;
  int characters;
  int firstBit;
  int idleBits;
};
constexpr ControlType kControlTypes[] = {
    {0x1E, 8, 8, 56},  {0x2D, 4, 8, 56},  {0x33, 4, 8, 28},  {0x4B, 4, 36, 56}, {0x55, 0, 0, 56},
    {0x66, 0, 0, 28},  {0x78, 0, 0, 0},   {0x87, 7, 15, 49}, {0x99, 6, 22, 42}, {0xAA, 5, 29, 35},
    {0xB4, 4, 36, 28}, {0xCC, 3, 43, 21}, {0xD2, 2, 50, 14}, {0xE1, 1, 57, 7},  {0xFF, 0, 0, 0}};
constexpr std::uint8_t kErrorCharacter = 0x1E;
// A start this close to the end leaves no room for a frame.
constexpr int kShortestBlockRest = 73;
constexpr int kHeaderBytes = 14;

const ControlType* FindType(std::uint8_t type) {
  for (const ControlType& entry : kControlTypes)
    if (entry.type == type) return &entry;
  return nullptr;
}

std::uint8_t TypeOf(const BlockRecord& block) { return std::uint8_t(block.payload & 0xFF); }
int ByteOf(std::uint64_t payload, int b) { return int(payload >> (8 * b) & 0xFF); }
int DifferingPayloadBits(std::uint64_t a, std::uint64_t b) { return std::popcount(a ^ b); }

// The first data byte of a block the byte reader moves into; -1 when the block is skipped.
int FirstByteOf(const BlockRecord& block) {
  if (block.header != kControlHeader) return 0;
  switch (TypeOf(block)) {
    case 0x2D: case 0x33: case 0x66: return 5;
    case 0x4B: case 0x55: case 0x87: return -1;
    case 0x78: case 0x99: case 0xAA: case 0xB4: case 0xCC: case 0xD2: case 0xE1: case 0xFF: return 1;
    default: return 0;
  }
}

}  // namespace

std::uint64_t CFrameChecker::Scramble(std::uint64_t state, std::uint64_t plain) {
  coding.SetScramblerState(state);
  std::uint64_t out = 0;
  coding.scramble_58(plain, &out);
  return out;
}

bool CFrameChecker::CheckFrames10G(std::vector<BlockRecord>& blocks, int count) {
  blockCount_ = std::min(count, int(blocks.size()));
  const int last = blockCount_ - 1;
  position = 0;
  bool first = true;
  bool missing = false;
  bool started = false;
  int outside = 0;
  int k = 1;
  while (blockCount_ > 2) {
    for (; k < last && blocks[std::size_t(k)].header == kDataHeader; ++k) {
      if (!first && ++outside > 2) missing = true;
    }
    if (missing) Log("\nMissing Frame detected (loss of Start Control character).\n");
    int startByte = 0;
    while (startByte == 0 && k < last && blocks[std::size_t(k)].header == kControlHeader) {
      CheckControlBlock(blocks, k);
      const std::uint8_t type = TypeOf(blocks[std::size_t(k)]);
      if (type == kStartBlock) startByte = 1;
      else if (type == 0x33 || type == 0x66) startByte = 5;
      else ++k;
    }
    if (startByte == 0 && k < last && blocks[std::size_t(k)].header == 0) {
      tenG.blockErrors += 1;
      ++k;
    }
    if (startByte != 0) {
      started = true;
      const bool search = (first || missing) && app_.payloadOrder != 0;
      missing = false;
      if (blockCount_ - k < kShortestBlockRest) {
        Log("\nIncomplete Frame found.\n");
        return true;
      }
      BlockPos pos{k, startByte};
      if (!ProcessFrame10G(blocks, pos, search)) {
        Fail("Error comparing payload.");
        return false;
      }
      k = pos.block;
      first = false;
    }
    if (k >= last) {
      if (started) return true;
      break;
    }
  }
  Fail("No Frames (Header) found.");
  Log("\nNo Frames (Header) found.\n");
  return true;
}

void CFrameChecker::CheckControlBlock(std::vector<BlockRecord>& blocks, int k) {
  BlockRecord& block = blocks[std::size_t(k)];
  Log("Block type:\n%8X\n", unsigned(block.payload & 0xFFFFFFFFu));
  const ControlType* type = FindType(TypeOf(block));
  if (!type) {
    tenG.blockErrors += 1;
    Log("\nBlock type error!\n");
    if (counted) tenG.idleBits += 56;
    return;
  }
  int errors = 0;
  if (type->type == kIdleBlock) {
    block.expected = kIdleBlock;
    std::uint64_t scrambled = Scramble(block.state, block.expected);
    if (scrambled != block.received) {
      if (k >= 3) {
        Scramble(blocks[std::size_t(k - 2)].state, blocks[std::size_t(k - 2)].expected);
        coding.scramble_58(blocks[std::size_t(k - 1)].expected, &scrambled);
        coding.scramble_58(block.expected, &scrambled);
      }
      errors = DifferingPayloadBits(scrambled, block.received);
    }
  }
  for (int i = 0; i < type->characters; ++i) {
    if ((block.payload >> (type->firstBit + 7 * i) & 0x7F) != kErrorCharacter) continue;
    tenG.blockErrors += 1;
    Log("\nBlock error!\n");
    if (counted) tenG.idleBits += type->idleBits - 7 * type->characters + 56;
    return;
  }
  if (!counted) return;
  tenG.idleBits += type->idleBits;
  tenG.bitErrors += errors;
}

int CFrameChecker::NextBlockByte(const std::vector<BlockRecord>& blocks, BlockPos& pos) const {
  if (pos.block >= blockCount_) return 0;
  const int value = ByteOf(blocks[std::size_t(pos.block)].payload, pos.byte);
  if (++pos.byte <= 7) return value;
  ++pos.block;
  pos.byte = 0;
  if (pos.block < blockCount_) {
    const int firstByte = FirstByteOf(blocks[std::size_t(pos.block)]);
    if (firstByte < 0) ++pos.block;
    else pos.byte = firstByte;
  }
  return value;
}

bool CFrameChecker::ProcessFrame10G(std::vector<BlockRecord>& blocks, BlockPos& pos, bool search) {
  BlockPos payload = pos;
  for (int i = 0; i < 21; ++i) NextBlockByte(blocks, payload);
  std::int32_t bytes[8];
  for (std::int32_t& byte : bytes) byte = NextBlockByte(blocks, payload);
  bool firstForBuild = false;
  if (!SearchExpected(bytes, search, firstForBuild)) return false;
  int n = 0;
  FrameWords frame = app_.BuildFrame(firstForBuild, n);
  const std::uint32_t crc = CheckFrameHeader10G(blocks, pos);
  for (int i = 0; i < 4; ++i) frame[std::size_t(n + i)] = std::int32_t(crc >> (8 * i) & 0xFF);
  CompareFrame10G(blocks, pos, frame, n + 4);
  return true;
}

std::uint32_t CFrameChecker::CheckFrameHeader10G(const std::vector<BlockRecord>& blocks, BlockPos pos) {
  for (int i = 0; i < 7; ++i) NextBlockByte(blocks, pos);
  std::vector<unsigned> covered;
  const auto next = [&] {
    const int value = NextBlockByte(blocks, pos);
    covered.push_back(unsigned(value));
    return value;
  };
  const auto big = [&](int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | std::uint64_t(next());
    return value;
  };
  if (big(6) != app_.destinationValue && counted) Log("\nError in Destination Address.\n");
  if (big(6) != app_.sourceValue && counted) Log("\nError in Source Address.\n");
  int length = int(big(2));
  if (counted && length > int(kLongestPayload)) Log("\nError in frame length (%i).\n", length);
  if (counted && length != int(app_.dataLength)) Log("\nFrame length not as expected.\n");
  length = int(app_.dataLength);
  if (8 * (blockCount_ - pos.block) - 8 < length + 4) {
    Log("\nFrame incomplete, skipped.\n");
    return 0;
  }
  for (int i = 0; i < length; ++i) next();
  std::uint32_t received = 0;
  for (int i = 0; i < 4; ++i) received |= std::uint32_t(NextBlockByte(blocks, pos)) << (8 * i);
  if (counted) tenG.frames += 1;
  const std::uint32_t crc = CCoding::Get_CRC(covered.data(), std::size_t(kHeaderBytes + length));
  if (received != crc && counted) {
    Log("\nCRC Error: Expected %8X; Found %8X \n", crc, received);
    tenG.crcErrors += 1;
  }
  return crc;
}

int CFrameChecker::CompareBlock(std::vector<BlockRecord>& blocks, int j, std::uint64_t plain) {
  BlockRecord& block = blocks[std::size_t(j)];
  block.expected = plain;
  std::uint64_t scrambled = Scramble(block.state, plain);
  Log(" %8X\n", unsigned(block.payload & 0xFFFFFFFFu));
  if (scrambled == block.received) return 0;
  if (j >= 3) {
    Scramble(blocks[std::size_t(j - 1)].state, blocks[std::size_t(j - 1)].expected);
    coding.scramble_58(plain, &scrambled);
  }
  if (counted)
    Log("\nError: Expected: %8X, Found: %8X\n", unsigned(scrambled & 0xFFFFFFFFu),
        unsigned(block.received & 0xFFFFFFFFu));
  return DifferingPayloadBits(scrambled, block.received);
}

void CFrameChecker::CompareFrame10G(std::vector<BlockRecord>& blocks, BlockPos& pos, const FrameWords& frame,
                                    int m) {
  const int last = blockCount_ - 1;
  const auto word = [&](int q) { return std::uint64_t(frame[std::size_t(q)] & 0xFF); };
  int& k = pos.block;
  int q = 1;
  // The start block: its own bytes before the first data byte, then the frame's words.
  std::uint64_t plain = blocks[std::size_t(k)].payload;
  for (int b = pos.byte; b < 8; ++b) {
    plain &= ~(std::uint64_t(0xFF) << (8 * b));
    plain |= word(q++) << (8 * b);
  }
  int errors = CompareBlock(blocks, k, plain);
  int bits = 64;
  ++k;
  bool terminated = false;
  while (k < last && q <= m) {
    const BlockRecord& block = blocks[std::size_t(k)];
    if (block.header == kDataHeader) {
      if (m - q < 8) {
        // The frame's words run out before its terminate block.
        tenG.blockErrors += 1;
        ++k;
        break;
      }
      plain = 0;
      for (int b = 0; b < 8; ++b) plain |= word(q++) << (8 * b);
      errors += CompareBlock(blocks, k, plain);
      bits += 64;
      ++k;
      continue;
    }
    if (block.header == kControlHeader && TypeOf(block) != kIdleBlock) {
      terminated = true;
      break;
    }
    // An idle or an invalid block inside the frame stands for eight bytes.
    if (block.header == kControlHeader || counted) Log("\nBlock Sync Error: %X\n", unsigned(block.header));
    tenG.blockErrors += 1;
    q += 8;
    ++k;
  }
  // Words used up by blocks that stood for eight bytes before the terminate block came.
  if (!terminated && q > m) tenG.blockErrors += 1;
  if (terminated && k < last) {
    const int r = m - q;
    if (r < 0 || r > 7) {
      // No terminate block carries that many bytes.
      tenG.blockErrors += 1;
      ++k;
    } else {
      const int terminate = k;
      plain = kTerminateBlocks[r];
      for (int b = 1; b <= r; ++b) plain |= word(q++) << (8 * b);
      bits += 8 * r;
      pos.byte = r + 1;
      for (int b = r + 1; b < 8; ++b) plain |= std::uint64_t(NextBlockByte(blocks, pos)) << (8 * b);
      errors += CompareBlock(blocks, terminate, plain);
    }
  }
  if (!counted || k >= last) return;
  tenG.bitErrors += errors;
  tenG.frameBits += bits;
}
