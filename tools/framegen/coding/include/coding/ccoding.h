// ccoding.h - the line codes of 10-Gigabit Ethernet: the frame check sequence (CRC-32), 8b/10b
// with running disparity and the self-synchronising scrambler 1 + x^39 + x^58
#pragma once
#include <cstdint>

// A code word is one value per byte: 0 to 255 a data byte, 0x100 plus the code a control
// character (0x1FB /S/, 0x1FD /T/, 0x1BC /K/, 0x17C /A/, 0x11C /R/).
constexpr unsigned kControlBit = 0x100;

// The running disparity a decoder carries: unknown before a lane's first code group.
enum RD { RD_NEGATIVE = 0, RD_POSITIVE = 1, RD_UNKNOWN = 2 };

// What decode_10b_to_8b tells of a code group besides its code word.
enum DecodeFlag { DECODE_OK = 0, DECODE_INVALID = 1, DECODE_DISPARITY = 2 };

class CCoding {
public:
  CCoding() = default;

  // Builds the CRC table that all objects share; later calls do nothing.
  static void Init_CRC32_Table();
  // The frame check sequence over count bytes, one byte (0 to 255) a word; appended least
  // significant byte first.
  static std::uint32_t Get_CRC(const unsigned int* data, unsigned long count);

  // The 10-bit code group of a code word, its first bit as bit 9, under the running disparity
  // (0 negative, 1 positive), which the call updates. -1 for a value that has no code group.
  static int code_8b_to_10b(unsigned int value, int* disparity);
  // The code word of a code group (first bit as bit 9), -1 when it is none. The disparity is
  // checked when known and updated; the flag tells an invalid group or a disparity error.
  static int decode_10b_to_8b(unsigned int code, RD* disparity, int* flag);

  // 64 bits, bit k the k-th on the line, through the scrambler (descrambler), whose state
  // advances.
  void scramble_58(std::uint64_t in, std::uint64_t* out);
  void descramble_58(std::uint64_t in, std::uint64_t* out);
  // One byte (one bit) through the scrambler, least significant bit first. Mode 1 runs the
  // scrambler on the complement of its state (the inverted seed of a test pattern's second
  // half); mode 0 on the state as it stands.
  unsigned char get_prbs_58_byte(int mode, unsigned char byte);
  unsigned char get_prbs_58_bit(int mode, unsigned char bit);

  // The states as 64-bit values: bit i is the bit sent (received) i + 1 bits ago, so bits 38
  // and 57 are the taps; only bits 0 to 57 count.
  std::uint64_t ScramblerState() const { return Join(words[0], words[1]); }
  void SetScramblerState(std::uint64_t state);
  std::uint64_t DescramblerState() const { return Join(words[4], words[5]); }
  void SetDescramblerState(std::uint64_t state);

  // The state as callers set and read it: the scrambler in words 0 (low) and 1 (high), the
  // descrambler in words 4 and 5; the other words are not used.
  std::uint32_t words[8] = {};

private:
  static std::uint64_t Join(std::uint32_t low, std::uint32_t high) { return std::uint64_t(high) << 32 | low; }
};
