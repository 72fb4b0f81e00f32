// segmentsize.h - bits per state and the checked size of a segment's pattern data
#pragma once

#include <cstddef>
#include <cstdint>

// 0 for no character, 1 for one, else the smallest b with 2^b >= characters.
unsigned int BitsPerState(std::size_t codingCharacters);

// width × ceil(length × bits / 8), computed in 64 bits. False when the
// product does not fit 64 bits or exceeds STByteStream::kMaxLength.
bool PatternDataSize(unsigned int width, unsigned int length, unsigned int bits, std::uint64_t& size);
