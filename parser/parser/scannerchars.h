// scannerchars.h - character classes of the SCPI scanners (ASCII only; -1 is end of text)
#pragma once

namespace scannerchars {

inline bool IsDigit(int c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool IsMnemonicChar(int c) { return IsLetter(c) || IsDigit(c) || c == '_'; }
inline char ToUpper(int c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

// Value of a hexadecimal digit, -1 for any other byte.
inline int HexValue(int c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace scannerchars
