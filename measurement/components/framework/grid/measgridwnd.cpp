// measgridwnd.cpp - what the components' results grids do alike beyond their template: the focus
// taken at initialisation
#include "qzframework/grid/qzMeasGridWnd.h"
#include "winlite/window.h"

namespace NqzMeasGridWnd {

void TakeFocus(winlite::HWND window) {
  winlite::SetFocus(window);
  winlite::ReleaseCapture();
}

}  // namespace NqzMeasGridWnd
