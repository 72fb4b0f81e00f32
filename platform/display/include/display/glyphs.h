// glyphs.h - monochrome glyph bitmaps of a font, for drawing text with bitmap calls
#pragma once

#include <cstdint>
#include <vector>

namespace display {

class Font;

// One character: rows bottom-up, each (width + 7) / 8 bytes, most significant bit leftmost;
// left and top place the bitmap from the pen on the baseline; advance26 is the font's unhinted
// advance (26.6 fixed point), so a line of glyphs is as wide as the font measures it.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  int advance26 = 0;
  std::vector<std::uint8_t> rows;
};

// The glyphs of count characters from first; empty when the font file cannot be opened.
std::vector<GlyphBitmap> RenderGlyphs(const Font& font, char32_t first, int count);

}  // namespace display
