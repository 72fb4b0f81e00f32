// glyphs.cpp - rasterising glyphs of a font file with FreeType, one bit per pixel
#include "display/glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "display/font.h"

namespace display {

std::vector<GlyphBitmap> RenderGlyphs(const Font& font, char32_t first, int count) {
  std::vector<GlyphBitmap> glyphs;
  FT_Library library = nullptr;
  if (count <= 0 || FT_Init_FreeType(&library) != 0) return glyphs;
  FT_Face face = nullptr;
  if (FT_New_Face(library, font.File().c_str(), 0, &face) == 0) {
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(font.PixelSize()));
    for (int i = 0; i < count; ++i) {
      const char32_t c = first + char32_t(i);
      GlyphBitmap glyph;
      if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
        const FT_Bitmap& b = face->glyph->bitmap;
        glyph.advance26 = int(face->glyph->linearHoriAdvance >> 10);
        glyph.width = int(b.width);
        glyph.height = int(b.rows);
        glyph.left = face->glyph->bitmap_left;
        glyph.top = face->glyph->bitmap_top;
        const int bytes = (glyph.width + 7) / 8;
        glyph.rows.resize(std::size_t(bytes) * std::size_t(glyph.height));
        for (int y = 0; y < glyph.height; ++y) {
          const unsigned char* source = b.buffer + (b.pitch >= 0 ? y * b.pitch : (glyph.height - 1 - y) * -b.pitch);
          std::copy_n(source, bytes, glyph.rows.begin() + long(glyph.height - 1 - y) * bytes);
        }
      }
      glyphs.push_back(std::move(glyph));
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return glyphs;
}

}  // namespace display
