// utf8steps.h - the text editors' steps over UTF-8 text: a character's bytes, the previous
// and next character boundary
#pragma once
#include <string>

namespace oikit_detail {

inline std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
  return out;
}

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
