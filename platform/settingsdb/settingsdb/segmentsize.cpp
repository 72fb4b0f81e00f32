// segmentsize.cpp - bits per state and the checked size of a segment's pattern data
#include "segmentsize.h"

#include "settingsdb/stbytestream.h"

unsigned int BitsPerState(std::size_t codingCharacters) {
  if (codingCharacters <= 1) return static_cast<unsigned int>(codingCharacters);
  unsigned int bits = 0;
  while (bits < 63 && (std::uint64_t{1} << bits) < codingCharacters) ++bits;
  return bits;
}

bool PatternDataSize(unsigned int width, unsigned int length, unsigned int bits, std::uint64_t& size) {
  // length and bits are below 2^32 and 2^6, so the bit count fits 64 bits.
  const std::uint64_t rowBytes = (std::uint64_t{length} * bits + 7) / 8;
  if (rowBytes != 0 && width > UINT64_MAX / rowBytes) return false;
  size = rowBytes * width;
  return size <= STByteStream::kMaxLength;
}
