// patternbits.h - bit access and unit coding shared by the pattern data and file code
#pragma once

#include <cstdint>
#include <vector>

#include "seqbank/userpattern.h"

namespace patternbits {

// Bits per unit of a data format; other formats are refused.
inline int UnitBits(int format) {
  switch (format) {
    case 0: return 4;
    case 1: return 1;
    case 2: return 8;
    default: throw PtrnInvalidArg;
  }
}

inline unsigned DecodeUnit(int format, char c) {
  const auto u = static_cast<unsigned char>(c);
  if (format == 2) return u;
  if (format == 1) {
    if (c == '0' || c == '1') return static_cast<unsigned>(c - '0');
    throw PtrnUnreadableData;
  }
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  throw PtrnUnreadableData;
}

inline char EncodeUnit(int format, unsigned value) {
  if (format == 2) return static_cast<char>(value);
  return "0123456789ABCDEF"[value & 15];
}

inline unsigned Get(const std::vector<std::uint8_t>& track, std::uint64_t bit) {
  return (track[bit / 8] >> (7 - bit % 8)) & 1u;
}

inline void Put(std::vector<std::uint8_t>& track, std::uint64_t bit, unsigned value) {
  const auto mask = static_cast<std::uint8_t>(0x80u >> (bit % 8));
  if (value) track[bit / 8] |= mask;
  else track[bit / 8] &= static_cast<std::uint8_t>(~mask);
}

inline std::uint64_t BytesFor(std::uint64_t bits) { return (bits + 7) / 8; }

// New bits read as 0, also those uncovered in the last byte after a shrink and a regrowth.
inline void Resize(std::vector<std::uint8_t>& track, std::uint64_t oldBits, std::uint64_t newBits) {
  for (std::uint64_t bit = newBits; bit < oldBits && bit % 8 != 0; ++bit) Put(track, bit, 0);
  track.resize(BytesFor(newBits), 0);
}

}  // namespace patternbits
