// qzGridPrint.cpp - print colours, rectangle mapping and wrapped cell text for the printed grid
#include "qzframework/grid/qzGridPrint.h"

#include <algorithm>

#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/syscolorindex.h"
#include "winlite/textout.h"

namespace {

// v of the source range [a, b] at the same place in the target range [c, d].
int MapCoordinate(int v, int a, int b, int c, int d) {
  if (a == b) return c;
  const double scale = double(c - d) / double(a - b);
  const double offset = (double(d) * a - double(c) * b) / double(a - b);
  return int(scale * v + offset);
}

}  // namespace

CqzPrintColorMap::CqzPrintColorMap(winlite::HDC dc) {
  const int colours = winlite::GetDeviceCaps(dc, winlite::NUMCOLORS);
  fewColours_ = colours >= 0 && colours <= 8;
}

winlite::COLORREF CqzPrintColorMap::Map(winlite::COLORREF colour) const {
  colour = NqzGridPrint::ResolveColour(colour);
  if (!fewColours_) return colour;
  const int red = int(colour & 0xFF), green = int((colour >> 8) & 0xFF), blue = int((colour >> 16) & 0xFF);
  const int grey = int(0.30 * red + 0.59 * green + 0.11 * blue + 0.5);
  return winlite::RGB(grey, grey, grey);
}

namespace NqzGridPrint {

winlite::COLORREF ResolveColour(winlite::COLORREF colour) {
  if ((colour & 0xFF000000u) != 0x80000000u) return colour;
  return winlite::GetSysColorByIndex(int(colour & 0x00FFFFFFu));
}

void MapRect(const winlite::RECT& from, const winlite::RECT& to, winlite::RECT& rect) {
  rect.left = MapCoordinate(rect.left, from.left, from.right, to.left, to.right);
  rect.right = MapCoordinate(rect.right, from.left, from.right, to.left, to.right);
  rect.top = MapCoordinate(rect.top, from.top, from.bottom, to.top, to.bottom);
  rect.bottom = MapCoordinate(rect.bottom, from.top, from.bottom, to.top, to.bottom);
}

bool DrawTextWrapped(winlite::HDC dc, winlite::HDC reference, std::string_view text, std::size_t length,
                     const winlite::RECT& rect, int align) {
  winlite::TEXTMETRIC metrics;
  if (!winlite::GetTextMetrics(reference, &metrics)) return false;
  const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
  int x = rect.left;
  winlite::UINT textAlign = winlite::TA_LEFT;
  if (align & kAlignCentre)
    x = (rect.left + rect.right) / 2, textAlign = winlite::TA_CENTER;
  else if (align & kAlignRight)
    x = rect.right, textAlign = winlite::TA_RIGHT;
  const winlite::UINT previous = winlite::SetTextAlign(dc, textAlign | winlite::TA_TOP);
  text = text.substr(0, std::min(length, text.size()));
  if (text.find_first_of("\r\n") == std::string_view::npos) {
    winlite::ExtTextOut(dc, x, (rect.top + rect.bottom - lineHeight) / 2, winlite::ETO_CLIPPED, &rect, text);
  } else {
    const int lines = 1 + int(std::count(text.begin(), text.end(), '\n'));
    int y = (rect.top + rect.bottom - lines * lineHeight) / 2;
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
      const std::string_view line = text.substr(start, end - start);
      winlite::ExtTextOut(dc, x, y, winlite::ETO_CLIPPED, &rect, line);
      winlite::SIZE extent;
      if (winlite::GetTextExtentPoint32(dc, line, &extent)) y += extent.cy;
      start = std::min(text.find_first_not_of("\r\n", end), text.size());
    }
  }
  winlite::SetTextAlign(dc, previous);
  return true;
}

}  // namespace NqzGridPrint
