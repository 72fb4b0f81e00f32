// code8b10b.cpp - 8b/10b code groups: the 5b/6b and 3b/4b sub-block tables with running
// disparity, the data characters and the twelve control characters
#include <array>
#include <bit>

#include "coding/ccoding.h"

namespace {

// abcdei of D.x under negative running disparity, a first (bit 5); x is EDCBA.
constexpr unsigned kSixBits[32] = {
    0b100111, 0b011101, 0b101101, 0b110001, 0b110101, 0b101001, 0b011001, 0b111000,
    0b111001, 0b100101, 0b010101, 0b110100, 0b001101, 0b101100, 0b011100, 0b010111,
    0b011011, 0b100011, 0b010011, 0b110010, 0b001011, 0b101010, 0b011010, 0b111010,
    0b110011, 0b100110, 0b010110, 0b110110, 0b001110, 0b101110, 0b011110, 0b101011};
constexpr unsigned kSixBitsK28 = 0b001111;
// fghj of D.x.y and K.x.y under negative running disparity (at the sub-block), f first; y is HGF.
constexpr unsigned kFourBitsData[8] = {0b1011, 0b1001, 0b0101, 0b1100, 0b1101, 0b1010, 0b0110, 0b1110};
constexpr unsigned kFourBitsAlternate7 = 0b0111;
constexpr unsigned kFourBitsControl[8] = {0b1011, 0b0110, 0b1010, 0b1100, 0b1101, 0b0101, 0b1001, 0b0111};

// The disparity after a sub-block of width bits: more ones positive, more zeros negative, a
// balanced one keeps it.
int After(unsigned subBlock, int width, int disparity) {
  const int ones = std::popcount(subBlock);
  return 2 * ones > width ? 1 : 2 * ones < width ? 0 : disparity;
}

bool IsControl(unsigned x, unsigned y) { return x == 28 || (y == 7 && (x == 23 || x == 27 || x == 29 || x == 30)); }

// For every running disparity and code group the code word it stands for, -1 for none.
using DecodeTable = std::array<std::array<int, 1024>, 2>;

DecodeTable BuildDecodeTable() {
  DecodeTable table;
  for (auto& row : table) row.fill(-1);
  for (unsigned value = 0; value < 0x200; ++value)
    for (int disparity = 0; disparity < 2; ++disparity) {
      int running = disparity;
      const int code = CCoding::code_8b_to_10b(value, &running);
      if (code >= 0) table[std::size_t(disparity)][std::size_t(code)] = int(value);
    }
  return table;
}

}  // namespace

int CCoding::code_8b_to_10b(unsigned int value, int* disparity) {
  if (value > 0x1FF) return -1;
  const bool control = (value & kControlBit) != 0;
  const unsigned x = value & 0x1F;
  const unsigned y = (value >> 5) & 0x7;
  if (control && !IsControl(x, y)) return -1;
  int rd = *disparity != 0 ? 1 : 0;

  unsigned six = control && x == 28 ? kSixBitsK28 : kSixBits[x];
  // Under positive disparity an unbalanced sub-block is sent complemented, and so is D.7's.
  if (rd == 1 && (std::popcount(six) != 3 || six == 0b111000)) six ^= 0x3F;
  rd = After(six, 6, rd);

  unsigned four = 0;
  if (control) {
    four = kFourBitsControl[y];
    if (rd == 1) four ^= 0xF;
  } else {
    // The alternate D.x.7 keeps five equal bits in a row from appearing.
    const bool alternate = y == 7 && ((rd == 0 && (x == 17 || x == 18 || x == 20)) ||
                                      (rd == 1 && (x == 11 || x == 13 || x == 14)));
    four = alternate ? kFourBitsAlternate7 : kFourBitsData[y];
    if (rd == 1 && (std::popcount(four) != 2 || four == 0b1100)) four ^= 0xF;
  }
  *disparity = After(four, 4, rd);
  return int(six << 4 | four);
}

int CCoding::decode_10b_to_8b(unsigned int code, RD* disparity, int* flag) {
  static const DecodeTable table = BuildDecodeTable();
  *flag = DECODE_OK;
  if (code > 0x3FF) {
    *flag = DECODE_INVALID;
    *disparity = RD_UNKNOWN;
    return -1;
  }
  const int negative = table[0][code];
  const int positive = table[1][code];
  int value = -1;
  int from = 0;
  if (*disparity == RD_UNKNOWN) {
    value = negative >= 0 ? negative : positive;
    from = negative >= 0 ? 0 : 1;
  } else {
    from = *disparity == RD_POSITIVE ? 1 : 0;
    value = from ? positive : negative;
    if (value < 0 && (from ? negative : positive) >= 0) {
      // A group of the other disparity: the character stands, the disparity was wrong.
      *flag = DECODE_DISPARITY;
      from ^= 1;
      value = from ? positive : negative;
    }
  }
  if (value < 0) {
    *flag = DECODE_INVALID;
    *disparity = RD_UNKNOWN;
    return -1;
  }
  int running = from;
  code_8b_to_10b(unsigned(value), &running);
  *disparity = running ? RD_POSITIVE : RD_NEGATIVE;
  return value;
}
