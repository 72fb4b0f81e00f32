// graphovergriddialog.cpp - the in-place control's dialog of the graph's place over the grid
#include "qzframework/qzGraphOverGridDialog.h"

#include "sfttree/sfttree.h"
#include "winlite/dialog.h"

winlite::DialogTemplate QzGraphOverGridDialog(int graphItem, int gridItem) {
  winlite::DialogTemplate dialog;
  dialog.style = winlite::WS_CHILD;
  dialog.cx = 130;
  dialog.cy = 94;
  dialog.items = {{"Button", "Graph Button", graphItem, 0, 0, 129, 48, winlite::WS_TABSTOP},
                  {sfttree::kClassName, "", gridItem, 0, 48, 129, 46, winlite::WS_VSCROLL | winlite::WS_HSCROLL}};
  return dialog;
}
