// font.cpp - glyph advances and pen positions of one font
#include "display/font.h"

#include <utility>

namespace display {

Font::Font(std::string file, std::string family, int pixelSize, int ascent, int descent,
           std::vector<int> advances26)
    : file_(std::move(file)), family_(std::move(family)), pixelSize_(pixelSize), ascent_(ascent),
      descent_(descent), advances26_(std::move(advances26)) {}

int Font::Advance26(char32_t c) const {
  if (c < advances26_.size()) return advances26_[c];
  return advances26_.empty() ? 0 : advances26_['M'];  // outside Latin-1: an em-like width
}

std::vector<int> Font::PenPositions(std::string_view utf8) const {
  const std::u32string chars = DecodeUtf8(utf8);
  std::vector<int> positions;
  positions.reserve(chars.size() + 1);
  long sum26 = 0;
  for (char32_t c : chars) {
    positions.push_back(int((sum26 + 32) >> 6));
    sum26 += Advance26(c);
  }
  positions.push_back(int((sum26 + 32) >> 6));
  return positions;
}

int Font::TextWidth(std::string_view utf8) const { return PenPositions(utf8).back(); }

std::string EncodeUtf8(char32_t c) {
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

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    bool ok = extra >= 0 && i + size_t(extra) < s.size();
    char32_t cp = ok ? char32_t(c & (0xff >> (extra + (extra > 0 ? 2 : 1)))) : 0;
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + size_t(k)]);
      ok = (d & 0xc0) == 0x80;
      cp = (cp << 6) | (d & 0x3f);
    }
    out.push_back(ok ? cp : char32_t(0xfffd));
    i += ok ? size_t(extra) + 1 : 1;
  }
  return out;
}

}  // namespace display
