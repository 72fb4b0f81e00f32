// scannerchars.h - character classes of the SCPI scanners (ASCII only; -1 is end of text)
#pragma once

namespace scannerchars {

constexpr bool IsDigit(int c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsMnemonicChar(int c) { return IsLetter(c) || IsDigit(c) || c == '_'; }
constexpr char ToUpper(int c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

// Per byte: the upper case of a mnemonic character, 0 for any other byte. One
// lookup per byte of every keyword.
struct MnemonicUpperTable {
  char upper[256];
  constexpr MnemonicUpperTable() : upper{} {
    for (int c = 0; c < 256; ++c) upper[c] = IsMnemonicChar(c) ? ToUpper(c) : '\0';
  }
  constexpr char operator[](unsigned char c) const { return upper[c]; }
};
constexpr MnemonicUpperTable kMnemonicUpper;

// Value of a hexadecimal digit, -1 for any other byte.
inline int HexValue(int c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace scannerchars
