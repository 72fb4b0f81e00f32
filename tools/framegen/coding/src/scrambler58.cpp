// scrambler58.cpp - the self-synchronising scrambler 1 + x^39 + x^58: every bit sent is the
// data bit XOR the bits sent 39 and 58 bits before it; the descrambler undoes it from the bits
// received
#include <array>

#include "coding/ccoding.h"

namespace {

constexpr std::uint64_t kStateMask = (std::uint64_t(1) << 58) - 1;

std::uint64_t Reverse(std::uint64_t value) {
  value = (value >> 1 & 0x5555555555555555ull) | (value & 0x5555555555555555ull) << 1;
  value = (value >> 2 & 0x3333333333333333ull) | (value & 0x3333333333333333ull) << 2;
  value = (value >> 4 & 0x0F0F0F0F0F0F0F0Full) | (value & 0x0F0F0F0F0F0F0F0Full) << 4;
  return __builtin_bswap64(value);
}

// The 64 bits before a word in line order (bit j sent 64 - j bits before the word's first).
std::uint64_t History(std::uint64_t state) { return Reverse(state); }
std::uint64_t StateAfter(std::uint64_t lineWord) { return Reverse(lineWord) & kStateMask; }

// For each of the next 64 bits the XOR of the two earlier bits that come from the history.
std::uint64_t HistoryTaps(std::uint64_t history) { return history >> 25 ^ history >> 6; }

constexpr std::array<unsigned char, 256> ReversedBytes() {
  std::array<unsigned char, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte)
    for (int k = 0; k < 8; ++k) table[byte] = static_cast<unsigned char>(table[byte] | ((byte >> k) & 1u) << (7 - k));
  return table;
}
constexpr std::array<unsigned char, 256> kReversedBytes = ReversedBytes();

unsigned char Reverse8(unsigned value) { return kReversedBytes[value & 0xFFu]; }

}  // namespace

void CCoding::SetScramblerState(std::uint64_t state) {
  words[0] = std::uint32_t(state);
  words[1] = std::uint32_t(state >> 32);
}

void CCoding::SetDescramblerState(std::uint64_t state) {
  words[4] = std::uint32_t(state);
  words[5] = std::uint32_t(state >> 32);
}

void CCoding::scramble_58(std::uint64_t in, std::uint64_t* out) {
  // Bits 39 to 63 lean on bits 0 to 24 of this word, which the history alone decides.
  const std::uint64_t partial = in ^ HistoryTaps(History(ScramblerState()));
  const std::uint64_t sent = partial ^ partial << 39 ^ partial << 58;
  SetScramblerState(StateAfter(sent));
  *out = sent;
}

void CCoding::descramble_58(std::uint64_t in, std::uint64_t* out) {
  *out = in ^ in << 39 ^ in << 58 ^ HistoryTaps(History(DescramblerState()));
  SetDescramblerState(StateAfter(in));
}

unsigned char CCoding::get_prbs_58_byte(int mode, unsigned char byte) {
  const std::uint64_t state = mode == 1 ? ~ScramblerState() : ScramblerState();
  // Bit k of the byte meets the state's bits 38 - k and 57 - k.
  const unsigned taps = Reverse8(unsigned(state >> 31 & 0xFF)) ^ Reverse8(unsigned(state >> 50 & 0xFF));
  const unsigned char sent = static_cast<unsigned char>(byte ^ taps);
  const std::uint64_t next = (state << 8 | Reverse8(sent)) & kStateMask;
  SetScramblerState(mode == 1 ? ~next & kStateMask : next);
  return sent;
}

unsigned char CCoding::get_prbs_58_bit(int mode, unsigned char bit) {
  const std::uint64_t state = mode == 1 ? ~ScramblerState() : ScramblerState();
  const unsigned char sent = static_cast<unsigned char>((bit ^ (state >> 38) ^ (state >> 57)) & 1u);
  const std::uint64_t next = (state << 1 | sent) & kStateMask;
  SetScramblerState(mode == 1 ? ~next & kStateMask : next);
  return sent;
}
