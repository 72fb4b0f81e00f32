// qzPageDialog.h - the dialog template of a page or settings dialog from its size and its items
//   static const winlite::DialogTemplate dialog = QzPageDialog(200, 60, {{winlite::WC_EDIT, ...}});
#pragma once

#include <utility>
#include <vector>

#include "winlite/dialog.h"

// cx by cy dialog units holding items; caption, style and font are a dialog's defaults.
inline winlite::DialogTemplate QzPageDialog(int cx, int cy, std::vector<winlite::DialogItem> items) {
  winlite::DialogTemplate made;
  made.cx = cx;
  made.cy = cy;
  made.items = std::move(items);
  return made;
}
