// byteorder.cpp - byte-order reversal of the big-endian words in module data
#include "hwengine/moduleio/byteorder.h"

#include <cstdint>
#include <cstring>

unsigned SwapBytes32(unsigned word) {
  const std::uint32_t w = word;
  return static_cast<unsigned>((w >> 24) | ((w >> 8) & 0xFF00u) | ((w << 8) & 0xFF0000u) |
                               (w << 24));
}

int SwapBytesInt32(int word) {
  return static_cast<int>(SwapBytes32(static_cast<unsigned>(word)));
}

float BigEndianToFloat(unsigned word) {
  const std::uint32_t swapped = SwapBytes32(word);
  float value = 0;
  std::memcpy(&value, &swapped, sizeof value);
  return value;
}

float BigEndianFloatAt(const std::vector<unsigned char>& block, std::size_t offset) {
  if (block.size() < offset + 4) return 0.0f;
  unsigned word = 0;
  std::memcpy(&word, block.data() + offset, sizeof word);
  return BigEndianToFloat(word);
}
