// wglfont.cpp - bitmap display lists of the glyphs of a device context's font
#include <cmath>

#include "display/font.h"
#include "display/glyphs.h"
#include "gl/gl.h"
#include "gl/wgl.h"

namespace gl {

BOOL wglUseFontBitmapsA(winlite::HDC dc, DWORD first, DWORD count, DWORD listBase) {
  int height = 0;
  const char* face = nullptr;
  if (!wglGetCurrentDC() || !winlite::GetFontRequest(winlite::GetSelectedFont(dc), &height, &face))
    return FALSE;
  // A negative height asks for the character height (the em), a positive one for the cell.
  const display::Font* cellFont = display::FontEngine::Instance().Get(face, height < 0 ? -height : height);
  if (!cellFont) return FALSE;
  const display::Font* font = cellFont;
  if (height > 0 && cellFont->Height() > 0)
    font = display::FontEngine::Instance().Get(face, int(std::lround(double(height) * height / cellFont->Height())));
  if (!font) return FALSE;
  const auto glyphs = display::RenderGlyphs(*font, char32_t(first), int(count));
  if (glyphs.size() != count) return FALSE;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (DWORD i = 0; i < count; ++i) {
    const display::GlyphBitmap& g = glyphs[i];
    glNewList(listBase + i, GL_COMPILE);
    glBitmap(g.width, g.height, GLfloat(-g.left), GLfloat(g.height - g.top), GLfloat(g.advance26 / 64.0), 0,
             g.rows.empty() ? nullptr : g.rows.data());
    glEndList();
  }
  return TRUE;
}

}  // namespace gl
