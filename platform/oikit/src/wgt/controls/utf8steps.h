// utf8steps.h - the text editors' steps over UTF-8 text: a character's bytes, the previous
// and next character boundary
#pragma once
#include <string>

#include "display/font.h"

namespace oikit_detail {

inline std::string Utf8(char32_t c) { return display::EncodeUtf8(c); }

// Steps over whole UTF-8 sequences.
inline int PrevChar(const std::string& s, int at) {
  while (at > 0 && (static_cast<unsigned char>(s[size_t(--at)]) & 0xC0) == 0x80) {
  }
  return at;
}
inline int NextChar(const std::string& s, int at) {
  const int n = int(s.size());
  if (at < n) ++at;
  while (at < n && (static_cast<unsigned char>(s[size_t(at)]) & 0xC0) == 0x80) ++at;
  return at;
}

}  // namespace oikit_detail
