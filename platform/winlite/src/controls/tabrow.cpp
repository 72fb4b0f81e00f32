// tabrow.cpp - the row of tabs: push-like radio buttons of one group, sized to their titles
#include "winlite/controls/tabrow.h"

#include <algorithm>
#include <cstddef>

#include "winlite/controls.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/controls/radiobutton.h"
#include "winlite/window.h"

namespace winlite {

namespace {

// Lays out tabs from left to right as push-like radio buttons with consecutive ids, the first one
// checked, and returns the row's height.
constexpr int kTabPadding = 16, kTabMinWidth = 48, kTabHeight = 23;

}  // namespace

int CreateTabRow(HWND parent, int firstId, const std::vector<std::string>& titles, POINT origin) {
  RegisterRadioButton();
  int left = origin.x;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    // A text 20 pixels wide gets the minimum of 48, one of 60 gets 76.
    const int width = std::max(kTabMinWidth, GetTextExtent(DialogFont(), titles[i]).x + kTabPadding);
    // Only the first tab carries WS_GROUP; on a later one it would split the row into separate
    // groups.
    const DWORD style = WS_CHILD | WS_VISIBLE | BS_PUSHLIKE | (i == 0 ? WS_GROUP | WS_TABSTOP : 0);
    HWND tab = CreateWindow(WC_RADIOBUTTON, titles[i], style, {left, origin.y, left + width, origin.y + kTabHeight},
                            parent, firstId + int(i));
    if (i == 0) SendMessage(tab, BM_SETCHECK, BST_CHECKED, 0);
    left += width;
  }
  return kTabHeight;
}

}  // namespace winlite
