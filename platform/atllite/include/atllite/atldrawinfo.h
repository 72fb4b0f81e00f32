// atldrawinfo.h - what a control's OnDraw receives: the context to draw into, the target
// device whose resolution the layout follows, and the bounds in the drawing context's units.
// Header only, for controls on the winlite window layer.
#pragma once
#include "winlite/types.h"

namespace atllite {

struct ATL_DRAWINFO {
  winlite::UINT cbSize = sizeof(ATL_DRAWINFO);
  winlite::DWORD dwDrawAspect = 1;  // DVASPECT_CONTENT
  winlite::HDC hicTargetDev = nullptr;
  winlite::HDC hdcDraw = nullptr;
  const winlite::RECT* prcBounds = nullptr;
  const winlite::RECT* prcWBounds = nullptr;
  bool bOptimize = false;
  bool bZoomed = false;
  bool bRectInHimetric = false;
};

}  // namespace atllite
