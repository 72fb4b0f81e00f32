// graphlayout.cpp - the graph's areas for a window size and resolution, one frame, and the
// titles that give way to each other
#include <algorithm>

#include "qzframework/graph/qzGLDrawGraphBase.h"
#include "winlite/window.h"

using namespace NqzTools;

namespace {

void SetRect(CqzGLRect& rect, int x, int y, int width, int height) { rect = {x, y, width, height}; }

// The four corners of the plot, a sixth of the window's own size in from the edges, and the
// centre.
void PlaceCorners(CqzGLSelectableViewport& viewport, const CqzGLRect& plot, int width, int height) {
  const int selected = viewport.Current();
  for (int p = 0; p < 4; ++p) {
    viewport.Select(p);
    const int left = p % 2 ? plot.x + plot.width - width * 7 / 6 : plot.x + width / 6;
    const int bottom = p >= 2 ? plot.y + height / 6 : plot.y + plot.height - height * 7 / 6;
    SetRect(*viewport.GetRect(), left, bottom, width, height);
  }
  viewport.Select(4);
  SetRect(*viewport.GetRect(), plot.x + plot.width / 2 - width / 2, plot.y + plot.height / 2 - height / 2, width,
          height);
  viewport.Select(selected);
}

}  // namespace

void CqzGLDrawGraphBase::Resize(int x, int y, int width, int height, int dpiX, int dpiY) {
  font_.SetPixelsPerInch(dpiY);
  unitX_ = dpiX / 6.0;
  unitY_ = dpiY / 6.0;
  // Without a window (a graph drawn for a file) the height given stands for the window's.
  const winlite::RECT box = winlite::GetWindowRect(window_);
  const int windowHeight = winlite::IsWindow(window_) ? box.bottom - box.top : height;
  plotViewport_.WindowHeight() = windowHeight;
  zoomViewport_.WindowHeight() = windowHeight;
  CqzGLRect& plot = *plotViewport_.GetRect();
  plot.x = int(x + 4 * unitX_);
  plot.y = int(y + 2 * unitY_);
  plot.width = x + width - plot.x - int(unitX_);
  plot.height = y + height - plot.y - int(unitY_);
  OnResize(x, y, width, height, dpiX, dpiY);
  SetRect(*xLabelViewport_.GetRect(), plot.x, y, plot.width, plot.y);
  SetRect(*yLabelViewport_.GetRect(), x, plot.y, plot.x, plot.height);
  SetRect(*titleViewport_.GetRect(), plot.x, height - int(unitY_), plot.width, int(unitY_));
  SetRect(*cornerViewport_.GetRect(), x, y, plot.x - x, plot.y - y);
  PlaceFloatingWindows(dpiX, dpiY, width, height);
  SetBounds();
}

void CqzGLDrawGraphBase::PlaceFloatingWindows(int dpiX, int dpiY, int windowWidth, int windowHeight) {
  const CqzGLRect& plot = *plotViewport_.GetRect();
  PlaceCorners(zoomViewport_, plot, std::min(2 * dpiX, windowWidth / 4), std::min(2 * dpiY, windowHeight / 4));
  PlaceCorners(readoutViewport_, plot, int(GetReadoutWidth(dpiX)), int(GetReadoutHeight(dpiY)));
}

bool CqzGLDrawGraphBase::OnDraw() {
  try {
    // The glyph lists must exist in the current context before any label is measured.
    font_.DrawString(" ");
    plotList_.DrawAll();
    zoomList_.DrawAll();
    if (markerList_.Enabled() && readoutList_.Enabled()) readoutList_.DrawAll();
    xLabelList_.DrawAll();
    yLabelList_.DrawAll();
    rootList_.Draw();
    ArrangeTitles();
    titleList_.DrawAll();
    rootList_.DrawOverlay();
    return true;
  } catch (...) {
    return false;
  }
}

void CqzGLDrawGraphBase::ArrangeTitles() {
  CqzGLVertex4d leftLow, leftHigh, centreLow, centreHigh, rightLow, rightHigh;
  leftTitle_.GetBox(leftLow, leftHigh);
  centreTitle_.GetBox(centreLow, centreHigh);
  rightTitle_.GetBox(rightLow, rightHigh);
  leftTitle_.Enabled() = centreLow.x() > leftHigh.x();
  rightTitle_.Enabled() = rightLow.x() > centreHigh.x();
}
