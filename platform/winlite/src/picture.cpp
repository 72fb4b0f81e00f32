// picture.cpp - a small drawing that a button or a list row shows
#include "winlite/picture.h"

#include "winlite/gdi.h"

namespace winlite {

void DrawPicture(HDC dc, const RECT& box, const Picture& picture) {
  FillRect(dc, box, picture.fill);
  FrameRect(dc, box, picture.ink);
  const display::Color saved = dc->TextColor();
  dc->SetTextColor(picture.ink);
  DrawText(dc, picture.label, {box.left + 1, box.top + 2, box.right - 1, box.bottom - 2},
           DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
  dc->SetTextColor(saved);
}

}  // namespace winlite
