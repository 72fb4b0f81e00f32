// flexlayoutdraw.cpp - the control drawn into a foreign context: graph and grid sharing the
// bounds as their windows share the control, or the inactive control's grey box
#include "atllite/atldrawinfo.h"
#include "display/canvas.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "qzframework/qzFlexLayout.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/window.h"

namespace {

constexpr double kGraphOnly = 0.96;
constexpr double kGridOnly = 0.01;

// The drawing information with other bounds.
atllite::ATL_DRAWINFO Within(const atllite::ATL_DRAWINFO& drawInfo, const winlite::RECT& bounds) {
  atllite::ATL_DRAWINFO part = drawInfo;
  part.prcBounds = &bounds;
  return part;
}

void DrawInactive(winlite::HDC dc, const winlite::RECT& bounds) {
  winlite::FillRect(dc, bounds, display::Color::Rgb(128, 128, 128));
  winlite::FrameRect(dc, bounds, display::Color::Rgb(0, 0, 0));
  dc->SetTextColor(winlite::GetSysColor(winlite::COLOR_WINDOWTEXT));
  winlite::DrawText(dc, "Control - InActive State", bounds,
                    winlite::DT_CENTER | winlite::DT_VCENTER | winlite::DT_SINGLELINE | winlite::DT_NOPREFIX);
}

}  // namespace

HRESULT CqzFlexLayoutPart::OnDraw(const atllite::ATL_DRAWINFO& drawInfo, bool inPlaceActive, const GraphDraw& graph,
                                  CqzGridWndBase* grid) {
  if (!drawInfo.hdcDraw || !drawInfo.prcBounds) return E_POINTER;
  const winlite::HDC dc = drawInfo.hdcDraw;
  const winlite::RECT bounds = *drawInfo.prcBounds;
  if (!inPlaceActive) {
    DrawInactive(dc, bounds);
    return S_OK;
  }
  const bool clip = winlite::GetDeviceCaps(dc, winlite::TECHNOLOGY) != winlite::DT_METAFILE;
  if (clip) dc->Canvas().SetClip(bounds.Box());
  const winlite::HWND graphWindow = winlite::GetDlgItem(dialog_, graphId_);
  const int controlHeight = winlite::GetClientRect(dialog_).Height();
  const double ratio =
      graphWindow && controlHeight > 0 ? double(winlite::GetClientRect(graphWindow).Height()) / controlHeight : 0;
  const int split = int(bounds.top * (1 - ratio) + ratio * bounds.bottom);
  const winlite::RECT upper{bounds.left, bounds.top, bounds.right, ratio > kGraphOnly ? bounds.bottom : split};
  const winlite::RECT lower{bounds.left, ratio < kGridOnly ? bounds.top : split, bounds.right, bounds.bottom};
  if (ratio >= kGridOnly && graph) graph(Within(drawInfo, upper));
  if (ratio <= kGraphOnly && grid) {
    const atllite::ATL_DRAWINFO gridPart = Within(drawInfo, lower);
    grid->DrawGrid(&gridPart);
  }
  if (clip) dc->Canvas().ClearClip();
  return S_OK;
}
