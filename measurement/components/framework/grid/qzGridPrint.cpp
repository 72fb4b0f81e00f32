// qzGridPrint.cpp - print colours and rectangle mapping for the printed grid
#include "qzframework/grid/qzGridPrint.h"

#include "winlite/gdi.h"
#include "winlite/memdc.h"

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
  const winlite::COLORREF index = colour & 0x00FFFFFFu;
  return index <= winlite::COLOR_INFOBK ? winlite::ColorRef(winlite::GetSysColor(winlite::SysColor(index)))
                                        : winlite::RGB(0, 0, 0);
}

void MapRect(const winlite::RECT& from, const winlite::RECT& to, winlite::RECT& rect) {
  rect.left = MapCoordinate(rect.left, from.left, from.right, to.left, to.right);
  rect.right = MapCoordinate(rect.right, from.left, from.right, to.left, to.right);
  rect.top = MapCoordinate(rect.top, from.top, from.bottom, to.top, to.bottom);
  rect.bottom = MapCoordinate(rect.bottom, from.top, from.bottom, to.top, to.bottom);
}

}  // namespace NqzGridPrint
