// tabrow.h - a row of tabs over a page area: push-like radio buttons side by side, the chosen
// one sunk, a click on one sending BN_CLICKED with its id to the parent; the row is one tab stop
//   const int height = winlite::CreateTabRow(frame, 0x3100, {"Limits", "Delay"}, {7, 7});
#pragma once

#include <string>
#include <vector>

#include "winlite/types.h"

namespace winlite {

// One tab per title, ids firstId, firstId + 1, ..., from origin to the right, each as wide as
// its title needs; the first one chosen. Answers the row's height.
int CreateTabRow(HWND parent, int firstId, const std::vector<std::string>& titles, POINT origin);

}  // namespace winlite
