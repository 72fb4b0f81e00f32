// xauilanes.cpp - the XAUI lanes of a capture: the /A/ column, lane 0's first frame start, the
// alignment of the lanes and their 8b/10b decoding
#include <algorithm>
#include <string_view>

#include "coding/ccoding.h"
#include "framegen/capturedecode.h"
#include "framegen/substring.h"

namespace {

// /A/ followed by /K/ or /R/, in both disparities.
constexpr std::string_view kAlignPatterns[] = {"00111100111100000101", "00111100111100001011",
                                               "11000011000011111010", "11000011000011110100"};
// /S/ then the preamble byte 0x55, under negative and under positive disparity.
constexpr std::string_view kStartNegative = "11011010001010100101";
constexpr std::string_view kStartPositive = "00100101111010100101";
// The idle code groups that may stand just before a frame start: /R/, /A/ and /K/.
constexpr std::string_view kIdleGroups[] = {"0011110100", "1100001011", "0011110011",
                                            "1100001100", "0011111010", "1100000101"};
constexpr int kGroup = 10;

}  // namespace

int FindAlignColumn(std::string_view lane) {
  int best = int(lane.size());
  for (const std::string_view pattern : kAlignPatterns) best = std::min(best, FindSubstring(lane, pattern));
  return best < int(lane.size()) ? best : -1;
}

int FindFrameStart(std::string_view lane) {
  const int length = int(lane.size());
  for (int p = 0; p < length;) {
    const std::string_view rest = lane.substr(std::size_t(p));
    const int negative = FindSubstring(rest, kStartNegative);
    const int positive = FindSubstring(rest, kStartPositive);
    const int found = std::min(negative, positive);
    if (found == int(rest.size())) return -1;
    const int candidate = p + found;
    if (candidate >= kGroup) {
      const std::string_view before = lane.substr(std::size_t(candidate - kGroup), kGroup);
      if (std::find(std::begin(kIdleGroups), std::end(kIdleGroups), before) != std::end(kIdleGroups)) return candidate;
    }
    p = candidate + 1;
  }
  return -1;
}

int AlignedStart(int align, int start0, int align0) { return std::max(align + start0 - align0, 0); }

LaneChars DecodeXauiLane(std::string_view lane, int start) {
  LaneChars chars;
  if (start < 0) return chars;
  const std::size_t groups = lane.size() > std::size_t(start) ? (lane.size() - std::size_t(start)) / kGroup : 0;
  chars.reserve(groups);
  RD disparity = RD_UNKNOWN;
  for (std::size_t g = 0; g < groups; ++g) {
    unsigned code = 0;
    for (int j = 0; j < kGroup; ++j) code = code << 1 | (lane[std::size_t(start) + g * kGroup + std::size_t(j)] == '1');
    int flag = DECODE_OK;
    LaneChar c;
    c.value = CCoding::decode_10b_to_8b(code, &disparity, &flag);
    c.group = std::int32_t(code) | (flag != DECODE_OK ? kGroupFlagged : 0) |
              (disparity == RD_POSITIVE ? kGroupPositive : 0);
    chars.push_back(c);
  }
  return chars;
}

int XauiColumnCount(int bits, const std::array<int, 4>& starts) {
  return bits / kGroup - *std::max_element(starts.begin(), starts.end()) / kGroup;
}
