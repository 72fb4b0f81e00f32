// xauicheck.cpp - the frames of the aligned XAUI lanes checked column by column: addresses,
// length field, check sequence, every character against the rebuilt frame, and the idles
#include <algorithm>
#include <bit>

#include "framegen/framecheck.h"
#include "framegen/xauicoding.h"

namespace {

// The idle code groups: /T/, /R/, /A/ and /K/ in both disparities.
constexpr std::int32_t kValidIdles[] = {0x2E8, 0x117, 0x0F4, 0x30B, 0x0F3, 0x30C, 0x0FA, 0x305};
// A frame needs more characters than this after its /S/ to be checked.
constexpr int kShortestXauiRest = 72;
constexpr int kPayloadColumn = 5;  // the column after /S/ of the first payload byte, in lane 2
constexpr int kAddressColumn = 2;  // the column after /S/ of the destination address

int DifferingGroupBits(std::int32_t a, std::int32_t b) { return std::popcount(unsigned((a ^ b) & kGroupBits)); }

std::uint64_t ReadBigEndian(int bytes, const auto& next) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | std::uint64_t(next());
  return value;
}

}  // namespace

const LaneChar& CFrameChecker::At(const XauiLaneChars& lanes, const CharPos& pos) const {
  static const LaneChar kNone{-1, 0};
  const LaneChars& lane = lanes[std::size_t(pos.lane)];
  return pos.column >= 0 && std::size_t(pos.column) < lane.size() ? lane[std::size_t(pos.column)] : kNone;
}

int CFrameChecker::NextByte(const XauiLaneChars& lanes, CharPos& pos) const {
  const int value = At(lanes, pos).value & 0xFF;
  if (++pos.lane == 4) {
    pos.lane = 0;
    ++pos.column;
  }
  return value;
}

bool CFrameChecker::CheckFramesXaui(const XauiLaneChars& lanes, int columns) {
  characterCount = 4 * columns;
  position = 0;
  CharPos pos{1, 0};
  while (pos.column < columns - 1 && At(lanes, pos).value != kStart) ++pos.column;
  if (pos.column >= columns - 1) {
    Fail("No Frames (Header) found.");
    Log("\nNo Frames (Header) found.\n");
    return true;
  }
  while (pos.column < columns) {
    if (4 * (columns - pos.column) - 4 <= kShortestXauiRest) {
      Log("\nIncomplete Frame, skipped.\n");
      break;
    }
    if (!ProcessFrameXaui(lanes, pos, app_.payloadOrder != 0)) {
      Fail("Error comparing payload.");
      return false;
    }
    while (4 * pos.column + 4 < 4 * columns && At(lanes, {pos.column, 0}).value != kStart) CheckIdleColumn(lanes, pos);
  }
  return true;
}

bool CFrameChecker::ProcessFrameXaui(const XauiLaneChars& lanes, CharPos& pos, bool search) {
  CharPos payload{pos.column + kPayloadColumn, 2};
  std::int32_t bytes[8];
  for (std::int32_t& byte : bytes) byte = NextByte(lanes, payload);
  bool first = false;
  if (!SearchExpected(bytes, search, first)) return false;
  int n = 0;
  FrameWords frame = app_.BuildFrame(first, n);
  const std::uint32_t crc = CheckFrameHeaderXaui(lanes, pos, frame, n);
  for (int i = 0; i < 4; ++i) frame[std::size_t(n + i)] = std::int32_t(crc >> (8 * i) & 0xFF);
  if (characterCount < 4 * pos.column + n + 4) {
    pos = {characterCount / 4, 0};
    return true;
  }
  CompareFrameXaui(lanes, pos, frame, n + 4);
  return true;
}

std::uint32_t CFrameChecker::CheckFrameHeaderXaui(const XauiLaneChars& lanes, CharPos pos, const FrameWords& frame,
                                                   int n) {
  pos = {pos.column + kAddressColumn, 0};
  const auto next = [&] { return NextByte(lanes, pos); };
  if (ReadBigEndian(6, next) != app_.destinationValue && counted) Log("\nError in Destination Address.\n");
  if (ReadBigEndian(6, next) != app_.sourceValue && counted) Log("\nError in Source Address.\n");
  int length = int(ReadBigEndian(2, next));
  if (counted && length > int(kLongestPayload)) Log("\nError in frame length (%i).\n", length);
  if (counted && length != int(app_.dataLength)) Log("\nFrame length not as expected.\n");
  length = int(app_.dataLength);
  if (length >= characterCount - 4 * pos.column - 4) {
    Log("\nFrame incomplete, skipped.\n");
    return 0;
  }
  for (int i = 0; i < length; ++i) next();
  std::uint32_t received = 0;
  for (int i = 0; i < 4; ++i) received |= std::uint32_t(next()) << (8 * i);
  if (counted) xaui.frames += 1;
  const std::array<int, 4> fcs = FrameCheckBytes(frame, n);
  const std::uint32_t crc = std::uint32_t(fcs[0]) | std::uint32_t(fcs[1]) << 8 | std::uint32_t(fcs[2]) << 16 |
                            std::uint32_t(fcs[3]) << 24;
  if (received != crc && counted) {
    Log("\nCRC Error: Expected %8X; Found %8X \n", crc, received);
    xaui.crcErrors += 1;
  }
  return crc;
}

void CFrameChecker::CompareFrameXaui(const XauiLaneChars& lanes, CharPos& pos, const FrameWords& frame, int m) {
  int errors[4] = {};
  for (int i = 0; i < m; ++i) {
    const LaneChar& received = At(lanes, pos);
    const std::int32_t word = frame[std::size_t(i)];
    Log(" %2X\n", unsigned(received.value));
    if (received.value != word) {
      int disparity = At(lanes, {pos.column - 1, pos.lane}).group & kGroupPositive ? 1 : 0;
      const int expected = CCoding::code_8b_to_10b(unsigned(word), &disparity);
      errors[pos.lane] += DifferingGroupBits(received.group, expected);
      if (counted) Log("\nError: received: %3X, expected: %3X.\n", unsigned(received.group), unsigned(expected));
    }
    if (++pos.lane == 4) {
      pos.lane = 0;
      ++pos.column;
    }
  }
  if (!counted) return;
  for (int lane = 0; lane < 4; ++lane) xaui.laneErrors[lane] += errors[lane];
  xaui.frameBits += 10.0 * m;
}

void CFrameChecker::CheckIdleColumn(const XauiLaneChars& lanes, CharPos& pos) {
  for (; pos.lane < 4; ++pos.lane) {
    const LaneChar& c = At(lanes, pos);
    const bool control = c.value >= 0 && (c.value & kControlBit) != 0;
    if (control) Log(" %3X\n", unsigned(c.group));
    int errors = 10;
    for (const std::int32_t idle : kValidIdles) errors = std::min(errors, DifferingGroupBits(c.group, idle));
    if (control && errors == 0) {
      if (counted) xaui.idleBits += 10;
      continue;
    }
    if (!counted) continue;
    xaui.idleBits += 10;
    xaui.laneErrors[pos.lane] += errors;
    Log("\nError in Idle. (%3X)\n", unsigned(c.group));
  }
  pos = {pos.column + 1, 0};
}
