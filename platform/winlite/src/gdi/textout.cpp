// textout.cpp - ExtTextOut, text metrics and extents on a context's font
#include "winlite/textout.h"

#include <cstdlib>
#include <string>

#include "display/canvas.h"
#include "display/font.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"

namespace winlite {

namespace {

// The font a context draws text with: a selected font object at its pixel height (the face
// names of the classic dialogs are the engine's sans), else the context's own font.
const display::Font& FontOf(HDC dc) {
  int height = 0;
  const char* face = nullptr;
  if (GetFontRequest(GetSelectedFont(dc), &height, &face) && height != 0) {
    const std::string family = face && *face && std::string(face) != "MS Sans Serif" ? face : "Arial";
    if (const display::Font* font = display::FontEngine::Instance().Get(family, std::abs(height))) return *font;
  }
  return dc->Font() ? *dc->Font() : display::FontEngine::Instance().Default();
}

}  // namespace

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
  if (!dc || !metrics) return FALSE;
  const display::Font& font = FontOf(dc);
  *metrics = {};
  metrics->tmAscent = font.Ascent();
  metrics->tmDescent = font.Descent();
  metrics->tmHeight = font.Height();
  metrics->tmInternalLeading = font.Height() > font.PixelSize() ? font.Height() - font.PixelSize() : 0;
  metrics->tmAveCharWidth = font.TextWidth("x");
  return TRUE;
}

UINT SetTextAlign(HDC dc, UINT align) {
  if (!dc) return 0;
  const UINT previous = dc->TextAlign();
  dc->SetTextAlign(align);
  return previous;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  if (!dc) return 0;
  const COLORREF previous = ColorRef(dc->TextColor());
  dc->SetTextColor(DisplayColor(colour));
  return previous;
}

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, std::string_view text) {
  if (!dc) return FALSE;
  const display::Font& font = FontOf(dc);
  const int width = font.TextWidth(text);
  const UINT align = dc->TextAlign() & TA_CENTER;
  const int left = align == TA_CENTER ? x - width / 2 : align == TA_RIGHT ? x - width : x;
  display::Canvas& canvas = dc->Canvas();
  const bool clipped = (options & ETO_CLIPPED) && rect;
  if (clipped) canvas.SetClip(rect->Box());
  canvas.SetFont(&font);
  canvas.SetTextColor(dc->TextColor());
  canvas.Text({left, y, width, font.Height()}, text, display::text_flag::kLeft | display::text_flag::kTop);
  if (clipped) canvas.ClearClip();
  return TRUE;
}

BOOL GetTextExtentPoint32(HDC dc, std::string_view text, SIZE* size) {
  if (!dc || !size) return FALSE;
  const display::Font& font = FontOf(dc);
  *size = {font.TextWidth(text), font.Height()};
  return TRUE;
}

}  // namespace winlite
