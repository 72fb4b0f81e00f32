// textout.h - text output at a point with an alignment, the metrics of a context's font and
// text extents: the GDI text calls that printing uses. Text is always drawn transparently.
#pragma once
#include <string_view>

#include "winlite/colorref.h"
#include "winlite/types.h"
#include "winlite/wintypes.h"

namespace winlite {

struct TEXTMETRIC {
  LONG tmHeight = 0;
  LONG tmAscent = 0;
  LONG tmDescent = 0;
  LONG tmInternalLeading = 0;
  LONG tmExternalLeading = 0;
  LONG tmAveCharWidth = 0;
};
struct SIZE {
  LONG cx = 0;
  LONG cy = 0;
};

constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT ETO_CLIPPED = 4;

// The metrics of the context's font: the font object selected into a memory, printer or
// metafile context (its height in pixels), else the context's own font. False for no context.
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
// Sets the horizontal alignment of ExtTextOut's point; returns the previous one.
UINT SetTextAlign(HDC dc, UINT align);
// Sets the colour of text (0x00BBGGRR); returns the previous one.
COLORREF SetTextColor(HDC dc, COLORREF colour);
// Draws one line with its top at y and its left edge, centre or right edge at x as the
// alignment says; ETO_CLIPPED limits it to rect.
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, std::string_view text);
BOOL GetTextExtentPoint32(HDC dc, std::string_view text, SIZE* size);

}  // namespace winlite
