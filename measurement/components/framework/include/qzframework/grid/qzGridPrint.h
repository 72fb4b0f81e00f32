// qzGridPrint.h - what printing the grid needs beside the grid: colours for devices with few
// colours and the mapping of client rectangles onto the printed bounds
#pragma once
#include "winlite/colorref.h"
#include "winlite/types.h"

// Colours as a device prints them: a system colour (0x80000000 | index) resolved first; on a
// device of 8 colours or fewer (NUMCOLORS 0 to 8) every colour becomes its grey.
class CqzPrintColorMap {
public:
  explicit CqzPrintColorMap(winlite::HDC dc);
  winlite::COLORREF Map(winlite::COLORREF colour) const;
  bool FewColours() const { return fewColours_; }

private:
  bool fewColours_;
};

namespace NqzGridPrint {

// A system colour (0x80000000 | index) as the system shows it (black for an unknown index);
// any other colour as it is.
winlite::COLORREF ResolveColour(winlite::COLORREF colour);

// Maps rect linearly from the rectangle from onto to, axis by axis, truncating to whole pixels.
void MapRect(const winlite::RECT& from, const winlite::RECT& to, winlite::RECT& rect);

}  // namespace NqzGridPrint
