// syscolorindex.cpp - Windows system colour indices onto the classic look's colours
#include "winlite/syscolorindex.h"

#include "winlite/gdi.h"

namespace winlite {

COLORREF GetSysColorByIndex(int index) {
  struct Entry {
    int index;
    SysColor colour;
  };
  static constexpr Entry kEntries[] = {
      {0, COLOR_SCROLLBAR},   {2, COLOR_ACTIVECAPTION},   {5, COLOR_WINDOW},          {6, COLOR_WINDOWFRAME},  {8, COLOR_WINDOWTEXT},
      {13, COLOR_HIGHLIGHT},  {14, COLOR_HIGHLIGHTTEXT},  {15, COLOR_BTNFACE},     {16, COLOR_BTNSHADOW},
      {17, COLOR_GRAYTEXT},   {20, COLOR_BTNHIGHLIGHT},   {21, COLOR_3DDKSHADOW},  {24, COLOR_INFOBK}};
  for (const Entry& entry : kEntries)
    if (entry.index == index) return ColorRef(GetSysColor(entry.colour));
  return 0;
}

COLORREF ResolveSysColor(COLORREF colour) {
  return (colour & 0xFF000000u) == 0x80000000u ? GetSysColorByIndex(int(colour & 0x00FFFFFFu)) : colour;
}

}  // namespace winlite
