// littleendian.h - reading and writing little-endian integers in byte buffers
#pragma once

#include <cstdint>

namespace cfb {

// Builds integers byte by byte, lowest first, so the result depends neither on the machine's byte
// order nor on alignment; callers must provide enough bytes.
inline std::uint32_t Get16(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0] | (at[1] << 8));
}
inline std::uint32_t Get32(const std::uint8_t* at) {
  // The top byte is cast first because shifting 0x80 or more by 24 would overflow a signed int.
  return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}
inline std::uint64_t Get64(const std::uint8_t* at) {
  return Get32(at) | (static_cast<std::uint64_t>(Get32(at + 4)) << 32);
}
inline void Put16(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}
inline void Put32(std::uint8_t* at, std::uint32_t value) {
  // Put16 keeps just the low 16 bits: 0x11223344 is stored as 44 33 22 11.
  Put16(at, value);
  Put16(at + 2, value >> 16);
}
inline void Put64(std::uint8_t* at, std::uint64_t value) {
  Put32(at, static_cast<std::uint32_t>(value));
  Put32(at + 4, static_cast<std::uint32_t>(value >> 32));
}

}  // namespace cfb
