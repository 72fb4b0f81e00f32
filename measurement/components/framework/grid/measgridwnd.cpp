// measgridwnd.cpp - what the components' results grids do alike beyond their template: the focus
// taken at initialisation and the header tips of the Show and Copied columns
#include "qzframework/grid/qzMeasGridWnd.h"
#include "sfttree/cells.h"
#include "winlite/window.h"

namespace NqzMeasGridWnd {

void TakeFocus(winlite::HWND window) {
  winlite::SetFocus(window);
  winlite::ReleaseCapture();
}

std::string ShowAndCopiedHeaderTip(int area, int column) {
  if (area != sfttree::kAreaHeader) return {};
  if (column == 1) return "Display terminal data on graph";
  if (column == 3) return "Copied Data";
  return {};
}

}  // namespace NqzMeasGridWnd
