// syscolorindex.h - a system colour by its Windows index, as OLE colours with the top bit name it
#pragma once

#include "winlite/colorref.h"

namespace winlite {

// The classic look's colour of the Windows system colour index (COLOR_WINDOW is 5); 0 (black)
// for an index this look has no colour for.
COLORREF GetSysColorByIndex(int index);
// The colour itself, or for an OLE colour with the top bit set (0x80000000 | index) the system
// colour of that index.
COLORREF ResolveSysColor(COLORREF colour);

}  // namespace winlite
