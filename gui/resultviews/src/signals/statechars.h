// statechars.h - the classes of the sample state characters of one-bit signals
#pragma once
#include <cctype>

namespace statechar {
inline char Lower(unsigned char c) { return char(std::tolower(c)); }
// '1' 'H' 'P' 'R' are high; the letters in either case.
inline bool High(unsigned char c) {
  const char l = Lower(c);
  return c == '1' || l == 'h' || l == 'p' || l == 'r';
}
inline bool Low(unsigned char c) {
  const char l = Lower(c);
  return c == '0' || l == 'l' || l == 'n' || l == 'k';
}
}  // namespace statechar
