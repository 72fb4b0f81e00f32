// qzGridPrint.h - what printing the grid needs beside the grid: colours for devices with few
// colours and the mapping of client rectangles onto the printed bounds
#pragma once
#include <cstddef>
#include <string_view>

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

// The system colour of the button face (Windows index 15), as cells and headers name it.
inline constexpr winlite::COLORREF kButtonFaceColour = 0x8000000Fu;

// A system colour (0x80000000 | its Windows index, as OLE colours name them: 5 the window, 15
// the button face) as the system shows it (black for an index the look has no colour for); any
// other colour as it is.
winlite::COLORREF ResolveColour(winlite::COLORREF colour);

// Maps rect linearly from the rectangle from onto to, axis by axis, truncating to whole pixels.
void MapRect(const winlite::RECT& from, const winlite::RECT& to, winlite::RECT& rect);

// The alignment bits of a column: bit 0 centred, bit 1 right, else left.
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;

// Draws the first length characters of text into rect, clipped to it and aligned as align
// says: one line centred vertically, or the lines between carriage returns and line feeds as a
// block centred vertically. Line heights come from the reference context's font; false when
// its metrics cannot be had.
bool DrawTextWrapped(winlite::HDC dc, winlite::HDC reference, std::string_view text, std::size_t length,
                     const winlite::RECT& rect, int align);

}  // namespace NqzGridPrint
