// hexbits.cpp - the bits of a hexadecimal pattern answer
#include "testsupport/hexbits.h"

#include <cctype>

std::vector<int> HexBits(const std::string& answer) {
  std::vector<int> bits;
  for (const char digit : answer) {
    if (!std::isxdigit(static_cast<unsigned char>(digit))) continue;
    const int value = std::stoi(std::string(1, digit), nullptr, 16);
    for (int shift = 3; shift >= 0; --shift) bits.push_back((value >> shift) & 1);
  }
  return bits;
}
